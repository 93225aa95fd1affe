/*
 * Walks the store's securities and sets their bar pointers to null, for all of them or only where
 * IsFuturesLike holds.
 */
#include "settings/CachedBars.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkData.h"

namespace {

template <class Visit>
void ForEachStk(Visit visit)
{
    // Null handles in the list are skipped, so visit can take a reference.
    if (CStkData* store = GetStkData())
        for (const StkHandle& stk : store->GetAllStks())
            if (stk) visit(*stk);
}

}  // namespace

void ReleaseCachedMin5Bars()
{
    ForEachStk([](CStk& stk) { stk.SetMin5HisData(nullptr); });
}

void ReleaseFuturesCachedBars()
{
    ForEachStk([](CStk& stk) {
        if (!stk.IsFuturesLike()) return;
        stk.SetMin5HisData(nullptr);
        stk.SetDayHisData(nullptr);
    });
}
