// The radar's start-up step: the market set runs as its options say, hears the driver link's
// quote batches, and its hits and monitored blocks come back after a restart.
#include <gtest/gtest.h>

#include "RadarTestSupport.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarKinds.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupSteps.h"
#include "platform/base/tests/TempDir.h"
#include "quotedriver/STKDRV.h"
#include "settings/SystemOptions.h"

namespace {

constexpr const char* kStep = "user stores: radar hits";

// One run of the program, as far as the radar goes: its step alone of the program's list.
class CRadarRun {
public:
    CRadarRun()
    {
        m_steps.AddAll(CStartupSteps::Program());
        for (const std::string& name : m_steps.Names())
            if (name != kStep)
                m_steps.Remove(name);
        EXPECT_TRUE(m_steps.Start());
    }
    ~CRadarRun() { m_steps.Exit(); }
    CRadarRun(const CRadarRun&) = delete;
    CRadarRun& operator=(const CRadarRun&) = delete;

    static CRadarArray& Market() { return *CProgramObject<CRadarArray, CRadarArray::kMarketList>::Get(); }

private:
    CStartupSteps m_steps;
};

class RadarStartupTest : public ::testing::Test {
protected:
    RadarStartupTest()
    {
        m_paths->UserDir = m_dir.Path() + "/";
        g_Options.MarketRadar.bAutoRun = 1;
    }
    ~RadarStartupTest() override { g_Options.MarketRadar = tagRADAR_OPTIONS {}; }

    // A batch of one big buy of the security.
    void BigBuy(const StkHandle& stk, time32_t time)
    {
        tagDRV_LINK_ENTRIES& link = m_link->Entries();
        link.radarBatchStart.Each();
        link.radarTick.Each(RadarBigBuy(stk, time));
        link.radarBatchEnd.Each(nullptr);
    }

    CFixedClock m_clock;
    CTempDir m_dir;
    CRadarTestStore m_store;
    CInstalledObject<CAppPaths> m_paths;
    CInstalledObject<CSTKDRV> m_link;
};

TEST_F(RadarStartupTest, TheMarketSetsHitsAndBlocksComeBackAfterARestart)
{
    CStkBlock* watched = m_store.Block("半導體");
    const StkHandle stk = m_store.Stk("TW2330");
    watched->AddStk(stk, true);
    {
        CRadarRun run;
        CRadarArray& market = CRadarRun::Market();
        EXPECT_EQ(market.m_bRunning, 1);
        market.MonitorBlocks({watched});
        BigBuy(stk, kNow - 60);
        BigBuy(stk, kNow);
        EXPECT_EQ(market.GetSize(), 2);
    }
    EXPECT_EQ(CProgramObject<CRadarArray>::Get(), nullptr);
    stk->RemoveFlags(STK_FLAG_RADAR_BLOCK);

    CRadarRun again;
    CRadarArray& market = CRadarRun::Market();
    EXPECT_EQ(market.GetBlocks(), std::vector<CStkBlock*> {watched});
    EXPECT_TRUE(stk->HasFlag(STK_FLAG_RADAR_BLOCK));
    ASSERT_EQ(market.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(market.GetHit(i)->m_pStk, stk);
        EXPECT_EQ(market.GetHit(i)->m_nKind, RADAR_BIG_BUY);
        EXPECT_FLOAT_EQ(market.GetHit(i)->m_fValue, 600);
    }
    EXPECT_EQ(market.GetHit(1)->m_tTime, kNow);
    // The store's blocks ask this run's set.
    m_store.Block("電子")->AddStk(m_store.Stk("TW2317"), true);
    watched->AddStk(m_store.Stk("TW2454"), true);
    EXPECT_FALSE(m_store.Stk("TW2317")->HasFlag(STK_FLAG_RADAR_BLOCK));
    EXPECT_TRUE(m_store.Stk("TW2454")->HasFlag(STK_FLAG_RADAR_BLOCK));
}

}  // namespace
