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
// Sent to the receiver window when a conversion is done: wParam the data kind (0 quotes, 1 ticks,
// 2 minute line, 3 five-minute bars, 4 day bars, 5 company text, else the text request's code),
// lParam the request's security item or null. The converter's block holds the result meanwhile.
constexpr UINT WM_INET_DATA_READY = WM_USER + 125;
