// The way alert orders reach the order pane: the trading side installs where its pane is, and
// each order is sent to it as WM_AUTOTRADE_ORDER (lParam the tagAUTOTRADE_ORDER, which the pane
// copies before it returns). User-interface thread.
#pragma once

#include <functional>

#include "alerts/AutoTradeOrder.h"
#include "platform/sys/WinMessages.h"
#include "platform/sys/WndHandle.h"

constexpr UINT WM_AUTOTRADE_ORDER = WM_USER + 250;

// An empty function removes the pane.
void SetAutoTradeOrderPane(std::function<HWND()> pane);
// Waits for the pane; false when there is none (no pane installed or no window yet).
bool SendAutoTradeOrder(const tagAUTOTRADE_ORDER& order);
