/*
 * Measures a font's letters to get the dialog base units, then scales rectangles from dialog units
 * to pixels with them.
 */
#include "platform/ui/DialogUnits.h"

#include <cmath>

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"

namespace {

LONG MulDivRound(LONG value, LONG numerator, LONG denominator)
{
    // Works in double, so the product cannot overflow LONG; halves round away from zero.
    return static_cast<LONG>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

CSize AfxGetDialogBaseUnits(CFont* pFont)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (pFont != nullptr)
        dc.SelectObject(pFont);
    const CSize extent = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // Rounds the average width: 364 pixels give (14 + 1) / 2 = 7, and 390 give (15 + 1) / 2 = 8.
    return CSize((extent.cx / 26 + 1) / 2, tm.tmHeight);
}

void AfxDialogUnitsToPixels(LPRECT lpRect, CSize baseUnits)
{
    lpRect->left = MulDivRound(lpRect->left, baseUnits.cx, 4);
    lpRect->right = MulDivRound(lpRect->right, baseUnits.cx, 4);
    lpRect->top = MulDivRound(lpRect->top, baseUnits.cy, 8);
    lpRect->bottom = MulDivRound(lpRect->bottom, baseUnits.cy, 8);
}
