/*
 * Checks the value of option strategies, at expiry and with days left, against hand-worked figures
 * and the long double reference. Each case fills a position through Set and then reads
 * break-evens, legs and values, which follow from the latest Set. The strategies come from one
 * helper with fixed strikes and premiums, so the expected numbers here have to be worked out again
 * when those change.
 */
#include "options/dialogs/OptionPosition.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "options/dialogs/OptionPricingModel.h"
#include "options/dialogs/tests/OptionModelReference.h"

namespace {

const COptionPricingModel kModel;
// Spot, rate 1.5 %, volatility 20 %, no dividend. The Reference calls below repeat these figures
// by hand, so both have to change together.
const tagOPTION_MARKET kMarket{false, 1.5, 20, 0};
// Below, at, between and above the first two strikes, so every bend of a two-strike payoff is
// covered.
constexpr std::array<float, 5> kPrices = {16600, 17000, 17100, 17200, 17600};

// Strikes 17000, 17200 (and 17400 for a butterfly's third), premiums 120, 60 and 30.
tagOPTION_STRATEGY Strategy(int kind)
{
    return {kind, {17000, 17200, 17400}, {120, 60, 30}, 1};
}

struct tagSTRATEGY_CASE {
    int kind;
    std::array<float, 5> expiry;  // at kPrices
    float breakEven, breakEven2;  // at settlement, 0 none
};

// Example for kind 12 at 17200: the 17000 call gives 200 - 120 = 80, the two short 17200 calls
// keep 2 x 60 = 120 and the 17400 call loses 30, together 170. The straddles pay the second
// premium for their second leg at 17000, so their break-evens are 17000 -/+ 180.
const tagSTRATEGY_CASE kStrategies[] = {
    {0, {-120, -120, -20, 80, 480}, 17120, 0},     // long call
    {1, {120, 120, 20, -80, -480}, 17120, 0},      // short call
    {2, {280, -120, -120, -120, -120}, 16880, 0},  // long put
    {3, {-280, 120, 120, 120, 120}, 16880, 0},     // short put
    {4, {-60, -60, 40, 140, 140}, 17060, 0},       // bull call spread
    {5, {60, 60, -40, -140, -140}, 17060, 0},      // bear call spread
    {6, {-260, -260, -160, -60, -60}, 0, 0},       // bull put spread at these premiums: always a loss
    {7, {260, 260, 160, 60, 60}, 0, 0},            // bear put spread
    {8, {220, -180, -80, 20, 420}, 16820, 17180},  // long straddle at 17000
    {9, {-220, 180, 80, -20, -420}, 16820, 17180}, // short straddle
    {10, {220, -180, -180, -180, 220}, 16820, 17380},  // long strangle
    {11, {-220, 180, 180, 180, -220}, 16820, 17380},   // short strangle
    {12, {-30, -30, 70, 170, -30}, 17030, 17370},      // long butterfly
    {13, {30, 30, -70, -170, 30}, 17030, 17370},       // short butterfly
    {14, {-460, -60, 40, 140, 540}, 17060, 0},         // synthetic long
    {15, {460, 60, -40, -140, -540}, 17060, 0},        // synthetic short
};

TEST(OptionPositionTest, EveryStrategyAtExpiryAndItsBreakEvens)
{
    // A kind added to the calculator stops the build until the table has a row for it.
    static_assert(std::size(kStrategies) == COptCalc::kStrategyKinds);
    for (const tagSTRATEGY_CASE& c : kStrategies) {
        SCOPED_TRACE(c.kind);
        COptionPosition position(kModel);
        position.Set(Strategy(c.kind), nullptr, kMarket, 30, 1.0f);
        EXPECT_EQ(position.m_nStrategy, c.kind);
        EXPECT_EQ(position.m_nSecondStrategy, COptCalc::kNoStrategy);
        for (size_t i = 0; i < kPrices.size(); ++i) EXPECT_FLOAT_EQ(position.ValueAtExpiry(kPrices[i]), c.expiry[i]) << kPrices[i];
        EXPECT_NEAR(position.m_fSettleBreakEven, c.breakEven, 1e-2);
        EXPECT_NEAR(position.m_fSettleBreakEven2, c.breakEven2, 1e-2);
        // Today's break-even is where the value with every day left is 0.
        if (position.m_fTodayBreakEven > 0.0f) {
            EXPECT_NEAR(position.ValueWithDaysLeft(position.m_fTodayBreakEven, 30), 0.0f, 0.05f);
        }
    }
}

TEST(OptionPositionTest, TodaysValuePricesEachLegWithTheModel)
{
    COptionPosition position(kModel);
    position.Set(Strategy(4), nullptr, kMarket, 30, 1.0f);
    for (float s : kPrices) {
        // The long 17000 call less its premium, minus the short 17200 call less its own.
        const long double want = Reference(true, false, 30, s, 17000, 1.5, 20, 0).value - 120 -
                                 (Reference(true, false, 30, s, 17200, 1.5, 20, 0).value - 60);
        EXPECT_NEAR(position.ValueWithDaysLeft(s, 30), static_cast<double>(want), 1e-3) << s;
    }
    // With no days left the payoff counts: 100 - 120 + 60 = 40. The reference formula would still
    // add a day of time value, since it takes days + 1.
    EXPECT_FLOAT_EQ(position.ValueWithDaysLeft(17100, 0), 40.0f);
}

TEST(OptionPositionTest, TodaysBreakEvenOfALongCallLiesBelowTheSettlementOne)
{
    // Before expiry the call still has time value, so a smaller rise pays back the 120. With 0
    // days both break-evens meet at 17000 + 120.
    COptionPosition position(kModel);
    position.Set(Strategy(0), nullptr, kMarket, 30, 1.0f);
    EXPECT_GT(position.m_fTodayBreakEven, 15000.0f);
    EXPECT_LT(position.m_fTodayBreakEven, position.m_fSettleBreakEven);
    position.Set(Strategy(0), nullptr, kMarket, 0, 1.0f);
    EXPECT_NEAR(position.m_fTodayBreakEven, 17120.0f, 1e-2);
}

TEST(OptionPositionTest, TheBullSpreadsLargestValueIsItsMostProfit)
{
    COptionPosition position(kModel);
    position.Set(Strategy(4), nullptr, kMarket, 30, 1.0f);
    EXPECT_FLOAT_EQ(position.LargestValue(10000, 25000), 140.0f);
    // The result is a size without sign: up to 17050 the spread at expiry runs from -60 to -10,
    // and the loss of 60 is reported as 60.
    EXPECT_FLOAT_EQ(position.LargestValue(16000, 17050), 60.0f);
    EXPECT_FLOAT_EQ(position.LargestValue(17100, 17000), 0.0f);  // an empty range
}

TEST(OptionPositionTest, ASecondStrategyAddsItsLegs)
{
    COptionPosition position(kModel);
    tagOPTION_STRATEGY put = Strategy(2);
    // The straddle charges 60 for its put, so the separate put needs that premium to match it.
    put.fPremium[0] = 60;
    position.Set(Strategy(0), &put, kMarket, 30, 1.0f);
    EXPECT_EQ(position.m_nSecondStrategy, 2);
    EXPECT_EQ(position.GetLegs().size(), 2u);
    // A long call and a long put at one strike: the straddle.
    COptionPosition straddle(kModel);
    straddle.Set(Strategy(8), nullptr, kMarket, 30, 1.0f);
    for (float s : kPrices) {
        EXPECT_FLOAT_EQ(position.ValueAtExpiry(s), straddle.ValueAtExpiry(s)) << s;
        EXPECT_NEAR(position.ValueWithDaysLeft(s, 10), straddle.ValueWithDaysLeft(s, 10), 1e-3) << s;
    }
    EXPECT_NEAR(position.m_fSettleBreakEven2, 17180.0f, 1e-2);
}

TEST(OptionPositionTest, QuantityScalesEveryLeg)
{
    COptionPosition position(kModel);
    tagOPTION_STRATEGY fly = Strategy(12);
    fly.nQuantity = 3;
    position.Set(fly, nullptr, kMarket, 30, 1.0f);
    // Three times the 170 of a single butterfly; the middle leg is short two per butterfly, hence
    // -6.
    EXPECT_FLOAT_EQ(position.ValueAtExpiry(17200), 510.0f);
    ASSERT_EQ(position.GetLegs().size(), 3u);
    EXPECT_EQ(position.GetLegs()[1].nCount, -6);
}

}  // namespace
