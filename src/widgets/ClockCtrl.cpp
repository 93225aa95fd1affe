/*
 * Draws the clock from a centre, radius and mark size that OnSize derives from the client area. A
 * paint draws the marks, the two filled hands and then the second hand, while SetTime draws on the
 * window directly, without waiting for a paint. Both paths rely on m_nHour, m_nMinute and
 * m_nSecond describing what is on the image, because a hand is erased by drawing it again at its
 * stored position.
 */
#include "widgets/ClockCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/Brush.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "widgets/MyPen.h"

namespace {

constexpr double kPi = 3.14159265;
constexpr int kHourLength = 50;  // percent of the radius
constexpr int kMinuteLength = 70;
constexpr int kSecondLength = 80;

int Percent(int value, int percent)
{
    return value * percent / 100;
}

}  // namespace

BEGIN_MESSAGE_MAP(CClockCtrl, CStatic)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CClockCtrl::CClockCtrl() : m_crMarks(GetSysColor(COLOR_ACTIVECAPTION)) {}

void CClockCtrl::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWnd::CreateWidgets(cs, pParent);
}

BOOL CClockCtrl::CreateFromControl(CWnd* pDialog, UINT nID)
{
    CWnd* pControl = pDialog != nullptr ? pDialog->GetDlgItem(static_cast<int>(nID)) : nullptr;
    if (pControl == nullptr)
        return FALSE;
    // Style, text and place are read before the placeholder is destroyed, as they can't be asked
    // for afterwards. The rectangle is turned into dialog coordinates because a child window is
    // created in those of its parent.
    const DWORD style = pControl->GetStyle();
    const std::string text = pControl->GetWindowText();
    CRect rect;
    pControl->GetWindowRect(&rect);
    pDialog->ScreenToClient(&rect);
    pControl->DestroyWindow();
    return Create(text.c_str(), style, rect, pDialog, nID);
}

void CClockCtrl::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    CRect client;
    GetClientRect(&client);
    m_ptCentre = CPoint(client.Width() / 2, client.Height() / 2);
    m_nRadius = std::min(m_ptCentre.x, m_ptCentre.y);
    // Never below 2, so the marks and the width of the hands survive in a tiny window.
    m_nMarkSize = std::max(2, m_nRadius / 20);
    Invalidate();
}

CPoint CClockCtrl::DialPoint(int p, int d) const
{
    // Six degrees a position, with y growing downwards: p = 0 gives 15 * 6 + 180 = 270 degrees,
    // straight up, and p = 15 gives 360, to the right. The double modulo brings a negative p into
    // 0 to 59.
    const double a = ((((p + 15) % 60 + 60) % 60) * 6 + 180) / 180.0 * kPi;
    return CPoint(m_ptCentre.x + static_cast<int>(std::cos(a) * d), m_ptCentre.y + static_cast<int>(std::sin(a) * d));
}

BOOL CClockCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CClockCtrl::OnPaint()
{
    CPaintDC dc(this);
    DrawMarks(dc);
    DrawHourAndMinute(dc, true);
    // Comes last because it inverts the pixels under the line; the next toggle restores them only
    // if nothing has been drawn over them since.
    ToggleSecond(dc);
}

void CClockCtrl::DrawMarks(CDC& dc) const
{
    CBrush brush(m_crMarks);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const int distance = static_cast<int>(std::lround(m_nRadius * 9 / 10.0));
    for (int p = 0; p < 60; ++p) {
        const CPoint at = DialPoint(p, distance);
        if (p % 5 == 0) {
            const int half = m_nMarkSize / 2 + 1;
            const CRect square(at.x - half, at.y - half, at.x + half, at.y + half);
            dc.Rectangle(&square);
            dc.Draw3dRect(&square, light, shadow);
        } else if (m_nMarkSize >= 3) {
            const CRect square(at.x - 1, at.y - 1, at.x + 1, at.y + 1);
            dc.Draw3dRect(&square, light, shadow);
        }
    }
    dc.SelectObject(pOldBrush);
}

void CClockCtrl::DrawHand(CDC& dc, int position, int percent, bool show) const
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    CBrush brush(show ? kHandColor : face);
    CMyPen pen(&dc, PS_SOLID, 1, show ? RGB(0, 0, 0) : face);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    // Tail, one side, tip, other side. With radius 100 and mark size 5 the minute hand has its
    // tail 10 behind the centre, its sides 5 out and its tip at 70.
    const POINT corners[4] = {DialPoint(position + 30, 2 * m_nMarkSize), DialPoint(position + 15, m_nMarkSize),
                              DialPoint(position, Percent(m_nRadius, percent)),
                              DialPoint(position - 15, m_nMarkSize)};
    dc.Polygon(corners, 4);
    dc.SelectObject(pOldBrush);
}

void CClockCtrl::DrawHourAndMinute(CDC& dc, bool show) const
{
    if (m_nHour >= 0 && m_nMinute >= 0)
        DrawHand(dc, m_nHour * 5 + m_nMinute / 12, kHourLength, show);
    if (m_nMinute >= 0)
        DrawHand(dc, m_nMinute, kMinuteLength, show);
}

void CClockCtrl::ToggleSecond(CDC& dc) const
{
    if (m_nSecond < 0)
        return;
    const int oldMode = dc.SetROP2(R2_NOTXORPEN);
    dc.MoveTo(m_ptCentre);
    dc.LineTo(DialPoint(m_nSecond, Percent(m_nRadius, kSecondLength)));
    dc.SetROP2(oldMode);
}

void CClockCtrl::SetTime(int hour, int minute, int second)
{
    // The remainder keeps its sign, so -1 stays -1 and still means no hand.
    second %= 60;
    CClientDC dc(this);
    // Takes the old second hand off first, while the pixels below it are unchanged; redrawing the
    // other hands before this would leave traces of the line.
    ToggleSecond(dc);
    if (hour != m_nHour || minute != m_nMinute) {
        m_nSecond = -1;
        // Both hands are erased before either is drawn, since erasing one can cut into the other
        // where they overlap.
        DrawHourAndMinute(dc, false);
        m_nHour = hour % 12;
        m_nMinute = minute % 60;
        DrawHourAndMinute(dc, true);
    }
    m_nSecond = second;
    ToggleSecond(dc);
    ValidateRect(nullptr);
}
