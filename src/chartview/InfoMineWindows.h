// The information-mine windows the chart views drive: the settings dialog (its two root folders
// after OK) and the single information browser. Their subsystem installs these entries when it
// lands; while an entry is empty the view's command for it stays grey and a refresh skips it.
// User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"

class CInfoMine;
class CWnd;

struct tagINFO_MINE_WINDOWS {
    // Runs the settings dialog over parent; true after OK with the two root folders.
    std::function<bool(CWnd& parent, std::string& root, std::string& root2)> settings;
    // Destroys the browser window when it is open.
    std::function<void()> closeBrowser;
    // An open browser takes the view, the security and its items, selects the last and refills.
    std::function<void(CWnd& view, const StkHandle& stk, CInfoMine* mine)> refreshBrowser;
    // A marker's double click: the browser opens on the view's security and items with the
    // marker's entry selected.
    std::function<void(CWnd& view, const StkHandle& stk, CInfoMine* mine, int nItem)> openBrowser;
};

inline tagINFO_MINE_WINDOWS& InfoMineWindows()
{
    static tagINFO_MINE_WINDOWS windows;
    return windows;
}
