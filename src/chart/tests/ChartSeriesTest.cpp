/*
 * Tests series on a small pair of axes: which values are visible, how they are painted, what texts
 * they give and which bar a mouse position hits. CSeriesAxes owns the two axes, and its Bind gives
 * a series values, axes and a visible range in that order. Painted results are read back from a
 * canvas pixel by pixel, with positions taken from the same axes, so a check follows the scale in
 * use.
 */
#include "chart/ChartSeries.h"

#include <gtest/gtest.h>

#include <vector>

#include "Wfl/DataArray.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ColorBarSeries.h"
#include "chart/PointSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

// A new canvas is all white, so the tests below count every other colour as ink.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Bars 0..9 across 200 pixels over values 0..10 on 90 pixels.
class CSeriesAxes {
public:
    // Gives about 20 pixels to a bar and 9 to a unit of value, which the pixel distances in the
    // tests rely on.
    CSeriesAxes()
    {
        x.SetKind(AXIS_INDEX);
        x.SetRect(0, 90, 200, 100);
        x.SetMinMax(0, 9, TRUE);
        y.SetKind(AXIS_RIGHT);
        y.SetRect(200, 0, 240, 90);
        y.SetMinMax(0, 10, TRUE);
    }
    // The last valid index is always the end of the vector; values before first are only filler.
    // The visible range is worked out last, from the axis range at that moment, so options such as
    // m_bTrimTail and the axis limits must be set before this call, or CalcVisibleRange called
    // again.
    void Bind(CChartSeries& series, std::vector<float> values, int first)
    {
        const int last = static_cast<int>(values.size()) - 1;
        series.SetValues(std::move(values), first, last);
        series.SetXAxis(&x);
        series.SetYAxis(&y);
        series.CalcVisibleRange();
    }
    CChartAxis x;
    CChartAxis y;
};

TEST(ChartSeries, SetDataCopiesTheValidPartMovedByTheShift)
{
    // Six values, valid from index 2. Shifted by 3, the valid part 2..5 lands on 5..8 and the
    // count grows from 6 to 9, so Value(5) is data[2], which is 20.
    CDataArray data(6, 2);
    for (int i = 0; i < 6; ++i)
        data[i] = static_cast<float>(i * 10);
    CChartSeries series;
    series.m_nShift = 3;
    series.SetData(&data);
    EXPECT_EQ(series.m_nFirst, 5);
    EXPECT_EQ(series.m_nLast, 8);
    EXPECT_EQ(series.m_nCount, 9);
    EXPECT_EQ(series.Value(5), 20.0f);
    EXPECT_EQ(series.Value(8), 50.0f);

    // The first valid index equals the size, so the array has no valid value at all.
    CDataArray none(6, 6);
    CChartSeries empty;
    empty.SetData(&none);
    EXPECT_EQ(empty.m_nFirst, -1);
    EXPECT_FALSE(empty.HasValues());
}

TEST(ChartSeries, VisibleWindowsAndTheirPaint)
{
    CSeriesAxes axes;
    // One valid value, visible: one pixel.
    CChartSeries dot;
    dot.m_crColor = kRed;
    // The five zeros lie before the first valid index and must not be drawn.
    axes.Bind(dot, {0, 0, 0, 0, 0, 5}, 5);
    EXPECT_EQ(dot.m_nFirstVisible, 5);
    EXPECT_EQ(dot.m_nLastVisible, 5);
    CCanvas canvas(240, 100);
    dot.Draw(&canvas.dc());
    EXPECT_EQ(canvas.Count(kRed), 1);
    EXPECT_EQ(canvas.At(axes.x.LinearValueToPixel(5), axes.y.ValueToPixel(5)), kRed);

    // Trimmed tails stop 5 values before the last one, never before the first visible.
    const struct { double lo, hi; int first, last; } windows[] = {{7, 9, 7, 7}, {2, 9, 2, 4}, {2, 3, 2, 3}};
    // Ten values end at 9, so the tail stops at 4. Window 7..9 starts after that and keeps only 7;
    // window 2..9 ends at 4; window 2..3 ends before the stop and stays whole.
    for (const auto& w : windows) {
        CChartSeries tail;
        tail.m_bTrimTail = TRUE;
        axes.x.SetMinMax(w.lo, w.hi, TRUE);
        axes.Bind(tail, std::vector<float>(10, 1.0f), 0);
        EXPECT_EQ(tail.m_nFirstVisible, w.first) << w.lo;
        EXPECT_EQ(tail.m_nLastVisible, w.last) << w.lo;
    }

    // A series that starts after the window shows nothing and scales nothing.
    CChartSeries late;
    axes.x.SetMinMax(0, 3, TRUE);
    axes.Bind(late, std::vector<float>(10, 1.0f), 5);
    EXPECT_EQ(late.m_nFirstVisible, -1);
    // Last is below first, so a loop from first to last runs zero times.
    EXPECT_EQ(late.m_nLastVisible, -2);
    float lo = 0;
    float hi = 0;
    EXPECT_FALSE(late.GetMinMax(lo, hi));
}

TEST(ChartSeries, TitleAndValueTexts)
{
    COptionScope decimals(EOption::IndicatorDecimals, 3);
    CSeriesAxes axes;
    CChartSeries series;
    series.SetName("MA5");
    // The arrow compares a value with the one before. Index 0 has none before it and index 7
    // equals index 6, so both end in a blank; index 2 rises from 2 to 3 and index 3 falls back to
    // 2.
    axes.Bind(series, {1, 2, 3, 2, 2.5f, 3, 2.345f, 2.345f}, 0);
    const struct { int index; const char* title; } titles[] = {
        {0, "MA5:1 "}, {2, "MA5:3↑"}, {3, "MA5:2↓"}, {7, "MA5:2.345 "},
        // Past the last value: the arrow of the last two visible values alone.
        {20, " "},
    };
    for (const auto& t : titles)
        EXPECT_EQ(series.TitleText(t.index), t.title) << t.index;
    // With bars 0 to 5 in view the last two visible values are 2.5 and 3, so the arrow alone
    // points up. With all eight in view they were equal.
    axes.x.SetMinMax(0, 5, TRUE);
    series.CalcVisibleRange();
    EXPECT_EQ(series.TitleText(20), "↑");

    // At -1 the series follows the option, here 3 decimals, and drops trailing zeros: 2.500
    // becomes 2.5. A count of its own keeps them, as in 2.50.
    const struct { float v; int decimals; const char* text; } values[] = {
        {2.5f, -1, "2.5"}, {3, -1, "3"}, {2.345f, -1, "2.345"}, {2.25f, -1, "2.25"}, {2.5f, 2, "2.50"},
    };
    for (const auto& v : values) {
        CChartSeries one;
        one.m_nDecimals = v.decimals;
        axes.Bind(one, {v.v}, 0);
        EXPECT_EQ(one.ValueText(0), v.text) << v.v;
        EXPECT_EQ(one.ValueText(1), "");
        EXPECT_EQ(one.ValueText(-1), "");
    }
    // Scopes end in reverse order, so this one puts back 3 and the outer one then puts back the
    // value found at the start. With 4 decimals the trailing zero stays.
    COptionScope four(EOption::IndicatorDecimals, 4);
    CChartSeries more;
    axes.Bind(more, {2.345f}, 0);
    EXPECT_EQ(more.ValueText(0), "2.3450");
}

TEST(ChartSeries, HitsOnPointsAndJoiningSegments)
{
    CSeriesAxes axes;
    CChartSeries series;
    // Each value equals its index, so the joined line is a straight diagonal.
    axes.Bind(series, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    const POINT p2{axes.x.LinearValueToPixel(2), axes.y.ValueToPixel(2)};
    const POINT p3{axes.x.LinearValueToPixel(3), axes.y.ValueToPixel(3)};
    EXPECT_EQ(series.HitTest(p2.x, p2.y), 2);
    const int mx = (p2.x + p3.x) / 2;
    const int my = (p2.y + p3.y) / 2;
    // Halfway between two points the hit reports the bar whose slot holds the x, so the expected
    // index is asked from the axis.
    const int i = axes.x.PixelToIndex(mx);
    EXPECT_EQ(series.HitTest(mx, my), i);
    EXPECT_EQ(series.HitTest(mx, my + 3), i);
    // Three pixels off the segment still hit; six do not.
    EXPECT_EQ(series.HitTest(mx, my - 6), -1);
    series.m_bJoin = FALSE;
    // Without joining only the points count, and the midpoint is about 10 pixels from either.
    EXPECT_EQ(series.HitTest(mx, my), -1);
    EXPECT_EQ(series.HitTest(axes.x.LinearValueToPixel(12), 0), -1);

    CPointSeries points(PTR_CIRCLE);
    axes.Bind(points, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0);
    const int y5 = axes.y.ValueToPixel(5);
    EXPECT_EQ(points.HitTest(p2.x + 2, y5 - 2), 2);
    EXPECT_EQ(points.HitTest(p2.x, y5 - 3), -1);  // outside the 3 x 3 marker
}

TEST(SeriesPointer, EveryKindPaintsItsShape)
{
    struct Probe { int x, y; bool ink; };
    // Each probe says whether a pixel must have ink for a pointer centred on (20, 20). A pixel
    // count of -1 is not checked. The box covers 16 to 24 both ways, 9 x 9 = 81; plus and cross
    // are two lines of 9 that share the centre, 17.
    const struct { int kind; std::vector<Probe> probes; int pixels; } cases[] = {
        {PTR_UP_ARROW, {{20, 23, true}, {17, 23, false}, {20, 16, true}}, -1},
        {PTR_DOWN_ARROW, {{20, 17, true}, {17, 17, false}, {20, 24, true}}, -1},
        {PTR_UP_TRIANGLE, {{20, 17, true}, {17, 17, false}, {17, 23, true}}, -1},
        {PTR_DOWN_TRIANGLE, {{17, 17, true}, {17, 23, false}, {20, 23, true}}, -1},
        {PTR_UP_TRIANGLE2, {{20, 17, true}, {17, 17, false}}, -1},
        {PTR_DOWN_TRIANGLE2, {{17, 17, true}, {17, 23, false}}, -1},
        {PTR_NONE, {}, 0},
        {PTR_RIGHT_TRIANGLE, {{17, 20, true}, {23, 20, false}, {16, 16, true}}, -1},
        {PTR_BOX, {{16, 16, true}, {24, 24, true}, {20, 20, true}, {25, 25, false}}, 81},
        {PTR_CIRCLE, {{20, 20, false}, {20, 17, true}, {17, 20, true}}, -1},
        {PTR_PLUS, {{20, 16, true}, {20, 24, true}, {16, 20, true}, {24, 20, true}, {17, 17, false}}, 17},
        {PTR_CROSS, {{16, 16, true}, {24, 24, true}, {24, 16, true}, {16, 24, true}, {20, 17, false}}, 17},
        {PTR_STAR, {{17, 17, true}, {20, 16, true}, {19, 17, true}, {16, 16, true}}, -1},
        {PTR_DIAMOND, {{20, 17, true}, {20, 20, true}, {17, 17, false}}, -1},
        {PTR_DOT, {{20, 20, true}}, 1},
    };
    for (const auto& c : cases) {
        CCanvas canvas(40, 40);
        CSeriesPointer pointer;
        pointer.m_nKind = c.kind;
        pointer.DrawPointer(&canvas.dc(), 20, 20, kRed, 1);
        for (const Probe& p : c.probes)
            EXPECT_EQ(canvas.At(p.x, p.y) != kWhite, p.ink) << c.kind << " at " << p.x << "," << p.y;
        if (c.pixels >= 0) {
            EXPECT_EQ(40 * 40 - canvas.Count(kWhite), c.pixels) << c.kind;
        }
        // The bounds of the ink mean nothing for the kind that paints nothing.
        if (c.kind != PTR_NONE) {
            EXPECT_TRUE(canvas.InkBox().left >= 15 && canvas.InkBox().right <= 26) << c.kind;
        }
    }
    // An outline kind over the chart background when not filled.
    CCanvas hollow(40, 40);
    CSeriesPointer box;
    box.m_bFilled = FALSE;
    box.DrawPointer(&hollow.dc(), 20, 20, kRed, 1);
    EXPECT_EQ(hollow.At(20, 20), ChartColor(CLR_CHART_BACK));
}

TEST(ColorBarSeries, SticksByMode)
{
    const COLORREF own = RGB(0, 0, 255);
    const struct { int mode; COLORREF up, down; bool joined; } cases[] = {
        {CColorBarSeries::kPlain, own, own, false},
        {CColorBarSeries::kBySign, ChartColor(CLR_UP_BAR), ChartColor(CLR_DOWN_BAR), false},
        {CColorBarSeries::kJoined, own, own, true},
    };
    for (const auto& c : cases) {
        CSeriesAxes axes;
        // Puts zero in the middle of the plot, so bar 3 with value 3 goes up and bar 4 with -3
        // goes down, each about 27 pixels. The probes 5 pixels from zero fall inside both.
        axes.y.SetMinMax(-5, 5, TRUE);
        CColorBarSeries sticks(c.mode);
        sticks.m_crColor = own;
        sticks.m_nPenWidth = 1;
        axes.Bind(sticks, {0, 0, 0, 3, -3, 3, 0, 0, 0, 0}, 0);
        CCanvas canvas(240, 100);
        sticks.Draw(&canvas.dc());
        const int y0 = axes.y.ValueToPixel(0);
        const int x3 = axes.x.LinearValueToPixel(3);
        const int x4 = axes.x.LinearValueToPixel(4);
        EXPECT_EQ(canvas.At(x3, y0 - 5), c.up) << c.mode;
        EXPECT_EQ(canvas.At(x4, y0 + 5), c.down) << c.mode;
        const int between = (x3 + x4) / 2;
        // Scans the whole column halfway between bars 3 and 4; only the joined mode leaves ink
        // there.
        EXPECT_EQ(canvas.CountIf([&](int x, int y) { return x == between && canvas.At(x, y) != kWhite; }) > 0, c.joined)
            << c.mode;
        EXPECT_EQ(sticks.HitTest(x3, y0 - 8), 3) << c.mode;
        // Four pixels beside the stick miss in every mode, the joined one included.
        EXPECT_EQ(sticks.HitTest(x3 + 4, y0 - 8), -1) << c.mode;
    }
}

}  // namespace
