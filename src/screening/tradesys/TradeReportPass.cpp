/*
 * Folds a list of trades into running totals and turns these into the report's figures at the end.
 * Walk sends each trade to OpenAtEnd, Closed or both; Closed feeds the totals, the floating
 * losses, the win and loss runs and the flat gaps, and Finish converts the fractions to per cent.
 * The totals are not reset, so an object serves one walk. The caller must fill the trade count,
 * test days, test bars and period change first, because Finish divides by them.
 */
#include "screening/tradesys/TradeReportPass.h"

#include <algorithm>

#include "BaseObject/StkHisData.h"
#include "screening/tradesys/TradeReturns.h"

CTradeReportPass::CTradeReportPass(tagTRADE_REPORT_STATS& stats, const tagSETUP& setup) : m_stats(stats), m_setup(setup)
{
}

int CTradeReportPass::Walk(const std::vector<tagTRADE_ITEM>& trades)
{
    // The list must not be empty. The wait before the first entry is the first flat stretch: a
    // test from bar 10 with its first entry at bar 25 gives 15.
    m_stats.nFlatTime = m_stats.nLongestFlatTime = trades.front().nEntryIndex - m_setup.nStartIndex;
    for (const tagTRADE_ITEM& trade : trades) {
        // The two tests overlap on purpose of the data: a trade closed by the end of the test has
        // an exit price, so it sets the open position and also counts as a closed trade. One with
        // a negative exit price does only the former.
        if (trade.fExitPrice < 0 || trade.nExitFlags == SIGNAL_TEST_END)
            OpenAtEnd(trade);
        if (trade.fExitPrice >= 0)
            Closed(trade);
    }
    EndRuns();
    // The bars after the last exit are flat only if no position is left open.
    if (m_nPosition == 0 && m_nPrevExit >= 0)
        Gap(m_setup.nEndIndex - m_nPrevExit);
    Finish();
    return m_nPosition;
}

void CTradeReportPass::OpenAtEnd(const tagTRADE_ITEM& trade)
{
    m_nPosition = trade.nKind;
    m_stats.tOpenEntry = trade.tEntry;
    // Without an exit price the trade is valued at the close of the last test bar, with no fee
    // taken off; otherwise the profit stored in the trade is used.
    if (trade.fExitPrice < 0)
        m_stats.fCloseOutProfit =
            static_cast<float>(TradeReturn(trade, (*m_setup.pBars)[m_setup.nEndIndex].fClose) * 100);
    else
        m_stats.fCloseOutProfit = trade.fProfit;
}

void CTradeReportPass::Closed(const tagTRADE_ITEM& trade)
{
    double h = TradeReturn(trade, trade.fExitPrice);
    double m = h - m_setup.fFee;
    // Halving comes after the fee, so the fee is halved too. With entry 10, exit 12 and a fee of
    // 0.01, h is 0.2 and m 0.19, which become 0.1 and 0.095.
    if (m_setup.bHalve && trade.nExitFlags == SIGNAL_TEST_END) {
        h /= 2;
        m /= 2;
    }
    AddReturn(m_gross, h, m_setup.bCompound);
    AddReturn(m_net, m, m_setup.bCompound);
    FloatingLosses(trade, m_setup.fFee);
    // Measured against the starting total of 1, not against the highest total so far: a net going
    // from 1.2 to 0.9 gives -0.1. It starts at 0 and so cannot become positive.
    m_assetLoss = std::min(m_assetLoss, m_net - 1);
    // Entry and exit bars both count: in at bar 5 and out at bar 7 is a hold of 3.
    const int held = trade.nExitIndex - trade.nEntryIndex + 1;
    m_nTotalHold += held;
    if (trade.nKind == TRADE_LONG) {
        ++m_stats.nLongTrades;
        m_stats.nLongWins += m > 0 ? 1 : 0;
    } else {
        ++m_stats.nShortTrades;
        m_stats.nShortWins += m > 0 ? 1 : 0;  // only a short that made money
    }
    Outcome(m, held);
    if (m_nPrevExit >= 0)
        Gap(trade.nEntryIndex - m_nPrevExit);
    m_nPrevExit = trade.nExitIndex;
}

void CTradeReportPass::FloatingLosses(const tagTRADE_ITEM& trade, double fee)
{
    const CStkHisData& bars = *m_setup.pBars;
    // The bar range is clamped to the history, so an index outside it cannot read past the bars.
    const int last = std::min(trade.nExitIndex, bars.GetCount() - 1);
    for (int b = std::max(trade.nEntryIndex, 0); b <= last; ++b) {
        const double t = TradeReturn(trade, bars[b].fClose) - fee;
        m_singleFloating = std::min(m_singleFloating, t);
        m_floating = std::min(m_floating, (1 + t) * m_net - 1);
    }
}

void CTradeReportPass::Outcome(double m, int held)
{
    // A net result of exactly 0 is neither a win nor a loss and breaks neither run: win, zero, win
    // is a run of 2. A run's length is compared with the longest when the opposite outcome ends
    // it.
    if (m > 0) {
        ++m_stats.nWinningTrades;
        AddReturn(m_win, m, m_setup.bCompound);
        m_largestWin = std::max(m_largestWin, m);
        m_stats.nLongestWinningHold = std::max(m_stats.nLongestWinningHold, held);
        m_nWinningHold += held;
        ++m_nWinningRun;
        m_stats.nLongestLosingRun = std::max(m_stats.nLongestLosingRun, m_nLosingRun);
        m_nLosingRun = 0;
    } else if (m < 0) {
        ++m_stats.nLosingTrades;
        AddReturn(m_loss, m, m_setup.bCompound);
        m_largestLoss = std::min(m_largestLoss, m);
        m_stats.nLongestLosingHold = std::max(m_stats.nLongestLosingHold, held);
        m_nLosingHold += held;
        ++m_nLosingRun;
        m_stats.nLongestWinningRun = std::max(m_stats.nLongestWinningRun, m_nWinningRun);
        m_nWinningRun = 0;
    }
}

void CTradeReportPass::Gap(int gap)
{
    // A re-entry on the exit bar gives 0 and adds no flat time.
    if (gap <= 0)
        return;
    m_stats.nFlatTime += gap;
    m_stats.nLongestFlatTime = std::max(m_stats.nLongestFlatTime, gap);
}

void CTradeReportPass::EndRuns()
{
    // The run still going after the last trade has met no opposite outcome, so it is compared
    // here.
    m_stats.nLongestWinningRun = std::max(m_stats.nLongestWinningRun, m_nWinningRun);
    m_stats.nLongestLosingRun = std::max(m_stats.nLongestLosingRun, m_nLosingRun);
}

void CTradeReportPass::Finish()
{
    tagTRADE_REPORT_STATS& s = m_stats;
    const double net = (m_net - 1) * 100;
    const double win = (m_win - 1) * 100;
    const double loss = (m_loss - 1) * 100;
    const double floating = m_floating * 100;
    s.fNetProfit = static_cast<float>(net);
    s.fGrossProfit = static_cast<float>((m_gross - 1) * 100);
    s.fTotalWin = static_cast<float>(win);
    s.fTotalLoss = static_cast<float>(loss);
    s.fLargestWin = static_cast<float>(m_largestWin * 100);
    s.fLargestLoss = static_cast<float>(m_largestLoss * 100);
    s.fAssetLoss = static_cast<float>(m_assetLoss * 100);
    s.fSingleFloatingLoss = static_cast<float>(m_singleFloating * 100);
    s.fFloatingLoss = static_cast<float>(floating);
    // Scaled linearly, not compounded: 10 per cent over 73 days becomes 50 per cent a year.
    s.fAnnualProfit = static_cast<float>(net / s.nTestDays * kDaysPerYear);
    s.fProfitNoLargestWin = s.fNetProfit - s.fLargestWin;
    s.fAverageProfit = static_cast<float>(net / s.nTradeCount);
    // The averages in bars are integer divisions and drop the fraction.
    s.nAverageHold = m_nTotalHold / s.nTradeCount;
    s.nAverageFlatTime = s.nFlatTime / s.nTradeCount;
    s.fWinRate = static_cast<float>(100.0 * s.nWinningTrades / s.nTradeCount);
    // Without wins or losses the averages keep their initial 0, which avoids a division by zero.
    if (s.nWinningTrades > 0) {
        s.fAverageWin = static_cast<float>(win / s.nWinningTrades);
        s.nAverageWinningHold = m_nWinningHold / s.nWinningTrades;
    }
    if (s.nLosingTrades > 0) {
        s.fAverageLoss = static_cast<float>(loss / s.nLosingTrades);
        s.nAverageLosingHold = m_nLosingHold / s.nLosingTrades;
    }
    // The ratio is itself in per cent: an average win of 6 and an average loss of -4 give 150.
    // Without losses it is 0.
    s.fWinLossRatio = s.fAverageLoss < -1.1754944e-38f ? -s.fAverageWin / s.fAverageLoss * 100 : 0;
    // Total loss is zero or negative, so win - loss adds the two sizes: 30 and -10 give 2000 / 40
    // = 50.
    s.fProfitLossCoefficient = static_cast<float>(SafeRatio((win + loss) * 100, win - loss));
    // Divisors of 0 (no change over the period, a net equal to the floating loss) show 0.
    s.fProfitRiskCoefficient = static_cast<float>(SafeRatio((net + floating) * 100, net - floating));
    s.fProfitChangeCoefficient = static_cast<float>(SafeRatio(net * 100, s.fPeriodChange));
    s.fFlatShare = static_cast<float>(100.0 * s.nFlatTime / s.nTestBars);
}
