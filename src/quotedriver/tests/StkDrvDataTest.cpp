#include "quotedriver/StkDrvData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "FakeDriverLink.h"
#include "LinkTestSupport.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes EightWords(std::int32_t type, std::int32_t value)
{
    Bytes bytes = TestPacket(type, 32);
    for (int i = 0; i < 8; ++i)
        WriteWire(bytes.data() + 4 + 4 * i, value);
    return bytes;
}

class StkDrvDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetStkDrv().SetHost(&m_host);
        GetStkDrv().SetStore(&m_store);
        ASSERT_TRUE(GetStkDrvData().Initialize(600000));
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) { m_commands.push_back(command); });
    }
    void TearDown() override
    {
        GetStkDrvData().SetCommandTap(nullptr);
        GetStkDrvData().StopAwaiting();
        GetStkDrvData().Release();
        while (GetStkDrvData().DrainBackfill() != 0) {
        }
        GetStkDrv().SetHost(nullptr);
        GetStkDrv().SetStore(nullptr);
        GetStkDrv().m_bQuoteLogin = 0;
        GetStkDrv().m_bDownloading = 0;
    }

    // Hands one packet to the window and lets it handle it now.
    void Feed(const Bytes& packet)
    {
        ASSERT_TRUE(GetStkDrvData().SendData(0, static_cast<int>(packet.size()), packet.data()));
        GetStkDrvData().GetDataFromList();
    }

    CFakeDriverHost m_host;
    CFakeDriverStore m_store;
    std::vector<DriverBytes> m_commands;
};

TEST_F(StkDrvDataTest, AReadyDriverIsGreetedWithTheHelloCommandsInOrder)
{
    m_host.m_hello.strEditionSubName = "專業版";
    m_host.m_hello.strInfoFolder = "C:\\Lanwisp\\StkInfo";
    m_host.m_hello.strNewsFolder = "C:\\Lanwisp\\News\\";
    m_host.m_hello.bUncleanExit = true;
    m_store.m_rows = {{"TW", "台灣上市", "股票,1000,TWD,2,5,10,10;"}, {"TF", "台灣期貨", "期貨,1,TWD,0,7,10,10;"}};
    // The hello count lives for the whole run: only the run's first hello tells of the unclean exit.
    const int before = GetStkDrvData().GetHelloCount();
    Feed(TestPacket(DRV_PKT_READY));
    Feed(TestPacket(DRV_PKT_READY));
    ASSERT_EQ(m_commands.size(), 10u);
    const char* fixtures[] = {"command-109.hex", before == 0 ? "command-101-unclean.hex" : "command-101.hex",
                              "command-102.hex", "command-103.hex", "command-2.hex"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m_commands[i], LoadFixture(fixtures[i])) << fixtures[i];
        EXPECT_EQ(m_commands[5 + i], LoadFixture(i == 1 ? "command-101.hex" : fixtures[i])) << "again: " << fixtures[i];
    }
    EXPECT_EQ(GetStkDrvData().GetHelloCount(), before + 2);
}

TEST_F(StkDrvDataTest, DataPacketsGoOnWithTheirMessageCodesAndRecordSpans)
{
    Bytes bars = TestPacket(DRV_PKT_QUOTE_DATA, sizeof(tagDRV_DATA) + 64);
    WriteWire<std::int32_t>(bars.data() + 4, DRV_CODE_DAY);
    WriteWire<std::int32_t>(bars.data() + 4 + offsetof(tagDRV_DATA, nCount), 2);
    WriteWire<std::uint32_t>(bars.data() + 4 + offsetof(tagDRV_DATA, dwRecords), 0xDEADBEEF);
    bars.back() = 0x5A;
    Bytes quotes = TestPacket(DRV_PKT_V6_FILE, sizeof(tagV6_DATA) + sizeof(tagV6_REPORT));
    WriteWire<std::int32_t>(quotes.data() + 4, V6_QUOTES);
    WriteWire<std::int32_t>(quotes.data() + 8, 1);
    Bytes other = TestPacket(301, 10);
    Bytes own = bars;
    WriteWire<std::int32_t>(own.data(), DRV_PKT_OWN_DATA);
    Feed(bars);
    Feed(quotes);
    Feed(other);
    Feed(own);
    ASSERT_EQ(m_host.m_handed.size(), 4u);
    const auto& first = m_host.m_handed[0];
    EXPECT_EQ(first.dwMessageCode, 0x3F001234u);
    EXPECT_EQ(first.header.size(), sizeof(tagDRV_DATA) + 64);
    ASSERT_EQ(first.records.size(), 64u);
    EXPECT_EQ(first.records.back(), 0x5A);
    EXPECT_EQ(first.dwPointerField, sizeof(tagDRV_DATA)) << "an offset, never an address";
    const auto& second = m_host.m_handed[1];
    EXPECT_EQ(second.dwMessageCode, 0x3F001237u);
    EXPECT_EQ(second.records.size(), sizeof(tagV6_REPORT));
    EXPECT_EQ(second.dwPointerField, sizeof(tagV6_DATA));
    const auto& third = m_host.m_handed[2];
    EXPECT_EQ(third.dwMessageCode, 0x4F000003u);
    EXPECT_EQ(third.records, third.header);
    EXPECT_EQ(third.records.size(), 10u);
    const auto& fourth = m_host.m_handed[3];
    EXPECT_EQ(fourth.dwMessageCode, 0x4F000001u);
    EXPECT_EQ(fourth.records.size(), 64u);
    EXPECT_EQ(fourth.dwPointerField, 0xDEADBEEFu) << "304 goes on unchanged";
}

TEST_F(StkDrvDataTest, BadPacketsAndPacketsWithoutAMainWindowAreDropped)
{
    Bytes overrun = TestPacket(DRV_PKT_V6_QUOTE, sizeof(tagV6_DATA) + sizeof(tagV6_REPORT));
    WriteWire<std::int32_t>(overrun.data() + 4, V6_QUOTES);
    WriteWire<std::int32_t>(overrun.data() + 8, 2);
    Feed(overrun);
    Feed(TestPacket(DRV_PKT_STK_RESET, 3));
    EXPECT_TRUE(m_host.m_handed.empty());
    m_host.m_bHasMainWnd = false;
    Feed(TestPacket(DRV_PKT_RESTART));
    Feed(TestPacket(DRV_PKT_READY));
    EXPECT_EQ(m_host.m_nRestarts, 0);
    EXPECT_TRUE(m_commands.empty());
    m_host.m_bHasMainWnd = true;
    Feed(TestPacket(DRV_PKT_RESTART));
    EXPECT_EQ(m_host.m_nRestarts, 1);
}

TEST_F(StkDrvDataTest, LoginAndDownloadStatesSetTheLinksFlags)
{
    CSTKDRV& drv = GetStkDrv();
    Feed(EightWords(DRV_PKT_LOGIN, 1));
    EXPECT_EQ(drv.m_bQuoteLogin, 1);
    Bytes state = TestPacket(DRV_PKT_LOGIN_STATE, 5);
    WriteWire<std::int32_t>(state.data() + 4, 1);
    Feed(state);
    EXPECT_EQ(drv.m_bQuoteLogin, 1) << "state 1 with flag 0";
    state[8] = 1;
    Feed(state);
    EXPECT_EQ(drv.m_bQuoteLogin, 0);
    Feed(EightWords(DRV_PKT_LOGIN, 1));
    Feed(EightWords(DRV_PKT_LOGIN, 2));
    EXPECT_EQ(drv.m_bQuoteLogin, 1);
    EXPECT_EQ(m_host.m_nLogouts, 0);
    Feed(EightWords(DRV_PKT_LOGIN, 0));
    EXPECT_EQ(drv.m_bQuoteLogin, 0);
    EXPECT_EQ(m_host.m_nLogouts, 1);

    // Word i gives bits 4i..4i+3: the value 0x21 comes from words 0 and 1.
    Bytes download = TestPacket(DRV_PKT_DOWNLOAD, 32);
    WriteWire<std::int32_t>(download.data() + 4, 0x7FFFFFF1);
    WriteWire<std::int32_t>(download.data() + 8, 0x20);
    Feed(download);
    EXPECT_EQ(drv.m_bDownloading, 0x21);
    Feed(EightWords(DRV_PKT_DOWNLOAD, 0));
    EXPECT_EQ(drv.m_bDownloading, 0);
    ASSERT_TRUE(PumpUntil([&] { return m_host.m_wnd.m_commands.size() == 2; }));
    EXPECT_EQ(m_host.m_wnd.m_commands[1], CStkDrvData::kDisconnectCommand);
}

TEST_F(StkDrvDataTest, AResetFindsItsSecurityByTheTerminatedLabel)
{
    const StkHandle stk = m_store.Add("TW", "2330");
    Bytes reset = TestPacket(DRV_PKT_STK_RESET, 20);
    std::memcpy(reset.data() + 4, "TW2330", 6);
    Feed(reset);
    std::memcpy(reset.data() + 4, "TW2317", 6);
    Feed(reset);
    Bytes unterminated = TestPacket(DRV_PKT_STK_RESET, 20);
    std::memset(unterminated.data() + 4, 'A', 20);
    m_store.Add("AA", std::string(17, 'A'));  // the label of the first 19 bytes
    Feed(unterminated);
    ASSERT_EQ(m_host.m_resets.size(), 2u);
    EXPECT_EQ(m_host.m_resets[0], stk);
    EXPECT_EQ(m_host.m_resets[1], m_store.Stk("AA" + std::string(17, 'A')));
}

TEST_F(StkDrvDataTest, BatchEntriesAreHandledOrDeferredAndBackfillWaitsForIdleTime)
{
    Bytes batch = TestPacket(DRV_PKT_BATCH, sizeof(tagDRV_BATCH_HEAD) - 4);
    auto entry = [&](std::int32_t subType, const std::string& body) {
        AppendWire<std::int32_t>(batch, static_cast<std::int32_t>(4 + body.size()));
        AppendWire(batch, subType);
        AppendWireBytes(batch, body.data(), body.size());
    };
    entry(51, "progress");
    entry(54, std::string("TW\0" "ticks", 8));
    entry(99, "skipped");
    entry(54, std::string("TF\0" "more", 7));
    entry(52, "");
    WriteWire<std::int32_t>(batch.data() + offsetof(tagDRV_BATCH_HEAD, nCount), 5);
    Feed(batch);
    ASSERT_EQ(m_host.m_packages.size(), 2u);
    EXPECT_EQ(m_host.m_packages[0].first, 51);
    EXPECT_EQ(std::string(m_host.m_packages[0].second.begin(), m_host.m_packages[0].second.end()), "progress");
    EXPECT_EQ(m_host.m_packages[1].first, 52);
    EXPECT_TRUE(m_host.m_packages[1].second.empty());
    EXPECT_EQ(GetStkDrvData().GetBackfillCount(), 2u);
    EXPECT_TRUE(m_host.m_backfills.empty());

    GetStkDrvData().DropBackfill("TF");
    EXPECT_EQ(GetStkDrvData().DrainBackfill(), 1);
    EXPECT_EQ(GetStkDrvData().DrainBackfill(), 0);
    ASSERT_EQ(m_host.m_backfills.size(), 1u);
    EXPECT_EQ(m_host.m_backfills[0], Bytes(std::begin("TW\0ticks"), std::end("TW\0ticks") - 1));

    Feed(TestPacket(DRV_PKT_PACKAGE_FIRST, 3));
    ASSERT_EQ(m_host.m_packages.size(), 3u);
    EXPECT_EQ(m_host.m_packages[2].first, DRV_PKT_PACKAGE_FIRST);
    EXPECT_EQ(m_host.m_packages[2].second.size(), 3u);
}

// The numbers of the commands the tap saw, from the first'th on.
std::vector<std::int32_t> Numbers(const std::vector<DriverBytes>& commands, std::size_t first = 0)
{
    std::vector<std::int32_t> numbers;
    for (std::size_t i = first; i < commands.size(); ++i)
        numbers.push_back(ReadWire<std::int32_t>(commands[i].data()));
    return numbers;
}

TEST_F(StkDrvDataTest, CommandsForAStartedDriverWaitUntilItIsReadyAndFollowTheHello)
{
    CStkDrvData& data = GetStkDrvData();
    const BYTE body[sizeof(tagDRV_BACKFILL) - 4] = {'T', 'W'};
    const tagDRV_REQUEST request {};
    const struct {
        const char* name;
        std::function<int()> send;
        std::int32_t number;
    } senders[] = {
        {"stop", [&] { return data.SendStop(); }, DRV_CMD_STOP},
        {"show", [&] { return data.SendShowDriver(); }, DRV_CMD_SHOW},
        {"market cleared", [&] { return data.SendMarketCleared("TW"); }, DRV_CMD_MARKET_CLEARED},
        {"packages wanted", [&] { return data.SendPackagesWanted(body, 4); }, DRV_CMD_PACKAGES_WANTED},
        {"back-fill from", [&] { return data.SendBackfillFrom(body, sizeof body); }, DRV_CMD_BACKFILL_FROM},
        {"back-fill poll", [&] { return data.SendBackfillPoll(body, sizeof body); }, DRV_CMD_BACKFILL_POLL},
        {"download query", [&] { return data.SendDownloadQuery(); }, DRV_CMD_DOWNLOAD_QUERY},
        {"request", [&] { return data.SendRequest(DRV_REQ_DAY, &request, 0, sizeof request); }, DRV_CMD_REQUEST},
        {"resend", [&] { return data.SendResendRequest(DRV_REQ_DAY, &request, 0, sizeof request); },
         DRV_CMD_RESEND_REQUEST},
        {"text", [&] { return data.SendTextRequest("TW2330"); }, DRV_CMD_TEXT_REQUEST},
        {"quote registration", [&] { return data.SendQuoteRegistration("TW2330", -1, 3); },
         DRV_CMD_QUOTE_REGISTRATION},
    };
    const std::vector<std::int32_t> hello = {DRV_CMD_EDITION, DRV_CMD_CLIENT, DRV_CMD_MARKETS, DRV_CMD_FOLDERS,
                                             DRV_CMD_START};
    data.AwaitDriver();
    std::vector<std::int32_t> waited;
    for (const auto& sender : senders) {
        SCOPED_TRACE(sender.name);
        const int taken = sender.send();
        if (sender.number == DRV_CMD_STOP)
            continue;
        EXPECT_EQ(taken, 1);
        waited.push_back(sender.number);
    }
    EXPECT_EQ(Numbers(m_commands), std::vector<std::int32_t> {DRV_CMD_STOP}) << "only the stop goes at once";
    EXPECT_EQ(data.GetWaitingCount(), waited.size());

    Feed(TestPacket(DRV_PKT_READY));
    std::vector<std::int32_t> expected = hello;
    expected.insert(expected.end(), waited.begin(), waited.end());
    EXPECT_EQ(Numbers(m_commands, 1), expected);
    EXPECT_EQ(data.GetWaitingCount(), 0u);
    // A ready driver takes every command at once.
    m_commands.clear();
    EXPECT_EQ(data.SendDownloadQuery(), 0) << "no channel runs here";
    EXPECT_EQ(Numbers(m_commands), std::vector<std::int32_t> {DRV_CMD_DOWNLOAD_QUERY});

    // A link stopped before its driver came drops what waited; the next driver hears only the
    // hello and what is asked of it.
    m_commands.clear();
    data.AwaitDriver();
    data.SendShowDriver();
    data.StopAwaiting();
    Feed(TestPacket(DRV_PKT_READY));
    EXPECT_EQ(Numbers(m_commands), hello);
}

TEST_F(StkDrvDataTest, ADriverThatNeverComesKeepsOnlyTheNewestCommands)
{
    CStkDrvData& data = GetStkDrvData();
    data.AwaitDriver();
    tagDRV_REQUEST request {};
    for (std::size_t i = 0; i <= CStkDrvData::kMaxWaiting; ++i) {
        request.nKind = static_cast<std::int32_t>(i);
        data.SendRequest(DRV_REQ_DAY, &request, 0, sizeof request);
    }
    EXPECT_EQ(data.GetWaitingCount(), CStkDrvData::kMaxWaiting);
    Feed(TestPacket(DRV_PKT_READY));
    ASSERT_EQ(m_commands.size(), 5 + CStkDrvData::kMaxWaiting);
    tagDRV_REQUEST first {};
    std::memcpy(&first, m_commands[5].data() + sizeof(tagDRV_REQUEST_HEAD), sizeof first);
    EXPECT_EQ(Val(first.nKind), 1) << "the oldest went";
}

}  // namespace
