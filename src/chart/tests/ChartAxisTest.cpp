/*
 * Gives axes known ranges and compares ticks, labels, mappings and painted pixels with numbers
 * worked out by hand. SetUpAxis serves the tests that only calculate; CAxisPicture adds a canvas
 * for those that look at pixels. In both, the settings that shape the ticks, such as type and base
 * price, go in before the ticks are read or painted. Ticks are listed from the top of the axis
 * down, so index 0 is the highest.
 */
#include "chart/ChartAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/ChartColors.h"
#include "chart/tests/ChartTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

// A value axis right of a plot, its span pixels from top to bottom.
void SetUpAxis(CChartAxis& axis, int type, double min, double max, int span)
{
    axis.SetKind(AXIS_RIGHT);
    axis.SetCoordType(type, 0);
    axis.SetRect(300, 0, 360, span);
    // The range comes last, so that the ticks fit the final type and pixel span.
    axis.SetMinMax(min, max, TRUE);
}

TEST(ChartAxis, SetMinMaxWidensEqualEndsAndOrdersThem)
{
    // Equal ends move apart by one percent of their size, so 5 becomes 4.95 to 5.05. For 0 that
    // would be nothing, hence -1 to 1; -5 shows that the order survives a negative value.
    const struct { double a, b, min, max; } cases[] = {
        {5, 5, 4.95, 5.05}, {0, 0, -1, 1}, {-5, -5, -5.05, -4.95}, {9, 3, 3, 9},
    };
    for (const auto& c : cases) {
        CChartAxis axis;
        axis.SetMinMax(c.a, c.b, TRUE);
        EXPECT_DOUBLE_EQ(axis.m_dMin, c.min) << c.a << "," << c.b;
        EXPECT_DOUBLE_EQ(axis.m_dMax, c.max) << c.a << "," << c.b;
        EXPECT_DOUBLE_EQ(axis.m_dRange, c.max - c.min);
    }
    CChartAxis locked;
    locked.m_bRangeEnabled = FALSE;
    locked.SetMinMax(20, 30, TRUE);
    // The call is ignored while the range is locked: 10 is the maximum the axis started with.
    EXPECT_EQ(locked.m_dMax, 10.0);
}

TEST(ChartAxis, TicksOfEachCoordinateType)
{
    // base counts for the percent and geometric types. On a base of 50 the value 55 is 55 / 50 - 1
    // = 10 percent, and the ticks hold that percentage, not the price.
    const struct {
        const char* name;
        int type;
        double min, max;
        int span;
        float base;
        std::vector<double> ticks;
        std::vector<std::string> labels;  // empty: not checked
    } cases[] = {
        {"arithmetic", AXIS_ARITHMETIC, 0, 10, 400, 0, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
         {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}},
        // 3000 pixels count as 2048: n = 26, a step of 1 over 0..26 (n = 38 would give 0.5).
        {"tall", AXIS_ARITHMETIC, 0, 26, 3000, 0,
         {26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {}},
        {"negative", AXIS_ARITHMETIC, -2, 3, 200, 0, {3, 2, 1, 0, -1, -2}, {" 3", " 2", " 1", " 0", "-1", "-2"}},
        {"percent", AXIS_PERCENT, 45, 55, 400, 50, {10, 8, 6, 4, 2, 0, -2, -4, -6, -8, -10},
         {"  10%", "   8%", "   6%", "   4%", "   2%", "   0%", "  -2%", "  -4%", "  -6%", "  -8%", " -10%"}},
        {"geometric", AXIS_GEOMETRIC, 80, 120, 400, 100, {115.76, 110.25, 105, 100, 95, 90.25, 85.74, 81.45}, {}},
        {"golden", AXIS_GOLDEN, 0, 100, 400, 0, {100, 80.9, 61.8, 50, 38.2, 19.1, 0},
         {"100", "81", "62", "50", "38", "19", "0"}},
        {"equal", AXIS_EQUAL, 0, 9, 400, 0, {9, 6, 3, 0}, {"9", "6", "3", "0"}},
    };
    // The geometric case needs steps of 5 percent: up from 100 come 105, 110.25 and 115.76, and
    // the next, 121.55, is past 120. Downwards each tick is 0.95 of the one before, ending at
    // 81.45 because 77.38 is below 80.
    COptionScope step(EOption::GeometricAxisStep, 5);
    for (const auto& c : cases) {
        CChartAxis axis;
        axis.m_fBasePrice = c.base;
        SetUpAxis(axis, c.type, c.min, c.max, c.span);
        // Stops the test on a wrong count; the loop below would otherwise read past the end of the
        // shorter list.
        ASSERT_EQ(axis.m_arrTicks.size(), c.ticks.size()) << c.name;
        // The table rounds to two decimals, 115.7625 to 115.76 for one, so the tolerance has to
        // cover half a hundredth.
        for (size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_NEAR(axis.m_arrTicks[i], c.ticks[i], 0.005) << c.name << " " << i;
        if (!c.labels.empty()) {
            EXPECT_EQ(axis.GetTickLabels(), c.labels) << c.name;
        }
    }
}

TEST(ChartAxis, StepDetailsAndTicksThatAreAllEqual)
{
    CChartAxis axis;
    SetUpAxis(axis, AXIS_ARITHMETIC, 0, 10, 400);
    EXPECT_DOUBLE_EQ(axis.m_dStep, 1.0);
    // One step of 1.0 is split into four minor ones.
    EXPECT_DOUBLE_EQ(axis.m_dMinorStep, 0.25);

    // A geometric axis on a base of 0 gives ticks that do not differ: the labels still end.
    CChartAxis flat;
    // Steps in percent of 0 stay at 0, so more decimals never make the labels differ; the search
    // ends at six.
    flat.m_fBasePrice = 0;
    SetUpAxis(flat, AXIS_GEOMETRIC, -10, 10, 400);
    ASSERT_FALSE(flat.m_arrTicks.empty());
    EXPECT_EQ(flat.GetTickLabels().front(), "0.000000");

    // Fixed ticks stay until they are cleared and are labelled with the fewest decimals.
    CChartAxis levels;
    // Set before the range, to show that a later SetMinMax leaves fixed ticks alone.
    levels.SetTicks({80, 50, 20.5f});
    SetUpAxis(levels, AXIS_ARITHMETIC, 0, 100, 400);
    EXPECT_EQ(levels.GetTickLabels(), (std::vector<std::string>{"80", "50", "20.5"}));
}

TEST(ChartAxis, MappingsGoBackToTheirValues)
{
    const struct { const char* name; int scale; BOOL reversed; double min, max; std::vector<double> values; } cases[] = {
        {"linear", 0, FALSE, 0, 10, {0, 2.5, 7, 10}},
        {"reversed", 0, TRUE, 0, 10, {0, 2.5, 7, 10}},
        {"log", 1, FALSE, 1, 1000, {1, 10, 500, 1000}},
        {"log reversed", 1, TRUE, 1, 1000, {1, 10, 500, 1000}},
    };
    for (const auto& c : cases) {
        CChartAxis axis;
        axis.m_bReversed = c.reversed;
        axis.SetKind(AXIS_RIGHT);
        axis.SetCoordType(AXIS_ARITHMETIC, c.scale);
        // The strip starts at pixel 10, not 0, so a mapping that forgot the offset would fail.
        axis.SetRect(0, 10, 40, 410);
        axis.SetMinMax(c.min, c.max, TRUE);
        for (const double v : c.values) {
            const double back = axis.PixelToValue(axis.ValueToPixel(v));
            // Within one pixel's worth of value at v.
            const double pixel = c.scale == 1 ? v * std::log(c.max / c.min) / 400 : (c.max - c.min) / 400;
            // On a log scale a pixel is worth more the higher the value: from 1 to 1000 over 400
            // pixels it is about 0.017 at 1 and 17.3 at 1000. On the linear axis it is 0.025
            // throughout.
            EXPECT_NEAR(back, v, pixel) << c.name << " " << v;
        }
        EXPECT_EQ(axis.ValueToPixel(c.max), c.reversed ? 410 : 10) << c.name;
    }

    CChartAxis index;
    index.SetKind(AXIS_INDEX);
    index.SetRect(0, 0, 600, 20);
    index.SetMinMax(0, 99, TRUE);
    const float bar = index.m_fPixPerUnit;
    for (const int i : {0, 1, 50, 99}) {
        EXPECT_EQ(index.PixelToIndex(index.LinearValueToPixel(i)), i);
        EXPECT_EQ(index.IndexToPixel(static_cast<float>(i)), index.LinearValueToPixel(i));
    }
    // One bar's width left of the first bar still gives index 0, not a negative one.
    EXPECT_EQ(index.PixelToIndex(index.LinearValueToPixel(0) - static_cast<int>(bar)), 0);
    EXPECT_TRUE(index.m_arrTicks.empty());  // an index axis computes no ticks
}

// An axis right of a 330-pixel plot on the chart background, painted as a chart paints it.
class CAxisPicture {
public:
    explicit CAxisPicture(int height = 420) : m_canvas(400, height, ChartColor(CLR_CHART_BACK))
    {
        m_axis.SetKind(AXIS_RIGHT);
        m_axis.SetInsets(10, 30);  // the bottom free for the multiplier box
        m_axis.SetRect(330, 0, 400, height);
        // The plot rectangle is where the grid lines run, left of the axis strip.
        m_axis.m_rcPlot = CRect(0, 0, 330, height);
    }
    void Paint()
    {
        CDC& dc = m_canvas.dc();
        CPen pen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
        CBrush brush(ChartColor(CLR_CHART_BACK));
        // Draw is handed a device context with pen, brush and background mode already chosen. The
        // old objects go back before the local ones are destroyed.
        CPen* pOldPen = dc.SelectObject(&pen);
        CBrush* pOldBrush = dc.SelectObject(&brush);
        dc.SetBkMode(TRANSPARENT);
        m_axis.Draw(&dc, FALSE, TRUE);
        dc.SelectObject(pOldPen);
        dc.SelectObject(pOldBrush);
    }
    int TextHeight()
    {
        // Measured in the chart's own font, since the positions checked later depend on its
        // height.
        CFont* pOld = m_canvas.dc().SelectObject(&ChartTextFont());
        const int h = m_canvas.dc().GetTextExtent("0").cy;
        m_canvas.dc().SelectObject(pOld);
        return h;
    }
    // Pixels that are neither background nor grid inside the rectangle.
    int InkIn(int l, int t, int r, int b) const
    {
        // Counts pixels that differ from the background; right and bottom are exclusive. A grid
        // line in the rectangle counts too, so the callers choose areas or options without one.
        return m_canvas.CountIf([&](int x, int y) {
            return x >= l && x < r && y >= t && y < b && m_canvas.At(x, y) != ChartColor(CLR_CHART_BACK);
        });
    }

    CChartAxis m_axis;
    CCanvas m_canvas;
};

TEST(ChartAxis, PaintsLabelsGridMultiplierBoxAndMarker)
{
    CChartGrab grab;
    CAxisPicture pic;
    pic.m_axis.m_nDecimals = 2;
    pic.m_axis.m_fMarkPrice = 43.5f;
    pic.m_axis.SetMinMax(0, 100, TRUE);
    pic.Paint();
    const std::string png = grab.Save(pic.m_canvas, "axis");

    const COLORREF grid = ChartColor(CLR_AXIS_LINE);
    const int y = pic.m_axis.ValueToPixel(pic.m_axis.m_arrTicks[1]);
    // The grid line is dotted, with one pixel set in every four: 0, 4, 8 and so on.
    for (int x = 0; x < 24; ++x)
        EXPECT_EQ(pic.m_canvas.At(x, y) == grid, x % 4 == 0) << x << " " << png;
    EXPECT_EQ(pic.m_canvas.At(330, y), grid);  // the tick mark
    EXPECT_EQ(pic.m_canvas.At(334, y), grid);
    EXPECT_GT(pic.InkIn(336, y - 8, 398, y + 8), 10) << png;  // its label

    const int yMark = pic.m_axis.ValueToPixel(43.5);
    // Looks for the marker's pale box and its red figures near 43.5. Minimum counts are used
    // because the exact number of glyph pixels depends on the font.
    const int pale = pic.m_canvas.CountIf([&](int x, int yy) {
        return x > 330 && std::abs(yy - yMark) <= 10 && pic.m_canvas.At(x, yy) == RGB(240, 247, 239);
    });
    const int red = pic.m_canvas.CountIf([&](int x, int yy) {
        return x > 336 && std::abs(yy - yMark) <= 10 && IsReddish(pic.m_canvas.At(x, yy));
    });
    EXPECT_GT(pale, 200) << png;
    EXPECT_GT(red, 10) << png;

    COptionScope noGrid(EOption::GridLinesH, 0);
    CAxisPicture plain;
    plain.m_axis.SetMinMax(0, 100, TRUE);
    plain.Paint();
    // With horizontal grid lines off, the plot has to stay pure background.
    EXPECT_EQ(plain.InkIn(0, 0, 330, 420), 0);
}

TEST(ChartAxis, MultiplierBoxForEightDigitLabelsOnly)
{
    // The top tick of the first case is 12000000. A power of 2 divides it by 100, which gives the
    // label 120000; six digits need no box.
    const struct { double max; int power; const char* top; } cases[] = {
        {12345678, 2, "120000"}, {700000, 0, "700000"},
    };
    for (const auto& c : cases) {
        CAxisPicture pic;
        pic.m_axis.SetMinMax(0, c.max, TRUE);
        pic.Paint();
        EXPECT_EQ(pic.m_axis.m_nPower, c.power) << c.max;
        EXPECT_EQ(pic.m_axis.GetTickLabels().front(), c.top) << c.max;
        // The box's bottom-left corner, 2 pixels in from the strip's corner.
        const int h = pic.TextHeight();
        EXPECT_EQ(pic.m_canvas.At(332, 420 - 3) == ChartColor(CLR_AXIS_LINE), c.power > 0) << c.max;
        EXPECT_EQ(pic.InkIn(334, 420 - h - 3, 360, 420 - 3) > 10, c.power > 0) << c.max;
    }
}

TEST(ChartAxis, GoldenSectionWritesTheRatiosUnderFourLabels)
{
    CAxisPicture pic(620);
    pic.m_axis.SetCoordType(AXIS_GOLDEN, 0);
    pic.m_axis.SetMinMax(0, 100, TRUE);
    pic.Paint();
    const int h = pic.TextHeight();
    // The ratios need room below the labels, so the test first makes sure that twenty text heights
    // fit into the span.
    ASSERT_LT(h * 20, pic.m_axis.GetPixelSpan());
    for (size_t i = 1; i < 7; ++i) {
        const int y = pic.m_axis.ValueToPixel(pic.m_axis.m_arrTicks[i]);
        // Ticks 1 to 6 are 80.9, 61.8, 50, 38.2, 19.1 and 0. The middle (3) and the bottom (6)
        // carry no ratio, which leaves four.
        const bool ratio = i != 3 && i != 6;
        // Searches the line of text directly under the label: from half a text height below the
        // tick to one and a half, less a pixel at each end.
        EXPECT_EQ(pic.InkIn(336, y + h / 2 + 1, 398, y + 3 * h / 2 - 1) > 10, ratio) << i;
    }
}

}  // namespace
