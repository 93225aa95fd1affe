// The application's reload broadcast as the market data model reaches it: after a security's
// ex-rights or history change and after a market reset, the plug-ins, the chart views, the
// option boards and the quote list are told. The program installs the broadcast at start-up and
// turns a notice into its plug-in calls and window messages, so the model links no window code;
// without one nothing is told. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"

enum class EStkReload {
    history,       // a security's ex-rights or history changed (pStk null: every security)
    sessionReset,  // a trading session was reset: chart views of the securities in pStks reload
    dayReset,      // a market began a new trading day: every chart view reloads its own security
    listReload,    // every market's real-time data was cleared: the quote list reloads
};

// Every notice tells the plug-ins; every kind but listReload also tells the option boards.
struct tagSTK_RELOAD {
    EStkReload kind = EStkReload::history;
    CStk* pStk = nullptr;
    const StkArray* pStks = nullptr;
};

using StkReloadBroadcast = std::function<void(const tagSTK_RELOAD& notice)>;

// Returns the previous broadcast; an empty one removes it.
StkReloadBroadcast SetStkReloadBroadcast(StkReloadBroadcast broadcast);
void BroadcastStkReload(const tagSTK_RELOAD& notice);
