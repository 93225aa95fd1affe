// tagDRAW_PASS: what one painting or hit test of a drawing works with (CDrawObject::DrawShape):
// the device context and mode, the pens of the call, the price format and the label font's
// line size. Made and dropped by each call.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CDC;
class CPen;

// DrawShape's modes: normal painting, and the white exclusive-or rubber band.
enum : int {
    DRAW_MODE_NORMAL = 0,
    DRAW_MODE_XOR = 1,
};

struct tagDRAW_PASS {
    CDC* pDC = nullptr;      // null in a hit test
    BOOL bDraw = FALSE;      // FALSE: a hit test of m_ptHit
    int nMode = DRAW_MODE_NORMAL;
    CPen* pMainPen = nullptr;
    CPen* pDotPen = nullptr;
    std::string strPriceFormat = "%.2f";
    int cx = 0;              // extent of "線" in the label font
    int cy = 0;

    // Labels, marks and texts: normal painting only.
    bool Labels() const { return bDraw && nMode == DRAW_MODE_NORMAL; }
    bool Xor() const { return bDraw && nMode != DRAW_MODE_NORMAL; }
};
