// SheetNotify: what WM_SHEET_BLOCK_SELECT carries. The names point into the strip and hold only
// while the message is handled.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/sys/WinMessages.h"

enum : UINT {
    SHEET_TAB_EDGE_CLICK = 0,  // nNewIndex, ptScreen
    SHEET_ACTIVATED = 1,       // nNewIndex, nOldIndex
    SHEET_ACTIVATING = 2,      // pszCurrent (null for none), pszRequested
};

struct SheetNotify {
    NMHDR hdr;
    int nNewIndex = -1;
    int nOldIndex = -1;
    POINT ptScreen{0, 0};
    const char* pszCurrent = nullptr;
    const char* pszRequested = nullptr;
};
