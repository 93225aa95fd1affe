// The radar's steps in a quote batch of the driver link: which ticks reach the tracker and the
// two sets, and what the sets tell after the batch.
#include <gtest/gtest.h>

#include "RadarTestSupport.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarBatchSteps.h"
#include "alerts/RadarKinds.h"
#include "alerts/RadarMini.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/WinMessages.h"

namespace {

// Runs CRadarBatchSteps by hand on a market set, a watch set and a tracker that shares the market
// set's rules. The market set watches 半導體 through MonitorBlocks; the watch set gets no such call
// and takes its hits from members of 自選股. Both sets are running after SetUp, so a test that needs
// a stopped set clears m_bRunning itself.
class RadarBatchStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_market.m_bRunning = m_watch.m_bRunning = 1;
        SetBlockRadarLink(&m_market);
        ASSERT_TRUE(m_main.CreateEx(0, "", "", 0, 0, 0, 0, 0, nullptr, 0));
        m_mine = m_store.Block("自選股");
        m_watched = m_store.Block("半導體");
        m_market.MonitorBlocks({m_watched});
    }
    // The link points at a member of the fixture. It is cleared here, before the members are
    // destroyed, so that no block is left with a pointer to a dead set.
    void TearDown() override { SetBlockRadarLink(nullptr); }

    tagDRV_RADAR_TICK Trade(const StkHandle& stk, time32_t gap = 3) { return RadarBigBuy(stk, kNow, gap); }
    StkHandle Member(const std::string& label, CStkBlock* block)
    {
        const StkHandle stk = m_store.Stk(label);
        block->AddStk(stk, true);
        return stk;
    }
    // Takes the WM_COMMAND messages out of the main window's queue in the order they were posted.
    // PM_REMOVE empties it, so a second call returns only what came since the first.
    std::vector<WPARAM> PostedCommands()
    {
        std::vector<WPARAM> commands;
        MSG msg;
        while (::PeekMessage(&msg, m_main.m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            commands.push_back(msg.wParam);
        return commands;
    }
    // Keeps the order the steps rely on: the start resets the per-batch counters, the ticks fill
    // them, and the end reports from them and posts to m_main.
    void Batch(const std::vector<tagDRV_RADAR_TICK>& ticks)
    {
        m_steps.OnBatchStart();
        for (const tagDRV_RADAR_TICK& tick : ticks)
            m_steps.OnTick(tick);
        m_steps.OnBatchEnd(m_main.m_hWnd);
    }

    CTempDir m_dir;
    CRadarTestStore m_store;
    tagRADAR_OPTIONS m_marketRules;
    tagRADAR_OPTIONS m_watchRules;
    // The rules and the folder are declared above because members are built in order of
    // declaration and the sets use both at once.
    CRadarArray m_market {CRadarArray::kMarketList, m_marketRules, m_dir.Path() + "/"};
    CRadarArray m_watch {CRadarArray::kWatchList, m_watchRules, m_dir.Path() + "/"};
    CRadarMini m_tracker {m_marketRules};
    CRadarBatchSteps m_steps {m_market, m_watch, m_tracker};
    CMsgWnd m_main;
    CStkBlock* m_mine = nullptr;
    CStkBlock* m_watched = nullptr;
};

TEST_F(RadarBatchStepsTest, TicksReachTheSetsThatWatchAndRunAndTheTracker)
{
    const StkHandle both = Member("TW2330", m_watched);
    m_mine->AddStk(both, true);
    const StkHandle mine = Member("TW2317", m_mine);
    const StkHandle watched = Member("TW2454", m_watched);
    const StkHandle index = Member("TW1A0001", m_watched);
    index->AddFlags(STK_FLAG_INDEX);
    const StkHandle neither = m_store.Stk("TW1101");
    // A gap of exactly kScanGapSeconds is already too long for the sets; the last tick of the
    // batch, one second shorter, is scanned.
    tagDRV_RADAR_TICK late = Trade(m_store.Stk("TW3008"), CRadarBatchSteps::kScanGapSeconds);
    m_watched->AddStk(late.stk, true);
    tagDRV_RADAR_TICK firstToday = Trade(watched);
    // With no volume before it the tick is the first trade of the day.
    firstToday.prevVolume = 0;
    Batch({Trade(both), Trade(mine), Trade(watched), Trade(index), Trade(neither), late, firstToday,
           Trade(m_store.Stk("TW3008"), CRadarBatchSteps::kScanGapSeconds - 1)});

    auto stocks = [](const CRadarArray& set) {
        std::vector<StkHandle> hit;
        for (int i = 0; i < set.GetSize(); ++i)
            hit.push_back(set.GetHit(i)->m_pStk);
        return hit;
    };
    EXPECT_EQ(stocks(m_watch), (std::vector<StkHandle> {both, mine}));
    // The second hit of 2454 is its first trade of the day, and 3008 comes from the last tick
    // only. The index gives no hit although its block is monitored.
    EXPECT_EQ(stocks(m_market), (std::vector<StkHandle> {both, watched, watched, late.stk}));
    EXPECT_EQ(m_market.GetHit(0)->m_nKind, RADAR_BIG_BUY);
    // The tracker takes the late tick and the index too, not the first trade of the day.
    std::vector<std::string> tracked;
    for (const auto& item : m_tracker.GetList(CRadarMini::kVolumeList))
        tracked.push_back(item->m_pStk->GetCode());
    // Newest first, and a repeated security moves to the front. Had the first trade of the day
    // been taken, 2454 would stand ahead of 1A0001. 2317 is missing because only the watch set
    // covers it.
    EXPECT_EQ(tracked, (std::vector<std::string> {"3008", "1A0001", "2454", "2330"}));
}

TEST_F(RadarBatchStepsTest, StoppedSetsScanNothingAndAStoppedMarketSetFeedsNoTracker)
{
    const StkHandle both = Member("TW2330", m_watched);
    m_mine->AddStk(both, true);
    m_watch.m_bRunning = 0;
    Batch({Trade(both)});
    EXPECT_EQ(m_watch.GetSize(), 0);
    EXPECT_EQ(m_market.GetSize(), 1);
    m_market.m_bRunning = 0;
    m_watch.m_bRunning = 1;
    Batch({Trade(both)});
    EXPECT_EQ(m_watch.GetSize(), 1);
    EXPECT_EQ(m_market.GetSize(), 1);
    EXPECT_EQ(m_tracker.GetList(CRadarMini::kVolumeList).size(), 1u);
}

TEST_F(RadarBatchStepsTest, AfterTheBatchTheSetsWithNewHitsTellTheirWindowsAndPopUpOnce)
{
    std::vector<std::string> told;
    m_steps.Entries().showNewHits.Join("test", 0, [&](int kind, int count, bool popsUp) {
        told.push_back("set " + std::to_string(kind) + ": " + std::to_string(count) + (popsUp ? " up" : ""));
    });
    m_steps.Entries().refreshTracker.Join("test", 0, [&] { told.push_back("tracker"); });
    const StkHandle both = Member("TW2330", m_watched);
    m_mine->AddStk(both, true);
    const StkHandle watched = Member("TW2454", m_watched);

    Batch({Trade(both), Trade(watched)});
    // The market set counts both securities, the watch set only the shared one. The tracker's
    // refresh comes between them.
    EXPECT_EQ(told, (std::vector<std::string> {"set 0: 2 up", "tracker", "set 1: 1 up"}));
    // One command for each set, though the market set has two new hits.
    EXPECT_EQ(PostedCommands(), (std::vector<WPARAM> {CRadarBatchSteps::kMarketRadarCommand,
                                                      CRadarBatchSteps::kWatchRadarCommand}));
    EXPECT_EQ(m_market.m_bModified, 1);
    EXPECT_EQ(m_watch.m_bModified, 1);

    // The counters start again with each batch: a batch without hits tells nobody.
    told.clear();
    // Both marks are cleared by hand, so that the zero checked below speaks for the quiet batch
    // alone.
    m_market.m_bModified = m_watch.m_bModified = 0;
    const StkHandle quiet = Member("TW1101", m_watched);
    tagDRV_RADAR_TICK small = Trade(quiet);
    // The volume of 1 in the security's report, not the tick, is what keeps both the set and the
    // tracker from reacting.
    quiet->GetReport().fCurVolume = 1;
    Batch({small});
    EXPECT_EQ(m_market.m_nBatchNewHits, 0);
    EXPECT_EQ(m_tracker.m_nBatchCount, 0);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(PostedCommands().empty());
    EXPECT_EQ(m_market.m_bModified, 0);

    // A set that does not pop up only tells its window.
    m_marketRules.bPopup = 0;
    // The set reads m_marketRules in place, so the change counts from this batch on. 2454 is not
    // in 自選股, hence no line from the watch set.
    Batch({Trade(watched)});
    EXPECT_EQ(told, (std::vector<std::string> {"set 0: 1", "tracker"}));
    EXPECT_TRUE(PostedCommands().empty());
}

}  // namespace
