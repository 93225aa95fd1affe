/*
 * Shrinks the client rectangle by one pixel before each frame, so the second nests inside the
 * first.
 */
#include "widgets/BPriceEdit.h"

#include "platform/gdi/DC.h"

void CBPriceEdit::PaintOver(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, 0x646F71, 0xE2EFF1);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, 0x99A8AC, RGB(255, 255, 255));
}
