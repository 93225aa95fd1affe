// What an account's transactions add up to: holdings and cash rebuilt in time order, the
// summary at the latest prices, and the trades laid onto bars for the formula functions.
// Figures are stored as floats and computed in double.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "foundation/TimeHelpers.h"
#include "invest/InvestLock.h"
#include "invest/Invester.h"
#include "invest/TradeFee.h"

namespace {

int Truncated(float value) { return static_cast<int>(std::trunc(value)); }

// Profit as a percentage of its base, scaled up by the margin ratio to a return on the money put
// down: 50 on 1000 is 5, and at a ratio of 0.1 it becomes 50. An unusable base gives 0, and a
// ratio of zero leaves the rate undivided.
double Rate(double profit, double base, bool baseUsable, float margin)
{
    if (!baseUsable) return 0;
    const double rate = profit / base * 100;
    return margin > FLT_MIN ? rate / margin : rate;
}

}  // namespace

BOOL CInvester::Recalculate()
{
    std::unique_lock lock(GetInvestLock());
    Rebuild();
    return TRUE;
}

// Replays the transactions in list order from cleared holdings and zero cash, so an edit anywhere
// is carried into the figures of later items. It takes no lock: Recalculate and Load hold it when
// they call.
void CInvester::Rebuild()
{
    for (int i = 0; i < m_holdings.GetSize(); ++i) m_holdings.GetItem(i)->Clear();
    double cash = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CInvestItem& item = *GetItem(i);
        // The holding comes first, because a futures sell in CashChange reads the profit that
        // ApplyToHolding has just written into the item.
        if (item.m_nType >= kInvestBuy) ApplyToHolding(FindOrAddHolding(item.m_stk), &item);
        cash += CashChange(item);
        item.m_fCashAfter = static_cast<float>(cash);
    }
    m_fCash = static_cast<float>(cash);
    // Holdings that no transaction reaches any more carry nothing.
    DeleteHoldings(FALSE);
    if (m_bHideClosed) RemoveEmptyHoldings(TRUE);
}

// Signed effect of one transaction on cash. Item fields change meaning with the type: a dividend
// keeps its whole sum in the price, and a rights issue keeps the price per share in the amount and
// the number of shares in the fee.
double CInvester::CashChange(const CInvestItem& item)
{
    const bool futures = m_nKind == kInvestFuturesAccount;
    const double amount = item.m_fAmount, fee = item.m_fFee;
    switch (item.m_nType) {
    case kInvestDeposit: return amount;
    case kInvestWithdraw: return -amount;
    // A futures buy pays the margin alone: 10000 at a ratio of 0.1 with fee 5 takes 1005.
    case kInvestBuy: return -((futures ? amount * m_fMarginRatio : amount) + fee);
    case kInvestSell: {
        if (!futures) return amount - fee;
        // The profit is net of the fee already; the margin of the closed contracts comes back.
        const CInvStkItem* holding = FindHolding(item.m_stk);
        // Cost 100, 10 contracts, ratio 0.1, sold at 110 with fee 2: profit 98 plus margin 100
        // returns 198. A sell leaves the average cost as it was, so it still gives the opening
        // margin here.
        return item.m_fProfit + (holding ? static_cast<double>(holding->m_fCost) * item.m_fQuantity * m_fMarginRatio : 0);
    }
    case kInvestDividend: return item.m_fPrice;
    case kInvestRights: return -amount * fee;
    default: return 0;
    }
}

BOOL CInvester::ApplyToHolding(CInvStkItem* holding, CInvestItem* item)
{
    if (holding == nullptr) return FALSE;
    CInvStkItem& h = *holding;
    const CInvestItem& t = *item;
    // Both are taken before any change, since the new averages weigh the old quantity and cost.
    const double q0 = h.m_nQuantity, cost = h.m_fCost;
    switch (t.m_nType) {
    case kInvestBuy:
        if (q0 <= 0) h.m_timeFirstBuy = t.m_time;
        h.m_timeLastTrade = t.m_time;
        h.m_nQuantity += Truncated(t.m_fQuantity);
        if (h.m_nQuantity > 0) {
            // Weighted average: 100 held at 10 plus 100 bought for 1100 gives 2100 / 200 = 10.5,
            // before the fee.
            double newCost = (q0 * cost + t.m_fAmount) / h.m_nQuantity;
            // A stock account counts the buying fee into the cost.
            if (m_nKind == kInvestStockAccount) newCost += static_cast<double>(t.m_fFee) / h.m_nQuantity;
            h.m_fCost = static_cast<float>(newCost);
        } else {
            h.m_fCost = 0;
        }
        break;
    case kInvestSell: {
        h.m_timeLastTrade = t.m_time;
        double profit = (static_cast<double>(t.m_fPrice) - cost) * t.m_fQuantity;
        // The sign turns before the fee comes off, so the fee reduces a short's profit as well.
        if (t.m_nDirection == kInvestShort) profit = -profit;
        item->m_fProfit = static_cast<float>(profit - t.m_fFee);
        h.m_nQuantity -= Truncated(t.m_fQuantity);
        h.m_fProfit = static_cast<float>(static_cast<double>(h.m_fProfit) + item->m_fProfit);
        break;
    }
    case kInvestDividend:
        h.m_fCost = h.m_nQuantity > 0 ? static_cast<float>(cost - t.m_fPrice / static_cast<double>(h.m_nQuantity)) : 0;
        break;
    case kInvestBonus:
        // The same money spreads over more shares: 100 at 12 plus 20 bonus shares makes the cost
        // 10.
        h.m_fCost = q0 + t.m_fQuantity > 0 ? static_cast<float>(cost * q0 / (q0 + t.m_fQuantity)) : 0;
        h.m_nQuantity += Truncated(t.m_fQuantity);
        break;
    case kInvestRights:
        h.m_nQuantity += Truncated(t.m_fFee);
        // Divides by the quantity already raised: 100 at 10 plus 50 rights shares at 7 gives 1350
        // / 150 = 9.
        h.m_fCost = h.m_nQuantity > 0
                        ? static_cast<float>((q0 * cost + static_cast<double>(t.m_fAmount) * t.m_fFee) / h.m_nQuantity)
                        : 0;
        break;
    default: break;
    }
    h.m_fBreakEven = CalcBreakEvenPrice(h.m_stk, h.m_fCost, h.m_nQuantity);
    item->m_nHoldingAfter = h.m_nQuantity;
    item->m_fBreakEvenAfter = h.m_fBreakEven;
    // A nonzero count is what keeps the holding from DeleteHoldings(FALSE) after the rebuild.
    ++h.m_nTrades;
    h.m_nDirection = t.m_nDirection;
    return TRUE;
}

CInvStkItem* CInvester::FindOrAddHolding(const StkHandle& stk)
{
    if (!stk) return nullptr;
    if (CInvStkItem* holding = m_holdings.Find(stk)) return holding;
    auto* holding = new CInvStkItem(stk);
    m_holdings.Add(holding);
    return holding;
}

int CInvester::DeleteHoldings(BOOL alsoZero)
{
    int deleted = 0;
    // Backwards, so a deletion does not shift the indexes still to visit.
    for (int i = m_holdings.GetSize() - 1; i >= 0; --i) {
        const CInvStkItem* holding = m_holdings.GetItem(i);
        if (holding->m_nTrades == 0 || (alsoZero && holding->m_nQuantity == 0)) deleted += m_holdings.DeleteAt(i);
    }
    return deleted;
}

int CInvester::RemoveEmptyHoldings(BOOL alsoZero)
{
    const int deleted = DeleteHoldings(alsoZero);
    if (deleted) m_bModified = TRUE;
    return deleted;
}

// Reads the cash, costs and profits left by the last rebuild and does not refresh them, so changed
// transactions need Recalculate first.
void CInvester::Summarize()
{
    double netDeposit = 0, histProfit = 0, soldCost = 0, holdingCost = 0, marketValue = 0, openProfit = 0;
    m_nHeldCount = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CInvestItem& t = *GetItem(i);
        if (t.m_nType == kInvestDeposit) netDeposit += t.m_fAmount;
        if (t.m_nType == kInvestWithdraw) netDeposit -= t.m_fAmount;
        if (t.m_nType != kInvestSell) continue;
        histProfit += t.m_fProfit;
        // Works the cost back from the proceeds; for a long sale of 1100 with fee 5 and profit 95
        // it gives 1000.
        soldCost += static_cast<double>(t.m_fAmount) - t.m_fFee - t.m_fProfit;
    }
    for (int i = 0; i < m_holdings.GetSize(); ++i) {
        const CInvStkItem& h = *m_holdings.GetItem(i);
        if (h.m_nQuantity <= 0) continue;
        const double price = h.m_stk ? h.m_stk->GetCurPrice() : 0;
        holdingCost += static_cast<double>(h.m_nQuantity) * h.m_fCost;
        marketValue += h.m_nQuantity * price;
        const double profit = (price - h.m_fBreakEven) * h.m_nQuantity;
        openProfit += h.m_nDirection == kInvestShort ? -profit : profit;
        ++m_nHeldCount;
    }
    m_fNetDeposit = static_cast<float>(netDeposit);
    m_fHistProfit = static_cast<float>(histProfit);
    m_fSoldCost = static_cast<float>(soldCost);
    m_fHoldingCost = static_cast<float>(holdingCost);
    m_fMarketValue = static_cast<float>(marketValue);
    m_fOpenProfit = static_cast<float>(openProfit);
    m_fTotalAssets = static_cast<float>(marketValue + m_fCash);
    // The holding cost may be negative here, as dividends can push it below zero, while the sold
    // cost must be positive.
    m_fOpenRate = static_cast<float>(Rate(openProfit, holdingCost, std::fabs(holdingCost) > FLT_MIN, m_fMarginRatio));
    m_fHistRate = static_cast<float>(Rate(histProfit, soldCost, soldCost > FLT_MIN, m_fMarginRatio));
}

void CInvester::RefreshHoldings(BOOL fromLastTrade)
{
    for (int i = 0; i < m_holdings.GetSize(); ++i) m_holdings.GetItem(i)->Refresh(TRUE, fromLastTrade);
}

BOOL CInvester::GetBreakEvenGap(const StkHandle& stk, float price, float& gap) const
{
    const CInvStkItem* holding = FindHolding(stk);
    if (holding == nullptr) return FALSE;
    gap = price - holding->m_fBreakEven;
    return TRUE;
}

bool CInvester::FillTradeSeries(int kind, int filter, float* series, int count, const tagHISDATA* bars, int cycle,
                                const std::string& label) const
{
    std::fill(series, series + count, 0.0f);
    bool any = false;
    for (int i = 0; i < GetSize(); ++i) {
        const CInvestItem& t = *GetItem(i);
        if (t.m_nType != kInvestBuy && t.m_nType != kInvestSell) continue;
        if (!label.empty() && label != t.GetLabel()) continue;
        // With buy 2, sell 3, long 0 and short 1, filters 1 to 4 pick long buy, long sell, short
        // buy and short sell; filter 3 needs 2 + 2 * 1 = 4.
        if (filter != 0 && t.m_nType + 2 * t.m_nDirection != filter + 1) continue;
        const int index = FindTimeIndex(cycle, bars, sizeof(tagHISDATA), count, static_cast<time32_t>(t.m_time), 0, 0);
        if (index < 0 || index >= count) continue;
        // Trades that share a bar do not add up: the later one in the list replaces the earlier.
        series[index] = kind == 0 ? 1.0f : kind == 1 ? t.m_fPrice : t.m_fQuantity;
        any = true;
    }
    return any;
}
