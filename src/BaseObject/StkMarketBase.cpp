#include "BaseObject/StkMarketBase.h"

#include <atomic>

namespace {

std::atomic<StkMarketLookup> g_lookup{nullptr};

}  // namespace

void SetStkMarketLookup(StkMarketLookup lookup)
{
    g_lookup.store(lookup);
}

CStkMarketBase* FindStkMarket(int marketIndex)
{
    const StkMarketLookup lookup = g_lookup.load();
    return lookup ? lookup(marketIndex) : nullptr;
}
