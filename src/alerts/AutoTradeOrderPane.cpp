/*
 * Holds one function that yields the order pane's window and sends orders to that window.
 */
#include "alerts/AutoTradeOrderPane.h"

#include <utility>

#include "platform/sys/MessageApi.h"

namespace {

std::function<HWND()>& Pane()
{
    static std::function<HWND()> pane;
    return pane;
}

}  // namespace

void SetAutoTradeOrderPane(std::function<HWND()> pane)
{
    Pane() = std::move(pane);
}

bool SendAutoTradeOrder(const tagAUTOTRADE_ORDER& order)
{
    // Asked anew for each order, so a window made or replaced since the last one is found.
    const HWND pane = Pane() ? Pane()() : nullptr;
    if (pane == nullptr) return false;
    ::SendMessage(pane, WM_AUTOTRADE_ORDER, 0, reinterpret_cast<LPARAM>(&order));
    return true;
}
