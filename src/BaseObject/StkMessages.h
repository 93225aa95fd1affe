// Window messages that the market data model posts to the main frame.
#pragma once

#include "platform/sys/WinMessages.h"

// Securities changed: wParam 0, lParam the address of a StkArray of their handles that stays
// valid on the user-interface thread until its sender's next batch.
constexpr UINT WM_STK_DATA_CHANGED = WM_USER + 109;
// A market's finance loader finished a reading pass: wParam the CStkMarket*, lParam 0.
constexpr UINT WM_STK_EXTRA_READY = WM_USER + 403;
// Reload a market's ex-rights cache (the data-package installer installed ex-rights data):
// wParam the CStkMarket*, lParam 0. The main frame calls CSplitCache::Reload.
constexpr UINT WM_SPLIT_RELOAD = WM_USER + 404;
