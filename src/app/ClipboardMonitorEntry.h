// CClipboardMonitorEntry: how tools below the shell hand securities to the clipboard-monitor
// window ("股票智慧輸入"): the main frame fills the entry while its window object lives; an
// empty entry hands nothing. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"

class CClipboardMonitorEntry {
public:
    // Adds the securities to the window's list, shows it restored and refreshes its count.
    static std::function<void(const StkArray& stks)>& ShowStks()
    {
        static std::function<void(const StkArray& stks)> entry;
        return entry;
    }
};
