#include "BaseObject/ViewDay.h"

#include <mutex>

namespace {

std::mutex g_lock;
tagVIEW_DAY g_day;

}  // namespace

tagVIEW_DAY GetViewDay()
{
    std::lock_guard guard(g_lock);
    return g_day;
}

void SetViewDay(const tagVIEW_DAY& day)
{
    std::lock_guard guard(g_lock);
    g_day = day;
}
