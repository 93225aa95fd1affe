// The averages over securities, the list orders and the result row.
#include <gtest/gtest.h>

#include "TradeSysFixtures.h"
#include "screening/tradesys/TradeSysAverage.h"
#include "screening/tradesys/TradeSysCompare.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

struct tagMEASURES {
    float total;
    int trades, wins, losses;
    float averageWin, averageLoss, largestWin, largestLoss;
};

// Writes measures straight into a series, with no run. The average profit, the profit without the
// largest win and the coefficient are not set here, so a test has to compute them or set them
// itself.
void Put(CTradeSeries& s, const tagMEASURES& m)
{
    s.m_fTotalProfit = m.total;
    s.m_nTradeCount = m.trades;
    s.m_nWinningTrades = m.wins;
    s.m_nLosingTrades = m.losses;
    s.m_fAverageWin = m.averageWin;
    s.m_fAverageLoss = m.averageLoss;
    s.m_fLargestWin = m.largestWin;
    s.m_fLargestLoss = m.largestLoss;
}

}  // namespace

// Series are matched by parameter combination: the two with 5 merge into one, the two with 10 into
// another. Only a has a formula and a criterion set, and the average takes over both.
TEST(TradeSysAverage, CombinationByCombinationOverTests)
{
    CTradeSystem system;
    system.m_nParamCount = 1;
    CTradeSysTest a, b;
    a.SetFormula(&system);
    a.m_nBestCriterion = 4;
    const float p1 = 5, p2 = 10;
    Put(*a.AddSeries(1, &p1), {10, 3, 2, 1, 8, -6, 12, -6});
    Put(*b.AddSeries(1, &p1), {20, 2, 1, 1, 20, -3, 20, -3});
    Put(*a.AddSeries(1, &p2), {0, 0, 0, 0, 0, 0, 0, 0});
    Put(*b.AddSeries(1, &p2), {0, 0, 0, 0, 0, 0, 0, 0});

    const std::unique_ptr<CTradeSysTest> average = BuildAverageTest({&a, &b});
    EXPECT_EQ(average->m_pFormula, &system);
    EXPECT_EQ(average->m_nBestCriterion, 4);
    ASSERT_EQ(average->GetSeriesCount(), 2);
    const CTradeSeries& s = *average->GetSeries(0);
    EXPECT_EQ(s.m_fParams[0], 5);
    EXPECT_NEAR(s.m_fTotalProfit, 32, 1e-4);  // 1.1 x 1.2
    EXPECT_EQ(s.m_nTradeCount, 5);
    EXPECT_EQ(s.m_nWinningTrades, 3);
    EXPECT_EQ(s.m_nLosingTrades, 2);
    // The average win is weighted by the number of wins: two of 8 and one of 20 give 36 / 3 = 12,
    // not the 14 between 8 and 20.
    EXPECT_NEAR(s.m_fAverageWin, (2 * 8 + 20) / 3.0f, 1e-4);
    EXPECT_NEAR(s.m_fAverageLoss, (-6 - 3) / 2.0f, 1e-4);
    // The divisor is the number of trades, not of securities: the compounded 32 over 5 trades is
    // 6.4.
    EXPECT_NEAR(s.m_fAverageProfit, 32 / 5.0f, 1e-4);
    EXPECT_EQ(s.m_fLargestWin, 20);
    EXPECT_EQ(s.m_fLargestLoss, -6);
    EXPECT_NEAR(s.m_fProfitNoLargestWin, 12, 1e-4);
    // The sums are rebuilt from counts and averages: wins 2 x 8 + 20 = 36, losses 6 + 3 = 9, so 27
    // / 45 gives 60.
    EXPECT_NEAR(s.m_fCoefficient, (36.0f - 9) / (36 + 9) * 100, 1e-3);
    const CTradeSeries& none = *average->GetSeries(1);
    EXPECT_EQ(none.m_fParams[0], 10);
    EXPECT_EQ(none.m_fAverageWin, 0);
    EXPECT_EQ(none.m_fAverageProfit, 0);
    EXPECT_EQ(none.m_fCoefficient, 0);  // no difference to divide by
    // None of its series has a history: all of them count.
    average->m_nBestCriterion = 0;
    // Series without a history are passed over only where another series has one. Here 32 wins
    // over the 0 of the empty combination.
    EXPECT_EQ(average->FindBest(), &s);
    EXPECT_NEAR(average->m_fBestValue, 32, 1e-4);
}

TEST(TradeSysAverage, SeriesColumnsBothWays)
{
    CDayMarket market;
    CTradeSystem system;
    system.m_nParamCount = 1;
    CTradeSeries a, b;
    a.SetStock(market.Add("1101", "abc", {}));
    b.SetStock(market.Add("2330", "ABD", {}));
    a.SetFormula(&system, nullptr);
    b.SetFormula(&system, nullptr);
    // 12 and 3 are chosen because their order as text is the reverse of their order as numbers.
    const float pa = 12, pb = 3;
    a.SetParams(1, &pa);
    b.SetParams(1, &pb);
    // Column by column, a's value is below b's.
    float* af[] = {&a.m_fPeriodChange, &a.m_fTotalProfit, &a.m_fAverageProfit, &a.m_fProfitNoLargestWin,
                   &a.m_fAverageWin, &a.m_fAverageLoss, &a.m_fLargestWin, &a.m_fLargestLoss};
    for (float* f : af)
        *f = -1;
    // The counts, like the figures above, are lower in a, so one expected sign serves the whole
    // loop over the columns.
    a.m_nTradeCount = a.m_nWinningTrades = a.m_nLosingTrades = 1;
    b.m_nTradeCount = b.m_nWinningTrades = b.m_nLosingTrades = 2;
    a.m_fCoefficient = 0;
    b.m_fCoefficient = 1;
    for (int column = 0; column <= 13; ++column) {
        SCOPED_TRACE(column);
        // "(12)" sorts before "(3)" as text; "abc" before "ABD" without regard to case.
        EXPECT_EQ(CompareSeriesAscending(&a, &b, column), -1);
        EXPECT_EQ(CompareSeriesAscending(&b, &a, column), 1);
        EXPECT_EQ(CompareSeriesDescending(&a, &b, column), 1);
        EXPECT_EQ(CompareSeriesAscending(&a, &a, column), 0);
    }
    // A column past the last one compares as equal, so sorting by it gives no order.
    EXPECT_EQ(CompareSeriesAscending(&a, &b, 14), 0);
}

TEST(TradeSysAverage, TestsByBestValueReadyFirst)
{
    CTradeSysTest low, high, waiting;
    low.m_bResultsReady = high.m_bResultsReady = 1;
    low.m_fBestValue = 3;
    high.m_fBestValue = 9;
    // The highest value of the three belongs to the test that is not ready, so it would come first
    // if the value were compared before the ready flag.
    waiting.m_fBestValue = 50;
    EXPECT_LT(CompareTestsByBest(&high, &low), 0);
    EXPECT_GT(CompareTestsByBest(&low, &high), 0);
    EXPECT_LT(CompareTestsByBest(&low, &waiting), 0);
    EXPECT_GT(CompareTestsByBest(&waiting, &low), 0);
    EXPECT_EQ(CompareTestsByBest(&waiting, &waiting), 0);
}

TEST(TradeSysAverage, ResultRowWithAndWithoutProfit)
{
    CTradeSystem system;
    system.m_nParamCount = 2;
    CTradeSeries s;
    s.SetFormula(&system, nullptr);
    const float params[] = {5, 2.5f};
    s.SetParams(2, params);
    // With nothing measured, the row ends after the parameters. They print without trailing zeros,
    // 5 and not 5.0.
    EXPECT_EQ(s.GetResultRow(), "/(5,2.5)\r\n");
    Put(s, {12.34f, 3, 2, 1, 8.25f, -4, 10, -4});
    s.m_fAverageProfit = 4.11f;
    s.m_fProfitNoLargestWin = 2.34f;
    s.m_fCoefficient = 61.5f;
    // The measures have one decimal and the three counts none. 8.25 is exact in binary, a true
    // tie, and prints as 8.2 because it rounds to the even digit.
    EXPECT_EQ(s.GetResultRow(), "/(5,2.5)\t12.3\t4.1\t2.3\t8.2\t-4.0\t10.0\t-4.0\t3\t2\t1\t61.5\r\n");
}
