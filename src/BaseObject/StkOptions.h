// The values of the system options and the colour scheme that the securities and their bars
// read. The settings subsystem writes them when it loads or changes the options; until then the
// defaults hold. Reading and writing are thread-safe (a copy is handed out).
#pragma once

#include "platform/base/WinTypes.h"

struct tagSTK_OPTIONS {
    int nTypicalPriceMode = 0;  // 0 (H+L+C)/3, 1 (H+L+2C)/4, 2 (O+H+L+C)/4, 3 C
    int nRecentDays = 100;      // day bars summed for the floating shares of a security without any
    COLORREF crRise = RGB(255, 0, 0);
    COLORREF crFall = RGB(0, 160, 0);
    COLORREF crUnchanged = RGB(255, 255, 255);
    COLORREF crText = RGB(192, 192, 192);
};

tagSTK_OPTIONS GetStkOptions();
void SetStkOptions(const tagSTK_OPTIONS& options);
