// The program's side starts the real driver program, which reports ready; the link greets it
// and the simulated market comes back: the security lists, the quotes of every second and the
// history of a request.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include "BaseObject/HisData.h"
#include "FakeDriverLink.h"
#include "LinkTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/sys/Process.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"

namespace {

namespace fs = std::filesystem;

// Copies the handed bytes into typed records with memcpy, so the byte buffer needs no particular
// alignment. The division rounds down: trailing bytes that do not fill a whole T are dropped,
// which is why the history check below compares the record count with the one in the header.
template <class T>
std::vector<T> RecordsOf(const CFakeDriverHost::tagHANDED& handed)
{
    std::vector<T> records(handed.records.size() / sizeof(T));
    std::memcpy(records.data(), handed.records.data(), records.size() * sizeof(T));
    return records;
}

// Runs the link against a real driver process, with fakes for the program's window side and its
// security store. The link and its data object are shared by the whole test program, so whatever
// SetUp attaches to them has to be detached in TearDown before these members die.
class DriverEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(m_install / "System");
        // The driver is started from the host's install folder, so the built program is copied
        // there under the name the link looks for.
        fs::copy_file(DriverPath(), m_install / "System/ZVSTKDRV.EXE");
        m_host.m_strInstallDir = m_install.Path();
        m_store.m_rows = {{"TW", "上市", ""}, {"TO", "上櫃", ""}, {"TF", "期貨", ""}};
        m_tsmc = m_store.Add("TW", "2330");
        GetStkDrv().SetHost(&m_host);
        GetStkDrv().SetStore(&m_store);
        // Records each command with its sent flag, in the order issued. The callback captures this
        // fixture and must be removed in TearDown.
        GetStkDrvData().SetCommandTap(
            [this](const DriverBytes& command, BOOL sent) { m_commands.emplace_back(command, sent); });
    }
    void TearDown() override
    {
        // Stop comes first, while the host and the store are still attached; only then are the
        // pointers to the members cleared.
        GetStkDrv().Stop();
        GetStkDrvData().SetCommandTap(nullptr);
        GetStkDrv().SetHost(nullptr);
        GetStkDrv().SetStore(nullptr);
    }

    CLinkTempFolder m_install;
    CFakeDriverHost m_host;
    CFakeDriverStore m_store;
    StkHandle m_tsmc;
    std::vector<std::pair<DriverBytes, BOOL>> m_commands;
};

TEST_F(DriverEndToEnd, TheStartedDriverIsGreetedAndServesTheSimulatedMarket)
{
    CSTKDRV& drv = GetStkDrv();
    // The hello counter lives in the shared data object and may already have counted earlier
    // tests, so the check below is for one more than this value.
    const int hellos = GetStkDrvData().GetHelloCount();
    ASSERT_EQ(drv.Connect(m_host.GetMainWnd(), 0), 1);
    const DWORD driver = drv.GetDriverPid();
    ASSERT_NE(driver, 0u);
    // Waits for three security list packets, as many as there are market rows in the store, and
    // for six quote packets, so that quotes have come repeatedly before anything is examined.
    ASSERT_TRUE(PumpUntil([&] {
        return m_host.CountHanded(DRV_PKT_V6_QUOTE, V6_STK_LIST) >= 3 && m_host.CountHanded(DRV_PKT_V6_QUOTE, V6_QUOTES) >= 6;
    }));

    // The driver said it was ready, and the whole hello went out.
    EXPECT_EQ(GetStkDrvData().GetHelloCount(), hellos + 1);
    ASSERT_GE(m_commands.size(), 5u);
    const std::int32_t hello[] = {DRV_CMD_EDITION, DRV_CMD_CLIENT, DRV_CMD_MARKETS, DRV_CMD_FOLDERS, DRV_CMD_START};
    // Each command begins with its 32-bit number, so reading its first bytes identifies it. The
    // greeting must be the first five commands, in this order, and each must have really been
    // sent.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ReadWire<std::int32_t>(m_commands[i].first.data()), hello[i]);
        EXPECT_TRUE(m_commands[i].second);
    }

    // The listed market's securities with their day's reference prices.
    std::map<std::string, tagV6_STK_INFO> listed;
    for (const auto& handed : m_host.m_handed) {
        if (handed.nType == DRV_PKT_V6_QUOTE && ReadWire<std::int32_t>(handed.header.data()) == V6_STK_LIST) {
            // Market and code together form the key, since a code alone need not be unique across
            // markets. A security listed twice keeps its latest record.
            for (const auto& info : RecordsOf<tagV6_STK_INFO>(handed))
                listed[ReadCp950Field(info.szMarket) + ReadCp950Field(info.szCode)] = info;
        }
    }
    ASSERT_EQ(listed.count("TW2330"), 1u);
    ASSERT_EQ(listed.count("TW1A0001"), 1u);
    ASSERT_EQ(listed.count("TFTXF1"), 1u);
    EXPECT_GE(listed.size(), 30u);
    const tagV6_STK_INFO tsmc = listed["TW2330"];
    EXPECT_EQ(ReadCp950Field(tsmc.szName), "台積電");
    EXPECT_GT(Val(tsmc.nPrevClose), 0);
    // The limit is checked as a band because limit prices may be rounded to a price step. With a
    // previous close of 1000, the upper limit must lie between 1090 and 1100 and the lower one
    // must be at least 900.
    EXPECT_LE(Val(tsmc.nLimitUp), std::lround(Val(tsmc.nPrevClose) * 1.1));
    EXPECT_GE(Val(tsmc.nLimitUp), std::lround(Val(tsmc.nPrevClose) * 1.09));
    EXPECT_GE(Val(tsmc.nLimitDown), std::lround(Val(tsmc.nPrevClose) * 0.9));

    // Every quote trades within the day's limits.
    const auto* quotes = m_host.LastHanded(DRV_PKT_V6_QUOTE, V6_QUOTES);
    ASSERT_NE(quotes, nullptr);
    for (const tagV6_REPORT& report : RecordsOf<tagV6_REPORT>(*quotes)) {
        const tagV6_STK_INFO& info = listed[ReadCp950Field(report.szMarket) + ReadCp950Field(report.szCode)];
        EXPECT_EQ(Val(report.nQuoteDate), Val(info.nTradeDate));
        // A security without a trade yet has no low, last or high to compare, and one whose upper
        // limit is zero has no limits to keep.
        if (report.nTradeDate == 0 || info.nLimitUp == 0)
            continue;
        EXPECT_LE(Val(report.nLow), Val(report.nLast));
        EXPECT_LE(Val(report.nLast), Val(report.nHigh));
        EXPECT_GE(Val(report.nLow), Val(info.nLimitDown)) << report.szCode;
        EXPECT_LE(Val(report.nHigh), Val(info.nLimitUp)) << report.szCode;
    }

    // A year of day bars, each within 10% of the close before it.
    ASSERT_EQ(drv.RequestStkData(m_tsmc, DRV_REQ_DAY, 0), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_host.CountHanded(DRV_PKT_QUOTE_DATA, DRV_CODE_DAY) == 1; }));
    const auto* history = m_host.LastHanded(DRV_PKT_QUOTE_DATA, DRV_CODE_DAY);
    // The count in the header includes the leading head record, so it must equal the number of all
    // records, not of the bars alone.
    const auto count = ReadWire<std::int32_t>(history->header.data() + offsetof(tagDRV_DATA, nCount));
    const auto bars = RecordsOf<tagHISDATA>(*history);
    ASSERT_EQ(static_cast<std::int32_t>(bars.size()), count);
    ASSERT_GE(bars.size(), 240u);
    // The first record is no bar: its bytes hold a run head, marked by -1, that names the security
    // the following bars belong to. The loop over the bars therefore starts at 1.
    const auto head = ReadWire<tagDRV_RUN_HEAD>(&bars[0]);
    EXPECT_EQ(Val(head.nMarker), -1);
    EXPECT_EQ(std::string(head.szMarket, 2), "TW");
    EXPECT_STREQ(head.szCode, "2330");
    for (std::size_t i = 1; i < bars.size(); ++i) {
        const tagHISDATA& bar = bars[i];
        EXPECT_LE(Val(bar.fLow), std::min(Val(bar.fOpen), Val(bar.fClose)));
        EXPECT_GE(Val(bar.fHigh), std::max(Val(bar.fOpen), Val(bar.fClose)));
        // The bar at index 1 follows the head, so it has no earlier bar to be compared with.
        if (i > 1) {
            EXPECT_GT(Val(bar.time), Val(bars[i - 1].time));
            // The extra 0.0001 absorbs floating-point error: a rise from 100 to 110 may compute as
            // slightly more than 0.1.
            EXPECT_LE(std::abs(Val(bar.fClose) / Val(bars[i - 1].fClose) - 1), 0.1001) << i;
        }
    }

    drv.Stop();
    EXPECT_TRUE(PumpUntil([&] { return !CProcess::IsAlive(driver); })) << "the driver ends when told to";
}

// A driver whose start takes a while (a loaded machine, a cold disk): the program's windows ask
// for their data before it has joined the channel.
class DriverEndToEndLate : public DriverEndToEnd {
protected:
    void SetUp() override
    {
        DriverEndToEnd::SetUp();
        // Puts a shell script in the driver's place that waits a second and then runs the renamed
        // driver with the same arguments. Because exec keeps the process id, the id read right
        // after Connect is still the driver's when the test waits for its end.
        fs::rename(m_install / "System/ZVSTKDRV.EXE", m_install / "System/lwdriver-late");
        WriteWholeFile(m_install / "System/ZVSTKDRV.EXE",
                       "#!/bin/sh\nsleep 1\nexec \"$(dirname \"$0\")/lwdriver-late\" \"$@\"\n");
        // The script needs execute permission, or it could not be started as a program.
        fs::permissions(m_install / "System/ZVSTKDRV.EXE", fs::perms::owner_all);
    }
};

TEST_F(DriverEndToEndLate, ARequestMadeBeforeTheDriverStandsIsAnsweredAfterItsHello)
{
    CSTKDRV& drv = GetStkDrv();
    ASSERT_EQ(drv.Connect(m_host.GetMainWnd(), 0), 1);
    const DWORD driver = drv.GetDriverPid();
    // The request is accepted although the driver is still asleep; it has to be held back until
    // the greeting has gone out.
    ASSERT_EQ(drv.RequestStkData(m_tsmc, DRV_REQ_DAY, 0), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_host.CountHanded(DRV_PKT_QUOTE_DATA, DRV_CODE_DAY) == 1; }))
        << "the day bars never came";

    // The driver heard the request after the greeting that tells it the markets.
    std::vector<std::int32_t> numbers;
    for (const auto& [command, sent] : m_commands) {
        numbers.push_back(ReadWire<std::int32_t>(command.data()));
        EXPECT_TRUE(sent) << numbers.back();
    }
    // Comparing the whole list shows that the request went out exactly once and that nothing was
    // sent ahead of the greeting.
    const std::vector<std::int32_t> expected = {DRV_CMD_EDITION, DRV_CMD_CLIENT, DRV_CMD_MARKETS,
                                                DRV_CMD_FOLDERS, DRV_CMD_START,  DRV_CMD_REQUEST};
    EXPECT_EQ(numbers, expected);
    drv.Stop();
    EXPECT_TRUE(PumpUntil([&] { return !CProcess::IsAlive(driver); }));
}

}  // namespace
