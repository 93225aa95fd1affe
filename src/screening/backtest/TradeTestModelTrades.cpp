// Booking one trade of the security being run: funds, position, fees and the trade measures.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "screening/backtest/BackTestUnits.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

// Profits within ±FLT_MIN count as neither a win nor a loss in ProfitMeasures, which is how a
// break-even trade is treated.
constexpr float kNoValue = FLT_MIN;

void AddFloat(CTradeTestEvl& r, int measure, float value) { r.SetFloat(measure, r.GetFloat(measure) + value); }

void AddInt(CTradeTestEvl& r, int measure, int value) { r.SetInt(measure, r.GetInt(measure) + value); }

}  // namespace

void CTradeTestModel::AddTrade(time32_t time, int type, float price, float quantity)
{
    CTradeTestEvl& r = *m_pCurrent;
    const int side = type >= kTradeShortSide ? 1 : 0;
    const bool opening = type == kTradeOpen || type == kTradeShortSide + kTradeOpen;
    const float amount = quantity * price;
    // In futures mode only the margin leaves the funds: 10 units at 100 with a 10 percent margin
    // tie up 100, not 1000.
    const float tied = m_bFuturesMode != 0 ? amount * m_fMarginPercent / 100 : amount;
    const float feeRate = opening ? m_fBuyFeePercent : m_fSellFeePercent;
    // The volume fee charges whole lots by integer division: 250 units at 100 per lot pay for 2.
    const float fee = m_bFeeByVolume != 0
        ? static_cast<float>(static_cast<long long>(quantity) / std::max(m_nUnitsPerLot, 1)) * m_fFeePerLot
        : feeRate / 100 * amount;
    float profit = 0;
    if (opening) {
        m_fFunds -= tied + fee;
        // Entries add to the effective investment only until the first close, when BookClose sets
        // the flag.
        if (r.m_bExitHappened == 0) AddFloat(r, EVL_EFFECTIVE_INVESTMENT, tied + fee);
        const float h = Truncated(r.m_fQuantity[side]);
        // The unit cost carries the entry fee, added for a long and taken off a short's proceeds:
        // 100 units at 10 with a fee of 5 cost 10.05 long, 9.95 short. The average price below
        // leaves fees out.
        r.m_fCost[side] = (h * r.m_fCost[side] + amount + (side == 0 ? fee : -fee)) / (quantity + h);
        r.m_fAvgPrice[side] = (h * r.m_fAvgPrice[side] + amount) / (quantity + h);
        r.m_fQuantity[side] += quantity;
        r.SetFloat(EVL_MAX_HOLDING, std::max(r.GetFloat(EVL_MAX_HOLDING), r.m_fQuantity[side]));
    } else {
        profit = amount - quantity * r.m_fCost[side];
        if (side == 1) profit = -profit;
        profit -= fee;
        // BookClose must run first, since ProfitMeasures tests whether the reduced quantities
        // leave the security flat.
        BookClose(r, side, price, quantity, tied, fee);
        ProfitMeasures(r, side, profit);
    }
    AddFloat(r, EVL_TRADED_AMOUNT, amount);
    AddFloat(r, EVL_FEES, fee);
    // Times stay strictly increasing: after a trade at 1000, two more on the same bar get 1001 and
    // 1002.
    if (time <= m_tLastTradeTime) time = m_tLastTradeTime + 1;
    m_tLastTradeTime = time;
    m_fLastFillPrice = price;
    SYSTRADE_ITEM item;
    item.tTime = time;
    item.nSecurityIndex = static_cast<std::int16_t>(m_nSecurityIndex);
    item.nType = static_cast<std::int16_t>(type);
    item.fPrice = price;
    item.fQuantity = opening ? quantity : -quantity;
    item.fProfit = profit;
    item.pStk = r.m_pStk;
    m_aTrades.push_back(item);
}

void CTradeTestModel::BookClose(CTradeTestEvl& r, int side, float price, float quantity, float tied, float fee)
{
    r.m_bExitHappened = 1;
    const float move = (price - r.m_fAvgPrice[side]) * quantity;
    // The tied amount is taken at the closing price, so the margin share of the move is removed to
    // give back the entry margin: 10 units long from 100 to 110 at 10 percent return 100 - 10 +
    // 110 = 200, margin 100 plus gain 100.
    if (m_bFuturesMode != 0)
        m_fFunds += (side == 0 ? move : -move) - move * m_fMarginPercent / 100;
    else if (side == 1)
        m_fFunds -= 2 * move;
    m_fFunds += tied - fee;
    r.m_fQuantity[side] -= quantity;
}

void CTradeTestModel::ProfitMeasures(CTradeTestEvl& r, int side, float profit)
{
    AddFloat(r, EVL_NET_PROFIT, profit);
    // Counts from the latest entry, as SignalEntry resets the entry bar on repeats; callers set
    // m_nTradeBar before AddTrade.
    const int bars = r.m_nTradeBar - r.m_nEntryBar[side];
    r.m_nHoldBars += bars;
    if (profit > kNoValue) {
        AddFloat(r, EVL_TOTAL_PROFIT, profit);
        AddInt(r, EVL_WINS, 1);
        AddInt(r, side == 0 ? EVL_LONG_WINS : EVL_SHORT_WINS, 1);
        AddFloat(r, side == 0 ? EVL_LONG_PROFIT_SUM : EVL_SHORT_PROFIT_SUM, profit);
        r.SetFloat(EVL_MAX_PROFIT, std::max(r.GetFloat(EVL_MAX_PROFIT), profit));
        ++m_nWinStreak;
        m_nLossStreak = 0;
        r.SetInt(EVL_MAX_WIN_STREAK, std::max(r.GetInt(EVL_MAX_WIN_STREAK), m_nWinStreak));
        r.m_nWinHoldBars += bars;
    } else if (profit < -kNoValue) {
        AddFloat(r, EVL_TOTAL_LOSS, profit);
        AddInt(r, EVL_LOSSES, 1);
        AddFloat(r, side == 0 ? EVL_LONG_LOSS_SUM : EVL_SHORT_LOSS_SUM, profit);
        r.SetFloat(EVL_MAX_LOSS, std::min(r.GetFloat(EVL_MAX_LOSS), profit));
        ++m_nLossStreak;
        m_nWinStreak = 0;
        r.SetInt(EVL_MAX_LOSS_STREAK, std::max(r.GetInt(EVL_MAX_LOSS_STREAK), m_nLossStreak));
        r.m_nLossHoldBars += bars;
    }
    AddInt(r, EVL_TRADES, 1);
    AddInt(r, side == 0 ? EVL_LONG_TRADES : EVL_SHORT_TRADES, 1);
    // Going flat before the end bar opens a new idle run; Simulate divides the idle bars by the
    // number of runs.
    if (WholeUnits(r.m_fQuantity[0]) == 0 && WholeUnits(r.m_fQuantity[1]) == 0 && r.m_nTradeBar < r.m_nEndIndex) {
        ++r.m_nIdleRuns;
        r.m_nIdleRun = 0;
    }
}
