/*
 * Holds the two values in function-local statics, built at first use, and turns a source number
 * into the name by which its folder is found.
 */
#include "news/NewsGlobals.h"

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"

namespace {

std::string& CurrentFolder()
{
    static std::string folder;
    return folder;
}

int& PendingSource()
{
    static int source = 0;
    return source;
}

}  // namespace

const std::string& GetCurrentNewsFolder()
{
    return CurrentFolder();
}

void SetCurrentNewsFolder(const std::string& folder)
{
    CurrentFolder() = folder;
}

int GetPendingNewsSource()
{
    return PendingSource();
}

void SetPendingNewsSource(int source)
{
    PendingSource() = source;
}

std::string NewsSourceName(int source)
{
    if (source == kBrokerNewsSource) return "券商";
    const CStkData* store = GetStkData();
    // Sources count from 1 and market positions from 0, so source 1 asks for market 0. Source 3
    // has already returned above.
    const CStkMarket* market = store && source > 0 ? store->GetMarket(source - 1) : nullptr;
    if (!market) return {};
    const std::string code = market->GetMarketCode();
    if (code == "SH") return "上交所";
    if (code == "SZ") return "深交所";
    return market->GetName();
}
