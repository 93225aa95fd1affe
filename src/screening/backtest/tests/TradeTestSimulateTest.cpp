// The back-test's bar loop on scripted bars and signals: stops and their fills, signal exits and
// entries, repeats, fees per lot, unique trade times, the money and repeat rules, the forced
// closes and the signal count.
#include <gtest/gtest.h>

#include "SimulationFixtures.h"

namespace {

// Runs the bar loop on a few hand-written bars and compares the trades it books or the measures it
// fills. Each test sets up the bench's model, calls Run with the bars and one signal value per
// bar, and only then reads the trades and the result, so all settings must come before Run. The
// constants are the signal bits for long entry, long exit, short entry and short exit; they can be
// combined on one bar, and bars past the end of the signal list have none. Prices are mostly flat,
// so quantities and profits can be worked out by hand.
constexpr int EL = 2, XL = 4, ES = 8, XS = 16;

// An expected trade is type, bar, seconds added to the bar's time, price and quantity, negative
// for a close. Types 0 and 1 are the long entry and its signal exit, 2 the forced close, 3 the
// target-period stop, 4 the loss stop and 6 the trailing stop; the short side adds 8, so its loss
// stop is 12.
struct tagSIM_CASE {
    const char* name;
    std::function<void(CTradeTestModel&)> setup;
    std::vector<tagSIM_BAR> bars;
    std::vector<int> signals;
    std::vector<tagBOOKED> expected;
};

// Basis 1 tests a long against the bar's low and a short against its high. Timing 0 fills at the
// stop bar's close, 1 at the stop level and 2 at the next bar's open. Basis and timing are shared
// by all stops, so a call also overwrites what a case set before it.
void LossStop(CTradeTestModel& m, float fraction, int basis, int timing)
{
    m.m_Stops.m_bStopLoss = 1;
    m.m_Stops.m_fStopLoss = fraction;
    m.m_nStopPriceBasis = basis;
    m.m_nStopFillTiming = timing;
}

// Bars are open, high, low, close. Unless a case sets a money mode, an entry spends all it can of
// the 1000: 10 units at 100 or 3 at 300. In the first case the level is 90; the low of 95 on bar 1
// stays above it, the 89 on bar 2 reaches it, and the fill is 90, not 89. The level is written as
// the float expression 100 * (1 - 0.1f) so that the exact comparison holds.
const tagSIM_CASE kCases[] = {
    {"a 10 % loss stop on the lows fills at 0.9 x entry on the first bar that reaches it",
     [](CTradeTestModel& m) { LossStop(m, 0.1f, 1, 1); },
     {Flat(100), {100, 101, 95, 96}, {96, 97, 89, 91}, {91, 92, 80, 81}},
     {EL},
     {{0, 0, 0, 100, 10}, {4, 2, 0, 100 * (1 - 0.1f), -10}}},
    {"trailing and loss on one bar: reason 6 with the trailing ratio",
     [](CTradeTestModel& m) {
         // On bar 2 the low of 89 is under the loss level of 90 and also more than 5 % below bar
         // 1's high of 110, so both stops apply. The trailing stop wins: its ratio of 0.5 closes 5
         // of the 10 at the close of 92, and the last bar closes the other 5.
         LossStop(m, 0.1f, 1, 0);
         m.m_Stops.m_bRetreat = 1;
         m.m_Stops.m_nRetreatBars = 2;
         m.m_Stops.m_fRetreat = 0.05f;
         m.m_fTrailCloseRatio = 0.5f;
     },
     {Flat(100), {105, 110, 105, 108}, {95, 100, 89, 92}, Flat(93)},
     {EL},
     {{0, 0, 0, 100, 10}, {6, 2, 0, 92, -5}, {2, 3, 0, 93, -5}}},
    {"a stop on the signal bar blocks its entry",
     [](CTradeTestModel& m) { LossStop(m, 0.1f, 0, 0); },
     {Flat(100), Flat(95), Flat(85), Flat(90)},
     {EL, 0, EL},
     {{0, 0, 0, 100, 10}, {4, 2, 0, 85, -10}}},
    {"an exit on the signal bar does not; the two trades get t and t + 1",
     nullptr,
     {Flat(100), Flat(95), Flat(85), Flat(90)},
     {EL, 0, XL | EL},
     {{0, 0, 0, 100, 10}, {1, 2, 0, 85, -10}, {0, 2, 1, 85, 10}, {2, 3, 0, 90, -10}}},
    {"both entry bits try only the short entry",
     nullptr,
     {Flat(100), Flat(100)},
     {EL | ES},
     {{8, 0, 0, 100, 10}, {10, 1, 0, 100, -10}}},
    {"both exit bits close only the short side",
     [](CTradeTestModel& m) { m.m_nMoneyMode = 1, m.m_fMoneyValue = 50; },
     {Flat(100), Flat(100), Flat(100), Flat(100)},
     {EL, ES, XL | XS},
     {{0, 0, 0, 100, 5}, {8, 1, 0, 100, 2}, {9, 2, 0, 100, -2}, {2, 3, 0, 100, -5}}},
    {"an entry that is not taken books nothing beside the exit booked on its bar",
     [](CTradeTestModel& m) { m.m_nMoneyMode = 1, m.m_fMoneyValue = 50; },
     {Flat(100), Flat(100), Flat(100), Flat(100)},
     {EL, ES, XS | EL},
     {{0, 0, 0, 100, 5}, {8, 1, 0, 100, 2}, {9, 2, 0, 100, -2}, {2, 3, 0, 100, -5}}},
    {"a repeated entry in money mode 0 is allowed for a trading system",
     [](CTradeTestModel& m) { m.m_nRepeatMode = 1; },
     {Flat(300), Flat(50), Flat(50)},
     {EL, EL},
     {{0, 0, 0, 300, 3}, {0, 1, 0, 50, 2}, {2, 2, 0, 50, -5}}},
    {"and refused for an indicator condition",
     [](CTradeTestModel& m) {
         // The first entry leaves 100, enough for 2 more units at 50, as the case before this one
         // shows. Here only the condition's kind stops them, so 3 units are closed at the end.
         m.m_nRepeatMode = 1;
         m.m_Condition.m_nKind = COND_INDICATOR;
     },
     {Flat(300), Flat(50), Flat(50)},
     {EL, EL},
     {{0, 0, 0, 300, 3}, {2, 2, 0, 50, -3}}},
    {"a stop at fill timing 2 on the history's last bar fills at its close",
     [](CTradeTestModel& m) { LossStop(m, 0.1f, 0, 2); },
     {Flat(100), Flat(95), Flat(85)},
     {EL},
     {{0, 0, 0, 100, 10}, {4, 2, 0, 85, -10}}},
    {"and before it at the next bar's open",
     [](CTradeTestModel& m) { LossStop(m, 0.1f, 0, 2); },
     {Flat(100), Flat(85), {87, 88, 86, 88}, Flat(90)},
     {EL, 0, EL},
     {{0, 0, 0, 100, 10}, {4, 2, 0, 87, -10}, {0, 2, 1, 88, 9}, {2, 3, 0, 90, -9}}},
    {"a next-bar exit and a next-bar entry on the bar before the last: no entry past the last bar",
     [](CTradeTestModel& m) { m.m_nLongEntryPrice = m.m_nLongExitPrice = m.m_nShortEntryPrice = 6; },
     {Flat(100), {100, 100, 100, 100}, Flat(100), {110, 111, 109, 110}},
     {EL, 0, XL | ES},
     {{0, 1, 0, 100, 10}, {1, 3, 0, 110, -10}}},
    {"the target-period stop fills at the stop bar's close at fill timing 1",
     [](CTradeTestModel& m) {
         // The first field switches the stop on and the second sets its length: entered on bar 0
         // with 2, it closes on bar 2. The 50 % loss stop below is there for its basis and timing;
         // no low comes near 50.
         m.m_Stops.m_nReserved1 = 1;
         m.m_Stops.m_nReserved2 = 2;
         m.m_nStopFillTiming = 1;
         LossStop(m, 0.5f, 1, 1);
     },
     {Flat(100), Flat(101), {102, 103, 101, 102.5f}, Flat(104)},
     {EL},
     {{0, 0, 0, 100, 10}, {3, 2, 0, 102.5f, -10}}},
    {"the trailing stop fills at the stop bar's close at fill timing 1",
     [](CTradeTestModel& m) {
         // The fall from 110 to 103 is over 5 %, with the level at 104.5, yet the fill is the
         // close of 103. At the same timing a loss stop would fill at its level.
         m.m_Stops.m_bRetreat = 1;
         m.m_Stops.m_nRetreatBars = 3;
         m.m_Stops.m_fRetreat = 0.05f;
         LossStop(m, 0.5f, 0, 1);
     },
     {Flat(100), Flat(110), Flat(103), Flat(104)},
     {EL},
     {{0, 0, 0, 100, 10}, {6, 2, 0, 103, -10}}},
    {"a short's loss stop fills at its level above the entry",
     [](CTradeTestModel& m) { LossStop(m, 0.2f, 1, 1); },
     {Flat(100), {100, 119, 99, 110}, {110, 121, 108, 115}, Flat(115)},
     {ES},
     {{8, 0, 0, 100, 10}, {12, 2, 0, 100 * (1 + 0.2f), -10}}},
};

TEST(TradeTestSimulate, ScriptedBarsBookTheirTrades)
{
    for (const tagSIM_CASE& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, so no position, funds or setting carries over.
        CSimulationBench bench;
        // An empty setup stands for the bench's own settings; calling an empty std::function would
        // throw.
        if (c.setup) c.setup(bench.m_model);
        bench.Run(c.bars, c.signals);
        EXPECT_EQ(bench.Booked(), c.expected);
    }
}

TEST(TradeTestSimulate, FeesPerLotChargeWholeLots)
{
    CSimulationBench bench;
    CTradeTestModel& m = bench.m_model;
    m.m_bFeeByVolume = 1;
    m.m_fFeePerLot = 10;
    // Only whole lots are charged: 7 units at 5 per lot count as 1 lot, so the fee is 10 on
    // opening and 10 on closing, 20 in all.
    m.m_nUnitsPerLot = 5;
    m.m_nMoneyMode = 3;
    m.m_fMoneyValue = 7;
    bench.Run({Flat(100), Flat(110)}, {EL});
    ASSERT_EQ(bench.Booked(), (std::vector<tagBOOKED>{{0, 0, 0, 100, 7}, {2, 1, 0, 110, -7}}));
    EXPECT_FLOAT_EQ(bench.m_result->GetFloat(EVL_FEES), 20);
    // Cost per unit carries the opening fee: 7 × 110 - (700 + 10) - 10.
    EXPECT_FLOAT_EQ(m.m_aTrades[1].fProfit, 50);
    EXPECT_FLOAT_EQ(m.m_fFunds, 1000 + 50);
}

TEST(TradeTestSimulate, LotsRoundDownUnlessOddLotsAreAllowed)
{
    for (int odd : {0, 1}) {
        SCOPED_TRACE(odd);
        CSimulationBench bench;
        bench.m_model.m_bAllowOddLots = odd;
        // 25000 buys 250 at 100. Without odd lots this is cut to two full lots, 200, and the money
        // for the other 50 stays unspent.
        bench.m_model.m_nCapital = 25000;  // SZ stocks trade in lots of 100
        bench.Run({Flat(100), Flat(100)}, {EL});
        // Stops here if nothing was booked, because the next line reads the first trade.
        ASSERT_FALSE(bench.Booked().empty());
        EXPECT_EQ(bench.Booked()[0].quantity, odd != 0 ? 250 : 200);
    }
}

// A row gives the rules and the sizes of two entries at the same price. Since the price never
// moves, the first entry neither gains nor loses, and the second size depends on the rules and on
// the funds left.
struct tagMONEY_CASE {
    // 0 spends everything, 1 a percentage, 2 an amount and 3 buys a number of units. In futures
    // mode a unit costs only its margin: 10000 buys 1000 units at 10 each, and 30 % buys 300.
    int money;
    // 0 allows no repeat, 1 repeats the same size, 2 takes the repeat percent of it and 3 adds
    // that percent to it. With 30 units and 50 % this gives none, 30, 15 and 45.
    int repeat;
    bool futures;
    bool oddLots;
    int capital;
    float value;  // percent, amount or shares by money mode
    float first;
    // Rounding comes last, after the repeat percent. An amount of 2550 is 25.5 units, so rule 3
    // gives 38.25 and books 38, where the rounded 25 would give 37. With full lots of 100, 370 ×
    // 1.5 = 555 books 500, not the 400 that would follow from 300.
    float repeated;  // 0: none booked
};

// Prices 100; repeat percent 50; margin 10 % in futures mode.
const tagMONEY_CASE kMoneyCases[] = {
    {0, 0, false, true, 10000, 0, 100, 0}, {0, 1, false, true, 10000, 0, 100, 0},
    {0, 2, false, true, 10000, 0, 100, 0}, {0, 3, false, true, 10000, 0, 100, 0},
    {1, 0, false, true, 10000, 30, 30, 0}, {1, 1, false, true, 10000, 30, 30, 30},
    {1, 2, false, true, 10000, 30, 30, 15}, {1, 3, false, true, 10000, 30, 30, 45},
    {2, 0, false, true, 10000, 2550, 25, 0}, {2, 1, false, true, 10000, 2550, 25, 25},
    {2, 2, false, true, 10000, 2550, 25, 12}, {2, 3, false, true, 10000, 2550, 25, 38},
    {3, 0, false, true, 10000, 37, 37, 0}, {3, 1, false, true, 10000, 37, 37, 37},
    {3, 2, false, true, 10000, 37, 37, 18}, {3, 3, false, true, 10000, 37, 37, 55},
    {3, 3, false, true, 10000, 80, 80, 20},  // the repeat is held to what the funds buy
    {1, 2, false, false, 100000, 30, 300, 100}, {3, 3, false, false, 100000, 370, 300, 500},
    {0, 1, true, true, 10000, 0, 1000, 0}, {1, 1, true, true, 10000, 30, 300, 300},
    {1, 3, true, true, 10000, 30, 300, 450}, {3, 2, true, true, 10000, 37, 37, 18},
};

TEST(TradeTestSimulate, MoneyAndRepeatRulesSizeEntries)
{
    for (const tagMONEY_CASE& c : kMoneyCases) {
        SCOPED_TRACE(testing::Message() << "money " << c.money << " repeat " << c.repeat << " futures " << c.futures
                                        << " odd lots " << c.oddLots << " value " << c.value);
        CSimulationBench bench;
        CTradeTestModel& m = bench.m_model;
        m.m_nMoneyMode = c.money;
        m.m_nRepeatMode = c.repeat;
        m.m_fRepeatPercent = 50;
        m.m_fMoneyValue = c.value;
        m.m_bFuturesMode = c.futures ? 1 : 0;
        m.m_fMarginPercent = 10;
        m.m_bAllowOddLots = c.oddLots ? 1 : 0;
        m.m_nCapital = c.capital;
        // Entry signals come on the first two bars only; the third is there for the closing trade.
        bench.Run({Flat(100), Flat(100), Flat(100)}, {EL, EL});
        std::vector<float> opened;
        // Keeps the long entries and skips the close, whose type is not 0.
        for (const tagBOOKED& t : bench.Booked())
            if (t.type == 0) opened.push_back(t.quantity);
        std::vector<float> expected{c.first};
        // A repeat of 0 means that no second entry is booked at all, not one with quantity 0.
        if (c.repeated > 0) expected.push_back(c.repeated);
        EXPECT_EQ(opened, expected);
    }
}

TEST(TradeTestSimulate, NegativeFuturesFundsForceACloseOnTheNextEventBar)
{
    for (int closeOnNegative : {1, 0}) {
        SCOPED_TRACE(closeOnNegative);
        CSimulationBench bench;
        CTradeTestModel& m = bench.m_model;
        m.m_bFuturesMode = 1;
        m.m_fMarginPercent = 10;
        m.m_bCloseOnNegativeFunds = closeOnNegative;
        m.m_fLossCloseRatio = 0.5f;
        // The level is 60, so the close of 50 on bar 1 sets it off. The margin of 1000 took all
        // funds; closing 50 units returns 500 of it and loses 50 × 50 = 2500, which leaves -2000.
        LossStop(m, 0.4f, 0, 0);
        // The entry signal on bar 2 opens nothing in either round. With the flag set, that bar
        // gets the forced close of the remaining 50; without it they stay open until the last bar,
        // at 70.
        bench.Run({Flat(100), Flat(50), Flat(50), Flat(70)}, {EL, 0, EL});
        // The half closed at 50 leaves funds of -2000, and the 100 held at the bar's start count
        // 0.9 × (50 - 100) each.
        const tagBOOKED forced = closeOnNegative != 0 ? tagBOOKED{2, 2, 0, 50, -50} : tagBOOKED{2, 3, 0, 70, -50};
        EXPECT_EQ(bench.Booked(), (std::vector<tagBOOKED>{{0, 0, 0, 100, 100}, {4, 1, 0, 50, -50}, forced}));
    }
}

TEST(TradeTestSimulate, SignalsCountEntryBitsAndTheLastBarOnlyWithOne)
{
    // Exits do not count: the trading system's four signals hold two entry bits, one long and one
    // short, so the count is 2.
    struct Case {
        int kind;
        std::vector<int> signals;
        int count;
    } cases[] = {
        {COND_INDICATOR, {EL, 0, 0}, 1},
        {COND_INDICATOR, {EL, 0, EL}, 2},
        {COND_TRADESYSTEM, {EL, XL, ES, XS}, 2},
    };
    for (const Case& c : cases) {
        CSimulationBench bench;
        bench.m_model.m_Condition.m_nKind = c.kind;
        bench.Run({Flat(100), Flat(100), Flat(100), Flat(100)}, c.signals);
        EXPECT_EQ(bench.m_result->GetInt(EVL_SIGNALS), c.count);
    }
}

TEST(TradeTestSimulate, ClosingTradesFillTheTradeMeasures)
{
    CSimulationBench bench;
    CTradeTestModel& m = bench.m_model;
    // Half of the 1000 is 500. The 1 % fee makes a unit cost 101, so 4 units are bought and not 5.
    m.m_nMoneyMode = 1;
    m.m_fMoneyValue = 50;
    m.m_fBuyFeePercent = 1;
    m.m_fSellFeePercent = 1;
    // Long 100 -> 120, then long 120 -> 90.
    bench.Run({Flat(100), Flat(120), Flat(120), Flat(90), Flat(90)}, {EL, XL, EL, XL});
    const CTradeTestEvl& r = *bench.m_result;
    ASSERT_EQ(r.GetInt(EVL_TRADES), 2);
    EXPECT_EQ(r.GetInt(EVL_WINS), 1);
    EXPECT_EQ(r.GetInt(EVL_LOSSES), 1);
    EXPECT_EQ(r.GetInt(EVL_LONG_TRADES), 2);
    // 4 units: 4 × 100 + 4 fee, sold 480 - 4.8.
    EXPECT_FLOAT_EQ(m.m_aTrades[1].fProfit, 480 - 4.8f - 404);
    // Each trade is held from its entry bar to the next one, so 1 + 1.
    EXPECT_EQ(r.m_nHoldBars, 2);
    EXPECT_EQ(r.GetInt(EVL_MAX_LOSS_STREAK), 1);
    // The cost of the first entry with its fee, 400 + 4; the second entry's 484.80 does not show
    // here.
    EXPECT_FLOAT_EQ(r.GetFloat(EVL_EFFECTIVE_INVESTMENT), 404);
    EXPECT_FLOAT_EQ(r.GetFloat(EVL_TOTAL_PROFIT), m.m_aTrades[1].fProfit);
    // Entries are trades 0 and 2, closes 1 and 3. The total loss keeps its sign: 360 - 3.60 -
    // 484.80 = -128.40.
    EXPECT_FLOAT_EQ(r.GetFloat(EVL_TOTAL_LOSS), m.m_aTrades[3].fProfit);
    EXPECT_EQ(r.GetInt(EVL_IDLE_BARS), 3);  // bars 0, 2 and 4 start without a position
}

}  // namespace

namespace {

TEST(TradeTestSimulate, FloatingProfitFollowsTheHighsAndLowsWhileHeld)
{
    // The extremes count in full even on the bar where a stop fills. The long is filled at 90, a
    // loss of 100, but the low of 89 makes it 110. The short's 300 each way comes from bar 3's low
    // of 70 and high of 130.
    struct Case {
        int signal;
        float profit;
        float loss;
    } cases[] = {
        {EL, 20, -110},   // 10 held: the high 102 and the low 89 of the stop bar, not bar 3
        {ES, 300, -300},  // the short's stop at 110 fires on bar 3, whose extremes count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        CSimulationBench bench;
        LossStop(bench.m_model, 0.1f, 1, 1);
        // The signal stands on bar 0 only. The short's level of 110 is out of reach of the highs
        // 101 and 102, so it stays open until bar 3.
        bench.Run({Flat(100), {100, 101, 95, 96}, {96, 102, 89, 91}, {91, 130, 70, 81}}, {c.signal});
        EXPECT_FLOAT_EQ(bench.m_result->GetFloat(EVL_MAX_FLOAT_PROFIT), c.profit);
        EXPECT_FLOAT_EQ(bench.m_result->GetFloat(EVL_MAX_FLOAT_LOSS), c.loss);
    }
}

}  // namespace

namespace {

// The trade list sorts as a stable sort would, whatever stretches it holds.
TEST(TradeTestSimulate, CombiningSortsTheTradesStablyByTime)
{
    // Covers no trades, a single one, sorted, reversed, several ascending runs, and equal times
    // spread through the list.
    const std::vector<std::vector<int>> lists{
        {}, {5}, {1, 2, 3}, {3, 2, 1}, {1, 5, 9, 2, 5, 8, 0, 5, 5}, {4, 4, 1, 4, 0, 4, 7, 3},
    };
    for (const std::vector<int>& times : lists) {
        CBackTestInstall install;
        CTradeTestModel model;
        for (size_t i = 0; i < times.size(); ++i) {
            SYSTRADE_ITEM item;
            item.tTime = times[i];
            // Trades with equal times could not be told apart by time alone; carrying the position
            // in the type makes a change in their order visible.
            item.nType = static_cast<std::int16_t>(i);  // the original position
            model.m_aTrades.push_back(item);
        }
        // Copied before CombineResults, which sorts the model's own list in place.
        std::vector<SYSTRADE_ITEM> expected = model.m_aTrades;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const SYSTRADE_ITEM& a, const SYSTRADE_ITEM& b) { return a.tTime < b.tTime; });
        model.CombineResults();
        std::vector<int> got, want;
        for (size_t i = 0; i < times.size(); ++i) {
            got.push_back(model.m_aTrades[i].nType);
            want.push_back(expected[i].nType);
        }
        // Compares positions and not times. For {4, 4, 1, 4, 0, 4, 7, 3} both must be 4, 2, 7, 0,
        // 1, 3, 5, 6, with the four equal times still in the order 0, 1, 3, 5.
        EXPECT_EQ(got, want);
    }
}

}  // namespace
