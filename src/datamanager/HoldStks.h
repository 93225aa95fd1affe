// CHoldStks: the holdings of a net-value index at one time, built from its account records, and
// the cash beside them. The index fills it for its daily values and for the information panel's
// member list (CCustomIndexBase::FillHoldings). User-interface thread only.
#pragma once

#include "BaseObject/HisData.h"
#include "datamanager/HoldStkItem.h"
#include "foundation/BaseArray.h"

class CHoldStks : public CBaseArray {
public:
    // Applies one account record (CInvestItem kinds): a sell takes shares away, never below 0;
    // buys, bonus and rights shares add them; cash records and a record without a security
    // change nothing. A new holding with a time after 0 takes its day bars from the bar on or
    // after that time.
    void AddHolding(int kind, const StkHandle& stk, float quantity, time32_t t);
    // Adds the holdings' value on the day of the bar to its prices, their shares to its volume.
    void AddDayValues(tagHISDATA& bar);

    void Clear() { DeleteAll(); }
    int GetCount() const { return GetSize(); }
    CHoldStkItem& GetItem(int i) const { return *static_cast<CHoldStkItem*>(GetAt(i)); }
    CHoldStkItem* Find(const StkHandle& stk) const;

    float m_fCash = 0;  // the balance after the last record applied
};
