#include "widgets/PieChartCtrl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"

BEGIN_MESSAGE_MAP(CPieChartCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr int kLabelRoom = 96;  // pixels left and right for the labels
constexpr int kLabelHeight = 20;  // and above and below
constexpr int kLabelGap = 6;

// The point of the circle at the angle, counted clockwise from the top.
CPoint OnCircle(const CRect& pie, double degrees, int extra = 0)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const double rx = pie.Width() / 2.0 + extra, ry = pie.Height() / 2.0 + extra;
    const CPoint centre = pie.CenterPoint();
    return CPoint(centre.x + static_cast<int>(std::lround(rx * std::sin(radians))),
                  centre.y - static_cast<int>(std::lround(ry * std::cos(radians))));
}

}  // namespace

void CPieChartCtrl::AddPiece(COLORREF crFill, COLORREF crText, int nAngle, const std::string& label)
{
    m_pieces.push_back({crFill, crText, nAngle, label});
}

CRect CPieChartCtrl::PieRect() const
{
    CRect client;
    GetClientRect(&client);
    const int side = std::max(0, std::min(client.Width() - 2 * kLabelRoom, client.Height() - 2 * (kLabelGap + kLabelHeight)));
    const CPoint centre = client.CenterPoint();
    return CRect(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side, centre.y - side / 2 + side);
}

void CPieChartCtrl::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

BOOL CPieChartCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;  // painting covers the whole area
}

void CPieChartCtrl::Paint(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBackground);
    if (CWnd* parent = GetParent(); parent && parent->GetFont()) dc.SelectObject(parent->GetFont());
    dc.SetBkMode(TRANSPARENT);
    const CRect pie = PieRect();
    int from = 0;
    for (const tagPIE_PIECE& piece : m_pieces) {
        if (piece.nAngle <= 0) continue;
        PaintPiece(dc, pie, piece, from);
        from += piece.nAngle;
    }
}

void CPieChartCtrl::PaintPiece(CDC& dc, const CRect& pie, const tagPIE_PIECE& piece, int fromAngle)
{
    // The layer's Pie runs counter-clockwise from its start point: start at the piece's end.
    const int toAngle = std::min(fromAngle + piece.nAngle, 360);
    CPen edge(PS_SOLID, 1, kBackground);
    CBrush fill(piece.crFill);
    CPen* oldPen = dc.SelectObject(&edge);
    CBrush* oldBrush = dc.SelectObject(&fill);
    if (piece.nAngle >= 360) dc.Ellipse(&pie);
    else dc.Pie(&pie, OnCircle(pie, toAngle), OnCircle(pie, fromAngle));
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    const double middle = (fromAngle + toAngle) / 2.0;
    const CPoint at = OnCircle(pie, middle, kLabelGap);
    const CSize size = dc.GetTextExtent(piece.strLabel);
    const double s = std::sin(middle * std::numbers::pi / 180.0), c = std::cos(middle * std::numbers::pi / 180.0);
    const int x = s >= 0 ? at.x : at.x - size.cx;
    const int y = c >= 0 ? at.y - size.cy : at.y;
    dc.SetTextColor(piece.crText);
    dc.TextOut(x, y, piece.strLabel);
}
