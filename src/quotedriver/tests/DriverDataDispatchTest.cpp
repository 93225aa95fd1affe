// The first-generation dispatcher: every code's count goes to the record total; unlisted
// codes are logged; counts the packet does not hold reach no handler; codes 770 and 1042.
#include <gtest/gtest.h>

#include "DriverDataTestSupport.h"

namespace {

class DriverDataDispatch : public CDriverDataTest {};

TEST_F(DriverDataDispatch, EveryCodeAddsItsCountAndUnlistedCodesAreLogged)
{
    // The line each code leaves in the request log ("" none); an information-mine list of zeros
    // names no category and counts its two empty items.
    const std::string list = "訊息地雷:(2) ";
    const struct {
        std::int32_t code;
        std::string line;
    } cases[] = {
        {1, ""},      {2, ""},      {256, ""},    {257, ""},    {258, ""},    {259, ""},    {260, ""},
        {261, ""},    {262, list},  {263, list},  {264, list},  {265, ""},    {266, ""},    {267, ""},
        {268, ""},    {269, ""},    {270, ""},    {272, ""},    {281, ""},    {282, ""},    {283, ""},
        {512, ""},    {519, ""},    {520, ""},    {521, ""},    {524, ""},    {525, ""},    {526, ""},
        {527, ""},    {768, ""},    {769, ""},    {771, ""},    {772, ""},    {773, ""},    {777, ""},
        {1025, ""},   {1028, ""},   {1029, ""},   {1030, ""},   {1032, ""},   {1033, ""},
    };
    // Mostly neighbours of listed codes, so a range drawn too wide is noticed. 770 and 1042 are in
    // neither list: they act on the main window and have a test of their own.
    const std::int32_t unlisted[] = {0, 3, 255, 271, 273, 280, 284, 774, 1043, 5000, -1};
    std::vector<std::pair<std::int32_t, std::string>> all;
    for (const auto& c : cases) all.emplace_back(c.code, c.line);
    for (const std::int32_t code : unlisted) all.emplace_back(code, "未知數據:" + std::to_string(code));
    // A copy, not a reference: it is compared after all the packets have been dispatched.
    const tagSTK_REPORT before = Stk("2330")->CopyReport();
    for (const auto& [code, line] : all) {
        SCOPED_TRACE(code);
        const int total = GetStkDrv().m_nRecordTotal;
        // A code without a record size still gets one byte per record, so the packet is not empty.
        const std::size_t size = std::max<std::size_t>(DrvRecordSize(code), 1);
        const std::size_t lines = LogLines().size();
        // The total is not reset between tests, so checks are made against its value just before
        // the packet.
        EXPECT_EQ(Dispatch(code, 3, std::vector<BYTE>(3 * size, 0)), total + 3);
        EXPECT_EQ(GetStkDrv().m_nRecordTotal, total + 3);
        const std::vector<std::string> texts = LogLines();
        ASSERT_EQ(texts.size(), lines + (line.empty() ? 0 : 1));
        if (!line.empty()) {
            EXPECT_EQ(texts.back(), line);
        }
    }
    // Compares the whole report byte by byte: records of zeros, which name no security, must not
    // have touched 2330.
    EXPECT_EQ(std::memcmp(&before, &Stk("2330")->GetReport(), sizeof before), 0);
    EXPECT_TRUE(m_v6.m_posted.empty());
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

TEST_F(DriverDataDispatch, QuoteHistoryIsCountedAndDropped)
{
    // 1000 records of 196 bytes with a filler that is not zero, so the records do not pass for
    // blank ones.
    std::vector<BYTE> records(1000 * 196, 0x41);
    const int total = GetStkDrv().m_nRecordTotal;
    EXPECT_EQ(Dispatch(256, 1000, records), total + 1000);
    EXPECT_TRUE(Stored("2330", 8).empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DriverDataDispatch, ACountThePacketDoesNotHoldReachesNoHandlerButIsCounted)
{
    CDriverRecords bars(sizeof(tagHISDATA));
    // The head and two bars make three records. A count of 4 claims one more than the packet
    // holds, and the good bars are dropped with it rather than stored in part.
    bars.Head("TW", "2330").Add(Bar(Utc(20240304, 53000), 600)).Add(Bar(Utc(20240305, 53000), 601));
    const int total = GetStkDrv().m_nRecordTotal;
    EXPECT_EQ(Dispatch(DRV_CODE_DAY, 4, bars.Bytes()), total + 4);
    // A negative count is added as it stands: total + 4 - 1 is total + 3.
    EXPECT_EQ(Dispatch(DRV_CODE_DAY, -1, bars.Bytes()), total + 3);
    EXPECT_TRUE(Stored("2330", 8).empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DriverDataDispatch, PassThroughTextReachesTheMainWindowAndAConfigurationUpdateClosesIt)
{
    CFrameHost host;
    GetStkDrv().SetHost(&host);
    // 770: a copy of the text that ends with the packet.
    const std::string text = Utf8ToCp950("報價來源");
    // The count is 0 and the bytes carry no closing zero, so the text's length can come from the
    // packet's size alone.
    Dispatch(DRV_CODE_PASSTHROUGH, 0, std::vector<BYTE>(text.begin(), text.end()));
    EXPECT_EQ(host.m_frame.m_texts, std::vector<std::string> {"報價來源"});
    EXPECT_EQ(GetStkDrv().m_hMainWnd, host.m_frame.m_hWnd);

    Dispatch(DRV_CODE_CONFIG_UPDATE, 0, {});
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "!!!從伺服器收到市場配置更新檔,程式將關閉!!!\r\n您需要重新打開以便使配置生效.");
    // The low four bits of a message box type select its buttons; icon and other flags are left
    // out of the comparison.
    EXPECT_EQ(calls[0].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(host.m_frame.m_nCloses, 0) << "posted, not sent";
    // The posted WM_CLOSE waits in the thread's queue until messages are pumped, which is why the
    // count was still 0 above.
    PumpWaitingMessages();
    EXPECT_EQ(host.m_frame.m_nCloses, 1);
    // The local host is destroyed when this test body ends, before TearDown runs, so the driver
    // must be pointed back at the fixture's host first.
    GetStkDrv().SetHost(&m_host);
}

}  // namespace
