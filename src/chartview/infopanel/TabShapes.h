// The trapezoid tabs of the information panels' tab rows: every tab filled and framed, its text
// centred, then the current tab again over its neighbours with its text in "陽線" and its top
// edge dotted away in the background colour, so that it opens into the area above it.
#pragma once

#include <string>
#include <vector>

#include "chart/ChartText.h"
#include "platform/base/Rect.h"

class CDC;

struct tagTAB_SHAPE {
    CRect rc;
    std::string text;
};

// current: the index of the current tab, -1 for none; texts: false draws the shapes only. The
// caller's font and pen are used; the colours and the text background mode are put back.
void DrawTabShapes(CDC* pDC, const std::vector<tagTAB_SHAPE>& tabs, int current, bool texts,
                   std::vector<tagCHART_TEXT>* pTexts);
