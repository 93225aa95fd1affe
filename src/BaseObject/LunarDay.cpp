/*
 * Forwards day queries to an atomically swapped lookup and fills in the solar term in force.
 */
#include "BaseObject/LunarDay.h"

#include <atomic>

namespace {

constexpr int kDaySeconds = 86400;
constexpr int kTermSearchDays = 31;

std::atomic<LunarDayLookup> g_lookup{nullptr};

}  // namespace

LunarDayLookup SetLunarDayLookup(LunarDayLookup lookup)
{
    return g_lookup.exchange(lookup);
}

bool HasLunarDayLookup()
{
    return g_lookup.load() != nullptr;
}

bool GetLunarDay(time32_t t, tagLUNAR_DATE& day)
{
    // Loaded once, so a concurrent removal cannot null the pointer between test and call.
    const LunarDayLookup lookup = g_lookup.load();
    if (!lookup || !lookup(t, day)) return false;
    tagLUNAR_DATE earlier;
    // A term begun three days earlier is found at back = 3; leaving the table ends the search with
    // term 0.
    for (int back = 1; day.nTerm == 0 && back <= kTermSearchDays; ++back) {
        if (!lookup(t - back * kDaySeconds, earlier)) break;
        day.nTerm = earlier.nTerm;
    }
    return true;
}
