/*
 * Folds the finished measures of several tests into one test without running any formula again.
 * Series are matched by index alone: for each index of the first test, a sum collects that series
 * from every test that has it and writes the result into a new series. Total profits are
 * compounded, while average wins and losses are weighted by their trade counts.
 */
#include "screening/tradesys/TradeSysAverage.h"

#include <algorithm>

#include "screening/tradesys/TradeReturns.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

// Series i of every test that has one, folded into one.
struct tagCOMBINATION_SUM {
    double product = 1;
    int trades = 0, wins = 0, losses = 0;
    double winSum = 0, lossSum = 0;  // weighted by the counts
    float largestWin = 0, largestLoss = 0;
    bool any = false;

    void Add(const CTradeSeries& s)
    {
        // Totals are chained as if the securities were traded one after another: 10 and -5 per
        // cent give 1.1 * 0.95 = 1.045, so 4.5 per cent.
        product *= 1 + s.m_fTotalProfit / 100.0;
        trades += s.m_nTradeCount;
        wins += s.m_nWinningTrades;
        losses += s.m_nLosingTrades;
        // Weighting by count keeps a test with few wins from counting too much: 3 wins averaging 4
        // and 1 win of 8 give 20 / 4 = 5, not 6.
        winSum += static_cast<double>(s.m_nWinningTrades) * s.m_fAverageWin;
        lossSum += static_cast<double>(s.m_nLosingTrades) * s.m_fAverageLoss;
        // The first series sets the extremes directly, so the initial 0 never competes with real
        // figures.
        largestWin = any ? std::max(largestWin, s.m_fLargestWin) : s.m_fLargestWin;
        largestLoss = any ? std::min(largestLoss, s.m_fLargestLoss) : s.m_fLargestLoss;
        any = true;
    }

    void WriteTo(CTradeSeries& s) const
    {
        s.m_fTotalProfit = static_cast<float>((product - 1) * 100);
        s.m_nTradeCount = trades;
        s.m_nWinningTrades = wins;
        s.m_nLosingTrades = losses;
        s.m_fAverageWin = wins >= 1 ? static_cast<float>(winSum / wins) : 0;
        s.m_fAverageLoss = losses >= 1 ? static_cast<float>(lossSum / losses) : 0;
        s.m_fAverageProfit = trades >= 1 ? s.m_fTotalProfit / static_cast<float>(trades) : 0;
        s.m_fLargestWin = largestWin;
        s.m_fLargestLoss = largestLoss;
        s.m_fProfitNoLargestWin = s.m_fTotalProfit - largestWin;
        s.m_fCoefficient = static_cast<float>(SafeRatio((winSum + lossSum) * 100, winSum - lossSum));
        s.m_bHasRun = 1;
    }
};

}  // namespace

std::unique_ptr<CTradeSysTest> BuildAverageTest(const std::vector<CTradeSysTest*>& tests)
{
    auto average = std::make_unique<CTradeSysTest>();
    if (tests.empty() || tests.front() == nullptr)
        return average;
    const CTradeSysTest& first = *tests.front();
    // The formula must be set before the series are added, because AddSeries hands it on to each
    // new one.
    average->SetFormula(first.m_pFormula);
    average->m_nBestCriterion = first.m_nBestCriterion;
    for (int i = 0; i < first.GetSeriesCount(); ++i) {
        tagCOMBINATION_SUM sum;
        for (const CTradeSysTest* test : tests)
            if (test && i < test->GetSeriesCount())
                sum.Add(*test->GetSeries(i));
        CTradeSeries* series = average->AddSeries(kMaxFormulaParams, first.GetSeries(i)->m_fParams);
        sum.WriteTo(*series);
    }
    return average;
}
