/*
 * Sizes a balloon around its text, cuts the window to that shape and paints the same shape.
 * ShowTip measures, shapes, places and then starts the hide timer; OnPaint measures and shapes
 * again, so both must use the same font and icon size. MakeShape and WindowRect share the tail's
 * constants, which is what puts the tip on the point.
 */
#include "widgets/TipWnd.h"

#include "platform/gdi/SysColor.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/WndClass.h"

namespace {

constexpr int kPadX = 12;
constexpr int kPadY = 10;
constexpr int kIconGap = 5;
constexpr int kCornerX = 12;
constexpr int kCornerY = 10;
constexpr int kTailInset = 12;   // from the body's right edge to the tail's vertical side
constexpr int kTailWidth = 25;
constexpr int kTailDrop = 25;    // how far the tail reaches below the body
constexpr int kTailRise = 10;    // how far it starts above the body's bottom

void SelectBalloonFont(CDC& dc)
{
    dc.SelectStockObject(DEFAULT_GUI_FONT);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTipWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CTipWnd::Create(CWnd* pOwner)
{
    // Registered at the first call and shared by all balloons after it.
    static const LPCTSTR className = AfxRegisterWndClass(0);
    return CreateEx(0, className, "", WS_POPUP, CRect(0, 0, 0, 0), pOwner, 0);
}

CSize CTipWnd::BodySize(CSize text, CSize icon)
{
    // A text of 100 x 14 gives 124 x 34; an icon of 32 x 32 widens that to 161 and leaves the
    // height, as 34 is the larger.
    CSize body(text.cx + 2 * kPadX, text.cy + 2 * kPadY);
    if (icon.cx > 0 || icon.cy > 0) {
        body.cx += icon.cx + kIconGap;
        body.cy = std::max<LONG>(body.cy, icon.cy);
    }
    return body;
}

CRect CTipWnd::WindowRect(POINT point, CSize body)
{
    // Point (500, 400) and a body of 124 x 34 give the top left (388, 351); MakeShape puts the tip
    // at (112, 49) in the window, which is the point again.
    const CPoint topLeft(point.x - body.cx + kTailInset, point.y - (body.cy + kTailDrop) + kTailRise);
    return CRect(topLeft, CSize(body.cx, body.cy + kTailDrop));
}

CSize CTipWnd::MeasureBody(CDC& dc) const
{
    SelectBalloonFont(dc);
    CRect text(0, 0, 0, 0);
    // DT_CALCRECT only sets the rectangle to the text's size and draws nothing.
    dc.DrawText(m_strText, &text, DT_CALCRECT);
    return BodySize(text.Size(), m_sizeIcon);
}

void CTipWnd::MakeShape(CSize body, CRgn& shape) const
{
    const int w = body.cx;
    const int h = body.cy;
    shape.CreateRoundRectRgn(0, 0, w, h, kCornerX, kCornerY);
    // The tail starts above the body's bottom so that the two overlap and join without a gap.
    const POINT tail[] = {{w - kTailInset, h - kTailRise},
                          {w - kTailInset, h + kTailDrop - kTailRise},
                          {w - kTailInset - kTailWidth, h - kTailRise}};
    CRgn tailRgn;
    tailRgn.CreatePolygonRgn(tail, 3, ALTERNATE);
    shape.CombineRgn(&shape, &tailRgn, RGN_OR);
}

void CTipWnd::ShowTip(const std::string& text, const POINT* pPoint, UINT nShowTime)
{
    if (!::IsWindow(m_hWnd))
        return;
    ShowWindow(SW_HIDE);
    // A timer left from an earlier tip must not hide this one.
    KillTimer(m_nTimer);
    if (pPoint != nullptr)
        m_ptTip = *pPoint;
    else
        ::GetCursorPos(&m_ptTip);
    m_strText = text;
    CSize body;
    {
        CClientDC dc(this);
        body = MeasureBody(dc);
    }
    CRgn shape;
    MakeShape(body, shape);
    SetWindowRgn(&shape, TRUE);
    const CRect rect = WindowRect(m_ptTip, body);
    // SWP_NOACTIVATE leaves the keyboard with the window the user is working in.
    SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    if (nShowTime != 0)
        m_nTimer = SetTimer(kHideTimer, nShowTime);
}

void CTipWnd::SetIcon(HICON hIcon)
{
    m_hIcon = hIcon;
    if (hIcon == nullptr) {
        m_sizeIcon = CSize(0, 0);
        return;
    }
    const SIZE size = ::GetIconSize(hIcon);
    m_sizeIcon = CSize(size.cx & 0xFF, size.cy & 0xFF);
    if (::IsWindow(m_hWnd))
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTipWnd::SetPositionAndIcon(int x, int y, int, HICON hIcon)
{
    m_ptTip = POINT{x, y};
    SetIcon(hIcon);
}

void CTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CSize body = MeasureBody(dc);
    CRgn shape;
    MakeShape(body, shape);
    CBrush face(kFace);
    CBrush edge(GetSysColor(COLOR_WINDOWTEXT));
    dc.FillRgn(&shape, &face);
    // Framing the joined region draws one outline round body and tail, with no line between them.
    dc.FrameRgn(&shape, &edge, 1, 1);
    CRect text;
    GetClientRect(&text);
    text.left += kPadX;
    text.top += kPadY;
    // The same width and gap that BodySize added for the icon.
    if (m_hIcon != nullptr)
        text.left += m_sizeIcon.cx + kIconGap;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    // No format flags, as in MeasureBody, so the lines break as they were measured.
    dc.DrawText(m_strText, &text, 0);
    if (m_hIcon != nullptr)
        ::DrawIconEx(&dc, kPadX, kPadY, m_hIcon, m_sizeIcon.cx, m_sizeIcon.cy);
}

void CTipWnd::OnTimer(UINT_PTR nIDEvent)
{
    // A window timer repeats until it is killed, so the first tick ends it.
    KillTimer(m_nTimer);
    ShowWindow(SW_HIDE);
    CWnd::OnTimer(nIDEvent);
}

void CTipWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A running hide timer may stay: its tick only hides the window again, and ShowTip kills it
    // before the next tip.
    ShowWindow(SW_HIDE);
    CWnd::OnLButtonDown(nFlags, point);
}

void CTipWnd::OnDestroy()
{
    KillTimer(m_nTimer);
    CWnd::OnDestroy();
}
