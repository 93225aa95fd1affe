// The simulated market, end to end: the real driver program is started and greeted, its
// security lists fill a store built from market configurations, its quotes of every second
// reach the securities' quote records and the tick store, the history store builds the day's
// bars from those ticks, and a history request fills the market's day table.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "BaseObject/PeriodKind.h"
#include "app/MarketInfos.h"
#include "FakeDriverLink.h"
#include "LinkTestSupport.h"
#include "QuoteTestSupport.h"
#include "quotedriver/StkDataDriverStore.h"
#include "platform/sys/Process.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"
#include "foundation/TimeHelpers.h"
#include "history/HisBarStore.h"
#include "history/HisFileSet.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"

namespace {

namespace fs = std::filesystem;

// The simulated market's classes: "0" the index, "1" stocks and the future.
const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <general label="%s" shortname="%s" name="%s" static="0" depth="5"/>
  <openclose_list>
    <openclose id="1" trade_t0="%s" clearjob="8:00" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="全部"/></group_list>
  <block_list>
    <block id="1" name="指數" commo="0" sector="1" group="1">
      <class regex=".+" id="1" name="指數" type="指數" openclose="1" decimal="2"/>
    </block>
    <block id="2" name="%s" commo="1" sector="2" group="1">
      <class regex=".+" id="1" name="%s" type="%s" openclose="1" decimal="2"/>
    </block>
  </block_list>
</root>
)";

// Fills the seven placeholders of kConfig strictly in their order: label, short name, name,
// trading hours, block name, class name and class type. A placeholder added to the text needs its
// argument at the same place here. The text is cut at 2047 characters.
std::string Config(const char* market, const char* name, const char* hours, const char* type)
{
    char text[2048];
    std::snprintf(text, sizeof text, kConfig, market, name, name, hours, name, name, type);
    return text;
}

// The history link takes the trades the quotes bring.
class CTickTakingLink : public CTestHisLink {
public:
    bool AppendTick(const StkHandle&, const stg::struTICK& tick) override
    {
        m_ticks.push_back(tick);
        return true;
    }
    std::vector<stg::struTICK> m_ticks;
};

// The host hands the data packets to the link's dispatchers, as the main frame does.
class CDispatchingHost : public CFakeDriverHost {
public:
    // The base class gets every packet first. The V6 types are tested before the range, so a V6
    // type lying inside it would still go to the V6 dispatcher; types outside both tests go no
    // further than the base class.
    void OnDriverNotify(const tagDRV_PACKET& packet) override
    {
        CFakeDriverHost::OnDriverNotify(packet);
        if (packet.nType == DRV_PKT_V6_QUOTE || packet.nType == DRV_PKT_V6_FILE)
            GetStkDrv().OnDriverDataV6(packet.dwMessageCode, packet);
        else if (packet.nType >= DRV_PKT_QUOTE_DATA && packet.nType <= DRV_PKT_OWN_DATA)
            GetStkDrv().OnDriverData(packet.dwMessageCode, packet);
    }
};

class V6EndToEnd : public ::testing::Test {
protected:
    // Works from the bottom up: the configurations and data folders exist before the store is
    // built on them, the store before the driver store, and the driver program lies in the install
    // folder before a test connects. Nothing is started here; each test calls Connect itself.
    void SetUp() override
    {
        m_install.WriteConfig("TW", Config("TW", "上市", "9:00-13:30", "股票"));
        m_install.WriteConfig("TO", Config("TO", "上櫃", "9:00-13:30", "股票"));
        m_install.WriteConfig("TF", Config("TF", "期貨", "8:45-13:45", "期貨"));
        for (const char* market : {"TW", "TO", "TF"})
            fs::create_directories(m_install.DataFolder() + market);
        m_store = std::make_unique<CTestStore>(
            m_install, std::vector<tagMARKET_INFO> {MakeMarketRow("TW", "上市", "", "", "1A0001"),
                                                    MakeMarketRow("TO", "上櫃", "", ""), MakeMarketRow("TF", "期貨", "", ""),
                                                    MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")});
        // The driver store is constructed with these definitions, so they get the same market rows
        // as the store first.
        m_definitions.Infos = m_store->Rows();
        m_driverStore = std::make_unique<CStkDataDriverStore>(**m_store, m_definitions);
        fs::create_directory(m_install.Path() + "/System");
        fs::copy_file(DriverPath(), m_install.Path() + "/System/ZVSTKDRV.EXE");
        m_host.m_strInstallDir = m_install.Path();
        m_host.m_options = {{1, true}};
        CSTKDRV& drv = GetStkDrv();
        // The driver is one object for the whole process and is handed plain pointers to members
        // of this fixture; TearDown has to take them back.
        drv.SetHost(&m_host);
        drv.SetStore(m_driverStore.get());
        drv.SetV6Host(&m_v6);
    }
    // Stops the driver before its host and stores are taken away, so that it is no longer running
    // when they go. A test that already stopped it comes through here a second time.
    void TearDown() override
    {
        CSTKDRV& drv = GetStkDrv();
        drv.Stop();
        drv.SetHost(nullptr);
        drv.SetStore(nullptr);
        drv.SetV6Host(nullptr);
    }

    int CountStks() const { return static_cast<int>((**m_store).GetAllStks().size()); }

    // The order of declaration matters, as members are destroyed in reverse: the driver store goes
    // before the definitions and the store it was built with, and the temporary install goes last.
    CTempInstall m_install;
    CTickTakingLink m_link;
    std::unique_ptr<CTestStore> m_store;
    CMarketInfos m_definitions;
    std::unique_ptr<CStkDataDriverStore> m_driverStore;
    CDispatchingHost m_host;
    CQuoteTestV6Host m_v6;
};

TEST_F(V6EndToEnd, TheSimulatedMarketFillsTheStoreWithQuotesOfEverySecond)
{
    CSTKDRV& drv = GetStkDrv();
    ASSERT_EQ(drv.Connect(m_host.GetMainWnd(), 0), 1);
    // Read while the driver runs, so that the end of the test can check that this very process has
    // gone.
    const DWORD driver = drv.GetDriverPid();
    // The security lists arrive after Connect has returned, so the test waits for them before it
    // looks up a security.
    ASSERT_TRUE(PumpUntil([&] { return CountStks() >= 42; })) << CountStks() << " securities";
    const StkHandle tsmc = (**m_store).FindStkById("TW2330");
    ASSERT_NE(tsmc, nullptr);
    EXPECT_EQ(tsmc->GetName(), "台積電");
    ASSERT_NE((**m_store).FindStkById("TFTXF1"), nullptr);
    ASSERT_NE((**m_store).FindStkById("TO6488"), nullptr);

    // Three quote times in a row, one second apart or more, each within the day's limits.
    std::vector<time32_t> times;
    // The condition collects as it is polled: a time counts only when it is later than the last
    // one kept, so seeing the same quote twice adds nothing.
    ASSERT_TRUE(PumpUntil([&] {
        const tagSTK_REPORT r = tsmc->CopyReport();
        if (r.fLast > 0 && (times.empty() || r.tickTime > times.back()))
            times.push_back(r.tickTime);
        return times.size() >= 3;
    }));
    // One copy serves all the checks below, so they compare fields of the same moment even if
    // another quote arrives meanwhile.
    const tagSTK_REPORT r = tsmc->CopyReport();
    EXPECT_GT(r.fPrevClose, 0);
    EXPECT_LE(r.fLast, r.fLimitUp);
    EXPECT_GE(r.fLast, r.fLimitDown);
    EXPECT_LE(r.fLow, r.fLast);
    EXPECT_GE(r.fHigh, r.fLast);
    EXPECT_GT(r.fVolume, 0);
    EXPECT_GT(r.fSellPrice[0], 0);
    EXPECT_GT(r.fBuyPrice[0], 0);

    // Every batch announced the securities it changed, and the trades reached the tick store.
    ASSERT_GE(m_v6.m_sent.size(), 3u);
    // A security is counted again in each batch that names it, so this is a number of
    // announcements and not of different securities.
    int announced = 0;
    for (const StkArray& batch : m_v6.m_sent)
        announced += static_cast<int>(batch.size());
    EXPECT_GE(announced, 40);
    EXPECT_FALSE(m_link.m_ticks.empty());

    drv.Stop();
    // The process ends in its own time after Stop, so its end is waited for.
    EXPECT_TRUE(PumpUntil([&] { return !CProcess::IsAlive(driver); }));
}

// The real history store takes the trades: every market has its tick store.
class V6EndToEndStore : public V6EndToEnd {
protected:
    // The base fixture comes first because the tick stores are opened on its markets. The link set
    // before is kept, to be put back in TearDown.
    void SetUp() override
    {
        V6EndToEnd::SetUp();
        m_previous = SetStkHisLink(&m_storeLink);
        for (const char* code : {"TW", "TO", "TF"})
            m_storeLink.OpenTickStore(m_store->Market(code));
    }
    // The order runs from source to sink: the driver stops bringing trades, then the writer stops,
    // then the markets let go of their tick stores, and last the former link returns. Letting go
    // of the stores earlier could leave trades or pending writes without their target.
    void TearDown() override
    {
        V6EndToEnd::TearDown();
        m_writer.Stop();
        for (const char* code : {"TW", "TO", "TF"})
            m_store->Market(code).SetTickStore(nullptr);
        SetStkHisLink(m_previous);
    }

    // Declared before the link, which is constructed with it and is destroyed first.
    CTickWriter m_writer;
    CHisStoreLink m_storeLink{m_writer};
    CStkHisLink* m_previous = nullptr;
};

TEST_F(V6EndToEndStore, TheSimulatedTradesGiveTheDaysIntradayBars)
{
    CSTKDRV& drv = GetStkDrv();
    ASSERT_EQ(drv.Connect(m_host.GetMainWnd(), 0), 1);
    StkHandle tsmc;
    // The handle stays null until the security lists have come, so the lookup is repeated and its
    // result tested before the quote is read. Two ticks are awaited because the tick bars below
    // must number at least two.
    ASSERT_TRUE(PumpUntil([&] {
        tsmc = (**m_store).FindStkById("TW2330");
        return tsmc && tsmc->CopyReport().fTickCount >= 2;
    }));
    const std::unique_ptr<CStkHisData> trend = tsmc->GetPeriodData(PERIOD_TREND);
    ASSERT_NE(trend, nullptr);
    EXPECT_GT(trend->GetCount(), 0);
    // From 9:00 to 13:30 there are 270 minutes, which bounds the intraday bars.
    EXPECT_LE(trend->GetCount(), 270);
    float volume = 0;
    for (int i = 0; i < trend->GetCount(); ++i) volume += (*trend)[i].fVolume;
    EXPECT_GT(volume, 0);
    const std::unique_ptr<CStkHisData> ticks = tsmc->GetPeriodData(PERIOD_TICK);
    ASSERT_NE(ticks, nullptr);
    // A lower bound, since the driver keeps sending and more trades may have come after the wait
    // ended.
    EXPECT_GE(ticks->GetCount(), 2);
    drv.Stop();
}

TEST_F(V6EndToEnd, ADayBarRequestFillsTheMarketsDayTable)
{
    // The day table must be open before the request, so that the bars have a place to be stored.
    ASSERT_TRUE(OpenMarketStorage(m_store->Market("TW").GetStorages(), "TW", m_install.DataFolder() + "TW", DRV_FILE_DAY));
    CSTKDRV& drv = GetStkDrv();
    ASSERT_EQ(drv.Connect(m_host.GetMainWnd(), 0), 1);
    StkHandle tsmc;
    ASSERT_TRUE(PumpUntil([&] { return (tsmc = (**m_store).FindStkById("TW2330")) != nullptr; }));

    ASSERT_EQ(drv.RequestStkData(tsmc, DRV_REQ_DAY, 0), 1);
    std::unique_ptr<CStkHisData> bars;
    // The stored bars are loaded anew at each poll until there are some; the last load stays in
    // bars for the checks.
    ASSERT_TRUE(PumpUntil([&] { return (bars = LoadStoredHisData(tsmc, 8, 0)) != nullptr; }));
    // A year of weekdays before the simulated day, each at local midnight of its day.
    EXPECT_GE(bars->GetCount(), 255);
    // The 52 whole weeks of a year give 260 weekdays and the one or two days left over add at most
    // two, hence 262.
    EXPECT_LE(bars->GetCount(), 262);
    for (int i = 0; i < bars->GetCount(); ++i) {
        const tagHISDATA& bar = (*bars)[i];
        // Adding 86399 reaches the last second of a day that begins at bar.time. A bar stamped
        // 1:00 would reach 0:59:59 of the next day and fail.
        EXPECT_EQ(CompareTimeInCycle(bar.time, bar.time + 86399, 8, 0), 0) << i;
        EXPECT_LE(bar.fLow, std::min(bar.fOpen, bar.fClose)) << i;
        EXPECT_GE(bar.fHigh, std::max(bar.fOpen, bar.fClose)) << i;
        // Strictly rising times also rule out two bars for one day.
        if (i > 0) {
            EXPECT_GT(bar.time, (*bars)[i - 1].time);
        }
    }
    EXPECT_EQ(m_host.CountHanded(DRV_PKT_QUOTE_DATA, DRV_CODE_DAY), 0) << "a configured market's bars come as a block";

    // Asked again, the driver sends from the last bar held: nothing is stored twice.
    const int held = bars->GetCount();
    // Counted before the second request, so the wait below ends with a new block and not with one
    // from the first answer.
    const int blocks = m_host.CountHanded(DRV_PKT_V6_QUOTE, V6_HIS_BLOCK);
    ASSERT_EQ(drv.RequestStkData(tsmc, DRV_REQ_DAY, 0), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_host.CountHanded(DRV_PKT_V6_QUOTE, V6_HIS_BLOCK) > blocks; }));
    EXPECT_EQ(LoadStoredHisData(tsmc, 8, 0)->GetCount(), held);
    drv.Stop();
    // The day table lies in the temporary install, so it is let go before the fixture removes that
    // folder.
    m_store->Market("TW").GetStorages().clear();
}

}  // namespace
