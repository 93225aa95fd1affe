// tagCHART_TEXT: one text a chart painter wrote, with its box and colour, kept so that the
// texts of a paint can be read back (the tests check what was written where).
#pragma once

#include <string>
#include <vector>

#include "platform/base/Rect.h"

struct tagCHART_TEXT {
    std::string text;
    CRect rect;
    COLORREF colour;
};

class CDC;

// Writes the text single-line into the box in the colour (format: DT_LEFT, DT_RIGHT, DT_VCENTER
// ...) and, when pTexts is given, keeps it there; the text's width.
int WriteChartText(CDC* pDC, const std::string& text, const CRect& box, UINT format, COLORREF colour,
                   std::vector<tagCHART_TEXT>* pTexts);
