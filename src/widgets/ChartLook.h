// The chart look of the widgets drawn inside chart views: the entries of the chart colour table
// they use, as the chart look provider gives them, with the screen scheme's values while no
// provider is installed. User-interface thread.
#pragma once

#include "platform/base/WinTypes.h"

enum : int {
    LOOK_BACK = 0,   // the chart background
    LOOK_TEXT = 1,   // the chart text
    LOOK_FRAME = 2,  // grid lines and frames
    LOOK_DRAWING = 7,  // the drawings' own colour
};

COLORREF ChartLookColor(int entry);
