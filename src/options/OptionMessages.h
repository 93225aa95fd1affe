// Window messages of the option data.
#pragma once

#include "platform/sys/WinMessages.h"

// Sent to every options board after the option rates were read again: wParam 0, lParam 0.
constexpr UINT WM_OPTION_RATES_LOADED = WM_USER + 189;
