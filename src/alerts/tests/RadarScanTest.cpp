// The sixteen event rules of a radar rule set, each through the scan of one tick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "RadarTestSupport.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarKinds.h"
#include "alerts/RadarRules.h"
#include "platform/base/tests/TempDir.h"

namespace {

// One hit as the cases write it down. The values come from float arithmetic, so equality allows a
// difference below 0.0001: (0.98 - 1.00) / 1.00 as a percentage need not come out as exactly -2.
struct tagGOT {
    int kind;
    float value;
    bool operator==(const tagGOT& other) const { return kind == other.kind && std::fabs(value - other.value) < 1e-4f; }
};

// GoogleTest finds this through argument-dependent lookup, so it has to stand in tagGOT's
// namespace; a failed comparison then prints pairs and not raw bytes.
std::ostream& operator<<(std::ostream& out, const tagGOT& got)
{
    return out << "(" << got.kind << ", " << got.value << ")";
}

using Hits = std::vector<tagGOT>;

// A quiet tick at 1.00 that meets no rule of the market set's defaults: the price as before,
// inside the day's range, bids and asks on both sides, one lot at a volume ratio of 0.5.
struct tagSCENE {
    tagSTK_REPORT r {};
    tagRADAR_TICK t;
    tagRADAR_OPTIONS rules;
    float base = 0;        // the circulating-share base
    std::string market = "TW";

    tagSCENE()
    {
        r.fPrevClose = r.fOpen = r.fLast = 1.0f;
        r.fHigh = 1.01f;
        r.fLow = 0.99f;
        r.fCurVolume = 1;
        r.fVolume = 1000;
        // A ratio of 0.5 also holds back new highs and lows: a case below trades at 1.02, above
        // the high of 1.01, and expects no new high, while the new-high case raises the ratio to
        // 1.
        r.fVolumeRatio = 0.5f;
        r.fBidVolumeSum = r.fAskVolumeSum = 10;
        r.fBuyPrice[0] = 0.99f;
        r.fSellPrice[0] = 1.01f;
        r.fLimitUp = 1.1f;
        r.fLimitDown = 0.9f;
        t.prevLast = 1.0f;
        t.prevBid1 = 0.99f;
        t.prevAsk1 = 1.01f;
        t.prevHigh = 1.01f;
        t.prevLow = 0.99f;
        // 128 marks the trade as a buy; the cases for a big sale put 0 here.
        t.buy = 128;
    }
};

using Change = std::function<void(tagSCENE&)>;

class RadarScanTest : public ::testing::Test {
protected:
    // Runs one tick through a set made for this call and returns its hits in the set's order. The
    // change is applied first, so it may alter the quote, the tick, the options, the share base or
    // the market, but not the security or the time, which are filled in afterwards.
    Hits Scan(const Change& change)
    {
        tagSCENE scene;
        change(scene);
        // The store lives as long as the test, so repeated scans in a loop get the same security
        // back; its decimals, finance data and quote are therefore written again on each call.
        const StkHandle stk = m_store.Stk(scene.market + "1101");
        // Two decimals make the price step 0.01, the measure behind the cases near the price
        // limits.
        stk->SetOwnDecimals(2);
        tagFINANCE_DATA finance {};
        // The finance constant counts from one, the array from zero.
        finance.fValue[kFinanceFloatShares - 1] = scene.base;
        stk->SetFinance(finance);
        stk->GetReport() = scene.r;
        scene.t.stk = stk;
        scene.t.time = kNow;
        CRadarArray set(CRadarArray::kMarketList, scene.rules, m_dir.Path() + "/");
        set.Scan(scene.t);
        Hits hits;
        for (int i = 0; i < set.GetSize(); ++i) {
            const CRadarItem& hit = *set.GetHit(i);
            EXPECT_EQ(hit.m_pStk, stk);
            EXPECT_EQ(hit.m_tTime, kNow);
            hits.push_back({hit.m_nKind, hit.m_fValue});
        }
        // The set has seen no tick but this one, so its count of new hits must equal its size.
        EXPECT_EQ(set.m_nBatchNewHits, set.GetSize());
        return hits;
    }

    CTempDir m_dir;
    CRadarTestStore m_store;
};

// The baseline for the other tests: if the unchanged scene hit something, that hit would turn up
// in their results as well.
TEST_F(RadarScanTest, TheQuietTickMeetsNoRule)
{
    EXPECT_EQ(Scan([](tagSCENE&) {}), Hits {});
}

// Every kind once: the rule hits with its value, and with its bit cleared nothing hits.
TEST_F(RadarScanTest, EachRuleHitsAloneAndOnlyWithItsBit)
{
    // A row changes just what its rule needs. For the huge amount, 31 lots of 1000 at 100 make
    // 3,100,000, which the rule reports in ten thousands as 310; a rise needs the price moved to
    // 1.005 besides the speed of 0.8.
    const struct {
        int kind;
        Change change;
        float value;
    } rules[] = {
        {RADAR_RISE, [](tagSCENE& s) { s.r.fRiseSpeed = 0.8f; s.r.fLast = 1.005f; }, 0.8f},
        {RADAR_BIG_BUY, [](tagSCENE& s) { s.r.fCurVolume = 500; }, 500},
        {RADAR_BIG_BID, [](tagSCENE& s) { s.r.fCurVolume = 50; s.r.fBidVolumeSum = 1000; }, 1000},
        {RADAR_LIMIT_UP_SEALED, [](tagSCENE& s) { s.r.fSellPrice[0] = 0; s.r.fChangeRate = 3; }, 1.0f},
        {RADAR_LIMIT_UP_OPENED, [](tagSCENE& s) { s.t.prevAsk1 = 0; s.r.fChangeRate = 2.6f; }, 1.0f},
        {RADAR_FALL, [](tagSCENE& s) { s.r.fRiseSpeed = -0.8f; s.r.fLast = 0.995f; }, -0.8f},
        {RADAR_BIG_SELL, [](tagSCENE& s) { s.r.fCurVolume = 500; s.t.buy = 0; }, 500},
        {RADAR_BIG_ASK, [](tagSCENE& s) { s.r.fCurVolume = 50; s.r.fAskVolumeSum = 1000; }, 1000},
        {RADAR_LIMIT_DOWN_SEALED, [](tagSCENE& s) { s.r.fBuyPrice[0] = 0; s.r.fChangeRate = -3; }, 1.0f},
        {RADAR_LIMIT_DOWN_OPENED, [](tagSCENE& s) { s.t.prevBid1 = 0; s.r.fChangeRate = -2.6f; }, 1.0f},
        {RADAR_HUGE_AMOUNT, [](tagSCENE& s) { s.r.fLast = 100; s.r.fCurVolume = 31; }, 310},
        {RADAR_VOLUME_SURGE, [](tagSCENE& s) { s.r.fVolumeRatio = 5; s.r.fCurVolume = 100; }, 5},
        {RADAR_NEW_HIGH, [](tagSCENE& s) { s.r.fVolumeRatio = 1; s.r.fLast = 1.02f; }, 1.02f},
        {RADAR_NEW_LOW, [](tagSCENE& s) { s.r.fVolumeRatio = 1; s.r.fLast = 0.98f; }, 0.98f},
        {RADAR_LOW_OPEN_RISE, [](tagSCENE& s) { s.r.fOpen = 0.94f; s.r.fLast = 0.99f; }, 0.99f},
        {RADAR_HIGH_OPEN_FALL, [](tagSCENE& s) { s.r.fOpen = 1.06f; }, 1.0f},
    };
    // Checks the number of rows, so a kind added without a row fails here, before the loop runs.
    ASSERT_EQ(std::size(rules), static_cast<std::size_t>(kRadarKinds));
    for (const auto& rule : rules) {
        SCOPED_TRACE(GetRadarKindInfo(rule.kind).pszName);
        // Comparing the whole list also proves that no second rule answers the same change. The
        // parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(Scan(rule.change), (Hits {{rule.kind, rule.value}}));
        EXPECT_EQ(Scan([&](tagSCENE& s) {
                      rule.change(s);
                      s.rules.nOption = static_cast<int>(kRadarAllKinds & ~RadarKindBit(rule.kind));
                  }),
                  Hits {});
    }
}

TEST_F(RadarScanTest, TheEdgesOfTheRules)
{
    const struct {
        const char* what;
        Change change;
        // Order matters in the comparison: the last case expects the surge before the big buy and
        // the new high.
        Hits hits;
    } cases[] = {
        {"a rise speed over the threshold with the price unchanged",
         [](tagSCENE& s) { s.r.fRiseSpeed = 0.8f; }, {}},
        {"a change against the previous trade",
         [](tagSCENE& s) { s.rules.nPriceChangeType = 1; s.r.fLast = 1.02f; s.r.fRiseSpeed = 5; }, {{RADAR_RISE, 2.0f}}},
        {"a fall against the previous trade",
         [](tagSCENE& s) { s.rules.nPriceChangeType = 1; s.r.fLast = 0.98f; }, {{RADAR_FALL, -2.0f}}},
        {"no previous trade to measure against",
         [](tagSCENE& s) { s.rules.nPriceChangeType = 1; s.t.prevLast = 0; }, {}},
        {"a rise speed that is no number", [](tagSCENE& s) { s.r.fRiseSpeed = NAN; s.r.fLast = 1.005f; }, {}},
        {"a big sale without its bit: no big buy instead",
         [](tagSCENE& s) { s.r.fCurVolume = 500; s.t.buy = 0; s.rules.nOption = 0xFFFF & ~0x40; }, {}},
        {"an amount of exactly the threshold", [](tagSCENE& s) { s.r.fLast = 100; s.r.fCurVolume = 30; }, {}},
        {"TO counts as TW does", [](tagSCENE& s) { s.market = "TO"; s.r.fLast = 100; s.r.fCurVolume = 31; },
         {{RADAR_HUGE_AMOUNT, 310}}},
        {"other markets count in hundreds", [](tagSCENE& s) { s.market = "TF"; s.r.fLast = 100; s.r.fCurVolume = 301; },
         {{RADAR_HUGE_AMOUNT, 301}}},
        {"the best ask gone at 2 percent, away from the limit",
         [](tagSCENE& s) { s.r.fSellPrice[0] = 0; s.r.fChangeRate = 2; }, {}},
        {"the best ask gone at 2 percent, within a tenth of a step of the limit",
         [](tagSCENE& s) { s.r.fSellPrice[0] = 0; s.r.fChangeRate = 2; s.r.fLimitUp = 1.0009f; }, {{RADAR_LIMIT_UP_SEALED, 1.0f}}},
        {"the best ask gone at 2 percent, a step below the limit",
         [](tagSCENE& s) { s.r.fSellPrice[0] = 0; s.r.fChangeRate = 2; s.r.fLimitUp = 1.01f; }, {}},
        {"the best bid gone at the limit down",
         [](tagSCENE& s) { s.r.fBuyPrice[0] = 0; s.r.fLimitDown = 0.9995f; }, {{RADAR_LIMIT_DOWN_SEALED, 1.0f}}},
        {"no trade yet today: no new high", [](tagSCENE& s) { s.r.fVolumeRatio = 1; s.r.fLast = 1.02f; s.t.prevHigh = 0; }, {}},
        {"no low yet today: no new low", [](tagSCENE& s) { s.r.fVolumeRatio = 1; s.r.fLast = 0.98f; s.t.prevLow = 0; }, {}},
        {"no low yet today, a spread below zero",
         [](tagSCENE& s) { s.r.fVolumeRatio = 1; s.r.fLast = -0.5f; s.t.prevLow = 0; }, {}},
        {"a new high by no more than the slack",
         [](tagSCENE& s) { s.r.fVolumeRatio = 1; s.r.fLast = 1.01f + 0.00005f; }, {}},
        {"40 lots under the 50 of big orders",
         [](tagSCENE& s) { s.r.fCurVolume = 40; s.r.fBidVolumeSum = s.r.fAskVolumeSum = 100000; }, {}},
        {"big orders by the base",
         [](tagSCENE& s) { s.rules.nBigMmpType = 1; s.base = 1000; s.r.fCurVolume = 50; s.r.fAskVolumeSum = 100; },
         {{RADAR_BIG_ASK, 100}}},
        {"a big trade by the base",
         [](tagSCENE& s) { s.rules.nBigVolType = 1; s.base = 1000; s.r.fCurVolume = 100; }, {{RADAR_BIG_BUY, 100}}},
        {"no base above 100 to measure by",
         [](tagSCENE& s) { s.rules.nBigVolType = 1; s.base = 100; s.r.fCurVolume = 100; }, {}},
        {"an open of 0", [](tagSCENE& s) { s.r.fOpen = 0; }, {}},
        {"no previous close", [](tagSCENE& s) { s.r.fPrevClose = 0; s.r.fOpen = 0.94f; s.r.fLast = 0.99f; }, {}},
        {"several rules on one tick",
         [](tagSCENE& s) { s.r.fVolumeRatio = 6; s.r.fCurVolume = 500; s.r.fLast = 1.02f; },
         {{RADAR_VOLUME_SURGE, 6}, {RADAR_BIG_BUY, 500}, {RADAR_NEW_HIGH, 1.02f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Scan(c.change), c.hits);
    }
}

}  // namespace
