// The application's reload broadcast as the market data dialogs reach it: after they change a
// security's ex-rights or history, the plug-ins, the chart views and the option views are told.
// The program installs the broadcast at start-up; without one nothing is told. User-interface
// thread only.
#pragma once

#include <functional>

class CStk;

// kind 0: ex-rights and history; stk null: every security.
using StkReloadBroadcast = std::function<void(int kind, CStk* stk)>;

// Returns the previous broadcast; an empty one removes it.
StkReloadBroadcast SetStkReloadBroadcast(StkReloadBroadcast broadcast);
void BroadcastStkReload(int kind, CStk* stk);
