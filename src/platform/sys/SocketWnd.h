// The hidden window of one CAsyncSocket: the poller and the host lookups post to it, so that
// the socket's notices arrive on the thread that created it. Closing the socket destroys the
// window, and with it every notice still queued.
#pragma once

#include "platform/sys/MsgWnd.h"

class CAsyncSocket;

// lParam: the event in the low word, the WinSock error in the high word (WSAMAKESELECTREPLY).
constexpr UINT WM_SOCKET_NOTIFY = 0x0373;
// wParam: the id of the socket's lookup whose answer is in.
constexpr UINT WM_SOCKET_LOOKUP = 0x0374;

class CSocketWnd : public CMsgWnd {
public:
    explicit CSocketWnd(CAsyncSocket& socket) : m_socket(socket) {}

    // The socket messages are handed straight on and nothing of this object is touched after,
    // because the socket may delete itself, and this window with it, in its notice.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CAsyncSocket& m_socket;
};
