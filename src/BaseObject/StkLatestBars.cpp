// The latest day bars of a security for work that reads only the end of each history (the
// similarity search over a whole market): a copy of the cached bars' tail, merged with the
// quote and adjusted as GetPeriodData adjusts the whole history.
#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/RecallState.h"
#include "BaseObject/SplitCache.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkOptions.h"
#include "foundation/MyCriticalSection.h"

namespace {

bool IsReplaying()
{
    const CStkData* store = GetStkData();
    return store && store->GetRecallState().Get().bReplay;
}

}  // namespace

bool CStk::GetLatestDayBars(int count, int splitMode, CStkHisData& bars)
{
    if (count <= 0 || (splitMode != 0 && splitMode != 1) || IsReplaying()) return false;
    CMyCriticalSection guard(GetHistoryLock());
    std::shared_ptr<CStkHisData> cached;
    {
        CMyCriticalSection day(m_csDay);
        cached = m_pDayBars;
    }
    if (!cached || cached->IsEmpty()) return false;
    const int last = cached->GetCount() - 1;
    bars.CopyFrom(cached.get(), std::max(0, last + 1 - count), last);
    bars.SetKind(PERIOD_DAY);
    MergeHisData(bars);
    if (splitMode == 1 && last >= count && GetStkOptions().bSplitBackward) {
        // A backward adjustment moves every later bar by each older ex-rights day.
        GetSplitCache(*this);
        const SplitList splits = GetSplits();
        if (!splits->empty() && splits->back().time < (*cached)[std::min(last, last - count + 2)].time) return false;
    }
    ApplyExRights(bars, splitMode);
    // The quote may have added today's bar behind them.
    if (const int n = bars.GetCount(); n > count) bars.CopyFrom(&bars, n - count, n - 1);
    return !bars.IsEmpty();
}
