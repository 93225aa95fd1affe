// The messages the order link and the accounts post to the order pane and the history dialog.
#pragma once

#include "platform/sys/WinMessages.h"

constexpr UINT WM_TRUST_STATEMENT = WM_USER + 211;  // wParam the slot: ask for the daily statement
constexpr UINT WM_TRUST_SYSMSG = WM_USER + 214;     // the history dialog shows its message text
constexpr UINT WM_TRUST_RELOGIN = WM_USER + 216;    // wParam the slot: log it in again
