/*
 * Unpacks posted socket messages into calls on the owning socket: event and error for notices, the
 * id for lookups.
 */
#include "platform/sys/SocketWnd.h"

#include "platform/sys/AsyncSocket.h"

LRESULT CSocketWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SOCKET_NOTIFY:
        m_socket.OnWndNotice(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_SOCKET_LOOKUP:
        m_socket.OnWndLookup(wParam);
        return 0;
    default:
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
}
