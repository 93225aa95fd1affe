/*
 * Keeps one atomic lookup function, through which a market index is turned into its market.
 */
#include "BaseObject/StkMarketBase.h"

#include <atomic>

#include "BaseObject/StkHisData.h"

namespace {

std::atomic<StkMarketLookup> g_lookup{nullptr};

}  // namespace

void SetStkMarketLookup(StkMarketLookup lookup)
{
    g_lookup.store(lookup);
}

CStkMarketBase* FindStkMarket(int marketIndex)
{
    // Loaded once, so the pointer tested is the one called even if another thread replaces it
    // meanwhile.
    const StkMarketLookup lookup = g_lookup.load();
    return lookup ? lookup(marketIndex) : nullptr;
}

std::unique_ptr<CStkHisData> CStkMarketBase::BuildTickBars(const std::shared_ptr<CStk>&, int, int)
{
    return nullptr;
}
