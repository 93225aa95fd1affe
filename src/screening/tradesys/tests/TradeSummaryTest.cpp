// The measures of a trade list: returns by side, fees, the unfinished trade, the two total
// methods, the counts and the coefficient, and the period figures where they cannot divide.
#include <gtest/gtest.h>

#include "TradeSysFixtures.h"

namespace {

// The first and last close give a period change of 10 percent over six days. The trades below
// carry their own prices, which need not match these closes.
const std::vector<float> kCloses{100, 104, 108, 100, 90, 96, 110};

// The expected position is the kind of the trade still open at the end, or 0 when the last one is
// closed.
struct tagSUMMARY_CASE {
    const char* name;
    tagTRADE_OPTIONS options;
    std::vector<tagTRADE_ITEM> trades;
    float total;
    int trades_;
    int wins;
    int losses;
    int position;
    std::vector<float> profits;  // per item; an open item keeps 0
};

// Halving depends on the exit flag: 8 percent becomes 4 only with SIGNAL_TEST_END. Compounding
// gives 1.1 x 1.1 - 1 = 21 percent where adding gives 20. Fees are percentage points taken off the
// return, 10 - 0.1 - 0.2 = 9.7, not a change to the prices.
const tagSUMMARY_CASE kCases[] = {
    {"a short from 100 to 90 gains", Options(OPEN_TRADE_COUNT), {Trade(TRADE_SHORT, 3, 100, 4, 90, 16)},
     10, 1, 1, 0, 0, {10}},
    {"收益減半 halves a trade closed at the last bar", Options(OPEN_TRADE_HALVE),
     {Trade(TRADE_LONG, 0, 100, 6, 108, SIGNAL_TEST_END)}, 4, 1, 1, 0, 0, {4}},
    {"收益減半 leaves a signal exit whole", Options(OPEN_TRADE_HALVE), {Trade(TRADE_LONG, 0, 100, 2, 108, 4)},
     8, 1, 1, 0, 0, {8}},
    {"不計收益 skips the open trade but counts it", Options(OPEN_TRADE_IGNORE),
     {Trade(TRADE_LONG, 0, 100, 2, 110, 4), OpenTrade(TRADE_SHORT, 3, 100)}, 10, 2, 1, 0, TRADE_SHORT, {10, 0}},
    {"compounded +10 +10", Options(OPEN_TRADE_COUNT, PROFIT_COMPOUND),
     {Trade(TRADE_LONG, 0, 100, 1, 110, 4), Trade(TRADE_LONG, 3, 100, 6, 110, 4)}, 21, 2, 2, 0, 0, {10, 10}},
    {"simply added +10 +10", Options(OPEN_TRADE_COUNT, PROFIT_SIMPLE_SUM),
     {Trade(TRADE_LONG, 0, 100, 1, 110, 4), Trade(TRADE_LONG, 3, 100, 6, 110, 4)}, 20, 2, 2, 0, 0, {10, 10}},
    {"fees of both sides come off", Options(OPEN_TRADE_COUNT, PROFIT_COMPOUND, 0.1f, 0.2f),
     {Trade(TRADE_LONG, 0, 100, 1, 110, 4)}, 9.7f, 1, 1, 0, 0, {9.7f}},
    {"a trade of 0 is neither a win nor a loss", Options(OPEN_TRADE_COUNT),
     {Trade(TRADE_LONG, 0, 100, 3, 100, 4), Trade(TRADE_SHORT, 3, 100, 4, 110, 16)}, -10, 2, 0, 1, 0, {0, -10}},
};

}  // namespace

TEST(TradeSummary, TradeListTable)
{
    for (const tagSUMMARY_CASE& c : kCases) {
        SCOPED_TRACE(c.name);
        CSeriesOnBars bars(kCloses, c.options);
        const CTradeSeries& s = bars.Measure(c.trades);
        EXPECT_NEAR(s.m_fTotalProfit, c.total, 1e-4);
        EXPECT_EQ(s.m_nTradeCount, c.trades_);
        EXPECT_EQ(s.m_nWinningTrades, c.wins);
        EXPECT_EQ(s.m_nLosingTrades, c.losses);
        EXPECT_EQ(s.m_nPosition, c.position);
        // The sizes must agree before the loop below indexes the items.
        ASSERT_EQ(s.m_pTrades->size(), c.profits.size());
        for (size_t i = 0; i < c.profits.size(); ++i)
            EXPECT_NEAR((*s.m_pTrades)[i].fProfit, c.profits[i], 1e-4) << "item " << i;
    }
}

// The three returns are 20, 10 and -5. Their sum is 25, and without the largest win 5 remains.
TEST(TradeSummary, AveragesLargestAndCoefficient)
{
    CSeriesOnBars bars(kCloses, Options(OPEN_TRADE_COUNT, PROFIT_SIMPLE_SUM));
    const CTradeSeries& s = bars.Measure({Trade(TRADE_LONG, 0, 100, 1, 120, 4), Trade(TRADE_LONG, 1, 100, 2, 110, 4),
                                          Trade(TRADE_SHORT, 3, 100, 4, 105, 16)});
    EXPECT_NEAR(s.m_fTotalProfit, 25, 1e-4);
    EXPECT_NEAR(s.m_fAverageProfit, 25.0f / 3, 1e-4);
    EXPECT_NEAR(s.m_fAverageWin, 15, 1e-4);
    EXPECT_NEAR(s.m_fAverageLoss, -5, 1e-4);
    EXPECT_NEAR(s.m_fLargestWin, 20, 1e-4);
    EXPECT_NEAR(s.m_fLargestLoss, -5, 1e-4);
    EXPECT_NEAR(s.m_fProfitNoLargestWin, 5, 1e-4);
    // The coefficient weighs the summed wins of 30 against the summed losses of 5: 25 / 35 is
    // about 71.43 percent.
    EXPECT_NEAR(s.m_fCoefficient, (30.0f - 5) / (30 + 5) * 100, 1e-3);
    EXPECT_NEAR(s.m_fPeriodChange, 10, 1e-4);
    // The return is scaled by calendar days, not by bars or trading days: 25 / 6 x 365 is about
    // 1520.83.
    EXPECT_NEAR(s.m_fAnnualProfit, 25.0f / 6 * 365, 1e-2);  // six whole days
}

// A test period within one day, a first close of 0, and no difference of wins and losses would
// divide by 0 in the plain formulas.
TEST(TradeSummary, FiguresThatWouldDivideByZero)
{
    // A single bar makes the start and end of the period equal, a length of 0 days. Taking it as
    // one day gives 10 x 365 = 3650.
    CSeriesOnBars oneBar({100});
    const CTradeSeries& s = oneBar.Measure({Trade(TRADE_LONG, 0, 100, 0, 110, 4)});
    EXPECT_NEAR(s.m_fAnnualProfit, 10.0f * 365, 1e-2);  // counts as one day

    CSeriesOnBars zeroStart({0, 10});
    EXPECT_EQ(zeroStart.Measure({}).m_fPeriodChange, 0);

    // The only trade returns 0, so the sums of wins and losses are both 0 and the coefficient
    // would be 0 / 0.
    CSeriesOnBars flat(kCloses);
    EXPECT_EQ(flat.Measure({Trade(TRADE_LONG, 0, 100, 3, 100, 4)}).m_fCoefficient, 0);
}

TEST(TradeSummary, NoBarsInThePeriodMeasureNothing)
{
    CSeriesOnBars bars(kCloses);
    // Moves the range past the last bar, which lies on day 6. It has to come before Measure, which
    // computes the figures at once; the trade handed over then counts for nothing, though it
    // gained 10 percent.
    bars.m_series.SetPeriod(kDay0 + 100 * kDay, kDay0 + 200 * kDay);
    const CTradeSeries& s = bars.Measure({Trade(TRADE_LONG, 0, 100, 1, 110, 4)});
    EXPECT_EQ(s.m_nTradeCount, 0);
    EXPECT_EQ(s.m_fTotalProfit, 0);
    EXPECT_EQ(s.m_fPeriodChange, 0);
}
