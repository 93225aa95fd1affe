// CDrawObject: one user drawing on a chart (a trend line, a golden-section grid, a wave count,
// a text box...): its kind, up to nine anchors kept both as chart values (bar position, bar
// time, price) and as pixels, converted through the chart's two axes (which must outlive it
// while it converts), its style, parameters, ratio switches and font. Owned by the drawing
// list of its security, period kind and chart (CChartDrawObjects); one record of "Draw.DRW"
// (docs/formats/drawings.md). Painted and hit-tested by one routine per kind (DrawShape) in
// normal painting, the white exclusive-or rubber band and the hit test. User-interface thread.
#pragma once

#include <cfloat>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "chart/ChartObject.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawKinds.h"
#include "drawing/DrawPass.h"
#include "platform/base/Clock.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"

class CDateTimeAxis;
class CStkHisData;

// The price argument that gives no price.
constexpr float kNoDrawPrice = FLT_MIN;

class CDrawObject : public CChartObject {
    DECLARE_SERIAL(CDrawObject)
public:
    static constexpr UINT kVersion = 261;

    // An empty drawing for loading: the default drawing colour, free prices, saved.
    CDrawObject();
    // A new drawing of the kind: its anchors, default ratios and switches.
    explicit CDrawObject(int kind);
    // A copy of the drawing (the chart view's dragged copy): saved, no hit anchor, none placed.
    explicit CDrawObject(const CDrawObject* source);

    // A drawing record. Reading: a record claiming more than 9 anchors, 20 floats or 20 ints
    // throws, so a damaged file is refused instead of misread.
    void Serialize(CArchive& ar) override;
    // The selection handles, in exclusive-or mode: a second call erases them.
    void DrawSelected(CDC* pDC) override;

    int GetPointCount() const { return GetUsedPointCount(m_nKind, m_nPoints); }
    // Places anchor index while the drawing is made: the pixel, its chart values, and the
    // price when one is given (else the price follows the pixel until one is).
    void SetPoint(int x, int y, int index, float price = kNoDrawPrice);
    // The same while a single anchor is dragged: the pixel (and a given price) only.
    void SetPointPixel(int x, int y, int index, float price = kNoDrawPrice);
    void PointFromPixel(int index);
    void PointsFromPixels();
    // Chart values to pixels, from the bar positions or else from the times. FALSE when an
    // anchor lies before the first bar (it is put on bar 0).
    BOOL PixelsFromPoints(BOOL fromPositions);
    // Moves the whole drawing by pixels; the prices follow the y axis and become fixed. The
    // caller updates positions and times with PointsFromPixels.
    void MoveBy(int dx, int dy);
    // Same kind, and this drawing's anchors at the same times and prices.
    BOOL IsSame(const CDrawObject& other) const;

    // Paints the drawing: mode 0 normally (its pixels from its times and prices first), any
    // other the rubber band in exclusive-or mode, clipped to the plot (a second call restores
    // every pixel). Returns 0.
    int DrawEx(CDC* pDC, int mode);
    // Whether the point lies on the drawing (at the pixels of the last paint or drag);
    // m_nHitPoint then names the anchor handle under it.
    int HitTest(int x, int y);

    // The primitives of the kinds' recipes, with the pen the pass selected. Drawing they draw
    // and return FALSE; testing they return TRUE when m_ptHit lies on what they would draw.
    BOOL DrawLine(tagDRAW_PASS& pass, int x1, int y1, int x2, int y2, int extend);
    BOOL DrawLineF(tagDRAW_PASS& pass, float x1, float y1, float x2, float y2, int extend);
    // Area FALSE: the four edges; TRUE: the outline, hit inside (left and top edges in).
    BOOL DrawRectShape(tagDRAW_PASS& pass, int x1, int y1, int x2, int y2, BOOL area);
    // The change per bar in price and percent beside anchor 0.
    void DrawSlopeLabel(tagDRAW_PASS& pass);
    // The small filled square at the integer midpoint of a and b.
    void DrawMidMark(tagDRAW_PASS& pass, CPoint a, CPoint b);

    BOOL IsRatioKind() const { return IsRatioDrawKind(m_nKind); }
    BOOL HasOptions() const { return HasDrawOptions(m_nKind); }
    BOOL HasCycles() const { return HasDrawCycles(m_nKind); }
    // A ratio kind without ratios gets its table; without an enabled ratio all are enabled
    // (kind 40: none). Nothing for other kinds.
    void InitRatios();

    int m_nKind = 0;
    int m_nPoints = 0;
    float m_fPos[kMaxDrawPoints] = {};
    time32_t m_tTime[kMaxDrawPoints] = {};
    float m_fPrice[kMaxDrawPoints] = {};
    int m_bFreePrice[kMaxDrawPoints] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::string m_strText;
    CPoint m_pt[kMaxDrawPoints];
    int m_nParams = 0;
    int m_nCycles = 0;
    // Ratios of a ratio kind; kind 21: the box's two prices; kind 4: the alert settings, the
    // first non-zero when the line carries a trend-line alert.
    float m_fParams[kMaxDrawParams] = {};
    int m_nIntParams = 0;
    int m_nIntParam[kMaxDrawIntParams] = {};  // the two switches, then the ratio flags
    int m_bHasFont = 0;
    LOGFONT m_lfFont = {};
    CRect m_rcPlot;
    StkHandle m_stk;
    CStkHisData* m_pHisData = nullptr;  // the chart's bars, not owned; null: kinds that need bars draw nothing
    int m_nHitPoint = 0;                // 1-based anchor under the tested point, 0 none
    int m_bSaved = 1;                   // 0: temporary, shown but never written
    int m_nPlaced = 0;                  // anchors placed while the drawing is made
    float m_fPixX[kMaxDrawPoints] = {};
    float m_fPixY[kMaxDrawPoints] = {};
    CPoint m_ptHit;
    // While set, every segment a hit test looks at is appended (the benchmark's anchor).
    std::vector<tagLINE_ENDS>* m_pHitTrace = nullptr;

protected:
    // Writes one label, text or mark of a recipe; the tests see what is written where.
    virtual void TextAt(tagDRAW_PASS& pass, int x, int y, const std::string& text) const;

private:
    int DrawShape(CDC* pDC, BOOL draw, int mode);
    void BeginPass(tagDRAW_PASS& pass, CPen& mainPen, CPen& dotPen);
    void ComputeFloatPixels(const tagDRAW_PASS& pass);
    void FindHitPoint();
    int RunRecipe(tagDRAW_PASS& pass);
    // The bar of a float pixel x.
    int BarOfPixel(float x) const;
    bool IsPlaced(int i) const { return m_pt[i].x != 0 || m_pt[i].y != 0; }
    bool SameFloatPixels(int a, int b) const;
    void SelectDotted(tagDRAW_PASS& pass) const;

    // Lines, markers and texts.
    int DrawSegmentKind(tagDRAW_PASS& pass);
    int DrawLineKind(tagDRAW_PASS& pass);
    void DrawAlertMark(tagDRAW_PASS& pass);
    int DrawRayKind(tagDRAW_PASS& pass);
    int DrawArrowSegment(tagDRAW_PASS& pass);
    int DrawHorizontalKind(tagDRAW_PASS& pass);
    int DrawVerticalKind(tagDRAW_PASS& pass);
    int DrawArrowMarker(tagDRAW_PASS& pass);
    int DrawTextKind(tagDRAW_PASS& pass);
    int DrawPriceLabel(tagDRAW_PASS& pass);
    // Waves and patterns.
    int DrawChain(tagDRAW_PASS& pass);
    void DrawWaveLabels(tagDRAW_PASS& pass);
    void DrawAreaRatio(tagDRAW_PASS& pass);
    int DrawWaveRuler(tagDRAW_PASS& pass);
    int DrawTurningTrend(tagDRAW_PASS& pass);
    // Shapes and curves.
    int DrawRectangleKind(tagDRAW_PASS& pass);
    BOOL DrawMarkedEdge(tagDRAW_PASS& pass, CPoint a, CPoint b);
    int DrawTriangleKind(tagDRAW_PASS& pass);
    int DrawParallelogramKind(tagDRAW_PASS& pass);
    void DrawWholeEllipse(tagDRAW_PASS& pass, const CRect& box, BOOL fill);
    int DrawCircleKind(tagDRAW_PASS& pass);
    int DrawEllipseKinds(tagDRAW_PASS& pass);
    int DrawArcKind(tagDRAW_PASS& pass);
    int DrawMultiArcKind(tagDRAW_PASS& pass);
    int DrawSpiralKind(tagDRAW_PASS& pass);
    int DrawSineKind(tagDRAW_PASS& pass);
    int DrawParabolaKind(tagDRAW_PASS& pass);
    int DrawThreePointCurve(tagDRAW_PASS& pass);
    // One pixel step of a traced curve from q to (u, v); ended once it runs on outside the plot.
    BOOL TraceCurveStep(tagDRAW_PASS& pass, CPoint& q, int u, int v, bool& ended);
    int DrawVanishingPoint(tagDRAW_PASS& pass);
    // A float pixel truncated, kept far inside the int range.
    static int ClampToPixel(double v);
    // Ratio levels, fans and Gann tools.
    int DrawSpeedFan(tagDRAW_PASS& pass);
    int DrawRatioLevels(tagDRAW_PASS& pass);
    int DrawGannBox(tagDRAW_PASS& pass);
    void DrawGannBoxLabels(tagDRAW_PASS& pass);
    int DrawGannGrid(tagDRAW_PASS& pass);
    // Channels fitted to the bars and the three-anchor parallels.
    int DrawRegression(tagDRAW_PASS& pass);
    int DrawBarChannel(tagDRAW_PASS& pass);
    int DrawWeightedAverage(tagDRAW_PASS& pass);
    int DrawChannelBase(tagDRAW_PASS& pass, float& vx, float& vy);
    int DrawParallelGrid(tagDRAW_PASS& pass);
    int DrawMultiChannel(tagDRAW_PASS& pass);
    int DrawPitchfork(tagDRAW_PASS& pass);
    // Time cycles and measuring rulers.
    int DrawEqualCycles(tagDRAW_PASS& pass);
    int DrawFibonacciCycle(tagDRAW_PASS& pass);
    int DrawFreeCycle(tagDRAW_PASS& pass);
    int DrawFibonacciTime(tagDRAW_PASS& pass);
    int DrawFreeFibonacci(tagDRAW_PASS& pass);
    int DrawSymmetricLine(tagDRAW_PASS& pass);
    int DrawSymmetricAngles(tagDRAW_PASS& pass);
    int DrawCycleRuler(tagDRAW_PASS& pass);
    int DrawTimeRuler(tagDRAW_PASS& pass);
    void DrawTimeRulerLabels(tagDRAW_PASS& pass, int b0, int b, int x0, int x, int h);
    int DrawAmplitudeRuler(tagDRAW_PASS& pass);
    int DrawTimeSpaceBox(tagDRAW_PASS& pass);
    int DrawFreeRatio(tagDRAW_PASS& pass);
    int DrawBoxLines(tagDRAW_PASS& pass);
    // Helpers of the bar-counting tools.
    bool RatioOn(int i) const { return m_nIntParam[kDrawSwitches + i] != 0; }
    // Rubber band of the kinds that count bars: anchor i moves onto its bar, whose index becomes its position.
    int SnapToBar(int i);  // returns the bar
    int BarPixel(int bar) const;
    BOOL DrawFullHeight(tagDRAW_PASS& pass, int x);
    void SelectMain(tagDRAW_PASS& pass) const;

    // The label line of the last paint: hit tests find the levels stacked by it where they were drawn.
    int m_nPaintLineHeight = 0;

    CDateTimeAxis* TimeAxis() const;
    // The bar of the anchor's time; -1 before the first bar.
    int FindAnchorBar(CDateTimeAxis& axis, time32_t t) const;
    void ReadRecord(CArchive& ar);
    void WriteRecord(CArchive& ar) const;
};
