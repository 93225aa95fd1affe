// Messages of the internet quote connections. Their numbers are fixed: the receiver window and
// the connection dialog handle them.
#pragma once

#include "platform/sys/WinMessages.h"

// Sent to the reader's notify window: wParam the connect error, lParam the socket.
constexpr UINT WM_QUOTE_SERVER_FAILED = WM_USER + 118;
// Sent to the receiver window once logged in: wParam the error, lParam the socket.
constexpr UINT WM_INET_SEND_FAILED = WM_USER + 119;
constexpr UINT WM_INET_SOCKET_CLOSED = WM_USER + 123;
// Posted to the reader's notify window when the server took the login.
constexpr UINT WM_INET_LOGGED_IN = WM_USER + 124;
