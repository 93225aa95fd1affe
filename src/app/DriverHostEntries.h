// tagDRIVER_HOST_ENTRIES: what the frame's driver host hands on to parts whose owners join these
// lists when they land, each under its own name at its start-up place (from
// EStartupPlace::kMainFrame on: the host installs its entries as the program's
// tagDRIVER_HOST_ENTRIES while it lives); a list nobody joined does nothing. User-interface
// thread only.
#pragma once

#include "foundation/JoinList.h"
#include "BaseObject/StkArray.h"

struct tagDRIVER_HOST_ENTRIES {
    // Loaded plug-ins hear of a request to the driver.
    CJoinList<void(const StkHandle& stk, int kind, int value)> notifyPluginsOfRequest;
    // The reload broadcasts of the application (list reload, reload without a security).
    CJoinList<void()> broadcastReload;
};
