// CHoldStkItem: one holding of a net-value index: the security, how many shares are held, and
// the security's day bars with the position of the next bar to value it by. Owned by its
// holdings list (CHoldStks).
#pragma once

#include <memory>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"
#include "foundation/BaseObject.h"

class CHoldStkItem : public CBaseObject {
public:
    explicit CHoldStkItem(StkHandle stk) : m_pStk(std::move(stk)) {}

    // The price of the holding on the day of t: the bar at the cursor when it lies on that day
    // (the cursor then moves on), else the previous bar's close; false without bars.
    bool TakeDayPrices(time32_t t, float prices[4]);

    StkHandle m_pStk;
    float m_fQuantity = 0;
    std::unique_ptr<CStkHisData> m_pHisData;  // the day bars, without ex-rights adjustment
    int m_nCursor = -1;                       // -1: no bar on or after the first record
};
