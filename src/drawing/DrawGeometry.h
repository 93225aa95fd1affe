// The line geometry of the drawing tools: a segment, the whole line through two points, or the
// ray from the first through the second, cut to the plot rectangle (its edges as coordinates).
// Pure and thread-safe.
#pragma once

#include "platform/base/Rect.h"

enum : int {
    LINE_SEGMENT = 0,
    LINE_WHOLE = 1,  // across the plot
    LINE_RAY = 2,    // from the first point through the second to the plot's edge
};

struct tagLINE_ENDS {
    float x1, y1, x2, y2;
};

// A vertical line has |x2 - x1| below FLT_MIN, a horizontal one |y2 - y1|.
tagLINE_ENDS ExtendLine(const CRect& plot, float x1, float y1, float x2, float y2, int extend);
