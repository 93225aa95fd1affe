// The frame every drawing kind is painted and hit-tested in: modes, pens, font, float pixels,
// the shared line, rectangle and slope-label primitives and the anchor handle after a hit.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/DateTimeAxis.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/DrawHelpers.h"
#include "foundation/HitTests.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr int kLineTolerance = 6;
constexpr int kHandleTolerance = 6;
constexpr COLORREF kRubberBand = RGB(255, 255, 255);
constexpr int kSlopeLabelGap = 10;

// Kinds that are worked out from the bar data. DrawShape skips them while m_pHisData is null, so
// they are then neither painted nor hit. A new kind whose recipe reads the bars belongs in this
// list.
bool IsBarKind(int kind)
{
    switch (kind) {
    case 9: case 10: case 11: case DRAW_VERTICAL: case DRAW_STDDEV_CHANNEL: case DRAW_TIME_RULER: case 41: case 42:
    case 64:
        return true;
    default:
        return false;
    }
}

}  // namespace

int CDrawObject::DrawEx(CDC* pDC, int mode)
{
    return DrawShape(pDC, TRUE, mode);
}

// Runs the same recipe as painting, but with no device context, so what can be hit follows what is
// drawn. A nonzero result means a hit, and m_nHitPoint then tells which part; after a miss
// m_nHitPoint keeps its earlier value.
int CDrawObject::HitTest(int x, int y)
{
    m_ptHit = CPoint(x, y);
    return DrawShape(nullptr, FALSE, DRAW_MODE_NORMAL);
}

// Common path of painting and hit testing. Painting always returns 0; only a hit test returns the
// result of the recipe.
int CDrawObject::DrawShape(CDC* pDC, BOOL draw, int mode)
{
    if (IsBarKind(m_nKind) && !m_pHisData)
        return 0;
    tagDRAW_PASS pass;
    pass.pDC = pDC;
    pass.bDraw = draw;
    pass.nMode = mode;
    if (!draw) {
        // A hit test runs on every mouse move over every drawing: no pens, no texts.
        pass.cy = m_nPaintLineHeight;
        ComputeFloatPixels(pass);
        const int result = RunRecipe(pass);
        if (result)
            FindHitPoint();
        return result;
    }
    // A horizontal line spans the whole plot: an anchor before the first bar leaves its price right.
    if (!pDC || (mode == DRAW_MODE_NORMAL && !PixelsFromPoints(FALSE) && m_nKind != DRAW_HORIZONTAL))
        return 0;
    // Up to two decimals the pass keeps its default "%.2f"; finer prices use the stock's own
    // format.
    if (m_stk && m_stk->GetPriceDecimals() > 2)
        pass.strPriceFormat = m_stk->GetPriceFormat();
    // The pens live in this frame and must outlast RestoreDC, which takes them out of the device
    // context before their destructors run.
    CPen mainPen, dotPen;
    const int saved = pDC->SaveDC();
    BeginPass(pass, mainPen, dotPen);
    // Kept for later hit tests, which have no device context to measure the font with and take the
    // height of the last painting.
    m_nPaintLineHeight = pass.cy;
    ComputeFloatPixels(pass);
    RunRecipe(pass);
    // Also undoes the clipping, raster mode, font and text colour of the pass, so DrawSelected
    // starts from the caller's settings.
    pDC->RestoreDC(saved);
    if (m_bSelected)
        DrawSelected(pDC);
    return 0;
}

// Creates the pens in the caller's objects and stores only their addresses in the pass, so both
// must live until the recipe is done.
void CDrawObject::BeginPass(tagDRAW_PASS& pass, CPen& mainPen, CPen& dotPen)
{
    CDC* pDC = pass.pDC;
    if (pass.Xor()) {
        pDC->IntersectClipRect(&m_rcPlot);
        mainPen.CreatePen(m_nPenStyle, 1, kRubberBand);
        dotPen.CreatePen(PS_DOT, 1, kRubberBand);
        // Exclusive-or with white inverts the pixels below, so painting the same shape a second
        // time restores them. The rubber band therefore ignores the drawing's colour and uses
        // width 1.
        pDC->SetROP2(R2_XORPEN);
    } else {
        mainPen.CreatePen(m_nPenStyle, m_nPenWidth, m_crColor);
        dotPen.CreatePen(PS_DOT, 1, m_crColor);
    }
    pass.pMainPen = &mainPen;
    pass.pDotPen = &dotPen;
    pDC->SelectObject(&mainPen);
    pDC->SelectObject(&ChartTextFont());
    pDC->SetTextColor(m_crColor);
    pDC->SetBkMode(TRANSPARENT);
    const CSize line = pDC->GetTextExtent("線");
    pass.cx = line.cx;
    pass.cy = line.cy;
}

// Normal painting and hit tests take the anchors from bar position and price, which keeps
// fractions of a pixel. The rubber band, or a drawing without both axes, falls back on the whole
// pixels in m_pt. Must run before RunRecipe, since the recipes read m_fPixX and m_fPixY.
void CDrawObject::ComputeFloatPixels(const tagDRAW_PASS& pass)
{
    const bool fromAxes = !pass.Xor() && m_pXAxis && m_pYAxis;
    // The clamp keeps a damaged or negative point count inside the arrays.
    for (int i = 0; i < std::clamp(m_nPoints, 0, kMaxDrawPoints); ++i) {
        m_fPixX[i] = fromAxes ? m_pXAxis->IndexToPos(m_fPos[i]) : static_cast<float>(m_pt[i].x);
        m_fPixY[i] = fromAxes ? m_pYAxis->ValueToPos(m_fPrice[i]) : static_cast<float>(m_pt[i].y);
    }
}

// Called after a hit: 0 means the body of the drawing, i + 1 the anchor at index i, so a hit near
// m_pt[1] gives 2. Where anchors overlap, the lowest index wins.
void CDrawObject::FindHitPoint()
{
    m_nHitPoint = 0;
    for (int i = 0; i < std::clamp(m_nPoints, 0, kMaxDrawPoints); ++i) {
        if (PointNearPoint(m_ptHit.x, m_ptHit.y, m_pt[i].x, m_pt[i].y, kHandleTolerance)) {
            m_nHitPoint = i + 1;
            return;
        }
    }
}

// Picks the method for the kind. Recipes stop at their first hit with a nonzero result, which
// DrawShape ignores when painting. A kind without a case gives 0, so it is invisible and cannot be
// hit.
int CDrawObject::RunRecipe(tagDRAW_PASS& pass)
{
    switch (m_nKind) {
    case DRAW_SEGMENT: return DrawSegmentKind(pass);
    case DRAW_LINE: return DrawLineKind(pass);
    case DRAW_TEXT: return DrawTextKind(pass);
    case DRAW_UP_ARROW:
    case DRAW_DOWN_ARROW: return DrawArrowMarker(pass);
    case 20: return DrawHorizontalKind(pass);
    case DRAW_VERTICAL: return DrawVerticalKind(pass);
    case 35: return DrawWaveRuler(pass);
    case 36: return DrawRayKind(pass);
    case 43: return DrawArrowSegment(pass);
    case 44: case 45: case 50: case 51: case 57: case 63: return DrawChain(pass);
    case 55: return DrawTurningTrend(pass);
    case 65: return DrawPriceLabel(pass);
    case 15: return DrawRectangleKind(pass);
    case 16: return DrawArcKind(pass);
    case 17: return DrawMultiArcKind(pass);
    case 22: return DrawSpiralKind(pass);
    case 26: case 48: return DrawEllipseKinds(pass);
    case 27: return DrawSineKind(pass);
    case 31: return DrawCircleKind(pass);
    case 37: return DrawTriangleKind(pass);
    case 47: return DrawParallelogramKind(pass);
    case 53: return DrawVanishingPoint(pass);
    case 59: return DrawParabolaKind(pass);
    case 61: return DrawThreePointCurve(pass);
    // Ratio levels, fans and Gann tools.
    case 1: case 2: return DrawSpeedFan(pass);
    case DRAW_GOLDEN_A: case 7: case 8: case 24: case 52: return DrawRatioLevels(pass);
    case 28: return DrawGannBox(pass);
    case 38: return DrawGannGrid(pass);
    // Channels and parallels.
    case 9: case 10: case 11: case DRAW_STDDEV_CHANNEL: return DrawRegression(pass);
    case 41: case 42: return DrawBarChannel(pass);
    case 64: return DrawWeightedAverage(pass);
    case 23: return DrawParallelGrid(pass);
    case 33: return DrawMultiChannel(pass);
    case 30: return DrawPitchfork(pass);
    // Time cycles and rulers.
    case DRAW_EQUAL_CYCLES: return DrawEqualCycles(pass);
    case 13: return DrawFibonacciCycle(pass);
    case 54: return DrawFreeCycle(pass);
    case 29: return DrawFibonacciTime(pass);
    case 62: return DrawFreeFibonacci(pass);
    case 32: return DrawSymmetricLine(pass);
    case 49: return DrawSymmetricAngles(pass);
    case 58: return DrawCycleRuler(pass);
    case DRAW_TIME_RULER: return DrawTimeRuler(pass);
    case 46: return DrawAmplitudeRuler(pass);
    case 60: return DrawTimeSpaceBox(pass);
    case 56: return DrawFreeRatio(pass);
    case DRAW_BOX: return DrawBoxLines(pass);
    default: return 0;  // kinds 5 and 34 draw nothing; the others come with their tools
    }
}

// ---- shared helpers

int CDrawObject::BarOfPixel(float x) const
{
    // Adding a half before the cut rounds to the nearest bar: position 12.4 gives 12 and 12.6
    // gives 13. Without a time axis the answer is bar 0.
    return m_pXAxis ? static_cast<int>(m_pXAxis->PosToValue(x) + 0.5f) : 0;
}

bool CDrawObject::SameFloatPixels(int a, int b) const
{
    // FLT_MIN is the smallest normal float, so this is practically a test for equality; points a
    // tenth of a pixel apart count as different.
    return std::fabs(m_fPixX[a] - m_fPixX[b]) <= FLT_MIN && std::fabs(m_fPixY[a] - m_fPixY[b]) <= FLT_MIN;
}

// Uses pDC unchecked, so it may be called only while painting; recipes ask pass.Labels() first.
void CDrawObject::TextAt(tagDRAW_PASS& pass, int x, int y, const std::string& text) const
{
    pass.pDC->TextOut(x, y, text);
}

void CDrawObject::SelectDotted(tagDRAW_PASS& pass) const
{
    // A hit test has no pens or device context, so there this does nothing and recipes may call it
    // freely.
    if (pass.bDraw)
        pass.pDC->SelectObject(pass.pDotPen);
}

// ---- primitives

BOOL CDrawObject::DrawLine(tagDRAW_PASS& pass, int x1, int y1, int x2, int y2, int extend)
{
    // An extended line goes through DrawLineF, which works out the new ends and comes back with
    // LINE_SEGMENT, so the two methods call each other just once.
    if (extend != LINE_SEGMENT)
        return DrawLineF(pass, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                         static_cast<float>(y2), extend);
    if (!pass.bDraw) {
        // When a trace is attached, it receives every segment tested, with its final ends, whether
        // or not it is hit.
        if (m_pHitTrace)
            m_pHitTrace->push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                    static_cast<float>(y2)});
        return PointNearSegment(m_ptHit.x, m_ptHit.y, x1, y1, x2, y2, kLineTolerance);
    }
    pass.pDC->MoveTo(x1, y1);
    pass.pDC->LineTo(x2, y2);
    // Painting reports no hit, so callers that stop on TRUE go on to draw their remaining lines.
    return FALSE;
}

BOOL CDrawObject::DrawLineF(tagDRAW_PASS& pass, float x1, float y1, float x2, float y2, int extend)
{
    const tagLINE_ENDS e = ExtendLine(m_rcPlot, x1, y1, x2, y2, extend);
    // The cast cuts the fraction off rather than rounding: an end at 10.9 lands on pixel 10.
    // Painting and hit testing share this cut and so agree on the line.
    return DrawLine(pass, static_cast<int>(e.x1), static_cast<int>(e.y1), static_cast<int>(e.x2),
                    static_cast<int>(e.y2), LINE_SEGMENT);
}

// With area set, a hit test accepts the inside of the rectangle, otherwise only its edges.
// PtInRect needs the left top corner first and leaves out the right and bottom edges.
BOOL CDrawObject::DrawRectShape(tagDRAW_PASS& pass, int x1, int y1, int x2, int y2, BOOL area)
{
    if (area) {
        if (!pass.bDraw)
            return CRect(x1, y1, x2, y2).PtInRect(m_ptHit);
        DrawRectFrame(pass.pDC, x1, y1, x2, y2, FALSE);
        return FALSE;
    }
    // The chain ends at the first edge hit. When painting, each DrawLine returns FALSE, so all
    // four edges are drawn.
    return DrawLine(pass, x1, y1, x1, y2, LINE_SEGMENT) || DrawLine(pass, x2, y2, x1, y2, LINE_SEGMENT)
        || DrawLine(pass, x2, y2, x2, y1, LINE_SEGMENT) || DrawLine(pass, x1, y1, x2, y1, LINE_SEGMENT);
}

void CDrawObject::DrawMidMark(tagDRAW_PASS& pass, CPoint a, CPoint b)
{
    // Whole-number halves: (10, 20) and (15, 30) give the middle (12, 25) and a mark from (11, 24)
    // to (13, 26). It needs a device context, so only painting may call it.
    const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    DrawRectFrame(pass.pDC, mx - 1, my - 1, mx + 1, my + 1, TRUE);
}

void CDrawObject::DrawSlopeLabel(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return;
    const int b0 = m_pXAxis->PixelToIndex(static_cast<int>(m_fPixX[0]));
    // Bars from the first anchor to the second, negative when the second lies to the left. Zero
    // has no rate per bar, so no label is written.
    const int n = m_pXAxis->PixelToIndex(static_cast<int>(m_fPixX[1])) - b0;
    if (n == 0)
        return;
    const float d = m_fPrice[1] - m_fPrice[0];
    // From 100 to 110 in 4 bars this reads "10.0000/4=2.5000/D", and the percent line below reads
    // "10.0000%/4=2.500%/D".
    const std::string perBar = FormatStdString("%.4f/%d=%.4f/D", d, n, d / n);
    const int h = pass.pDC->GetTextExtent(perBar).cy;
    // Half a text height up centres this line on the anchor; the percent line starts half a height
    // below it, directly underneath.
    TextAt(pass, m_pt[0].x + kSlopeLabelGap, m_pt[0].y - h / 2, perBar);
    // A change in percent needs a price to start from.
    if (m_fPrice[0] == 0.0f)
        return;
    const float p = d / m_fPrice[0] * 100.0f;
    TextAt(pass, m_pt[0].x + kSlopeLabelGap, m_pt[0].y + h / 2, FormatStdString("%.4f%%/%d=%.3f%%/D", p, n, p / n));
}
