// The information-mine mark: a 12 x 12 glyph of the small image list (bitmap 327) used as a mask,
// painted in a colour where the mask is white; the pixels under its black stay as they were.
// The main chart, the intraday chart, the quote list and the information panel draw it.
#pragma once

#include "platform/base/WinTypes.h"

class CDC;

constexpr int kMineIconSize = 12;

// The diamond (bSmall) or the mine glyph with its top-left corner at pt.
void DrawMineIcon(CDC* pDC, BOOL bSmall, POINT pt, COLORREF colour);
