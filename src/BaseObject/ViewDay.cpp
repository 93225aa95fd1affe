/*
 * Keeps one stored view-day under a mutex and lays the live store's recall state over the copy at
 * each read, so reading leaves the stored value unchanged.
 */
#include "BaseObject/ViewDay.h"

#include <mutex>

#include "BaseObject/RecallState.h"
#include "BaseObject/StkData.h"

namespace {

std::mutex g_lock;
tagVIEW_DAY g_day;

}  // namespace

tagVIEW_DAY GetViewDay()
{
    tagVIEW_DAY day;
    {
        std::lock_guard guard(g_lock);
        day = g_day;
    }
    if (const CStkData* store = GetStkData())
        if (const tagRECALL_STATE recall = store->GetRecallState().Get(); recall.ShowsRecalledDay()) {
            // The previous-day flag keeps its stored value.
            day.bRecall = true;
            day.tRecall = recall.RecallTime();
        }
    return day;
}

void SetViewDay(const tagVIEW_DAY& day)
{
    std::lock_guard guard(g_lock);
    g_day = day;
}
