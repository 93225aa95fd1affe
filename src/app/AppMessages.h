// Window messages that the main frame and the application send to the views.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/sys/WinMessages.h"

// One quote batch: wParam 0, lParam a tagQUOTE_BATCH, valid while the message is handled. Sent
// to every quote list after each batch of changed securities.
constexpr UINT WM_QUOTE_UPDATE = WM_USER + 108;
// Show this security: wParam 0 (clear the selection first) or 1, lParam a CStk*.
constexpr UINT WM_SYNC_STOCK = WM_USER + 110;
// The display options changed: re-apply colours and fonts. wParam, lParam 0.
constexpr UINT WM_APPLY_OPTIONS = WM_USER + 115;
// The quote list reloads its block (hot key, alerts). wParam, lParam 0.
constexpr UINT WM_LIST_RELOAD = WM_USER + 132;
// The quote list's slow tick (every 10 s while receiving): re-sort, refresh the ranking.
constexpr UINT WM_LIST_TICK = WM_USER + 133;

struct tagQUOTE_BATCH {
    int nCount;
    const StkHandle* pStks;
};
