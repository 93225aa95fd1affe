// Opening the program's one information browser on a security (its information-mine items). The
// browser's own code installs the entry and creates its window on first use; without an entry
// nothing opens. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"

using InfoBrowserEntry = std::function<void(const StkHandle& stk)>;

void SetInfoBrowserEntry(InfoBrowserEntry entry);
// False without an entry.
bool ShowInfoBrowser(const StkHandle& stk);
