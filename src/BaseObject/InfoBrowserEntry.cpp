/*
 * Keeps the installed entry in a function-local static and calls it only when the security handle
 * is set.
 */
#include "BaseObject/InfoBrowserEntry.h"

#include <utility>

namespace {

InfoBrowserEntry& Entry()
{
    static InfoBrowserEntry entry;
    return entry;
}

}  // namespace

void SetInfoBrowserEntry(InfoBrowserEntry entry)
{
    Entry() = std::move(entry);
}

bool ShowInfoBrowser(const StkHandle& stk)
{
    if (!Entry() || !stk) return false;
    Entry()(stk);
    return true;
}
