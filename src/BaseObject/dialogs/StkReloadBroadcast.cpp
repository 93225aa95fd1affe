/*
 * Keeps one callback in a function-local static, so it is constructed on first use even when
 * installed during another file's static initialisation.
 */
#include "BaseObject/dialogs/StkReloadBroadcast.h"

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

void BroadcastStkReload(int kind, CStk* stk)
{
    if (Installed()) Installed()(kind, stk);
}
