/*
 * Makes a small pop-up once and then only moves, shows and hides it. Create must succeed before
 * the other calls, as it makes the window and cuts it to the triangle; painting then just fills
 * the box.
 */
#include "widgets/DragMarkWnd.h"

#include "platform/gdi/Rgn.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndStyles.h"

BEGIN_MESSAGE_MAP(CDragMarkWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CDragMarkWnd::Create()
{
    static const LPCTSTR className = AfxRegisterWndClass(0);
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, className, "", WS_POPUP,
                  CRect(0, 0, kSize, kSize), nullptr, 0))
        return FALSE;
    // The corners (x - 3, y - 2), (x + 3, y - 2) and (x, y + 4) of a mark at (x, y).
    const POINT corners[3] = {{0, 0}, {kSize, 0}, {kSize / 2, kSize}};
    CRgn shape;
    shape.CreatePolygonRgn(corners, 3, WINDING);
    SetWindowRgn(&shape, FALSE);
    return TRUE;
}

void CDragMarkWnd::ShowAt(CPoint corner)
{
    // Both calls ask for no activation; without either flag, showing the mark could take the focus
    // in mid-drag.
    SetWindowPos(&wndTopMost, corner.x, corner.y, kSize, kSize, SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNA);
}

void CDragMarkWnd::Hide()
{
    ShowWindow(SW_HIDE);
}

void CDragMarkWnd::OnPaint()
{
    CPaintDC dc(this);
    const CRect box(0, 0, kSize, kSize);
    // The window region clips this fill, so a plain square comes out as the triangle.
    dc.FillSolidRect(&box, RGB(0, 0, 0));
}
