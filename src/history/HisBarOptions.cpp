/*
 * Keeps the bar options and the saved hook behind one mutex and works with copies of both.
 */
#include "history/HisBarOptions.h"

#include <mutex>

namespace {

std::mutex g_lock;
tagHIS_BAR_OPTIONS g_options;
HisSavedHook g_hook;

}  // namespace

tagHIS_BAR_OPTIONS GetHisBarOptions()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_options;
}

void SetHisBarOptions(const tagHIS_BAR_OPTIONS& options)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_options = options;
}

void SetHisSavedHook(HisSavedHook hook)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_hook = std::move(hook);
}

void NotifyHisSaved(const CStk& stk, int kind)
{
    HisSavedHook hook;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        // Copied so that the call runs without the lock; a hook that reads the options here would
        // otherwise deadlock, as std::mutex is not recursive.
        hook = g_hook;
    }
    if (hook)
        hook(stk, kind);
}
