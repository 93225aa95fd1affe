#include "chart/MineIcon.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/IconApi.h"
#include "res/MarkArt.h"

namespace {

constexpr int kMineGlyph = 3;
constexpr int kMineDiamond = 4;

}  // namespace

void DrawMineIcon(CDC* pDC, BOOL bSmall, POINT pt, COLORREF colour)
{
    CBitmap masks;
    if (pDC == nullptr || !AfxLoadBitmap(&masks, IDB_TINY_IMAGES))
        return;
    const int n = kMineIconSize;
    const int sx = (bSmall ? kMineDiamond : kMineGlyph) * n;
    CDC maskDC;
    maskDC.CreateCompatibleDC(pDC);
    CBitmap* pOldMask = maskDC.SelectObject(&masks);
    // The colour where the mask is white, black elsewhere.
    CBitmap coloured;
    coloured.CreateCompatibleBitmap(pDC, n, n);
    CDC colourDC;
    colourDC.CreateCompatibleDC(pDC);
    CBitmap* pOldColour = colourDC.SelectObject(&coloured);
    colourDC.FillSolidRect(0, 0, n, n, colour);
    colourDC.BitBlt(0, 0, n, n, &maskDC, sx, 0, SRCAND);
    // White under the mask's white turned black; the rest of the device untouched.
    pDC->BitBlt(pt.x, pt.y, n, n, &maskDC, sx, 0, SRCPAINT);
    pDC->BitBlt(pt.x, pt.y, n, n, &maskDC, sx, 0, SRCINVERT);
    pDC->BitBlt(pt.x, pt.y, n, n, &colourDC, 0, 0, SRCPAINT);
    colourDC.SelectObject(pOldColour);
    maskDC.SelectObject(pOldMask);
}
