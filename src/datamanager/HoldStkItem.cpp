#include "datamanager/HoldStkItem.h"

#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "foundation/TimeHelpers.h"

bool CHoldStkItem::TakeDayPrices(time32_t t, float prices[4])
{
    if (!m_pHisData || m_nCursor < 0 || m_pHisData->IsEmpty()) return false;
    const CStkHisData& bars = *m_pHisData;
    // A bar of a day the walk never stops at (a Saturday session) must not hold the cursor.
    while (m_nCursor < bars.GetCount() && CompareTimeInCycle(bars[m_nCursor].time, t, PERIOD_DAY, 0) < 0) ++m_nCursor;
    const bool onDay = m_nCursor < bars.GetCount() && CompareTimeInCycle(bars[m_nCursor].time, t, PERIOD_DAY, 0) == 0;
    if (!onDay) {
        // A holiday or a suspension: the holding keeps its last close.
        const int last = std::min(m_nCursor, bars.GetCount()) - 1;
        const float close = bars[last < 0 ? 0 : last].fClose;
        prices[0] = prices[1] = prices[2] = prices[3] = close;
        return true;
    }
    const tagHISDATA& bar = bars[m_nCursor++];
    prices[0] = bar.fOpen;
    prices[1] = bar.fHigh;
    prices[2] = bar.fLow;
    prices[3] = bar.fClose;
    return true;
}
