// The messages the widgets send to the windows they serve.
#pragma once

#include "platform/sys/WinMessages.h"

// To a chart window: draw yourself into the context (CDC*) in lParam, over the whole
// rectangle the sender asked for (wParam 0). The chart picture saver sends it.
constexpr UINT WM_DRAW_TO_DC = WM_USER + 191;
