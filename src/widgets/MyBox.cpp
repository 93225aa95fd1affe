/*
 * Draws a frame box in place of the button's own face. The erase lays down the back colour and
 * OnPaint adds two nested one-pixel frames, the outer one coloured by the state that SetState
 * stores.
 */
#include "widgets/MyBox.h"

#include "platform/gdi/SysColor.h"
#include "platform/ui/PaintDC.h"

BEGIN_MESSAGE_MAP(CMyBox, CButton)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CMyBox::CMyBox() : m_crBack(GetSysColor(COLOR_BTNFACE)) {}

void CMyBox::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    // Calls CWnd directly, passing over CButton's version.
    CWnd::CreateWidgets(cs, pParent);
}

int CMyBox::OnCreate(LPCREATESTRUCT)
{
    // The default creation runs first, and its result is what the handler returns.
    const int result = static_cast<int>(Default());
    // Its face would hide the controls inside.
    SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return result;
}

void CMyBox::SetState(BOOL bHighlight)
{
    m_bHighlight = bHighlight;
    Invalidate(TRUE);
}

void CMyBox::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const COLORREF crFrame = m_bHighlight ? m_crHighlight : m_crNormal;
    dc.Draw3dRect(&rect, crFrame, crFrame);
    rect.DeflateRect(1, 1);
    // The first colour draws the top and left edges, the second the bottom and right.
    dc.Draw3dRect(&rect, RGB(255, 255, 255), GetSysColor(COLOR_BTNFACE));
}

BOOL CMyBox::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, m_crBack);
    Default();
    return TRUE;
}
