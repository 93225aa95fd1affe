// Window messages that the market data model and its shared document send to the main frame
// and the views.
#pragma once

#include "platform/sys/WinMessages.h"

// Securities changed: wParam 0, lParam the address of a StkArray of their handles that stays
// valid on the user-interface thread until its sender's next batch. Sent with 0, 0 to an
// options board after a reset or a recall step: it refreshes its quotes.
constexpr UINT WM_STK_DATA_CHANGED = WM_USER + 109;
// A chart view reloads its data: wParam 0, lParam the CStk* reloaded (0: every security).
constexpr UINT WM_STK_RELOAD = WM_USER + 130;
// The main frame repaints its status bar: wParam 0 (the index panes), lParam 0.
constexpr UINT WM_FRAME_STATUS = WM_USER + 131;
// A replay reached a new time: wParam 0, lParam the replay time (time32_t).
constexpr UINT WM_RECALL_TIME = WM_USER + 178;
// A market's finance loader finished a reading pass: wParam the CStkMarket*, lParam 0.
constexpr UINT WM_STK_EXTRA_READY = WM_USER + 403;
// Reload a market's ex-rights cache (the data-package installer installed ex-rights data):
// wParam the CStkMarket*, lParam 0. The main frame calls CSplitCache::Reload.
constexpr UINT WM_SPLIT_RELOAD = WM_USER + 404;
