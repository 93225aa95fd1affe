// Drawing on the charts: a chosen tool turns presses, moves and releases (or the crosshair and
// Enter) into a drawing of the chart under them, with the rubber band and the readouts while
// placing; existing drawings are dragged or copied; and the distance measurement. The rubber
// band paints twice per move in the drawings' exclusive-or mode, so the picture comes back.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkReport.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"
#include "drawing/ChartDrawList.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/DrawHelpers.h"
#include "chart/ChartColors.h"
#include "foundation/StdStringHelpers.h"
#include "settings/ColorEntries.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kSnapReach = 20;        // pixels around a bar within which a press takes its prices
// Measured in bar positions. A band one bar wide gives 1.0 and passes with room for rounding,
// while one within a single bar, or drawn leftwards with a negative span, falls below and is
// dropped.
constexpr float kMinRegressionBars = 0.9f;
constexpr int kReadoutGap = 20;       // a readout right of its start point keeps this distance
constexpr COLORREF kMeasureColour = RGB(255, 255, 255);
constexpr int kSecondsPerDay = 86400;
// Width of the measuring label, counted in full-width characters.
constexpr int kMeasureLabelChars = 20;

bool IsOneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The numbers in these sets are tool numbers, which are also the kinds of the drawings made, so
// the same tests serve for m_nDrawTool and m_nKind.
bool NeedsMainChart(int tool) { return IsOneOf(tool, {9, 10, 11, 39, 41, 42, 64}); }
// Complete at the press: both points lie on the same spot, and EndDrawing accepts them without any
// movement.
bool IsSingleClick(int tool) { return IsOneOf(tool, {20, 25, 6, 13, 18, 19}); }
bool HasReadout(int tool) { return IsOneOf(tool, {1, 2, 3, 4, 12, 15, 21, 28, 32, 40}); }
bool IsRegressionLike(int tool) { return IsOneOf(tool, {9, 10, 11, 12, 39, 41, 42}); }
// The user places two points and CompleteWavePoints works out the others.
bool IsWaveTool(int tool) { return IsOneOf(tool, {50, 57, 44, 45, 51, 63}); }
bool IsThreePoint(const CDrawObject* pDraw) { return pDraw && GetNewPointCount(pDraw->m_nKind) == 3; }
// True between the second and third point of a three-point drawing. Null gives false, so callers
// may pass m_pLastDraw or m_pDrawing untested.
bool AwaitsThird(const CDrawObject* pDraw) { return IsThreePoint(pDraw) && pDraw->m_nPlaced < 3; }

// Widened before subtracting so that the difference cannot overflow. The order of the times does
// not matter and part days are cut off: 36 hours are 129600 / 86400 = 1 day.
int WholeDays(time32_t a, time32_t b) { return static_cast<int>(std::abs(static_cast<long long>(b) - a) / kSecondsPerDay); }

}  // namespace

// Creates the chart's list at first use, so callers need no null test. The cast relies on
// m_pDrawLayer holding nothing but a CChartDrawList.
CChartDrawList& CStkChartView::DrawList(CStkChart& chart)
{
    if (!chart.m_pDrawLayer)
        chart.m_pDrawLayer = std::make_unique<CChartDrawList>(chart);
    return static_cast<CChartDrawList&>(*chart.m_pDrawLayer);
}

CDrawObject* CStkChartView::HitTestDrawing(CPoint pt)
{
    // In this mode there is a single chart, so it becomes the current one before the test;
    // otherwise the current chart set earlier is tested.
    if (m_bDyna)
        m_pCurChart = m_pDynaChart.get();
    return m_pCurChart ? DrawList(*m_pCurChart).HitTest(pt.x, pt.y) : nullptr;
}

// Fills the lists with the drawings kept for this stock and period. Without history data, outside
// the m_bDyna mode, the lists are dropped instead.
void CStkChartView::ReloadDrawings(BOOL bActivate)
{
    auto load = [&](CStkChart& chart, const std::string& name) {
        if (m_pHisData || m_bDyna)
            DrawList(chart).Load(m_stock, m_nPeriod, name, bActivate);
        else
            DrawList(chart).Drop();
    };
    if (m_bDyna) {
        load(*m_pDynaChart, kMainChartName);
        return;
    }
    if (m_bRecalling)
        return;
    // A chart's drawings are looked up by name: a fixed one for the main chart, the first group's
    // name for the others.
    for (CStkChart* pChart : m_charts)
        load(*pChart, pChart == m_pMainChart ? std::string(kMainChartName) : pChart->GetFirstGroupName());
}

// ---- placing

float CStkChartView::SnapToBar(CPoint& pt)
{
    // Moves the point to its bar's centre and, when it is near enough to the prices, onto one of
    // them, which is returned. The horizontal move stays even when kNoDrawPrice comes back.
    const int bar = m_pXAxis->PixelToIndex(pt.x);
    pt.x = m_pXAxis->IndexToPixel(static_cast<float>(bar));
    if (!m_pHisData || bar < 0 || bar >= m_pHisData->GetCount())
        return kNoDrawPrice;
    const tagHISDATA& b = (*m_pHisData)[bar];
    if (m_bDyna) {
        const int y = m_pYAxis->ValueToPixel(b.fClose);
        // Here the close is the one price to snap to, and a distance of exactly kSnapReach is
        // already too far.
        if (std::abs(y - pt.y) >= kSnapReach)
            return kNoDrawPrice;
        pt.y = y;
        return b.fClose;
    }
    // The band reaches from above the high to below the low. The min and max in the test keep it
    // valid when the axis runs the other way up.
    const int top = m_pYAxis->ValueToPixel(b.fHigh) - kSnapReach;
    const int bottom = m_pYAxis->ValueToPixel(b.fLow) + kSnapReach;
    if (pt.y < std::min(top, bottom) || pt.y > std::max(top, bottom))
        return kNoDrawPrice;
    const float v = m_pYAxis->PixelToValue(pt.y);
    // The nearest price by value wins and a tie keeps the earlier one. With open 10, high 12, low
    // 9, close 11 and the pointer at 11.4, the high replaces the open (0.6 against 1.4), then the
    // close replaces the high (0.4).
    float best = b.fOpen;
    for (const float price : {b.fHigh, b.fLow, b.fClose})
        if (std::fabs(price - v) < std::fabs(best - v))
            best = price;
    pt.y = m_pYAxis->ValueToPixel(best);
    return best;
}

namespace {

// A point exactly on a bar's price pixel of the main chart takes that price.
float ExactPrice(const CStkChartView& view, int x, int y, float fValue)
{
    // A price already found by snapping is kept. Other charts are left alone because their axes do
    // not show these prices.
    if (fValue != kNoDrawPrice || !view.m_pCurChart || view.m_pCurChart != view.m_pMainChart || !view.m_pHisData)
        return fValue;
    const int bar = view.m_pXAxis->PixelToIndex(x);
    if (bar < 0 || bar >= view.m_pHisData->GetCount())
        return fValue;
    const tagHISDATA& b = (*view.m_pHisData)[bar];
    // Compared in pixels, in this order, so when several prices share the pixel the open is taken
    // first, then the high.
    for (const float price : {b.fOpen, b.fHigh, b.fLow, b.fClose})
        if (view.m_pMainChart->m_pYAxis->ValueToPixel(price) == y)
            return price;
    return fValue;
}

}  // namespace

// Handles a press or its keyboard equivalent. It notes the starting point and arms the tool, while
// the drawing object itself is normally made by the first move in TrackDrawing. Text, symbol and
// single-click tools go further at once.
void CStkChartView::BeginDrawing(int x, int y, float fValue, BOOL bKeyboard)
{
    if (!m_pCurChart || (NeedsMainChart(m_nDrawTool) && m_pCurChart != m_pMainChart))
        return;
    fValue = ExactPrice(*this, x, y, fValue);
    // With a drawing already under way, this press is its closing point, unless a third point is
    // awaited; then the press arms the tool again for that point.
    if (m_pDrawing && !AwaitsThird(m_pLastDraw)) {
        EndDrawing(x, y, fValue);
        return;
    }
    // A chart chosen earlier is kept, so the third point goes to the same chart as the first two.
    if (!m_pDrawChart)
        m_pDrawChart = m_pCurChart;
    m_rcDrawPlot = m_pCurChart->m_rcPlot;
    // Keeps the pointer inside the plot while dragging. The keyboard has no drag to confine, and
    // the text and symbol tools open a dialog that the pointer must be able to reach.
    if (!bKeyboard && m_nDrawTool != DRAW_TEXT && m_nDrawTool != DRAW_SYMBOL)
        ClipCursorTo(m_rcDrawPlot);
    m_bDrawArmed = TRUE;
    m_ptDrawStart = m_ptDrawLast = CPoint(x, y);
    m_fDrawStartValue = fValue;
    if (m_nDrawTool == DRAW_TEXT || m_nDrawTool == DRAW_SYMBOL) {
        std::string text;
        const BOOL ok = m_nDrawTool == DRAW_TEXT ? (m_askText && m_askText("輸入文本", text))
                                                 : (m_askSymbol && m_askSymbol(text));
        text = TrimWhiteStd(text);
        // A cancel and a blank entry end alike. AddTextDrawing ends the tool itself, so both
        // branches leave it finished.
        if (ok && !text.empty())
            AddTextDrawing(m_ptDrawStart, text);
        else
            EndDrawingTool(FALSE);
        return;
    }
    if (IsSingleClick(m_nDrawTool) && !m_pDrawing)
        StartNewDrawing(CPoint(x, y), fValue, CPoint(x, y), fValue);
}

// Makes the drawing that the rubber band shows. m_pNewDrawing owns it until EndDrawing hands it to
// the chart's list; m_pDrawing is a plain pointer to the same object and survives the hand-over.
void CStkChartView::StartNewDrawing(CPoint pt0, float fValue0, CPoint pt1, float fValue1)
{
    CStkDrawObjects* store = CProgramObject<CStkDrawObjects>::Get();
    // An earlier drawing that was not handed over goes first, together with the pointers that name
    // it.
    DiscardNewDrawing();
    m_pNewDrawing = store ? store->CreateDrawObject(m_nDrawTool) : std::make_unique<CDrawObject>(m_nDrawTool);
    if (CChartDrawList::s_bHasDefaultColour)
        m_pNewDrawing->m_crColor = CChartDrawList::s_crDefault;
    m_pDrawing = m_pNewDrawing.get();
    DrawList(*m_pDrawChart).Attach(*m_pDrawing);
    m_pDrawing->SetPoint(pt0.x, pt0.y, 0, fValue0);
    m_pDrawing->SetPoint(pt1.x, pt1.y, 1, fValue1);
    m_pDrawing->m_rcPlot = m_rcDrawPlot;
    CClientDC dc(this);
    // The first paint of the band. TrackDrawing relies on it, as its own first paint takes this
    // one away.
    m_pDrawing->DrawEx(&dc, 1);
}

void CStkChartView::TrackDrawing(int x, int y, float fValue)
{
    fValue = ExactPrice(*this, x, y, fValue);
    if (!m_pDrawing) {
        if (m_pDrawChart)
            StartNewDrawing(m_ptDrawStart, m_fDrawStartValue, CPoint(x, y), fValue);
    } else {
        CClientDC dc(this);
        if (!m_pDrawing->m_pHisData)
            m_pDrawing->m_pHisData = m_pHisData;
        // Paints the band once more at its old place, which removes it. The points must not change
        // before this, or the old band would stay on the screen.
        m_pDrawing->DrawEx(&dc, 1);
        // These lines need one position, so both points follow the pointer.
        if (m_nDrawTool == DRAW_HORIZONTAL || m_nDrawTool == DRAW_VERTICAL) {
            m_pDrawing->SetPoint(x, y, 0, fValue);
            m_pDrawing->SetPoint(x, y, 1, fValue);
        } else if (AwaitsThird(m_pLastDraw) || (IsThreePoint(m_pLastDraw) && m_pLastDraw == m_pDrawing)) {
            m_pDrawing->SetPoint(x, y, 2, fValue);
        } else {
            m_pDrawing->SetPoint(x, y, 1, fValue);
        }
        // The derived points depend on the second one, so they are worked out again between the
        // two paints.
        if (IsWaveTool(m_nDrawTool))
            CompleteWavePoints(m_pDrawing);
        m_pDrawing->DrawEx(&dc, 1);
        if (HasReadout(m_nDrawTool))
            DrawDrawingReadout(&dc, m_ptDrawStart.x, m_ptDrawStart.y, x, y, m_nDrawTool);
    }
    m_ptDrawLast = CPoint(x, y);
}

// Handles the release or closing press: the drawing is either added to the chart's list or
// dropped. One that still needs a third point stays current through m_pLastDraw, and otherwise the
// tool ends.
void CStkChartView::EndDrawing(int x, int y, float fValue)
{
    fValue = ExactPrice(*this, x, y, fValue);
    m_bDrawArmed = FALSE;
    if ((CPoint(x, y) != m_ptDrawStart || IsSingleClick(m_nDrawTool)) && m_pDrawing) {
        // True when the third point is being set. The list owns the drawing since the first round,
        // so it must not be added again.
        const BOOL secondRound = m_pLastDraw == m_pDrawing;
        {
            CClientDC dc(this);
            m_pDrawing->DrawEx(&dc, secondRound && !AwaitsThird(m_pDrawing) ? 0 : 1);
        }
        if (m_nDrawTool == DRAW_BOX)
            CalcBoxStatistics(m_pDrawing);
        // The positions are counted in bars, so this is the width in bars and is negative for a
        // band drawn leftwards.
        const float span = m_pDrawing->m_fPos[1] - m_pDrawing->m_fPos[0];
        if (IsRegressionLike(m_nDrawTool) && span < kMinRegressionBars) {
            DiscardNewDrawing();
        } else {
            // For these tools the second point must lie to the right of the first. Equal pixels
            // count as leftward, so an exactly upright one is dropped too.
            const BOOL leftward = IsOneOf(m_nDrawTool, {1, 2, 28}) && m_pDrawing->m_pt[1].x <= m_pDrawing->m_pt[0].x;
            if (!secondRound && !leftward && m_pNewDrawing && m_pDrawChart) {
                m_pNewDrawing->m_pHisData = m_pHisData;
                // After the move m_pNewDrawing is empty and m_pDrawing points at the object in the
                // list. If the list refuses it, the pointer has to be cleared as the object is
                // gone.
                if (!DrawList(*m_pDrawChart).Add(std::move(m_pNewDrawing)))
                    m_pDrawing = nullptr;
                else
                    m_pDrawing->m_rcPlot = m_pDrawChart->m_rcPlot;
            }
            // Not taken (drawn leftwards, or no chart to take it): it goes.
            DiscardNewDrawing();
            if (GetSafeHwnd())
                Redraw(nullptr, TRUE);
        }
    }
    if (m_pNewDrawing) {
        // Released where it was pressed: the band goes, and so does the drawing.
        CClientDC dc(this);
        m_pDrawing->DrawEx(&dc, 1);
        DiscardNewDrawing();
    }
    // Keeps the tool in hand for the third point. A drawing dropped above has left m_pDrawing
    // null, which AwaitsThird answers with false.
    m_pLastDraw = AwaitsThird(m_pDrawing) ? m_pDrawing : nullptr;
    if (!m_pLastDraw)
        EndDrawingTool(FALSE);
}

// Clears the pointers to the unowned drawing before it is freed. It does nothing once the drawing
// has been handed to a list, so it can be called at any stage.
void CStkChartView::DiscardNewDrawing()
{
    const CDrawObject* gone = m_pNewDrawing.get();
    if (!gone)
        return;
    for (CDrawObject** pointer : {&m_pDrawing, &m_pLastDraw, &m_pSelDraw})
        if (*pointer == gone)
            *pointer = nullptr;
    m_pNewDrawing.reset();
}

// Returns to the idle state: nothing armed, no drawing in progress and the pointer free to leave
// the plot. The chosen tool survives when the option to keep the pen is on, unless bForce is set.
void CStkChartView::EndDrawingTool(BOOL bForce)
{
    m_bDrawArmed = FALSE;
    DiscardNewDrawing();
    m_pDrawing = m_pLastDraw = nullptr;
    ::ClipCursor(nullptr);
    if (IsOptionOn(EOption::KeepDrawingPen) && !bForce)
        return;
    m_nDrawTool = 0;
    m_nCursor = CURSOR_NONE;
}

void CStkChartView::AddTextDrawing(CPoint pt, const std::string& text)
{
    auto drawing = std::make_unique<CDrawObject>(DRAW_TEXT);
    if (m_pDrawChart) {
        DrawList(*m_pDrawChart).Attach(*drawing);
        // Both points lie on the pressed spot, as a text is placed without a drag.
        drawing->SetPoint(pt.x, pt.y, 0);
        drawing->SetPoint(pt.x, pt.y, 1);
        drawing->m_rcPlot = m_rcDrawPlot;
        drawing->m_strText = text;
        if (DrawList(*m_pDrawChart).Add(std::move(drawing)) && GetSafeHwnd())
            PaintCharts(nullptr);
    }
    EndDrawingTool(FALSE);
}

// Derives the remaining points of a wave figure from the two the user placed. Other kinds add no
// points and just have their positions refreshed.
void CStkChartView::CompleteWavePoints(CDrawObject* pDraw)
{
    if (!pDraw)
        return;
    const int kind = pDraw->m_nKind;
    const int x0 = pDraw->m_pt[0].x, y0 = pDraw->m_pt[0].y;
    const int x1 = pDraw->m_pt[1].x, y1 = pDraw->m_pt[1].y;
    const int dx = x1 - x0;
    std::vector<int> ys;
    // Swings back and forth between the two levels: with y0 = 100 and y1 = 80 the added points are
    // 100, 80, 100.
    if (kind == 50) {
        for (int i = 2; i <= 4; ++i)
            ys.push_back(i % 2 ? y1 : y0);
    } else if (kind == 57) {
        // The fourth point swings twice as far as the second. With y0 = 100 and y1 = 80 the added
        // points are 100, 60, 100, 80, 100.
        for (int i = 2; i <= 6; ++i)
            ys.push_back(i % 2 == 0 ? y0 : i == 3 ? 2 * y1 - y0 : y1);
    } else if (kind == 44 || kind == 63) {
        // Steps back three quarters of the first leg, then goes on by five quarters. With y0 = 100
        // and y1 = 60, q is -10 and the added points are 90 and 40.
        const int q = (y1 - y0) / 4;
        ys = {y1 - 3 * q, y1 - 3 * q + 5 * q};
    } else if (kind == 45 || kind == 51) {
        // Works in thirds of the first leg, adding one offset after another. With y0 = 100 and y1
        // = 70, t is -10 and the points run 90, 40, 50, 20; kind 51 goes on with 70, 40, 80.
        const int t = (y1 - y0) / 3;
        const int offsets[] = {-2, 5, -1, 3, -5, 3, -4};
        int y = y1;
        for (int i = 0; i < (kind == 45 ? 4 : 7); ++i)
            ys.push_back(y += offsets[i] * t);
    }
    // The points are evenly spaced by the width of the first leg: from x0 = 10 and x1 = 30 they
    // continue at 50, 70 and so on.
    int x = x1;
    for (size_t i = 0; i < ys.size(); ++i) {
        x += dx;
        pDraw->m_pt[i + 2] = CPoint(x, ys[i]);
    }
    // Counts the two placed points with the derived ones, and does not lower a count that is
    // already higher.
    pDraw->m_nPlaced = std::max(pDraw->m_nPlaced, static_cast<int>(ys.size()) + 2);
    pDraw->PointsFromPixels();
}

// Fits a box to whole bars and writes its statistics into the drawing's text and parameters.
// EndDrawing calls it for a new box and EndMoveDrawing after a drag.
BOOL CStkChartView::CalcBoxStatistics(CDrawObject* pDraw)
{
    if (!pDraw || !m_pHisData || m_pHisData->IsEmpty())
        return TRUE;
    int first = m_pXAxis->PixelToIndex(pDraw->m_pt[0].x);
    int last = m_pXAxis->PixelToIndex(pDraw->m_pt[1].x);
    if (first > last)
        std::swap(first, last);
    // Cut to the bars from m_nFirstFloor to m_nLastIndex, since a corner can lie beyond them.
    first = std::max(first, m_nFirstFloor);
    last = std::min(last, m_nLastIndex);
    pDraw->m_fPos[0] = static_cast<float>(first);
    pDraw->m_fPos[1] = static_cast<float>(last);
    pDraw->m_tTime[0] = (*m_pHisData)[first].time;
    pDraw->m_tTime[1] = (*m_pHisData)[last].time;
    m_pHisData->GetMinMax(pDraw->m_fParams[0], pDraw->m_fParams[1], first, last, false);
    // Zeroed first, so that without a stock the text shows zeros instead of stray values.
    tagSTK_REPORT report{};
    const BOOL futures = m_stock && m_stock->IsFuturesLike();
    if (m_stock)
        m_pHisData->CalcRangeReport(&report, first, last, 0.0f, m_stock);
    // Both end bars count, so bars 5 to 9 are 5.
    pDraw->m_strText = FormatStdString("K數:%d ", last - first + 1) +
                       (futures ? FormatStdString("倉:%+.0f", report.fTurnover)
                                : FormatStdString("換:%.0f%%", report.fTurnover)) +
                       FormatStdString(" 漲:%.1f%% 振:%.1f%% 權均:%.2f 均:%.2f", report.fChangeRate,
                                       report.fAmplitude, report.fAvgPrice, report.fAvgVolume5);
    pDraw->m_fParams[2] = report.fAvgPrice;
    pDraw->m_fParams[3] = report.fAvgVolume5;
    // Comes last because the positions were just rounded to bars and cut to the range, and the
    // pixels have to follow them.
    pDraw->PixelsFromPoints(TRUE);
    return TRUE;
}

// ---- readouts

std::string CStkChartView::DrawingReadoutText(int a, int b, int c, int d, int nTool)
{
    // The time ruler shows the bars with their sign, so a leftward drag reads negative, while the
    // days are a plain distance. An axis without dates gives 0 days.
    if (nTool == DRAW_TIME_RULER) {
        const int i0 = m_pXAxis->PixelToIndex(a), i1 = m_pXAxis->PixelToIndex(c);
        const auto* axis = dynamic_cast<CDateTimeAxis*>(m_pXAxis);
        const int days = axis ? WholeDays(const_cast<CDateTimeAxis*>(axis)->GetBarTime(i0),
                                          const_cast<CDateTimeAxis*>(axis)->GetBarTime(i1))
                              : 0;
        return FormatStdString("%d(T)%d(D)", i1 - i0, days);
    }
    if (IsOneOf(nTool, {12, 15, 21, 32})) {
        const int n = std::abs(m_pXAxis->PixelToIndex(c) - m_pXAxis->PixelToIndex(a));
        // Tools 12 and 32 count the steps between the bars, the others include both end bars: from
        // bar 10 to bar 14 that is 4 or 5.
        return FormatStdString("%d", nTool == 12 || nTool == 32 ? n : n + 1);
    }
    // Pixels grow downwards, so b - d makes a rising line positive. The steps below fold the angle
    // into 0 to 90 degrees: -135 becomes 45, and 150 becomes 30.
    double angle = std::atan2(static_cast<double>(b - d), static_cast<double>(c - a)) * 180.0 / 3.1415926;
    if (angle > 90)
        angle = 180 - angle;
    else if (angle < -90)
        angle += 180;
    if (angle < 0)
        angle = -angle;
    // An upright line has no slope per bar, so the angle stands alone.
    if (a == c)
        return FormatStdString("%.0f'", angle);
    const CChartAxis* yAxis = m_pDrawChart ? m_pDrawChart->m_pYAxis : m_pYAxis;
    // Value change per bar: from 10 to 12 over 4 bars reads 0.500. Two different pixels can still
    // fall on the same bar, and the divisor is then 1 instead of 0.
    const float perBar = (yAxis->PixelToValue(d) - yAxis->PixelToValue(b)) /
                         static_cast<float>(m_pXAxis->PixelToIndex(c) - m_pXAxis->PixelToIndex(a) == 0
                                                ? 1
                                                : m_pXAxis->PixelToIndex(c) - m_pXAxis->PixelToIndex(a));
    return FormatStdString("%.3f/D %.1f'", perBar, angle);
}

void CStkChartView::DrawDrawingReadout(CDC* pDC, int a, int b, int c, int d, int nTool)
{
    const std::string text = DrawingReadoutText(a, b, c, d, nTool);
    CRect box;
    UINT align = DT_LEFT;
    if (nTool == DRAW_TIME_RULER) {
        const int bottom = m_pYAxis->GetRect().bottom;
        box.SetRect(a + 2, bottom - m_nTimeAxisHeight, a + 2 + 2 * m_nAxisWidth, bottom);
    } else if (IsOneOf(nTool, {12, 15, 21, 32})) {
        const int top = nTool == 12 ? m_pYAxis->GetRect().top : b + 2;
        box.SetRect(a + 2, top, a + 2 + m_nAxisWidth, top + m_nTimeAxisHeight);
    } else if (a > 2 * m_nAxisWidth) {
        box.SetRect(a - 2 * m_nAxisWidth, b - m_nTimeAxisHeight / 2, a, b + m_nTimeAxisHeight / 2);
        align = DT_RIGHT;
    } else {
        box.SetRect(a + kReadoutGap, b - m_nTimeAxisHeight / 2, a + kReadoutGap + 2 * m_nAxisWidth,
                    b + m_nTimeAxisHeight / 2);
    }
    // The box is filled, not painted in exclusive-or mode, so each new readout covers the one
    // before it at the same place.
    pDC->FillSolidRect(&box, ChartColor(CLR_CHART_BACK));
    CFont* pOld = pDC->SelectObject(&ChartTextFont());
    pDC->SetTextColor(ChartColor(CLR_DRAWING));
    pDC->SetBkColor(ChartColor(CLR_CHART_BACK));
    pDC->DrawText(text.c_str(), &box, align | DT_VCENTER | DT_SINGLELINE);
    // The shared chart font must not stay selected in the caller's context.
    pDC->SelectObject(pOld);
}

// ---- dragging

void CStkChartView::MoveDrawing(int x, int y, float fValue)
{
    if (!m_pSelDraw)
        return;
    CClientDC dc(this);
    // Removes the band at its old place before any point changes; the paint at the end puts it at
    // the new one.
    m_pSelDraw->DrawEx(&dc, 1);
    const int grabbed = m_pSelDraw->m_nHitPoint;
    // The grabbed point is counted from 1, and 0 or less means the drawing as a whole. A copy is
    // moved whole too, wherever it was grabbed; otherwise a value of 2 moves the point with index
    // 1.
    if (m_bDrawCopy || grabbed <= 0) {
        // The shift is taken from the previous position, so m_ptDrawLast has to be brought up to
        // date after each move.
        m_pSelDraw->MoveBy(x - m_ptDrawLast.x, y - m_ptDrawLast.y);
    } else {
        m_pSelDraw->SetPointPixel(x, y, grabbed - 1, fValue);
        if (HasReadout(m_pSelDraw->m_nKind))
            DrawDrawingReadout(&dc, m_pSelDraw->m_pt[0].x, m_pSelDraw->m_pt[0].y, x, y, m_pSelDraw->m_nKind);
    }
    m_pSelDraw->DrawEx(&dc, 1);
    m_ptDrawLast = CPoint(x, y);
}

void CStkChartView::EndMoveDrawing()
{
    m_bDrawMoving = FALSE;
    if (!m_pSelDraw || (m_ptDrawLast == m_ptDragStart && !m_pNewDrawing))
        return;  // a click that only selected it
    // A box needs its statistics worked out for the bars it now covers, which also sets its
    // positions. Other drawings take their positions from the dragged pixels.
    if (m_pSelDraw->m_nKind == DRAW_BOX)
        CalcBoxStatistics(m_pSelDraw);
    else
        m_pSelDraw->PointsFromPixels();
    if (m_bDrawCopy && m_pNewDrawing && m_pDrawChart) {
        if (m_pNewDrawing->m_nKind == DRAW_LINE)
            m_pNewDrawing->m_fParams[0] = 0;  // the alert stays with the original line
        DrawList(*m_pDrawChart).Add(std::move(m_pNewDrawing));
        // The copy now belongs to the list. MoveWhileDrawing makes a copy just when m_pDrawing is
        // null, so clearing it allows the next one.
        m_pDrawing = nullptr;
    }
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
    if (CStkDrawObjects* store = CProgramObject<CStkDrawObjects>::Get())
        store->m_bModified = 1;
}

// ---- measuring

namespace {

// The point onto a given value's bar centre and pixel, or the value read from the pixel.
void PlaceMeasurePoint(const CStkChartView& view, int& x, int& y, float& fValue)
{
    if (fValue != kNoDrawPrice) {
        x = view.m_pXAxis->IndexToPixel(static_cast<float>(view.m_pXAxis->PixelToIndex(x)));
        y = view.m_pMeasureAxis->ValueToPixel(fValue);
    } else {
        fValue = view.m_pMeasureAxis->PixelToValue(y);
    }
}

}  // namespace

void CStkChartView::BeginMeasure(int x, int y, float fValue)
{
    // The axis is chosen once and kept, so later points are read on the same scale even if the
    // current chart changes.
    if (!m_pMeasureAxis)
        m_pMeasureAxis = m_pCurChart ? m_pCurChart->m_pYAxis : m_pYAxis;
    PlaceMeasurePoint(*this, x, y, fValue);
    m_ptDrawStart = m_ptDrawLast = CPoint(x, y);
    m_fMeasureValue = fValue;
    m_nMeasureBar = m_pXAxis->PixelToIndex(x);
    m_bMeasuring = TRUE;
    ClipCursorToChart();
}

void CStkChartView::TrackMeasure(int x, int y, float fValue)
{
    if (!m_pMeasureAxis)
        return;
    PlaceMeasurePoint(*this, x, y, fValue);
    DrawMeasure(CPoint(x, y), fValue);
}

void CStkChartView::DrawMeasureLine(CDC* pDC)
{
    // In exclusive-or mode a second call with the same end points removes the line. Start and last
    // point are equal after BeginMeasure, so the first removal has nothing to undo.
    if (m_ptDrawLast != m_ptDrawStart)
        DrawXorLine(pDC, m_ptDrawStart.x, m_ptDrawStart.y, m_ptDrawLast.x, m_ptDrawLast.y, kMeasureColour, PS_SOLID, 1);
}

std::string CStkChartView::MeasureText(int nBar, float fValue)
{
    const int bars = nBar - m_nMeasureBar;
    const float change = fValue - m_fMeasureValue;
    // A starting value of zero gives 0 percent instead of a division by zero. From 50 to 52 the
    // change is 2 and the percentage 4.00.
    const float percent = std::fabs(m_fMeasureValue) > FLT_MIN ? change / m_fMeasureValue * 100.0f : 0.0f;
    // Used as a format for one floating-point number, so the stock's price format must hold
    // exactly one such field.
    const std::string priceFormat = m_stock ? m_stock->GetPriceFormat() : std::string("%.2f");
    std::string head;
    if (m_bDyna) {
        head = FormatStdString("%d分鐘 漲跌:", bars);
    } else {
        auto* axis = dynamic_cast<CDateTimeAxis*>(m_pXAxis);
        const int days = axis ? WholeDays(axis->GetBarTime(m_nMeasureBar), axis->GetBarTime(nBar)) : 0;
        head = FormatStdString("週期:%d(%d天) 漲跌:", bars, days);
    }
    return head + FormatStdString(priceFormat.c_str(), change) + FormatStdString("(%.2f%%)", percent);
}

void CStkChartView::DrawMeasure(CPoint pt, float fValue)
{
    if (pt == m_ptDrawStart)
        return;
    CClientDC dc(this);
    // Removes the old line; m_ptDrawLast may change just after this, since the line is painted
    // from it.
    DrawMeasureLine(&dc);
    m_ptDrawLast = pt;
    DrawMeasureLine(&dc);
    CFont* pOld = dc.SelectObject(&ChartTextFont());
    const CSize cell = dc.GetTextExtent("□");
    // A fixed width, so that a shorter text still covers a longer one from the move before.
    const CRect box(m_ptDrawStart.x + 5, m_ptDrawStart.y + 2, m_ptDrawStart.x + 5 + kMeasureLabelChars * cell.cx,
                    m_ptDrawStart.y + 2 + cell.cy);
    dc.FillSolidRect(&box, ChartColor(CLR_CHART_BACK));
    dc.SetTextColor(ChartColor(CLR_CHART_TEXT));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(box.left, box.top, MeasureText(m_pXAxis->PixelToIndex(pt.x), fValue));
    dc.SelectObject(pOld);
}

// ---- the keyboard

BOOL CStkChartView::PlaceDrawingByKey()
{
    // Works at the crosshair, so it needs both a chosen tool and visible cross lines, and the
    // crosshair must lie inside a plot.
    if (m_nDrawTool <= 0 || !m_bCrossLines)
        return FALSE;
    CStkChart* pChart = m_bDyna ? m_pDynaChart.get() : ChartFromPoint(m_ptCursor);
    if (!pChart || !pChart->m_rcPlot.PtInRect(m_ptCursor))
        return FALSE;
    m_pDrawChart = m_pCurChart = pChart;
    const int x = m_ptCursor.x, y = m_ptCursor.y;
    if (IsSingleClick(m_nDrawTool)) {
        // One key press stands for press and release together.
        BeginDrawing(x, y, kNoDrawPrice, TRUE);
        EndDrawing(x, y, kNoDrawPrice);
    } else if (m_pDrawing) {
        EndDrawing(x, y, kNoDrawPrice);
        // m_pLastDraw is set here when the second point was just placed and a third is due. There
        // is no new press to wait for, so the tool is armed and the third point starts at the
        // crosshair at once.
        if (IsThreePoint(m_pLastDraw)) {
            BeginDrawing(x, y, kNoDrawPrice, TRUE);
            TrackDrawing(x, y, kNoDrawPrice);
        }
    } else {
        BeginDrawing(x, y, kNoDrawPrice, TRUE);
    }
    return TRUE;
}

// ---- moves

BOOL CStkChartView::MoveWhileDrawing(UINT nFlags, CPoint pt)
{
    // Placing comes before dragging, and dragging before measuring. TRUE means that the move was
    // used. With Control held the point snaps to a bar and its prices.
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    // No button is asked for here, so the band also follows between separate clicks; dragging and
    // measuring need the left button held.
    if (m_bDrawArmed && m_nDrawTool > 0) {
        if (pt != m_ptDrawStart) {
            CPoint p = pt;
            const float value = bCtrl ? SnapToBar(p) : kNoDrawPrice;
            TrackDrawing(p.x, p.y, value);
        }
        return TRUE;
    }
    if (m_bDrawMoving && (nFlags & MK_LBUTTON) != 0) {
        if (pt == m_ptDrawLast)
            return TRUE;
        m_nCursor = m_bDrawCopy ? CURSOR_COPY_DRAWING : CURSOR_OVER_DRAWING;
        // The copy is made at the first real move, so a plain click creates none. m_pDrawing then
        // stays set until the drag ends, which prevents a second copy.
        if (m_bDrawCopy && !m_pDrawing && m_pSelDraw && m_pDrawChart) {
            m_pSelDraw->m_bSelected = FALSE;
            CDrawObject* original = m_pSelDraw;
            DiscardNewDrawing();
            m_pNewDrawing = std::make_unique<CDrawObject>(original);
            DrawList(*m_pDrawChart).Attach(*m_pNewDrawing);
            // The selection passes to the copy, so MoveDrawing shifts that one and the original
            // stays where it was.
            m_pDrawing = m_pSelDraw = m_pNewDrawing.get();
            m_pSelDraw->m_bSelected = TRUE;
        }
        CPoint p = pt;
        const float value = bCtrl ? SnapToBar(p) : kNoDrawPrice;
        MoveDrawing(p.x, p.y, value);
        return TRUE;
    }
    if (m_bMeasuring && (nFlags & MK_LBUTTON) != 0) {
        CPoint p = pt;
        const float value = bCtrl ? SnapToBar(p) : kNoDrawPrice;
        TrackMeasure(p.x, p.y, value);
        return TRUE;
    }
    return FALSE;
}
