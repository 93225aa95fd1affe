/*
 * Replays account records into one entry per security, then adds the entries' day prices, weighted
 * by their shares, to index bars. An entry gets its day bars and starting cursor only when it is
 * created.
 */
#include "datamanager/HoldStks.h"

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "invest/InvestTypes.h"

CHoldStkItem* CHoldStks::Find(const StkHandle& stk) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetItem(i).m_pStk == stk) return &GetItem(i);
    return nullptr;
}

void CHoldStks::AddHolding(int kind, const StkHandle& stk, float quantity, time32_t t)
{
    if (!stk) return;
    CHoldStkItem* holding = Find(stk);
    if (!holding) {
        holding = new CHoldStkItem(stk);
        Add(holding);
        if (t > 0) {
            holding->m_pHisData = stk->GetPeriodData(PERIOD_DAY);
            if (holding->m_pHisData) holding->m_nCursor = holding->m_pHisData->FindTime(t, 0, 0);
        }
    }
    switch (kind) {
    case kInvestDeposit:
    case kInvestWithdraw:
    case kInvestDividend: return;
    case kInvestSell:
        holding->m_fQuantity -= quantity;
        // Selling 150 of 100 held leaves 0, and the entry stays listed, so a later buy finds it
        // again.
        if (holding->m_fQuantity <= 0) holding->m_fQuantity = 0;
        return;
    default: holding->m_fQuantity += quantity;
    }
}

void CHoldStks::AddDayValues(tagHISDATA& bar)
{
    for (int i = 0; i < GetSize(); ++i) {
        CHoldStkItem& holding = GetItem(i);
        float prices[4];
        if (!holding.TakeDayPrices(bar.time, prices)) continue;
        // The bar is added to, not overwritten: 10 shares at a close of 5 raise fClose by 50 and
        // fVolume by 10.
        bar.fOpen += prices[0] * holding.m_fQuantity;
        bar.fHigh += prices[1] * holding.m_fQuantity;
        bar.fLow += prices[2] * holding.m_fQuantity;
        bar.fClose += prices[3] * holding.m_fQuantity;
        bar.fVolume += holding.m_fQuantity;
    }
}
