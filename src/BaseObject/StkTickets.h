// CStkTickets: securities that travel in posted window messages. A message cannot carry a
// handle, so its lParam carries a ticket, a number that keeps a counted handle until the
// receiver takes it. A ticket taken twice, never issued, or pushed out by newer ones because
// its message never arrived (its window went) gives an empty handle, and the receiver drops
// the message. Thread-safe.
#pragma once

#include <cstddef>

#include "BaseObject/StkArray.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

class CStkTickets {
public:
    // Tickets kept at most; the oldest goes first.
    static constexpr std::size_t kMaxWaiting = 65536;

    // 0 for an empty handle.
    static LPARAM Issue(const StkHandle& stk);
    // The ticket's handle, once; empty for anything else.
    static StkHandle Take(LPARAM ticket);
    static std::size_t GetWaitingCount();
};

// Posts the message with a ticket for the security in lParam; FALSE, with no ticket left
// waiting, when the post failed.
BOOL PostStkMessage(HWND wnd, UINT message, WPARAM wParam, const StkHandle& stk);
// Sends it the same way; a ticket the receiver did not take is withdrawn after the call.
LRESULT SendStkMessage(HWND wnd, UINT message, WPARAM wParam, const StkHandle& stk);
