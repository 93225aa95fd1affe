// The messages of the order pane and the orders-and-fills pane.
#pragma once

#include "platform/sys/WinMessages.h"

constexpr UINT WM_PANE_INIT = WM_USER + 147;          // 0x493: a pane completes its set-up
constexpr UINT WM_TRUST_LOTS = WM_USER + 201;         // 0x4C9: lParam the form's new security (CStk*), or 0
constexpr UINT WM_WTCJ_SHOW = WM_USER + 203;          // 0x4CB: the orders-and-fills pane shows itself
constexpr UINT WM_TRUST_LINK_CLOSED = WM_USER + 205;  // 0x4CD: wParam the slot whose link closed
constexpr UINT WM_TRUST_FUTURES_TAB = WM_USER + 210;  // 0x4D2: select the futures form
constexpr UINT WM_TRUST_STATEMENT_TEXT = WM_USER + 212;  // 0x4D4: the daily statement came in
