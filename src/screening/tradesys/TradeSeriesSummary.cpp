// The measures of a series' trade list.
#include <algorithm>
#include <cmath>

#include "BaseObject/StkHisData.h"
#include "screening/tradesys/TradeReturns.h"
#include "screening/tradesys/TradeSeries.h"

namespace {

// The running figures of one pass over the trades, totals in their compounded form (from 1).
struct tagSUMMARY_PASS {
    // Totals start at 1, the neutral value of a product, so the final figures take 1 off before
    // turning them into per cent.
    double total = 1;
    double winning = 1;
    double losing = 1;
    double largestWin = 0;
    double largestLoss = 0;
};

}  // namespace

void CTradeSeries::ClearMeasures()
{
    m_fPeriodChange = m_fTotalProfit = m_fAnnualProfit = m_fAverageProfit = m_fProfitNoLargestWin = 0;
    m_fAverageWin = m_fAverageLoss = m_fLargestWin = m_fLargestLoss = m_fCoefficient = 0;
    m_nTradeCount = m_nWinningTrades = m_nLosingTrades = 0;
    m_nPosition = 0;
}

// Buying and selling fees are added into one fraction of the trade: 0.3 and 0.5 per cent give
// 0.008. ComputeSummary takes it off once per closed trade.
double CTradeSeries::FeeFraction() const
{
    return m_bChargeFees ? (static_cast<double>(m_options.fBuyFeePercent) + m_options.fSellFeePercent) / 100 : 0.0;
}

void CTradeSeries::ComputeSummary()
{
    // Clearing first means that both early returns leave zeros instead of the figures of an
    // earlier run.
    ClearMeasures();
    if (!HasTestBars())
        return;
    // The count takes in a trade that is still open, so the average profit below is divided by it
    // as well.
    m_nTradeCount = m_pTrades ? static_cast<int>(m_pTrades->size()) : 0;
    const float startClose = (*m_pHisData)[m_nStartIndex].fClose;
    m_fPeriodChange = static_cast<float>(SafeRatio(((*m_pHisData)[m_nEndIndex].fClose - startClose) * 100.0, startClose));
    if (m_nTradeCount == 0)
        return;
    const double fee = FeeFraction();
    const bool compound = m_options.nProfitMethod == PROFIT_COMPOUND;
    const bool halve = m_options.nOpenTradeMode == OPEN_TRADE_HALVE;
    tagSUMMARY_PASS pass;
    for (tagTRADE_ITEM& trade : *m_pTrades) {
        // A negative exit price marks a trade not yet closed: its kind becomes the position held,
        // and it adds nothing to the totals, wins or losses.
        if (trade.fExitPrice < 0) {
            m_nPosition = trade.nKind;
            continue;
        }
        // The fee comes off before the halving, so a trade closed by the end of the test bears
        // half the fee too: 0.1 less 0.008 is 0.092, halved to 0.046.
        double r = TradeReturn(trade, trade.fExitPrice) - fee;
        if (halve && trade.nExitFlags == SIGNAL_TEST_END)
            r /= 2;
        trade.fProfit = static_cast<float>(r * 100);
        AddReturn(pass.total, r, compound);
        // A return of exactly 0 after fees is neither a win nor a loss, so the two counts can add
        // up to less than the number of trades.
        if (r > 0) {
            AddReturn(pass.winning, r, compound);
            ++m_nWinningTrades;
            pass.largestWin = std::max(pass.largestWin, r);
        } else if (r < 0) {
            AddReturn(pass.losing, r, compound);
            ++m_nLosingTrades;
            pass.largestLoss = std::min(pass.largestLoss, r);
        }
    }
    const double total = (pass.total - 1) * 100;
    const double won = (pass.winning - 1) * 100;
    const double lost = (pass.losing - 1) * 100;
    m_fTotalProfit = static_cast<float>(total);
    // A period shorter than a whole day counts as one day.
    m_fAnnualProfit = static_cast<float>(total / std::max(WholeDays(m_tStart, m_tEnd), 1) * kDaysPerYear);
    // This spreads the total evenly and is not the mean of the single returns: a total of 21 over
    // 2 trades gives 10.5.
    m_fAverageProfit = static_cast<float>(total / m_nTradeCount);
    m_fLargestWin = static_cast<float>(pass.largestWin * 100);
    m_fLargestLoss = static_cast<float>(pass.largestLoss * 100);
    m_fProfitNoLargestWin = m_fTotalProfit - m_fLargestWin;
    if (m_nWinningTrades > 0)
        m_fAverageWin = static_cast<float>(won / m_nWinningTrades);
    if (m_nLosingTrades > 0)
        m_fAverageLoss = static_cast<float>(lost / m_nLosingTrades);
    // The losing total is normally 0 or below, so the difference adds the two sizes: 30 won and
    // -10 lost give 20 * 100 / 40 = 50.
    m_fCoefficient = static_cast<float>(SafeRatio((won + lost) * 100, won - lost));
}
