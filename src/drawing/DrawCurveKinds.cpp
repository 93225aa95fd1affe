// The open curves: logarithmic spiral, sine line, parabola, three-point curve and the vanishing
// point. Curves are traced pixel by pixel in at most kMaxCurveSteps steps and end when they leave
// the plot; nothing is allocated per step.
#include <cfloat>
#include <cmath>

#include "chart/ChartAxis.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/HitTests.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kMaxCurveSteps = 1000;
constexpr int kCurveTolerance = 6;
constexpr float kSpiralStep = 0.05f;  // radians a step
constexpr double kPi = 3.1415926535;

}  // namespace

// A spiral around anchor 0 through anchor 1 whose radius grows by the golden ratio per turn.
int CDrawObject::DrawSpiralKind(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (p[0] != p[1] && DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT))
        return 1;
    if (pass.Xor())
        return 0;
    const float phi = (std::sqrt(5.0f) + 1) / 2;
    const float k = std::log(1 / phi) * -0.5f / static_cast<float>(kPi);
    const float cx = m_fPixX[0], cy = m_fPixY[0];
    const float dx = m_fPixX[1] - cx, dy = m_fPixY[1] - cy;
    const float r0 = std::sqrt(dx * dx + dy * dy);
    if (r0 < 1)
        return 0;
    const float rMax = static_cast<float>(m_rcPlot.right - m_rcPlot.left);
    // Each step turns by the same angle and grows by the same factor: the point's offset from
    // the centre is multiplied by one constant, in double so thousands of steps stay exact.
    // Angles grow clockwise on the screen, whose y runs down.
    const double turn = m_nIntParam[0] ? kSpiralStep : -kSpiralStep;
    const double growth = std::exp(static_cast<double>(kSpiralStep) * k);
    const double stepRe = growth * std::cos(turn), stepIm = growth * std::sin(turn);
    double ox = dx, oy = dy, rho = r0;
    CPoint prev(static_cast<int>(m_fPixX[1]), static_cast<int>(m_fPixY[1]));
    for (;;) {
        rho *= growth;
        if (rho > rMax)
            return 0;
        const double nx = ox * stepRe - oy * stepIm;
        oy = ox * stepIm + oy * stepRe;
        ox = nx;
        const CPoint next(static_cast<int>(ox + cx), static_cast<int>(oy + cy));
        if (DrawLine(pass, prev.x, prev.y, next.x, next.y, LINE_SEGMENT))
            return 1;
        prev = next;
    }
}

// A quarter period from anchor 0 to anchor 1, across the whole plot.
int CDrawObject::DrawSineKind(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (p[0].x == p[1].x || p[0].y == p[1].y)
        return 0;
    const double w = 1.57079632675 / (p[1].x - p[0].x);
    const int amplitude = p[1].y - p[0].y;
    auto yAt = [&](int x) { return static_cast<int>(std::sin((x - p[0].x) * w) * amplitude) + p[0].y; };
    if (!pass.bDraw) {
        const int hx = m_ptHit.x;
        return PointNearSegment(m_ptHit.x, m_ptHit.y, hx, yAt(hx), hx + 1, yAt(hx + 1), kCurveTolerance);
    }
    pass.pDC->MoveTo(m_rcPlot.left, yAt(m_rcPlot.left));
    for (int x = m_rcPlot.left; x < m_rcPlot.right; ++x)
        pass.pDC->LineTo(x, yAt(x));
    return 0;
}

// The vertex at anchor 0, through anchor 1 in bars and prices, traced toward anchor 1's side.
int CDrawObject::DrawParabolaKind(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (!m_pXAxis || !m_pYAxis)
        return 0;
    if (p[0].x == p[1].x)
        return DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT);
    const float x0 = m_pXAxis->PosToValue(m_fPixX[0]), v0 = m_pYAxis->PosToValue(m_fPixY[0]);
    const float dx = m_pXAxis->PosToValue(m_fPixX[1]) - x0, dv = m_pYAxis->PosToValue(m_fPixY[1]) - v0;
    const int up = p[1].y - p[0].y;
    if (dx * dx <= FLT_MIN || (dx > 0 && p[0].x > m_rcPlot.right) || (dx < 0 && p[0].x < m_rcPlot.left)
        || (up > 0 && p[0].y > m_rcPlot.bottom) || (up < 0 && p[0].y < m_rcPlot.top))
        return 0;
    const float a = dv / (dx * dx);
    const int step = p[0].x < p[1].x ? 1 : -1;
    CPoint q(static_cast<int>(m_fPixX[0]), static_cast<int>(m_fPixY[0]));
    if (pass.bDraw)
        pass.pDC->MoveTo(q);
    bool ended = false;
    for (int i = 0, u = q.x; i < kMaxCurveSteps && !ended; ++i) {
        u += step;
        const float d = m_pXAxis->PosToValue(static_cast<float>(u)) - x0;
        if (TraceCurveStep(pass, q, u, ClampToPixel(m_pYAxis->ValueToPos(d * (a * d) + v0)), ended))
            return 1;
    }
    return 0;
}

// The parabola in bars and prices through the three anchors, from the leftmost one rightwards.
int CDrawObject::DrawThreePointCurve(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (m_nPoints < 3 || !IsPlaced(2)) {
        if (pass.bDraw)
            DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT);
        return 0;
    }
    if (!m_pXAxis || !m_pYAxis)
        return 0;
    if (pass.Xor()) {
        for (int i = 0; i < 3; ++i) {
            SnapToBar(i);
            m_fPrice[i] = m_pYAxis->PixelToValue(m_pt[i].y);
        }
    }
    const double x0 = m_fPos[0], x1 = m_fPos[1], x2 = m_fPos[2];
    const double v0 = m_fPrice[0], v1 = m_fPrice[1], v2 = m_fPrice[2];
    if (x0 == x1 || x1 == x2 || x0 == x2)
        return DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT)
            || DrawLine(pass, p[1].x, p[1].y, p[2].x, p[2].y, LINE_SEGMENT);
    const double a = ((x0 - x1) * (v2 - v1) - (x2 - x1) * (v0 - v1))
                   / ((x2 * x2 - x1 * x1) * (x0 - x1) - (x0 * x0 - x1 * x1) * (x2 - x1));
    const double b = (v0 - v1 - (x0 * x0 - x1 * x1) * a) / (x0 - x1);
    const double c = v0 - x0 * (x0 * a) - x0 * b;
    int start = m_fPixX[0] > m_fPixX[1] ? 1 : 0;
    if (m_fPixX[start] > m_fPixX[2])
        start = 2;
    CPoint q = p[start];
    if (pass.bDraw)
        pass.pDC->MoveTo(q);
    bool ended = false;
    for (int i = 0, u = q.x; i < kMaxCurveSteps && !ended; ++i) {
        ++u;
        const double x = m_pXAxis->PosToValue(static_cast<float>(u));
        if (TraceCurveStep(pass, q, u, ClampToPixel(m_pYAxis->ValueToPos(x * (a * x) + x * b + c)), ended))
            return 1;
    }
    return 0;
}

BOOL CDrawObject::TraceCurveStep(tagDRAW_PASS& pass, CPoint& q, int u, int v, bool& ended)
{
    if (!pass.bDraw) {
        if (PointNearSegment(m_ptHit.x, m_ptHit.y, q.x, q.y, u, v, kCurveTolerance))
            return TRUE;
    } else {
        pass.pDC->LineTo(u, v);
    }
    // Once the curve has left the plot and runs on away from it, the rest is never seen.
    ended = (u > q.x && q.x > m_rcPlot.right) || (u < q.x && q.x < m_rcPlot.left)
                   || (v > q.y && q.y > m_rcPlot.bottom) || (v < q.y && q.y < m_rcPlot.top);
    q = CPoint(u, v);
    return FALSE;
}

// The apex of the triangle over the two anchors with 105 degrees at the left one and 45 at the
// right one.
int CDrawObject::DrawVanishingPoint(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT))
        return 1;
    if (p[0].x == p[1].x || p[0].y == p[1].y)
        return 0;
    const CPoint& pa = p[0].x < p[1].x ? p[0] : p[1];
    const CPoint& pb = p[0].x < p[1].x ? p[1] : p[0];
    const double ax = pa.x, ay = pa.y, bx = pb.x, by = pb.y;
    const double l = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const double degree = kPi / 180;
    const double rb = l * std::sin(105 * degree) / std::sin(30 * degree);
    const double ra = l * std::sin(45 * degree) / std::sin(30 * degree);
    // The two circles around the anchors meet at the apex.
    const double k = (ax - bx) / (ay - by);
    const double c = (rb * rb - ra * ra + ax * ax - bx * bx + ay * ay - by * by) / (2 * (ay - by));
    const double g = 2 * bx - 2 * k * (by - c);
    const double dd = g * g + 4 * (k * k + 1) * (rb * rb - bx * bx - (by - c) * (by - c));
    if (dd < 0)
        return 0;
    const double vx = (std::sqrt(dd) + g) / (2 * (k * k + 1));
    const CPoint v(ClampToPixel(vx), ClampToPixel(c - k * vx));
    SelectDotted(pass);
    return DrawLine(pass, p[0].x, p[0].y, v.x, v.y, LINE_SEGMENT) || DrawLine(pass, p[1].x, p[1].y, v.x, v.y, LINE_SEGMENT);
}
