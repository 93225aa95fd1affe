// The closed shapes: rectangle, triangle, parallelogram, circle, ellipse, Fibonacci circles, the
// arc and the multiple arcs. Arcs run counter-clockwise on the screen from their start to their
// end point, as the layer's Arc draws them.
#include <algorithm>
#include <climits>
#include <cmath>

#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/HitTests.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kCornerShare = 5;       // a rounded corner's radius: a fifth of the shorter side
// The cap is reached at a shorter side of 100 pixels; larger rectangles keep this radius.
constexpr int kMaxCornerRadius = 20;
constexpr int kAnchorTolerance = 4;   // circle and arc anchors
constexpr int kRadiusTolerance = 6;
constexpr int kFibCircles = 26;

// Truncates: (0,0) to (2,2) gives 2. Two different pixels are at least 1 apart, so a result of 0
// means the points coincide, which DrawMultiArcKind relies on.
int IntDistance(CPoint a, CPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// Wholly left, right, above or below the plot.
bool OutsidePlot(const CRect& box, const CRect& plot)
{
    // The comparisons are strict, so a box that just touches the plot's border still counts as
    // visible.
    return box.right < plot.left || box.left > plot.right || box.bottom < plot.top || box.top > plot.bottom;
}

}  // namespace

// On a hit-test pass the result is the hit itself, measured against the plain rectangle between
// the two anchors; a drawing pass returns 0.
int CDrawObject::DrawRectangleKind(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (!pass.bDraw)
        return PointNearRectEdge(m_ptHit.x, m_ptHit.y, p[0].x, p[0].y, p[1].x, p[1].y);
    CDC* pDC = pass.pDC;
    // Rectangle fills its inside with the selected brush, so without the hollow one it would paint
    // over the chart.
    pDC->SelectStockObject(HOLLOW_BRUSH);
    const float w = std::fabs(m_fPixX[1] - m_fPixX[0]), h = std::fabs(m_fPixY[1] - m_fPixY[0]);
    // Integer parameter 0 switches the rounding on. Sides of 60 and 45 give a radius of 9, sides
    // of 300 and 200 give 40, cut to 20. A shorter side below 5 gives 0 and falls back to square
    // corners.
    const int r = m_nIntParam[0] ? std::min(static_cast<int>(std::min(w, h) / kCornerShare), kMaxCornerRadius) : 0;
    if (r < 1) {
        pDC->Rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
        return 0;
    }
    // The anchors may lie in either order, so the edges are sorted first; the corner arcs below
    // need left, top, right and bottom.
    const int l = static_cast<int>(std::min(m_fPixX[0], m_fPixX[1]));
    const int t = static_cast<int>(std::min(m_fPixY[0], m_fPixY[1]));
    const int q = static_cast<int>(std::max(m_fPixX[0], m_fPixX[1]));
    const int b = static_cast<int>(std::max(m_fPixY[0], m_fPixY[1]));
    const int d = 2 * r;
    // The outline runs counter-clockwise from the top left corner, each arc ending where the next
    // side begins. GDI leaves out a box's right and bottom edge, hence the + 1. With l = 10, t =
    // 20 and r = 9 the box is 10, 20, 29, 39 and the arc runs from (19,20) to (10,29).
    pDC->Arc(l, t, l + d + 1, t + d + 1, l + r, t, l, t + r);
    DrawLine(pass, l, t + r, l, b - r, LINE_SEGMENT);
    pDC->Arc(l, b - d, l + d + 1, b + 1, l, b - r, l + r, b);
    DrawLine(pass, l + r, b, q - r, b, LINE_SEGMENT);
    pDC->Arc(q - d, b - d, q + 1, b + 1, q - r, b, q, b - r);
    DrawLine(pass, q, b - r, q, t + r, LINE_SEGMENT);
    pDC->Arc(q - d, t, q + 1, t + d + 1, q, t + r, q - r, t);
    DrawLine(pass, q - r, t, l + r, t, LINE_SEGMENT);
    return 0;
}

// TRUE means a hit and ends the caller's chain of edges. A drawing pass must get FALSE here, or
// the || chains in the triangle and the parallelogram would leave out their remaining edges.
BOOL CDrawObject::DrawMarkedEdge(tagDRAW_PASS& pass, CPoint a, CPoint b)
{
    if (DrawLine(pass, a.x, a.y, b.x, b.y, LINE_SEGMENT))
        return TRUE;
    if (pass.Labels())
        DrawMidMark(pass, a, b);
    return FALSE;
}

int CDrawObject::DrawTriangleKind(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (DrawMarkedEdge(pass, p[0], p[1]))
        return 1;
    // Until the third anchor is placed there is only the first edge to draw or hit.
    if (m_nPoints < 3 || !IsPlaced(2))
        return 0;
    return DrawMarkedEdge(pass, p[1], p[2]) || DrawMarkedEdge(pass, p[2], p[0]);
}

int CDrawObject::DrawParallelogramKind(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (DrawMarkedEdge(pass, p[0], p[1]))
        return 1;
    if (m_nPoints < 3 || !IsPlaced(2))
        return 0;
    // The fourth corner is p[0] moved by the edge from p[1] to p[2]: (0,0), (10,40) and (60,40)
    // give (50,0).
    const CPoint d(p[2].x + p[0].x - p[1].x, p[0].y + p[2].y - p[1].y);
    return DrawMarkedEdge(pass, p[1], p[2]) || DrawMarkedEdge(pass, p[2], d) || DrawMarkedEdge(pass, p[0], d);
}

// The whole ellipse, or in normal painting with fill its inside in the highlight colour by
// exclusive-or, so a second draw takes it away. A printed page has no raster operations: the
// outline only.
void CDrawObject::DrawWholeEllipse(tagDRAW_PASS& pass, const CRect& box, BOOL fill)
{
    CDC* pDC = pass.pDC;
    const CPoint zero(0, 0);
    if (!fill || !pass.Labels() || pDC->IsPrinting()) {
        // Equal start and end points make GDI draw the complete ellipse; Chord below uses the same
        // rule.
        pDC->Arc(&box, zero, zero);
        return;
    }
    CBrush highlight(ChartColor(CLR_HIGHLIGHT_BACK));
    const int oldRop = pDC->SetROP2(R2_XORPEN);
    CGdiObject* oldBrush = pDC->SelectObject(&highlight);
    pDC->Chord(&box, zero, zero);
    // The old brush goes back before highlight is destroyed, as a GDI object must not be deleted
    // while it is selected.
    pDC->SelectObject(oldBrush);
    pDC->SetROP2(oldRop);
}

// Anchor 0 is the centre and anchor 1 a point on the circle. Coinciding anchors give no circle, so
// nothing is drawn or hit.
int CDrawObject::DrawCircleKind(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (p[0] == p[1])
        return 0;
    const int r = IntDistance(p[0], p[1]);
    const CRect box(p[0].x - r, p[0].y - r, p[0].x + r, p[0].y + r);
    if (m_rcPlot.right < box.left || box.right < m_rcPlot.left)
        return 0;
    if (!pass.bDraw)
        return PointNearPoint(m_ptHit.x, m_ptHit.y, p[0].x, p[0].y, kAnchorTolerance)
            || PointNearPoint(m_ptHit.x, m_ptHit.y, p[1].x, p[1].y, kAnchorTolerance)
            || PointNearEllipse(m_ptHit.x, m_ptHit.y, box.left, box.top, box.right, box.bottom);
    // The centre dot is a mark: the rubber band leaves none behind.
    if (pass.Labels())
        pass.pDC->SetPixel(p[0], m_crColor);
    DrawWholeEllipse(pass, box, m_nIntParam[0]);
    return 0;
}

// Anchor 0 is the centre and anchor 1 a corner of the bounding box. Anchors level with each other
// in x or y would give a flat box and are left out.
int CDrawObject::DrawEllipseKinds(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (p[0].x == p[1].x || p[0].y == p[1].y)
        return 0;
    // Anchor 1 mirrored through the centre is the opposite corner: centre (100,80) and corner
    // (130,60) give (70,100), so the box is 70, 60, 130, 100 with half sizes 30 and 20.
    const int mirrorX = 2 * p[0].x - p[1].x, mirrorY = 2 * p[0].y - p[1].y;
    const CRect outer(std::min(p[1].x, mirrorX), std::min(p[1].y, mirrorY), std::max(p[1].x, mirrorX),
                      std::max(p[1].y, mirrorY));
    const float hw = outer.Width() / 2.0f, hh = outer.Height() / 2.0f;
    const float ux = outer.left + hw, uy = outer.top + hh;
    const bool circles = m_nKind == kFibCircles;
    if (circles && pass.bDraw) {
        SelectDotted(pass);
        const CPoint corner(p[0].x, p[1].y);
        pass.pDC->MoveTo(p[0]);
        pass.pDC->LineTo(corner);
        pass.pDC->MoveTo(p[1]);
        pass.pDC->LineTo(corner);
        if (pass.Labels())
            pass.pDC->SetPixel(corner, m_crColor);
        // The ellipses below are drawn with the main pen, so it must replace the dotted one before
        // the loop.
        pass.pDC->SelectObject(pass.pMainPen);
    }
    const int count = circles ? m_nParams : 1;
    for (int i = 0; i < count; ++i) {
        // The switch for ratio i lies kDrawSwitches places into the integer parameters. The plain
        // ellipse has a single round at ratio 1 and reads no switch.
        if (circles && !m_nIntParam[kDrawSwitches + i])
            continue;
        const float ratio = circles ? m_fParams[i] : 1.0f;
        const float rx = hw * ratio, ry = hh * ratio;
        const CRect box(ClampToPixel(ux - rx), ClampToPixel(uy - ry), ClampToPixel(ux + rx), ClampToPixel(uy + ry));
        if (!pass.bDraw) {
            if (PointNearEllipse(m_ptHit.x, m_ptHit.y, box.left, box.top, box.right, box.bottom))
                return 1;
        } else if (!OutsidePlot(box, m_rcPlot)) {
            // Only the plain ellipse can be filled; nested exclusive-or fills would cancel each
            // other where they overlap.
            DrawWholeEllipse(pass, box, !circles && m_nIntParam[0]);
        }
    }
    return 0;
}

// Half the axis-parallel ellipse from anchor 0 over anchor 1 (its extreme) to the point opposite
// anchor 0. Which half depends on the price anchor 1 lies at, so a reversed axis mirrors it.
int CDrawObject::DrawArcKind(tagDRAW_PASS& pass)
{
    // Snapping comes before the anchors are copied into a and b, so the arc follows the snapped
    // positions.
    if (pass.Xor()) {
        SnapToBar(0);
        SnapToBar(1);
    }
    const CPoint a = m_pt[0], b = m_pt[1];
    if (a.x == b.x || a.y == b.y)
        return 0;
    const bool reversed = m_pYAxis && m_pYAxis->m_bReversed;
    // Screen y grows downward, so a larger y is a lower price unless the axis is reversed.
    const bool lowerPrice = (b.y > a.y) != reversed;
    // With a = (100,50), b = (140,90) and a normal axis the centre is (140,50) and the opposite
    // point (180,50); counter-clockwise from a, the arc passes through b at its bottom.
    const CPoint c = (b.x > a.x) == lowerPrice ? CPoint(b.x, a.y) : CPoint(a.x, b.y);
    const int rx = std::abs(b.x - a.x), ry = std::abs(b.y - a.y);
    const CRect box(c.x - rx, c.y - ry, c.x + rx, c.y + ry);
    const CPoint opposite(2 * c.x - a.x, 2 * c.y - a.y);
    // A reversed axis swaps the ends, because the counter-clockwise run would otherwise take the
    // half away from anchor 1.
    const CPoint from = reversed ? opposite : a, to = reversed ? a : opposite;
    if (!pass.bDraw)
        return PointNearPoint(m_ptHit.x, m_ptHit.y, b.x, b.y, kAnchorTolerance)
            || PointNearHalfEllipse(m_ptHit.x, m_ptHit.y, box.left, box.top, box.right, box.bottom, from.x, from.y,
                                    to.x, to.y);
    pass.pDC->Arc(&box, from, to);
    return 0;
}

// Half circles around anchor 0 at the ratios of its distance to anchor 1, open toward anchor 1.
int CDrawObject::DrawMultiArcKind(tagDRAW_PASS& pass)
{
    if (pass.Xor()) {
        SnapToBar(0);
        SnapToBar(1);
    }
    const CPoint a = m_pt[0], b = m_pt[1];
    const int r = IntDistance(a, b);
    if (r == 0)
        return 0;
    const bool lower = b.y >= a.y;
    // The arc bulges to anchor 1's side, equal heights counting as below. GDI uses these points
    // only for their direction from the centre, so one pair serves each radius.
    const CPoint from(lower ? a.x - r : a.x + r, a.y), to(lower ? a.x + r : a.x - r, a.y);
    for (int i = 0; i < m_nParams; ++i) {
        if (!m_nIntParam[kDrawSwitches + i])
            continue;
        const float rr = r * m_fParams[i];
        const CRect box(ClampToPixel(a.x - rr), ClampToPixel(a.y - rr), ClampToPixel(a.x + rr), ClampToPixel(a.y + rr));
        if (!pass.bDraw) {
            if (PointNearHalfEllipse(m_ptHit.x, m_ptHit.y, box.left, box.top, box.right, box.bottom, from.x, from.y,
                                     to.x, to.y))
                return 1;
        } else {
            pass.pDC->Arc(&box, from, to);
        }
    }
    // The radius line is tested last and keeps the tool selectable when every ratio is switched
    // off.
    if (!pass.bDraw)
        return PointNearSegment(m_ptHit.x, m_ptHit.y, a.x, a.y, b.x, b.y, kRadiusTolerance);
    SelectDotted(pass);
    pass.pDC->MoveTo(a);
    pass.pDC->LineTo(b);
    return 0;
}

int CDrawObject::ClampToPixel(double v)
{
    // Far beyond any screen, yet safe to add and subtract.
    constexpr double kLimit = INT_MAX / 4;
    // Clamp lets a NaN through, and converting that to int is undefined.
    if (std::isnan(v))
        return 0;
    // Infinite values end at the limit; the cast then cuts toward zero, so 81.46 becomes 81.
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}
