// The strength tracker: its three lists, one entry per security, newest first, 5000 at most.
#include <gtest/gtest.h>

#include "RadarTestSupport.h"
#include "alerts/RadarKinds.h"
#include "alerts/RadarMini.h"
#include "alerts/RadarRules.h"

namespace {

std::vector<std::pair<std::string, float>> Entries(const CRadarMini& tracker, int list)
{
    std::vector<std::pair<std::string, float>> entries;
    for (const auto& item : tracker.GetList(list))
        entries.emplace_back(item->m_pStk->GetStkLabel(), item->m_fValue);
    return entries;
}

class RadarMiniTest : public ::testing::Test {
protected:
    // A tick of the security at the price and volume; the day so far ranged 10..20.
    int Tick(const std::string& label, float last, float volume, float prevHigh = 20, float prevLow = 10)
    {
        const StkHandle stk = m_store.Stk(label);
        stk->GetReport().fLast = last;
        stk->GetReport().fCurVolume = volume;
        return m_tracker.OnTick(stk, kNow, prevHigh, prevLow);
    }

    CRadarTestStore m_store;
    tagRADAR_OPTIONS m_rules;
    CRadarMini m_tracker {m_rules};
};

TEST_F(RadarMiniTest, HighsLowsAndBigVolumesGoToTheirListsOnceASecurity)
{
    const struct {
        const char* label;
        float last, volume;
        int result;
    } ticks[] = {
        {"TW2330", 21, 5, 1},    // a new high
        {"TW2317", 9, 100, 1},   // a new low with a big volume
        {"TW1101", 15, 150, 0},  // a big volume alone
        {"TW1102", 20.00005f, 99, 0},  // neither
        {"TW2330", 22, 300, 1},  // again: moves to the front with the new price
    };
    for (const auto& t : ticks)
        EXPECT_EQ(Tick(t.label, t.last, t.volume), t.result) << t.label;
    using List = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(Entries(m_tracker, CRadarMini::kHighList), (List {{"TW2330", 22}}));
    EXPECT_EQ(Entries(m_tracker, CRadarMini::kLowList), (List {{"TW2317", 9}}));
    EXPECT_EQ(Entries(m_tracker, CRadarMini::kVolumeList), (List {{"TW2330", 300}, {"TW1101", 150}, {"TW2317", 100}}));
    EXPECT_EQ(m_tracker.m_nBatchCount, 6);
    EXPECT_EQ(m_tracker.GetList(CRadarMini::kHighList).front()->m_nKind, RADAR_NEW_HIGH);
    EXPECT_EQ(m_tracker.GetList(CRadarMini::kVolumeList).front()->m_nKind, RADAR_VOLUME_SURGE);

    // No high yet today is no high; the market set's threshold is read as it stands.
    EXPECT_EQ(Tick("TW3008", 30, 1, 0, 0), 0);
    m_rules.nParams[kRuleVolSurgeMinVol] = 1;
    Tick("TW3008", 15, 1);
    EXPECT_EQ(Entries(m_tracker, CRadarMini::kVolumeList).front(), (std::pair<std::string, float> {"TW3008", 1}));
}

TEST_F(RadarMiniTest, TheEntryAfterTheFiveThousandthPushesOutTheOldest)
{
    for (int i = 0; i <= static_cast<int>(CRadarMini::kMaxItems); ++i)
        m_tracker.AddItem(CRadarMini::kHighList, m_store.Stk("TW" + std::to_string(10000 + i)), kNow + i, RADAR_NEW_HIGH, 1);
    const CRadarMini::ItemList& list = m_tracker.GetList(CRadarMini::kHighList);
    ASSERT_EQ(list.size(), CRadarMini::kMaxItems);
    EXPECT_EQ(list.front()->m_pStk->GetCode(), "15000");
    EXPECT_EQ(list.back()->m_pStk->GetCode(), "10001");
    // The one pushed out comes back as a new entry, in front, and pushes out the next oldest.
    m_tracker.AddItem(CRadarMini::kHighList, m_store.Stk("TW10000"), kNow, RADAR_NEW_HIGH, 2);
    EXPECT_EQ(list.size(), CRadarMini::kMaxItems);
    EXPECT_EQ(list.front()->m_pStk->GetCode(), "10000");
    EXPECT_EQ(list.back()->m_pStk->GetCode(), "10002");
}

}  // namespace
