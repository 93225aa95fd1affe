// Window messages that the driver link sends to the main frame.
#pragma once

#include "platform/sys/WinMessages.h"

// Data code 770: wParam the packet's text (UTF-8, NUL-terminated, valid during the send),
// lParam 0. The program has no handler of its own; components that hook the main window may.
constexpr UINT WM_DRIVER_PASSTHROUGH = 0x2F7;
