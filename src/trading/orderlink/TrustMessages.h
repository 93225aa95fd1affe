// The messages the order link, the accounts and the conditional-order engine post to the order
// pane, the history dialog and the engine's thread.
#pragma once

#include "platform/sys/WinMessages.h"

constexpr UINT WM_TC_LIST_CHANGED = WM_USER + 208;  // lParam the idx of a command the engine retired
constexpr UINT WM_TC_TRIGGERED = WM_USER + 209;     // lParam the idx of a command the engine fired
constexpr UINT WM_TRUST_STATEMENT = WM_USER + 211;  // wParam the slot: ask for the daily statement
constexpr UINT WM_TC_FILL_EVENT = WM_USER + 213;    // to the engine: an order filled
constexpr UINT WM_TRUST_SYSMSG = WM_USER + 214;     // the history dialog shows its message text
constexpr UINT WM_TRUST_RELOGIN = WM_USER + 216;    // wParam the slot: log it in again
constexpr UINT WM_TC_TRADING_CHANGED = WM_USER + 217;  // to the engine: contracts or ready accounts changed
