// A rule set's monitored blocks as the store's blocks see them, and its rules in the options.
#include <gtest/gtest.h>

#include <fstream>

#include "RadarTestSupport.h"
#include "alerts/RadarArray.h"
#include "app/IniFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RegistryStore.h"
#include "settings/OptionSecrets.h"
#include "settings/SystemOptions.h"

namespace {

class RadarArrayTest : public ::testing::Test {
protected:
    void SetUp() override { SetBlockRadarLink(&m_set); }
    void TearDown() override { SetBlockRadarLink(nullptr); }

    bool Flagged(const char* label) { return m_store.Stk(label)->HasFlag(STK_FLAG_RADAR_BLOCK); }

    CTempDir m_dir;
    CRadarTestStore m_store;
    tagRADAR_OPTIONS m_rules;
    CRadarArray m_set {CRadarArray::kMarketList, m_rules, m_dir.Path() + "/"};
};

TEST_F(RadarArrayTest, AMemberOfAMonitoredBlockCarriesTheRadarFlagWhileAnyMonitoredBlockHoldsIt)
{
    CStkBlock* a = m_store.Block("甲");
    CStkBlock* b = m_store.Block("乙");
    CStkBlock* other = m_store.Block("丙");
    m_set.MonitorBlocks({a, b});
    EXPECT_EQ(m_set.m_bModified, 1);
    const StkHandle stk = m_store.Stk("TW2330");

    other->AddStk(stk, true);
    EXPECT_FALSE(Flagged("TW2330"));
    a->AddStk(stk, true);
    b->AddStk(stk, true);
    EXPECT_TRUE(Flagged("TW2330"));
    a->RemoveStk(stk);
    EXPECT_TRUE(Flagged("TW2330"));  // b still holds it
    other->RemoveStk(stk);
    EXPECT_TRUE(Flagged("TW2330"));
    b->RemoveStk(stk);
    EXPECT_FALSE(Flagged("TW2330"));

    // Other blocks watched: the old blocks' members lose the flag, the new ones' get it.
    a->AddStk(m_store.Stk("TW2317"), true);
    other->AddStk(m_store.Stk("TO6488"), true);
    m_set.MonitorBlocks({other});
    EXPECT_FALSE(Flagged("TW2317"));
    EXPECT_TRUE(Flagged("TO6488"));
    EXPECT_TRUE(m_set.IsStockMonitored(nullptr, m_store.Stk("TO6488")));
    EXPECT_FALSE(m_set.IsStockMonitored(other, m_store.Stk("TO6488")));
}

TEST(RadarOptions, ASetRunsAsItsSectionSaysAndItsRunningIsNeverStored)
{
    CTempDir dir;
    const std::string path = dir / "Option.ini";
    // "Radar" holds seven values and is read; "Radar1" holds two and keeps the defaults.
    std::ofstream(path, std::ios::binary) << Utf8ToCp950(
        "[Radar]\r\nAutoRun=1\r\nPopup=0\r\nShowStkLabel=0\r\nOption=0\r\nPriceChangeType=1\r\nBigVolType=0\r\n"
        "BigMmpType=0\r\nfParams=0.6;2\r\n\r\n[Radar1]\r\nAutoRun=1\r\nPopup=1\r\n\r\n");
    CRegistryStore registry;
    ASSERT_TRUE(registry.Open(dir.Path()));
    COptionSecrets secrets(registry);
    CSystemOptions options;
    ASSERT_EQ(options.Load(path, secrets), CSystemOptions::LoadResult::Loaded);

    CRadarArray market(CRadarArray::kMarketList, options.MarketRadar, dir.Path() + "/");
    CRadarArray watch(CRadarArray::kWatchList, options.WatchRadar, dir.Path() + "/");
    EXPECT_EQ(market.m_bRunning, 1);
    EXPECT_EQ(watch.m_bRunning, 0);
    EXPECT_EQ(watch.GetListName(), "自選股");
    // The sets read their rules where the options hold them.
    EXPECT_EQ(&market.GetRules(), &options.MarketRadar);
    EXPECT_EQ(market.GetRules().nPriceChangeType, 1);
    EXPECT_FLOAT_EQ(market.GetRules().fParams[1], 2);

    market.m_bRunning = 0;
    ASSERT_TRUE(options.Save(secrets));
    CIniFile saved(path);
    ASSERT_TRUE(saved.ReadFile());
    EXPECT_EQ(saved.GetValue("Radar", "AutoRun"), "1");
}

}  // namespace
