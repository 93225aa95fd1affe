/*
 * Supplies self-drawn controls with a font, falling back to a stock one, and paints a check box in
 * system colours, its tick at fixed pixel offsets from the box's top-left corner.
 */
#include "platform/ui/CtrlDraw.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Wnd.h"

CFont* AfxControlFont(const CWnd* pWnd)
{
    CFont* pFont = pWnd != nullptr ? pWnd->GetFont() : nullptr;
    return pFont != nullptr ? pFont : CFont::FromHandle(GetStockObject(DEFAULT_GUI_FONT));
}

void AfxDrawCheckBox(CDC& dc, const CRect& box, bool bChecked)
{
    dc.FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
    CBrush frame(GetSysColor(COLOR_BTNSHADOW));
    dc.FrameRect(&box, &frame);
    if (!bChecked)
        return;
    CPen pen(PS_SOLID, 2, GetSysColor(COLOR_WINDOWTEXT));
    CPen* pOld = dc.SelectObject(&pen);
    dc.MoveTo(box.left + 3, box.top + 6);
    dc.LineTo(box.left + 5, box.top + 9);
    dc.LineTo(box.left + 10, box.top + 3);
    // The old pen goes back in before pen is destroyed at the end of the scope.
    dc.SelectObject(pOld);
}
