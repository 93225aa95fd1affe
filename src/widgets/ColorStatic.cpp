/*
 * Paints a label itself: the text from m_strText, an optional filled background and optional
 * border lines. The text arrives through SetValueText or WM_SETTEXT. For a see-through label the
 * background is a copy of the parent's pixels, taken at the first erase and put back at later
 * ones, so OnEraseBkgnd has to run before the label's first drawing.
 */
#include "widgets/ColorStatic.h"

#include <cstdlib>

#include "platform/gdi/SysColor.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/PaintDC.h"
#include "widgets/MyPen.h"

BEGIN_MESSAGE_MAP(CColorStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CColorStatic::CColorStatic(COLORREF crText, COLORREF crBack)
{
    SetColors(crText, crBack);
}

void CColorStatic::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    // Goes straight to CWnd, passing over CStatic's version, as OnPaint does the drawing.
    CWnd::CreateWidgets(cs, pParent);
}

void CColorStatic::SetColors(COLORREF crText, COLORREF crBack)
{
    // CLR_DEFAULT stands for the system's text colour here and for white as the background.
    m_crText = crText == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : crText;
    m_crBack = crBack == CLR_DEFAULT ? RGB(255, 255, 255) : crBack;
}

void CColorStatic::SetBorders(BOOL bTopLeft, BOOL bBottomRight, COLORREF crTopLeft, COLORREF crBottomRight)
{
    m_bTopLeft = bTopLeft;
    m_bBottomRight = bBottomRight;
    m_crTopLeft = crTopLeft;
    m_crBottomRight = crBottomRight;
}

void CColorStatic::SetValueText(const std::string& text, UINT nFormat, const std::string& reference)
{
    // With a reference the colours follow the comparison: "101.5" against "100" takes kUp on
    // black. These replace what SetColors chose and stay until changed; an empty reference leaves
    // the colours alone.
    if (!reference.empty()) {
        const double value = std::strtod(text.c_str(), nullptr);
        const double base = std::strtod(reference.c_str(), nullptr);
        m_crText = base > value ? kDown : base < value ? kUp : kEqual;
        m_crBack = RGB(0, 0, 0);
    }
    m_strText = text;
    // A format of 0 keeps the one in use.
    if (nFormat != 0)
        m_nFormat = nFormat;
    // The text may be set before the window exists; it then appears at the first paint.
    if (::IsWindow(m_hWnd))
        Invalidate(FALSE);
}

LRESULT CColorStatic::OnSetText(WPARAM, LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    m_strText = text != nullptr ? text : "";
    return TRUE;
}

HBRUSH CColorStatic::CtlColor(CDC* pDC, UINT)
{
    pDC->SetBkMode(TRANSPARENT);
    // The null brush fills nothing, so what lies behind the text is kept.
    return ::GetStockObject(NULL_BRUSH);
}

void CColorStatic::OnPaint()
{
    CPaintDC dc(this);
    // With no text of its own yet, the label takes the window's, such as the one it was created
    // with.
    if (m_strText.empty())
        GetWindowText(m_strText);
    CRect client;
    GetClientRect(&client);
    // In transparent mode the fill is left out, so the parent's pixels put back by OnEraseBkgnd
    // stay visible.
    if (m_nBkMode != TRANSPARENT)
        dc.FillSolidRect(&client, m_crBack);
    dc.SetTextColor(m_crText);
    dc.SetBkColor(m_crBack);
    CFont* pOld = dc.SelectObject(m_font.GetFont());
    dc.SetBkMode(m_nBkMode);
    dc.DrawText(m_strText, &client, m_nFormat);
    // Puts the former font back so that m_font is no longer selected when the device context is
    // released.
    if (pOld != nullptr)
        dc.SelectObject(pOld);
    DrawBorders(dc);
}

void CColorStatic::DrawBorders(CDC& dc) const
{
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    if (m_bTopLeft) {
        CMyPen pen(&dc, PS_SOLID, 1, m_crTopLeft);
        dc.MoveTo(rect.left - 1, rect.top);
        dc.LineTo(rect.right - 1, rect.top);
        dc.MoveTo(rect.left - 1, rect.top);
        dc.LineTo(rect.left - 1, rect.bottom);
    }
    if (m_bBottomRight) {
        CMyPen pen(&dc, PS_SOLID, 1, m_crBottomRight);
        dc.MoveTo(rect.left - 1, rect.bottom - 2);
        dc.LineTo(rect.right - 1, rect.bottom - 2);
        dc.MoveTo(rect.right - 1, rect.top);
        dc.LineTo(rect.right - 1, rect.bottom - 2);
    }
}

BOOL CColorStatic::OnEraseBkgnd(CDC* pDC)
{
    // The first erase only copies, since the parent's picture is still in place. If no bitmap
    // could be made, the handle stays null and the next erase tries again.
    if (m_snapshot.GetSafeHandle() == nullptr) {
        TakeSnapshot();
        return TRUE;
    }
    CRect client;
    GetClientRect(&client);
    CDC mem;
    mem.CreateCompatibleDC(pDC);
    CBitmap* pOld = mem.SelectObject(&m_snapshot);
    pDC->BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOld);
    return TRUE;
}

// The parent's own painting under the label, from its backing image.
void CColorStatic::TakeSnapshot()
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    CClientDC parent(pParent);
    CDC mem;
    mem.CreateCompatibleDC(&parent);
    // Made to match the parent's device context, not mem, because a new memory context holds a
    // monochrome bitmap and a match for it would lose the colours.
    if (!m_snapshot.CreateCompatibleBitmap(&parent, rect.Width(), rect.Height()))
        return;
    CBitmap* pOld = mem.SelectObject(&m_snapshot);
    mem.BitBlt(0, 0, rect.Width(), rect.Height(), &parent, rect.left, rect.top, SRCCOPY);
    // A bitmap can be selected into only one device context at a time, so it is released here for
    // OnEraseBkgnd to use.
    mem.SelectObject(pOld);
}
