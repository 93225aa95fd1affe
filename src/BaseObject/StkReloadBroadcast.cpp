/*
 * Keeps one process-wide callback in a function-local static, swapped by the setter and called
 * directly with each notice when set.
 */
#include "BaseObject/StkReloadBroadcast.h"

#include <utility>

namespace {

StkReloadBroadcast& Installed()
{
    static StkReloadBroadcast broadcast;
    return broadcast;
}

}  // namespace

StkReloadBroadcast SetStkReloadBroadcast(StkReloadBroadcast broadcast)
{
    return std::exchange(Installed(), std::move(broadcast));
}

void BroadcastStkReload(const tagSTK_RELOAD& notice)
{
    if (Installed()) Installed()(notice);
}
