// The first-generation dispatcher: every code's count goes to the record total; only unlisted
// codes are logged; counts the packet does not hold reach no handler; codes 770 and 1042.
#include <gtest/gtest.h>

#include "DriverDataTestSupport.h"
#include "quotedriver/DriverMessages.h"

namespace {

// A main window that keeps what it is sent and posted.
class CRecordingMainWnd : public CMsgWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DRIVER_PASSTHROUGH)
            m_texts.emplace_back(reinterpret_cast<const char*>(wParam));
        else if (message == WM_CLOSE)
            ++m_nCloses;
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> m_texts;
    int m_nCloses = 0;
};

// A host whose main window is the recording one.
class CFrameHost : public CFakeDriverHost {
public:
    CFrameHost() { m_frame.CreateEx(0, nullptr, "Frame", 0, 0, 0, 0, 0, nullptr, 0); }
    HWND GetMainWnd() override { return m_frame.m_hWnd; }
    CRecordingMainWnd m_frame;
};

class DriverDataDispatch : public CDriverDataTest {};

TEST_F(DriverDataDispatch, EveryCodeAddsItsCountAndOnlyUnlistedCodesAreLogged)
{
    const struct {
        std::int32_t code;
        bool logged;
    } cases[] = {
        {1, false},    {2, false},    {256, false},  {257, false},  {258, false},  {259, false},
        {260, false},  {261, false},  {262, false},  {263, false},  {264, false},  {265, false},
        {266, false},  {267, false},  {268, false},  {269, false},  {270, false},  {272, false},
        {281, false},  {282, false},  {283, false},  {512, false},  {519, false},  {520, false},
        {521, false},  {524, false},  {525, false},  {526, false},  {527, false},  {768, false},
        {769, false},  {771, false},  {772, false},  {773, false},  {777, false},  {1025, false},
        {1028, false}, {1029, false}, {1030, false}, {1032, false}, {1033, false}, {0, true},
        {3, true},     {255, true},   {271, true},   {273, true},   {280, true},   {284, true},
        {774, true},   {1043, true}, {5000, true}, {-1, true},
    };
    const tagSTK_REPORT before = Stk("2330")->CopyReport();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int total = GetStkDrv().m_nRecordTotal;
        const std::size_t size = std::max<std::size_t>(DrvRecordSize(c.code), 1);
        const std::size_t lines = LogLines().size();
        EXPECT_EQ(Dispatch(c.code, 3, std::vector<BYTE>(3 * size, 0)), total + 3);
        EXPECT_EQ(GetStkDrv().m_nRecordTotal, total + 3);
        const std::vector<std::string> texts = LogLines();
        ASSERT_EQ(texts.size(), lines + (c.logged ? 1 : 0));
        if (c.logged) {
            EXPECT_EQ(texts.back(), "未知數據:" + std::to_string(c.code));
        }
    }
    EXPECT_EQ(std::memcmp(&before, &Stk("2330")->GetReport(), sizeof before), 0);
    EXPECT_TRUE(m_v6.m_posted.empty());
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

TEST_F(DriverDataDispatch, QuoteHistoryIsCountedAndDropped)
{
    std::vector<BYTE> records(1000 * 196, 0x41);
    const int total = GetStkDrv().m_nRecordTotal;
    EXPECT_EQ(Dispatch(256, 1000, records), total + 1000);
    EXPECT_TRUE(Stored("2330", 8).empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DriverDataDispatch, ACountThePacketDoesNotHoldReachesNoHandlerButIsCounted)
{
    CDriverRecords bars(sizeof(tagHISDATA));
    bars.Head("TW", "2330").Add(Bar(Utc(20240304, 53000), 600)).Add(Bar(Utc(20240305, 53000), 601));
    const int total = GetStkDrv().m_nRecordTotal;
    EXPECT_EQ(Dispatch(DRV_CODE_DAY, 4, bars.Bytes()), total + 4);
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
    Dispatch(DRV_CODE_PASSTHROUGH, 0, std::vector<BYTE>(text.begin(), text.end()));
    EXPECT_EQ(host.m_frame.m_texts, std::vector<std::string> {"報價來源"});
    EXPECT_EQ(GetStkDrv().m_hMainWnd, host.m_frame.m_hWnd);

    Dispatch(DRV_CODE_CONFIG_UPDATE, 0, {});
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "!!!從伺服器收到市場配置更新檔,程式將關閉!!!\r\n您需要重新打開以便使配置生效.");
    EXPECT_EQ(calls[0].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(host.m_frame.m_nCloses, 0) << "posted, not sent";
    PumpWaitingMessages();
    EXPECT_EQ(host.m_frame.m_nCloses, 1);
    GetStkDrv().SetHost(&m_host);
}

}  // namespace
