/*
 * Checks which commands the driver object sends for a request, by taking their bytes apart before
 * they reach a connection. A request runs through the shared driver, which asks a fake host for
 * options and visible securities and a fake store for securities and key ranges, and then builds a
 * command that a tap records in m_sent. The driver and its data object outlive each test, so the
 * fixture connects its fakes first and afterwards takes them away and empties what the driver
 * remembers. Tests clear m_sent between steps to count one step's commands.
 */
#include "quotedriver/STKDRV.h"

#include <gtest/gtest.h>

#include <cstring>

#include "FakeDriverLink.h"
#include "LinkTestSupport.h"
#include "quotedriver/DriverCommands.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"

namespace {

using Bytes = std::vector<BYTE>;

// One command the link sent, taken apart.
struct tagSENT {
    // Read from the first four bytes of the command; it decides how the rest is taken apart.
    std::int32_t nCommand;
    // Filled only for the two request commands, which carry a frame head. Others leave it 0.
    std::int32_t nKind;
    Bytes payload;  // of 202 and 204: between the frame head and the four zero bytes
    // Tells whether the link passed the command on. The tap also sees commands that were not sent.
    BOOL bSent;
};

class StkDrvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The driver gets pointers to members of this fixture, so they must be withdrawn before
        // the fixture is destroyed.
        GetStkDrv().SetHost(&m_host);
        GetStkDrv().SetStore(&m_store);
        // The lambda holds this fixture's address, which is why TearDown removes it first.
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL sent) {
            tagSENT entry {ReadWire<std::int32_t>(command.data()), 0, {}, sent};
            if (entry.nCommand == DRV_CMD_REQUEST || entry.nCommand == DRV_CMD_RESEND_REQUEST) {
                entry.nKind = ReadWire<std::int32_t>(command.data() + 4);
                // The payload begins after a 12-byte head, whose first eight bytes are command and
                // kind, and ends before the four closing zero bytes. A 16-byte command therefore
                // has an empty payload.
                entry.payload.assign(command.begin() + 12, command.end() - 4);
            } else {
                entry.payload.assign(command.begin() + 4, command.end());
            }
            m_sent.push_back(std::move(entry));
        });
        m_stk = m_store.Add("TW", "2330");
        m_host.m_options = {{1, true}, {2, true}, {5, true}, {6, true}};
    }
    void TearDown() override
    {
        CSTKDRV& drv = GetStkDrv();
        GetStkDrvData().SetCommandTap(nullptr);
        drv.SetHost(nullptr);
        drv.SetStore(nullptr);
        // Subscriptions, categories and the quote request live in the shared driver. Left in
        // place, they would change the command counts of the next test.
        drv.m_Subscribed.clear();
        drv.m_InfoCategories.clear();
        drv.m_QuoteRequest = tagDRV_QUOTE_REQUEST {};
    }

    template <class T>
    static T As(const tagSENT& sent)
    {
        // EXPECT is used because ASSERT cannot return from a function that has a result. A wrong
        // size is reported, but the read below still happens.
        EXPECT_EQ(sent.payload.size(), sizeof(T));
        return ReadWire<T>(sent.payload.data());
    }

    // Subscribes `count` securities TW1000, TW1001, ...
    void Subscribe(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string code = std::to_string(1000 + i);
            // Writes straight into the driver's map, so setting up many subscriptions adds no
            // commands to m_sent.
            GetStkDrv().m_Subscribed["TW" + code] = m_store.Add("TW", code);
        }
    }

    CFakeDriverHost m_host;
    CFakeDriverStore m_store;
    StkHandle m_stk;
    std::vector<tagSENT> m_sent;
};

TEST_F(StkDrvTest, HistoryKindsGoOutAsShortRecordsWithTheStoredKeyRange)
{
    m_store.m_storages["TW"] = {DRV_FILE_DAY, DRV_FILE_MIN1};
    m_store.m_ranges[{"TW", "2330", DRV_FILE_DAY}] = {100, 200};
    m_store.m_ranges[{"TW", "2330", DRV_FILE_MIN1}] = {300, 400};
    m_store.m_ranges[{"TW", "2330", DRV_FILE_MIN5}] = {500, 600};  // no storage of kind 3
    // Kinds 4 and 30 share the day file's range, 10 and 28 that of the one-minute file. Kind 3 has
    // a range but its market has no such storage, so it goes out with zeros, as does 1006, which
    // has neither here.
    const struct {
        int kind;
        LONGLONG first;
        LONGLONG last;
    } cases[] = {{4, 100, 200}, {30, 100, 200}, {10, 300, 400}, {28, 300, 400}, {3, 0, 0}, {1006, 0, 0}};
    for (const auto& c : cases) {
        m_sent.clear();
        EXPECT_EQ(GetStkDrv().RequestStkData(m_stk, c.kind, 0), 1);
        ASSERT_EQ(m_sent.size(), 1u) << c.kind;
        EXPECT_EQ(m_sent[0].nCommand, DRV_CMD_REQUEST);
        EXPECT_EQ(m_sent[0].nKind, c.kind);
        const auto record = As<tagDRV_REQUEST>(m_sent[0]);
        EXPECT_STREQ(record.szMarket, "TW");
        EXPECT_STREQ(record.szCode, "2330");
        // The kind stands twice, in the frame head and in the record, and both must agree.
        EXPECT_EQ(Val(record.nKind), c.kind);
        EXPECT_EQ(Val(record.nFirst), c.first) << c.kind;
        EXPECT_EQ(Val(record.nLast), c.last) << c.kind;
    }
    EXPECT_TRUE(m_host.m_pluginKinds.empty()) << "history requests reach no plug-in";
}

TEST_F(StkDrvTest, ARealtimeRequestRegistersTheSecurityAndAsksForItsExtrasOncePerFiveMinutes)
{
    CSTKDRV& drv = GetStkDrv();
    // Each category adds one registration command ahead of the quote request.
    drv.m_InfoCategories = {{3, "公告"}, {7, "新聞"}};
    m_store.m_storages["TW"] = {DRV_FILE_FINANCE, DRV_FILE_SPLIT};
    m_host.m_used = {m_stk};
    EXPECT_EQ(drv.RequestStkData(m_stk, 1, 0), 0);
    // Two registrations, one realtime block, and one request each for the finance and split
    // storages of the market.
    ASSERT_EQ(m_sent.size(), 5u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_sent[i].nCommand, DRV_CMD_QUOTE_REGISTRATION);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(m_sent[i].payload.data())), "TW2330");
        // The label takes the first 12 bytes of the registration; the values checked here and
        // below lie at offsets 12 and 20.
        EXPECT_EQ(ReadWire<std::int32_t>(m_sent[i].payload.data() + 12), -1);
        EXPECT_EQ(ReadWire<std::int32_t>(m_sent[i].payload.data() + 20), i == 0 ? 3 : 7);
    }
    EXPECT_EQ(m_sent[2].nKind, DRV_REQ_REALTIME);
    const auto block = As<tagDRV_QUOTE_REQUEST>(m_sent[2]);
    EXPECT_EQ(Val(block.nTag), 256);
    EXPECT_EQ(Val(block.nDate), 1240315);
    EXPECT_EQ(Val(block.nCount), 1);
    EXPECT_STREQ(block.szLabels[0], "TW2330");
    EXPECT_EQ(m_sent[3].nCommand, DRV_CMD_RESEND_REQUEST);
    EXPECT_EQ(m_sent[3].nKind, DRV_REQ_FINANCE);
    EXPECT_STREQ(As<tagDRV_REQUEST_LONG>(m_sent[3]).szCode2, "2330");
    EXPECT_EQ(m_sent[4].nKind, DRV_REQ_SPLIT);
    EXPECT_EQ(drv.m_Subscribed.count("TW2330"), 1u);
    EXPECT_EQ(m_host.m_pluginKinds, (std::vector<int> {1}));

    m_sent.clear();
    drv.RequestStkData(m_stk, 1, 0);
    // The two registrations and the realtime block are repeated; just the finance and split
    // requests are held back.
    ASSERT_EQ(m_sent.size(), 3u) << "registered again, no extras within five minutes";
    EXPECT_EQ(m_sent[0].nCommand, DRV_CMD_QUOTE_REGISTRATION);
    EXPECT_EQ(m_sent[2].nKind, DRV_REQ_REALTIME);

    // Without a security the block goes again only when it holds more than one label.
    m_sent.clear();
    drv.RequestStkData(nullptr, 1, 0);
    EXPECT_TRUE(m_sent.empty());
    // The block holds one label after the requests above, so the call before this sent nothing. A
    // count of 2 is enough to make it go again.
    drv.m_QuoteRequest.nCount = 2;
    drv.RequestStkData(nullptr, 1, 0);
    EXPECT_EQ(m_sent.size(), 1u);
}

TEST_F(StkDrvTest, RequestsCoveredByAnOptionWaitForIt)
{
    m_host.m_options[5] = false;
    m_host.m_options[1] = false;
    // Kind 5 depends on option 5 and kind 1 on option 1. With both off, neither request leaves a
    // command.
    GetStkDrv().RequestStkData(m_stk, 5, 0);
    GetStkDrv().RequestStkData(m_stk, 1, 0);
    EXPECT_TRUE(m_sent.empty());
    m_host.m_options[5] = true;
    // Turning the option on does not send the earlier request by itself; it has to be made again,
    // and then exactly one command goes out.
    GetStkDrv().RequestStkData(m_stk, 5, 0);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].nCommand, DRV_CMD_TEXT_REQUEST);
    EXPECT_STREQ(reinterpret_cast<const char*>(m_sent[0].payload.data()), "TW2330");

    m_sent.clear();
    // Option 1 is still off here, so this kind does not depend on it.
    GetStkDrv().RequestStkData(m_stk, 24, 0);
    ASSERT_EQ(m_sent.size(), 1u);
    const auto record = As<tagDRV_LABEL_REQUEST>(m_sent[0]);
    EXPECT_EQ(Val(record.nTag), kDrvLabelRequestTag);
    EXPECT_STREQ(record.szLabel, "TW2330");
    EXPECT_EQ(Val(record.nValue), m_store.m_nLastDayBarDate);
}

TEST_F(StkDrvTest, ABatchOf65IsRefusedAndUnknownLabelsAreLeftOut)
{
    tagDRV_BATCH_LIST list {};
    list.nKind = DRV_REQ_DAY;
    // The block has room for 64 labels. One more refuses the whole list instead of cutting it.
    list.nCount = 65;
    EXPECT_EQ(GetStkDrv().RequestBatch(list), 0);
    EXPECT_TRUE(m_sent.empty());

    m_store.m_storages["TW"] = {DRV_FILE_DAY};
    list.nCount = 64;
    for (int i = 0; i < 64; ++i) {
        const std::string code = std::to_string(2000 + i);
        // Numbers 5, 25 and 45 are not added to the store, which leaves 61 of 64.
        if (i % 20 != 5)
            m_store.Add("TW", code);
        // Unknown codes get a range too, so only their absence from the store can keep them out of
        // the block.
        m_store.m_ranges[{"TW", code, DRV_FILE_DAY}] = {i, i + 1};
        std::strcpy(list.szLabels[i], ("TW" + code).c_str());
    }
    EXPECT_EQ(GetStkDrv().RequestBatch(list), 1);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].nKind, DRV_REQ_BATCH);
    const auto block = As<tagDRV_BATCH_BLOCK>(m_sent[0]);
    EXPECT_EQ(Val(block.nCount), 61);
    EXPECT_EQ(Val(block.nKind), DRV_REQ_DAY);
    // Entries close up over omitted labels: 2005 is unknown, so slot 5 holds 2006 with its own
    // range, starting at 6.
    EXPECT_STREQ(block.entries[5].szCode, "2006");
    EXPECT_EQ(Val(block.entries[5].nFirst), 6);
    // A batch also subscribes the securities it asks for, again without the three unknown ones.
    EXPECT_EQ(GetStkDrv().m_Subscribed.size(), 61u);
}

TEST_F(StkDrvTest, PruningDropsUnshownSecuritiesInBlocksOf64)
{
    Subscribe(130);
    const StkHandle shown = m_store.Add("TW", "2330");
    GetStkDrv().m_Subscribed["TW2330"] = shown;
    // The host names the one security in view; the other 130 subscriptions have to go.
    m_host.m_shown = {shown};
    GetStkDrv().PruneSubscriptions();
    ASSERT_EQ(m_sent.size(), 3u);
    // 130 labels fill two blocks of 64 and leave 2 for the third.
    const int expected[] = {64, 64, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_sent[i].nKind, DRV_REQ_DROP);
        const auto block = As<tagDRV_DROP_BLOCK>(m_sent[i]);
        EXPECT_EQ(Val(block.nCount), expected[i]);
    }
    EXPECT_STREQ(As<tagDRV_DROP_BLOCK>(m_sent[0]).szLabels[0], "TW1000");
    // Each dropped security has its order statistics reset once; the one in view is left alone.
    EXPECT_EQ(m_store.m_nEntrustResets, 130);
    ASSERT_EQ(GetStkDrv().m_Subscribed.size(), 1u);
    EXPECT_EQ(GetStkDrv().m_Subscribed.begin()->second, shown);
}

TEST_F(StkDrvTest, SecuritiesNoChartShowsAreDroppedInLabelOrderWith12ByteSlots)
{
    Subscribe(150);
    const StkHandle longCode = m_store.Add("TW", "ABCDEFGHIJKLMN");
    // This label sorts after the numeric ones, which puts it in the last slot of the last block.
    GetStkDrv().m_Subscribed["TWABCDEFGHIJKLMN"] = longCode;
    m_host.m_charted = {{"TW1000", GetStkDrv().m_Subscribed["TW1000"]}};
    GetStkDrv().DropUnchartedStocks();
    ASSERT_EQ(m_sent.size(), 3u);
    // 151 subscriptions less the charted TW1000 make 150: 64, 64 and 22.
    const int expected[] = {64, 64, 22};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_sent[i].nKind, DRV_REQ_DROP);
        EXPECT_EQ(Val(As<tagDRV_CHART_DROP_BLOCK>(m_sent[i]).nCount), expected[i]);
    }
    const auto first = As<tagDRV_CHART_DROP_BLOCK>(m_sent[0]);
    EXPECT_STREQ(first.szLabels[0], "TW1001");
    EXPECT_STREQ(first.szLabels[1], "TW1002");
    // A slot of 12 bytes holds 11 characters and the closing zero, so the 16-character label is
    // cut.
    EXPECT_STREQ(As<tagDRV_CHART_DROP_BLOCK>(m_sent[2]).szLabels[21], "TWABCDEFGHI");
    EXPECT_EQ(GetStkDrv().m_Subscribed.size(), 1u);

    m_sent.clear();
    // Only the charted security is left, and with nothing to drop not even an empty block is sent.
    GetStkDrv().DropUnchartedStocks();
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(StkDrvTest, SingleRequestsAndTheOrderBookRequestOfQualifyingSecurities)
{
    GetStkDrv().RequestData(m_stk, 27);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].nKind, 27);
    const auto block = As<tagDRV_LABEL_REQUEST>(m_sent[0]);
    EXPECT_EQ(Val(block.nTag), 0);
    EXPECT_STREQ(block.szLabel, "TW2330");

    m_sent.clear();
    const StkHandle future = m_store.Add("TF", "TXF1");
    const StkHandle index = m_store.Add("TW", "1A0001");
    // The index is recognised by comparing its code with this entry, so it must be set before the
    // requests.
    m_store.m_indexCodes["TW"] = "1A0001";
    for (const StkHandle& stk : {future, future, m_stk, index})
        GetStkDrv().SendStkRequest(stk);
    // Four calls give two commands: the repeated future goes out once, TW2330 does not qualify,
    // and the index does because its code is its market's index code.
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_STREQ(As<tagDRV_REQUEST>(m_sent[0]).szCode, "TXF1");
    EXPECT_EQ(m_sent[0].nKind, DRV_REQ_ENTRUST);
    EXPECT_STREQ(As<tagDRV_REQUEST>(m_sent[1]).szCode, "1A0001");
}

TEST_F(StkDrvTest, MarketWideAndStateRequestsCarryTheirRanges)
{
    m_store.m_storages["00"] = {20};
    m_store.m_ranges[{"00", "ALL", 20}] = {7, 8};
    // An empty market is sent as 00, and the range is looked up under that name and ALL. The
    // security passed last just supplies the second code.
    EXPECT_EQ(GetStkDrv().RequestMktExtHist_V6("", "ALL", 1011, m_stk), 1);
    ASSERT_EQ(m_sent.size(), 1u);
    const auto record = As<tagDRV_REQUEST_LONG>(m_sent[0]);
    EXPECT_STREQ(record.szMarket, "00");
    EXPECT_STREQ(record.szCode2, "2330");
    EXPECT_EQ(Val(record.nFirst), 7);
    EXPECT_EQ(Val(record.nLast), 8);

    m_sent.clear();
    m_store.m_storages["TW"] = {DRV_FILE_DAY, DRV_FILE_MIN5, DRV_FILE_MIN1};
    m_store.m_ranges[{"TW", "2330", DRV_FILE_DAY}] = {1, 2};
    m_store.m_ranges[{"TW", "2330", DRV_FILE_MIN5}] = {3, 4};
    m_store.m_ranges[{"TW", "2330", DRV_FILE_MIN1}] = {5, 6};
    EXPECT_EQ(GetStkDrv().RequestHistoryState(CDriverCommands::LabelRecord(0, "TW2330", 0)), 1);
    // A label the store does not know returns 0 and sends nothing, so the count below stays at
    // one.
    EXPECT_EQ(GetStkDrv().RequestHistoryState(CDriverCommands::LabelRecord(0, "TW9999", 0)), 0);
    ASSERT_EQ(m_sent.size(), 1u);
    const auto state = As<tagDRV_HISTORY_STATE>(m_sent[0]);
    // The three slots are day, five-minute and one-minute, in that order, each with the range of
    // its own file.
    EXPECT_EQ(Val(state.nFirst[0]), 1);
    EXPECT_EQ(Val(state.nFirst[1]), 3);
    EXPECT_EQ(Val(state.nFirst[2]), 5);
    EXPECT_EQ(Val(state.nLast[2]), 6);
}

TEST_F(StkDrvTest, TheRequestLogKeepsTheLast50Records)
{
    CSTKDRV& drv = GetStkDrv();
    // One record more than the log holds. TearDown does not empty the log, but 51 new records
    // replace whatever earlier tests left in it.
    for (int i = 0; i < 51; ++i)
        drv.LogRequest(4, m_stk, i, 3, "", "");
    EXPECT_EQ(drv.m_nLogCount, 50);
    const auto log = drv.GetRequestLog();
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.back().nFirst, 50);
    EXPECT_EQ(log.front().nFirst, 1) << "the 51st record took the first one's place";
    // m_nLogIndex is the slot written next. Adding 49 before the remainder steps back one without
    // going negative: 1 gives slot 0, and 0 gives slot 49.
    EXPECT_EQ(drv.m_pLastLog, &drv.m_requestLog[(drv.m_nLogIndex + 49) % 50]);
    const std::string text = drv.m_pLastLog->text;
    // Guards the substr below, which throws when its start lies beyond the end of the text.
    ASSERT_GE(text.size(), 9u);
    // The first eight characters are left out of the comparison. Both numbers are padded to three
    // places, so 50 and 3 appear with one and two leading blanks.
    EXPECT_EQ(text.substr(8), " 補日線:2330( 50補  3)");

    // With kind -1 and no security, the text passed in is all that follows those eight characters.
    drv.LogRequest(-1, nullptr, 0, 0, "未知數據:271", "");
    EXPECT_EQ(drv.m_pLastLog->text.substr(8), " 未知數據:271");
    drv.LogRequest(5, m_stk, 0, 0, "TW2330", "公司概況");
    EXPECT_EQ(drv.m_pLastLog->text.substr(8), " F10資料:TW2330 公司概況");
}

TEST_F(StkDrvTest, StoppingALinkThatIsNotConnectedQueuesNothing)
{
    // A precondition: on a connected link the stop command could really be sent, and the check of
    // bSent would mean nothing.
    ASSERT_FALSE(GetStkDrvComm().IsUp());
    GetStkDrv().Stop();
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].nCommand, DRV_CMD_STOP);
    // The command was built and shown to the tap, but without a connection it was not passed on.
    EXPECT_FALSE(m_sent[0].bSent);
    EXPECT_FALSE(GetStkDrvComm().IsUp());
}

}  // namespace
