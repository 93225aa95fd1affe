// Formula drawing series: the range each kind adds to the scale, and each kind painted from a
// record built by hand into a memory context over axes of round numbers (bar i at x = 10 i,
// value v at y = 200 - v).
#include "chart/FncDrawSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/FillBand.h"
#include "chart/FormulaPictures.h"
#include "chart/tests/ChartTestSupport.h"
#include "foundation/FileHelpers.h"
#include "settings/ColorEntries.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBars = 40;
constexpr COLORREF kInk = RGB(250, 200, 0);

using Values = std::vector<float>;

Values Const(float v)
{
    return Values(kBars, v);
}

Values Each(const std::function<float(int)>& f)
{
    Values out(kBars);
    for (int i = 0; i < kBars; ++i)
        out[static_cast<size_t>(i)] = f(i);
    return out;
}

// 1 at the listed bars, else 0.
Values At(std::initializer_list<int> bars)
{
    Values out(kBars, 0.0f);
    for (int i : bars)
        out[static_cast<size_t>(i)] = 1.0f;
    return out;
}

// Fills the formula arrays from 0 upward, so a short list stands for a formula with arrays
// missing. The first valid bar is read from array 0 alone, after it has been filled; a test that
// passes no arrays has to set it itself. The meaning of v1 to v3 depends on the kind.
CFncDrawItem Item(int kind, std::initializer_list<Values> arrays, float v1 = 1, float v2 = 1, float v3 = 1,
                  const std::string& text = {})
{
    CFncDrawItem item;
    item.m_nKind = kind;
    int k = 0;
    for (const Values& values : arrays) {
        CDataArray& a = item.Series(k++);
        a.SetSize(static_cast<int>(values.size()), 0);
        for (size_t i = 0; i < values.size(); ++i)
            a[static_cast<int>(i)] = values[i];
    }
    item.m_nFirstValid = item.Series(0).GetFirstValid();
    item.m_fNumber1 = v1;
    item.m_fNumber2 = v2;
    item.m_fNumber3 = v3;
    item.m_strText = text;
    return item;
}

// kBars day bars, each from high to low.
std::unique_ptr<CStkHisData> Bars(float high, float low)
{
    auto bars = std::make_unique<CStkHisData>(kBars, 8);
    for (int i = 0; i < kBars; ++i) {
        (*bars)[i].fHigh = high;
        (*bars)[i].fLow = low;
        (*bars)[i].fOpen = (*bars)[i].fClose = (high + low) / 2;
    }
    return bars;
}

// Pixels inside the ink of the text written at (x, y) in the drawing colour that the canvas has
// otherwise.
int DiffersFromText(const CCanvas& canvas, COLORREF back, int x, int y, const std::string& text)
{
    CCanvas expected(canvas.image().width(), canvas.image().height(), back);
    expected.dc().SetBkMode(TRANSPARENT);
    expected.dc().SetTextColor(kInk);
    expected.dc().TextOut(x, y, text);
    const CRect box = expected.InkBox(back);
    if (box.IsRectEmpty())
        return -1;
    int differ = 0;
    for (int py = box.top; py < box.bottom; ++py)
        for (int px = box.left; px < box.right; ++px)
            differ += canvas.At(px, py) != expected.At(px, py);
    return differ;
}

class FncDrawSeriesTest : public ::testing::Test {
protected:
    FncDrawSeriesTest()
    {
        x.SetKind(AXIS_INDEX);
        // Bar insets are off so that bar i lands at x = 10 i: 400 pixels over a range of 40.
        x.m_bBarInsets = FALSE;
        x.SetRect(0, 200, 400, 220);
        x.SetMinMax(0, kBars, TRUE);
        y.SetKind(AXIS_RIGHT);
        y.SetRect(400, 0, 440, 200);
        y.SetMinMax(0, 200, TRUE);
    }

    // Prepares the series for one item: arrays, axes and colour first, then CalcVisibleRange,
    // which depends on them. A test that changes an axis does so ahead of this call. Fields such
    // as m_nPenWidth or m_nStyle can be set afterwards through the returned reference, but before
    // Paint.
    CFncDrawSeries& Bind(const CFncDrawItem& item, COLORREF colour = kInk)
    {
        series.SetDrawItem(&item);
        series.SetXAxis(&x);
        series.SetYAxis(&y);
        series.m_crColor = colour;
        series.CalcVisibleRange();
        return series;
    }
    void Paint() { series.Draw(&canvas.dc()); }
    int Ink() const { return canvas.CountIf([this](int px, int py) { return canvas.At(px, py) != kBack; }); }

    const COLORREF kBack = ChartColor(CLR_CHART_BACK);
    CChartAxis x;
    CChartAxis y;
    CFncDrawSeries series;
    CCanvas canvas{440, 220, ChartColor(CLR_CHART_BACK)};
    CChartGrab grab;
};

TEST_F(FncDrawSeriesTest, TheRangeEachKindAddsToTheScale)
{
    // 1 at bars 0, 2 .. 38. The array rising from 10 therefore counts up to 48 only, its value at
    // bar 38, and not to its own maximum of 49.
    const Values even = Each([](int i) { return i % 2 == 0 ? 1.0f : 0.0f; });
    const Values rising = Each([](int i) { return 10.0f + i; });   // 10..49
    const Values falling = Each([](int i) { return 60.0f - i; });  // 60..21
    const Values high = Each([](int i) { return 100.0f + i; });    // 100..139
    // Each row gives the kind, value 1, whether GetMinMax scales, the range handed in and the
    // range expected back. The candle row with T = 1 comes last because the checks after the loop
    // read what the series has recorded by then.
    const struct {
        int kind;
        float t;        // value 1
        BOOL scales;
        float lo, hi;   // given in, and expected out
        float outLo, outHi;
    } cases[] = {
        {DRAW_TEXTEX, 1, FALSE, -7, 7, -7, 7},
        {DRAW_SOUND, 1, FALSE, -7, 7, -7, 7},
        {DRAW_VERTLINE, 1, FALSE, -7, 7, -7, 7},
        {DRAW_EXPLAIN, 1, FALSE, -7, 7, -7, 7},
        {DRAW_EXPLAINEX, 1, FALSE, -7, 7, -7, 7},
        {DRAW_EXPLAINICON, 1, FALSE, -7, 7, -7, 7},
        {DRAW_GBK, 1, FALSE, -7, 7, -7, 7},
        {DRAW_STICKLINEPY, 1, FALSE, -7, 7, -7, 7},
        {DRAW_PLANELINEEX, 1, FALSE, -7, 7, -7, 7},
        {DRAW_BUY_OPEN, 1, FALSE, -7, 7, -7, 7},
        {DRAW_SELL_CLOSE, 1, FALSE, -7, 7, -7, 7},
        {DRAW_SELL_OPEN, 1, FALSE, -7, 7, -7, 7},
        {DRAW_BUY_CLOSE, 1, FALSE, -7, 7, -7, 7},
        // Array 1 where the condition holds (the even bars), the given range replaced.
        {DRAW_ICON, 1, TRUE, -7, 7, 10, 48},
        {DRAW_TEXT, 1, TRUE, -7, 7, 10, 48},
        // Widened by their second array: DRAWLINE's array 3 where array 2 holds (every bar).
        {DRAW_LINE, 0, TRUE, -7, 7, 10, 139},
        {DRAW_STICKLINE, 1, TRUE, -7, 7, 10, 60},
        {DRAW_FILLRGN, 1, TRUE, -7, 7, 10, 60},
        // Merged into the given range.
        {DRAW_SL, 1, TRUE, -7, 7, -7, 48},
        {DRAW_STICKLINEUD, 1, TRUE, 12, 500, 10, 500},
        // The candles' highs (array 1) and lows (array 2); T = 1 fits them into the chart's range.
        {DRAW_KLINE, 0, TRUE, -7, 7, 21, 139},
        {DRAW_KLINE, 1, FALSE, -7, 7, -7, 7},
    };
    for (const auto& c : cases) {
        const Values first = c.kind == DRAW_KLINE ? rising : even;
        // DRAWLINE needs a condition in array 2 and takes its second prices from array 3, up to
        // 139. The other kinds take falling as their second price, 60 at bar 0 and 22 at bar 38.
        // Candles get highs of 100 to 139 and lows of 60 down to 21, hence 21 to 139.
        const Values second = c.kind == DRAW_KLINE ? rising : c.kind == DRAW_LINE ? Const(1) : falling;
        const CFncDrawItem item = Item(c.kind, {first, c.kind == DRAW_KLINE ? high : rising, c.kind == DRAW_KLINE ? falling : second, high}, c.t);
        Bind(item);
        float lo = c.lo;
        float hi = c.hi;
        EXPECT_EQ(series.GetMinMax(lo, hi), c.scales) << "kind " << c.kind;
        EXPECT_EQ(lo, c.outLo) << "kind " << c.kind;
        EXPECT_EQ(hi, c.outHi) << "kind " << c.kind;
    }
    EXPECT_EQ(series.m_fDrawMin, 21.0f) << "T = 1 still records the candles' range for their painting";
    EXPECT_EQ(series.m_fDrawMax, 139.0f);

    // A flat candle range would have no height, so it is widened by 1% of the value on each side:
    // 5 gives 4.95 to 5.05. At 0 such a share would be nothing, so the limits become -1 and 1. For
    // -5 the lower limit has to stay the lower one, -5.05.
    const struct {
        float value;
        float lo, hi;
    } flat[] = {{5, 4.95f, 5.05f}, {-5, -5.05f, -4.95f}, {0, -1, 1}};
    for (const auto& f : flat) {
        const CFncDrawItem item = Item(DRAW_KLINE, {Const(f.value), Const(f.value), Const(f.value), Const(f.value)}, 0);
        Bind(item);
        float lo = 0;
        float hi = 0;
        ASSERT_TRUE(series.GetMinMax(lo, hi));
        EXPECT_FLOAT_EQ(lo, f.lo) << f.value;
        EXPECT_FLOAT_EQ(hi, f.hi) << f.value;
    }

    // No bar with its condition, no valid first bar, no array 1: nothing.
    const CFncDrawItem none[] = {Item(DRAW_TEXT, {Const(0), rising}), Item(DRAW_BKBMP, {Const(1)}, 1, 1, 1, "pic")};
    for (const CFncDrawItem& item : none) {
        Bind(item);
        float lo = -7;
        float hi = 7;
        EXPECT_FALSE(series.GetMinMax(lo, hi)) << item.m_nKind;
        EXPECT_EQ(lo, -7.0f);
    }
    CFncDrawItem invalid = Item(DRAW_TEXT, {Const(1), rising});
    // -1 says that no bar is valid, which has to win over the condition that holds on every bar.
    invalid.m_nFirstValid = -1;
    Bind(invalid);
    float lo = 0;
    float hi = 0;
    EXPECT_FALSE(series.GetMinMax(lo, hi));
}

TEST_F(FncDrawSeriesTest, SetDrawItemNeedsTheArraysOfTheKind)
{
    CFncDrawItem text = Item(DRAW_TEXT, {Const(1), Const(50)});
    text.Series(1).SetFirstValid(7);
    EXPECT_EQ(Bind(text).m_nFirst, 7) << "the latest first valid bar of the needed arrays";
    EXPECT_EQ(series.m_nLast, kBars - 1);
    CFncDrawItem stick = Item(DRAW_STICKLINE, {Const(1), Const(50), Const(60)});
    EXPECT_EQ(Bind(stick).m_nFirst, -1) << "STICKLINE has no width array";
    CFncDrawItem line = Item(DRAW_LINE, {Const(1), Const(50), Const(1), Const(60)});
    line.Series(3).SetFirstValid(9);
    EXPECT_EQ(Bind(line).m_nFirst, 0) << "DRAWLINE starts with its first pair";
    EXPECT_FALSE(series.m_bExplain);
    EXPECT_TRUE(Bind(Item(DRAW_EXPLAINEX, {Const(1), Const(3)}, 1, 0, 1, "x")).m_bExplain);
    series.SetDrawItem(nullptr);
    EXPECT_EQ(series.m_nFirst, -1);
    EXPECT_EQ(series.GetDrawItem(), nullptr);
}

// Every kind through Draw: which paint and which do not.
TEST_F(FncDrawSeriesTest, EveryKindPaintsThroughDraw)
{
    // The commentary marks are drawn only with this option on, and rows below expect ink from
    // them.
    const COptionScope marks(EOption::ShowSignalMarks, 1);
    const Values cond = At({5, 10, 20, 30});
    const Values price = Each([](int i) { return 80.0f + i; });
    // Each row holds the kind, its arrays, the three numbers, the text and whether ink is
    // expected. The kinds given as bare numbers, the sound and a picture that does not exist must
    // leave the canvas empty.
    const struct {
        int kind;
        std::vector<Values> arrays;
        float v1, v2, v3;
        const char* text;
        bool paints;
    } cases[] = {
        {DRAW_ICON, {cond, price}, 2, 1, 1, "", true},
        {DRAW_LINE, {cond, price, At({12, 25}), Const(150)}, 0, 1, 1, "", true},
        {DRAW_POLYLINE, {cond, price}, 1, 1, 1, "", true},
        {DRAW_STICKLINE, {cond, price, Const(20), Const(5)}, 0, 1, 1, "", true},
        {DRAW_TEXT, {cond, price}, 1, 1, 1, "Up", true},
        {DRAW_TEXTEX, {Const(1)}, 0, 30, 40, "Note", true},
        {7, {cond, price}, 1, 1, 1, "", false},
        {8, {cond, price}, 1, 1, 1, "", false},
        {9, {cond, price}, 1, 1, 1, "", false},
        {DRAW_SOUND, {cond}, 1, 1, 1, "ding", false},
        {DRAW_YITEXT, {cond, price, Const(12)}, 1, 1, 1, "", true},
        {DRAW_NUMBER, {cond, price, price}, 2, 1, 1, "", true},
        {DRAW_VERTLINE, {cond}, 1, 1, 1, "", true},
        {DRAW_PARTLINE, {cond, price}, 1, 1, 1, "", true},
        {DRAW_FILLRGN, {Const(1), price, Const(20)}, 1, 1, 1, "", true},
        {DRAW_EXPLAIN, {cond}, 1, 1, 1, "note", true},
        {DRAW_EXPLAINEX, {cond, price}, 2, 0, 1, "v=%f", true},
        {DRAW_EXPLAINICON, {cond}, 2, 1, 1, "", true},
        {DRAW_KLINE, {price, Each([](int i) { return 85.0f + i; }), Const(20), Each([](int i) { return 82.0f + i; })}, 0, 1, 1, "", true},
        {DRAW_GBK, {Const(1)}, 255, 65280, 0, "", true},
        {DRAW_BKBMP, {Const(1)}, 1, 1, 1, "no such picture", false},
        {DRAW_SL, {cond, price, Const(1), Const(3)}, 2, 1, 1, "", true},
        {23, {cond, price}, 1, 1, 1, "", false},
        {24, {cond, price}, 1, 1, 1, "", false},
        {DRAW_STICKLINEUD, {cond, price, Const(0), Const(5)}, 0, 1, 1, "", true},
        {DRAW_STICKLINEPY, {cond, Const(100), Const(500), Const(5)}, 0, 1, 1, "", true},
        {DRAW_PLANELINEEX, {cond, Const(100), Const(900)}, 500, 1, 1, "", true},
        {DRAW_BUY_OPEN, {cond, Const(3), Const(0)}, 0, 3, 1, "", true},
        {DRAW_SELL_CLOSE, {cond, Const(3), Const(0)}, 0, 3, 1, "", true},
        {DRAW_SELL_OPEN, {cond, Const(3), Const(0)}, 0, 3, 1, "", true},
        {DRAW_BUY_CLOSE, {cond, Const(3), Const(0)}, 0, 3, 1, "", true},
    };
    const auto bars = Bars(100, 80);
    series.m_pHisData = bars.get();
    for (const auto& c : cases) {
        // The arrays of a row are a vector, which Item cannot take, so they are copied in here.
        // Item has then seen an empty array 0, which is why m_nFirstValid is set by hand below.
        CFncDrawItem item = Item(c.kind, {}, c.v1, c.v2, c.v3, c.text);
        for (size_t k = 0; k < c.arrays.size(); ++k) {
            CDataArray& a = item.Series(static_cast<int>(k));
            a.SetSize(kBars, 0);
            std::copy(c.arrays[k].begin(), c.arrays[k].end(), a.GetData());
        }
        item.m_nFirstValid = 0;
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        Bind(item);
        Paint();
        // The streamed part runs only when the check fails, so a picture is saved just for the
        // kinds that went wrong.
        EXPECT_EQ(Ink() > 0, c.paints) << "kind " << c.kind << " " << grab.Save(canvas, "kind" + std::to_string(c.kind));
    }
}

TEST_F(FncDrawSeriesTest, AnExpandedLineRunsOnPastItsEndPoint)
{
    // The line from a through b is carried on to a far edge, here x = 4096 when flat and y = 0 or
    // 1024 when steep. First row: half a pixel up per pixel across, so 100 - 4086 / 2 = -1943.
    // Third row: 2 across for 10 down, so 10 + 924 / 5 = 194.8, rounded to 195. Last row: 45
    // degrees up and left would reach x = -4000000000, which no int holds.
    const struct {
        POINT a, b, end;
    } ends[] = {
        {{10, 100}, {30, 90}, {4096, -1943}},  // flatter than 45 degrees: on to x = 4096
        {{10, 100}, {20, 90}, {110, 0}},       // exactly 45 degrees: up to y = 0
        {{10, 100}, {12, 110}, {195, 1024}},   // steep and downward: to y = 1024
        {{10, 100}, {10, 100}, {4096, 100}},   // one point: horizontally
        // Beyond the int range the end is cut to it, not wrapped.
        {{-2000000000, 2000000000}, {-2000000001, 1999999999}, {std::numeric_limits<int>::min(), 0}},
    };
    for (const auto& e : ends) {
        const POINT end = CFncDrawSeries::ExpandedEnd(e.a, e.b);
        EXPECT_EQ(end.x, e.end.x) << e.b.x << "," << e.b.y;
        EXPECT_EQ(end.y, e.end.y) << e.b.x << "," << e.b.y;
    }

    // (10, 100) is bar 1 at 100; (30, 90) bar 3 at 110. Bar 0 starts too but bar 1 starts again.
    const CFncDrawItem item = Item(DRAW_LINE, {At({0, 1}), Const(100), At({3}), Const(110)}, 1);
    Bind(item).m_nPenWidth = 1;
    Paint();
    const std::string png = grab.Save(canvas, "drawline-expand");
    // From (10, 100) the line rises half a pixel per pixel: y = 80 at x = 50 and y = 5 at x = 200,
    // both past the end point. It passes x = 29 at y = 90.5, so with a one-pixel pen the ink at
    // (29, 89) comes from the square.
    EXPECT_EQ(canvas.At(50, 80), kInk) << png;
    EXPECT_EQ(canvas.At(200, 5), kInk) << "the line runs on past (30, 90) " << png;
    EXPECT_EQ(canvas.At(0, 100), kBack) << "bar 0 draws no line of its own " << png;
    EXPECT_EQ(canvas.At(29, 89), kInk) << "a square marks the end point " << png;

    canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
    const CFncDrawItem plain = Item(DRAW_LINE, {At({1}), Const(100), At({3}), Const(110)}, 0);
    Bind(plain);
    Paint();
    EXPECT_EQ(canvas.At(20, 95), kInk);
    EXPECT_EQ(canvas.At(50, 80), kBack) << "without EXPAND the segment ends at its point";
}

TEST_F(FncDrawSeriesTest, SticksTakeTheirWidthInTenthsOfABar)
{
    x.SetMinMax(0, 50, TRUE);  // 8 pixels per bar
    // 10 tenths give h = 8 / 2 = 4 pixels, and the stick covers h pixels on both sides of its
    // middle column: 5 tenths give h = 2 and so 2 + 1 + 2 = 5. A width over 1000 is cut to 1000,
    // which makes 400 + 1 + 400 = 801. The row can show no more than the canvas width of 440 of
    // these.
    const struct {
        float width;
        float empty;
        COLORREF colour;
        int wide;      // painted pixels across the stick's middle row
        bool hollow;   // the middle column is background
    } cases[] = {
        {10, 0, kInk, 9, false},           // h = 4
        {10, 1, kInk, 2, true},            // an outline: its two sides
        {5, 0, kInk, 5, false},            // 5 x 4 / 10 = 2
        {0.5f, 0, kInk, 1, false},         // below 1: a vertical line
        {5000, 0, kInk, 801, false},       // at most 1000: h = 400
        {10, 0, CFncDrawSeries::kNoColor, 0, false},
    };
    for (const auto& c : cases) {
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        // Bar 25 stands at x = 200 and its stick runs from value 50 to 150, which is y = 150 up to
        // y = 50. Row 100 is the middle, away from the top and bottom edges of an outline, which
        // would count as filled.
        const CFncDrawItem item = Item(DRAW_STICKLINE, {At({25}), Const(50), Const(150), Const(c.width)}, c.empty);
        Bind(item, c.colour);
        Paint();
        const int row = 100;
        const int wide = canvas.CountIf([&](int px, int py) { return py == row && canvas.At(px, py) != kBack; });
        EXPECT_EQ(wide, std::min(c.wide, 440)) << c.width << " " << grab.Save(canvas, "stick");
        if (c.wide > 0) {
            EXPECT_EQ(canvas.At(200, row) == kBack, c.hollow) << c.width;
        }
    }
}

TEST_F(FncDrawSeriesTest, AGradientBackgroundHas256Bands)
{
    // 512 pixels give each of the 256 bands two pixels. That is wider than the fixture's canvas,
    // so this test paints on its own, whose last 8 columns lie outside the plot and must stay
    // background.
    x.SetRect(0, 200, 512, 220);
    const COLORREF left = RGB(255, 0, 0);
    const COLORREF right = RGB(0, 0, 255);
    const CFncDrawItem across = Item(DRAW_GBK, {Const(1)}, left, right, 0);
    CCanvas wide(520, 220, kBack);
    Bind(across);
    series.Draw(&wide.dc());
    const std::string png = grab.Save(wide, "gradient");
    // Band k is 2 pixels wide at x = 2k.
    EXPECT_EQ(wide.At(0, 50), RGB(255, 0, 0)) << png;
    EXPECT_EQ(wide.At(257, 50), RGB(127, 0, 128)) << png;
    EXPECT_EQ(wide.At(511, 200), RGB(0, 0, 255)) << png;
    EXPECT_EQ(wide.At(515, 50), kBack);

    const CFncDrawItem down = Item(DRAW_GBK, {Const(1)}, left, right, 1);
    Bind(down);
    // Row 0 falls to band 1, which runs from 1 x 200 / 256 = 0 to 2 x 200 / 256 = 1, and row 199
    // to band 255.
    series.Draw(&wide.dc());
    // Top to bottom with D > 0; bands under a pixel high: band 0 ends where it starts.
    EXPECT_EQ(wide.At(300, 0), RGB(254, 0, 1));
    EXPECT_EQ(wide.At(300, 199), RGB(0, 0, 255));

    wide.dc().FillSolidRect(0, 0, 520, 220, kBack);
    const CFncDrawItem off = Item(DRAW_GBK, {At({3})}, left, right, 0);
    Bind(off);
    series.Draw(&wide.dc());
    EXPECT_EQ(wide.At(100, 50), kBack) << "only when the condition holds at the last visible bar";
}

TEST_F(FncDrawSeriesTest, AFillOverTwoCrossingLinesIsThreePolygons)
{
    // The band's columns: the lower line swings across the upper one at 100.
    CFillBand band;
    // The second line starts below 100 in the picture (larger y), crosses between the second and
    // third columns and back between the fifth and sixth. There it goes from 90 to 115 and meets
    // 100 at 40 + 10 x 10 / 25 = 44. Two crossings cut the band into three pieces.
    const int lower[] = {130, 120, 80, 70, 90, 115, 125};
    for (int i = 0; i < 7; ++i)
        band.Add(10 * i, 100, lower[i]);
    const auto polygons = band.Polygons();
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[0][2].x, 15) << "the crossing closes the first: (10,120)-(20,80) meets 100 at x = 15";
    EXPECT_EQ(polygons[1].front().x, 15) << "and starts the next";
    EXPECT_EQ(polygons[2].front().x, 44);

    // The same lines on a chart, over one run: each lobe filled, nothing outside the band.
    const Values swing = Each([](int i) { return 100.0f + 40.0f * std::sin((i + 0.5f) * 3.14159265f / 8.0f); });
    const CFncDrawItem item = Item(DRAW_FILLRGN, {Each([](int i) { return i >= 2 && i <= 20 ? 1.0f : 0.0f; }), Const(100), swing});
    Bind(item);
    Paint();
    const std::string png = grab.Save(canvas, "fillrgn");
    for (int bar : {4, 12, 18}) {
        const int mid = (y.ValueToPixel(100) + y.ValueToPixel(swing[static_cast<size_t>(bar)])) / 2;
        EXPECT_EQ(canvas.At(10 * bar, mid), kInk) << "bar " << bar << " " << png;
    }
    EXPECT_EQ(canvas.At(40, 10), kBack) << png;
    // The run starts at bar 2 and reaches half a bar further left, to x = 15. At x = 5 the swing
    // is already above 110, so y = 90 would be filled if the run went on.
    EXPECT_EQ(canvas.At(5, 100 - 10), kBack) << "nothing before the run's half bar " << png;
    EXPECT_EQ(canvas.At(250, 100 - 10), kBack) << "nor after it " << png;
}

TEST_F(FncDrawSeriesTest, OrderMarksShowTheirVolumeBesideTheArrow)
{
    // High 120 is at y = 80 and low 50 at y = 150. Buy marks hang below the low and sell marks
    // stand above the high.
    const auto bars = Bars(120, 50);
    // Value 1 chooses the text: 1 shows value 2 as a percentage, 10%, and 0 shows the volume from
    // array 1, 25.
    const struct {
        int kind;
        float percent;   // value 1
        float price;
        int markY;       // the marker's centre
        COLORREF mark;
        const char* text;
    } cases[] = {
        {DRAW_BUY_OPEN, 1, 0, 150 + 4, RGB(255, 0, 0), "10%"},
        {DRAW_BUY_CLOSE, 0, 0, 150 + 12, RGB(0, 0, 255), "25"},
        {DRAW_SELL_CLOSE, 0, 0, 80 - 4, RGB(0, 255, 0), "25"},
        {DRAW_SELL_OPEN, 1, 77, 80 - 12, RGB(0, 255, 0), "10%"},
    };
    for (const auto& c : cases) {
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        const CFncDrawItem item = Item(c.kind, {At({5}), Const(25), Const(c.price)}, c.percent, 10);
        Bind(item).m_pHisData = bars.get();
        Paint();
        const std::string png = grab.Save(canvas, "order" + std::to_string(c.kind));
        EXPECT_EQ(canvas.At(50, c.markY), c.mark) << c.kind << " " << png;
        // Measured from the mark's centre, the text beside a sell mark starts 4 pixels higher than
        // the text beside a buy mark.
        const int textY = c.kind == DRAW_SELL_CLOSE || c.kind == DRAW_SELL_OPEN ? c.markY - 4 : c.markY;
        EXPECT_EQ(DiffersFromText(canvas, kBack, 58, textY, c.text), 0) << c.text << " beside the mark " << png;
        if (c.price > 0) {
            const int priceX = 58 + canvas.dc().GetTextExtent(c.text).cx + 4;
            EXPECT_EQ(DiffersFromText(canvas, kBack, priceX, c.markY - 2, "77"), 0) << "the price after it " << png;
        }
    }
    series.m_pHisData = nullptr;
    canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
    Paint();
    EXPECT_EQ(Ink(), 0) << "without bars no order marks";
}

TEST_F(FncDrawSeriesTest, CommentaryMarksAndTexts)
{
    // The text holds a backslash and an n, not a line break; GetExplainText turns the pair into a
    // carriage return and line feed.
    const CFncDrawItem plain = Item(DRAW_EXPLAIN, {At({5})}, 1, 1, 1, "first\\nsecond");
    for (float on : {0.0f, 1.0f}) {
        const COptionScope marks(EOption::ShowSignalMarks, on);
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        Bind(plain);
        Paint();
        EXPECT_EQ(Ink() > 0, on != 0.0f) << "the ^ marks follow the option";
    }
    COLORREF colour = 0;
    int style = 0;
    int icon = 7;
    EXPECT_EQ(series.GetExplainText(5, &colour, &style, &icon), "first\r\nsecond");
    EXPECT_EQ(colour, kInk);
    EXPECT_EQ(style, -1);
    EXPECT_EQ(series.GetExplainText(6, &colour, &style, &icon), "") << "no commentary where it does not hold";
    EXPECT_EQ(series.GetExplainText(kBars, nullptr, nullptr, nullptr), "");

    // Value 1 is the number of decimals, and value 2 = 1 adds a line break at the end. 12.3456
    // becomes 12.35 with two decimals. A text without %f gets the number appended. Nine decimals
    // are cut to six, and only the first %f is replaced.
    const struct {
        const char* text;
        float precision;
        float skip;
        const char* expected;
    } numbers[] = {
        {"RSI %f now", 2, 0, "RSI 12.35 now"},
        {"RSI", 0, 0, "RSI12"},
        {"%f and %f", 9, 1, "12.345600 and %f\r\n"},
    };
    Values value(kBars, 12.3456f);
    for (const auto& n : numbers) {
        const CFncDrawItem ex = Item(DRAW_EXPLAINEX, {At({5}), value}, n.precision, n.skip, 1, n.text);
        Bind(ex);
        EXPECT_EQ(series.GetExplainText(5, nullptr, nullptr, nullptr), n.expected) << n.text;
    }
    CFncDrawSeries& iconic = Bind(Item(DRAW_EXPLAINICON, {At({5})}, 3));
    iconic.m_nStyle = 2;
    EXPECT_EQ(iconic.GetExplainText(5, nullptr, &style, &icon), "");
    EXPECT_EQ(style, 2);
    EXPECT_EQ(icon, 3);
}

TEST_F(FncDrawSeriesTest, ADrawingIsNeverHitAndHasNoValueText)
{
    const CFncDrawItem item = Item(DRAW_POLYLINE, {Const(1), Const(100)});
    Bind(item);
    // The grid includes y = 100, where the polyline runs, so a hit on the drawing itself would be
    // noticed.
    for (int px = 0; px < 400; px += 5) {
        for (int py = 0; py < 200; py += 5)
            ASSERT_EQ(series.HitTest(px, py), -1) << px << "," << py;
    }
    for (int bar = -1; bar <= kBars; ++bar)
        EXPECT_EQ(series.ValueText(bar), "");
}

TEST_F(FncDrawSeriesTest, TextsAndNumbersKeepToTheirBoundsAndTables)
{
    // DRAWYITEXT names through the calendar tables, negative numbers included.
    const struct {
        float number;
        float type;
    } yi[] = {{12, 0}, {-1, 0}, {61, 0}, {11, 1}, {-18, 1}, {99, 1}};
    for (const auto& c : yi) {
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        const CFncDrawItem item = Item(DRAW_YITEXT, {At({5}), Const(100), Const(c.number)}, c.type);
        Bind(item);
        Paint();
        EXPECT_GT(Ink(), 1) << c.number << " writes a name beside its dot";
    }
    // DRAWNUMBER's precision stays within 0..6.
    for (float precision : {-3.0f, 2.0f, 40.0f}) {
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        const CFncDrawItem item = Item(DRAW_NUMBER, {At({5}), Const(100), Const(3.14159f)}, precision);
        Bind(item).m_nStyle = 1;
        Paint();
        const std::string text = precision < 0 ? "3" : precision > 6 ? "3.141590" : "3.14";
        // At bar 5 and 100 (50, 100), starting there, its top a pixel and the pen width higher.
        EXPECT_EQ(DiffersFromText(canvas, kBack, 50, 98, text), 0) << precision << " " << grab.Save(canvas, "number");
    }
}

// ---- pictures named by formulas

class FormulaPictureTest : public FncDrawSeriesTest {
protected:
    FormulaPictureTest()
    {
        m_old = GetAppDir();
        SetAppDir(m_dir.Path());
        fs::create_directories(Folder());
        WritePicture(Folder() / "logo.bmp", 20, 10, RGB(255, 0, 0));
        WritePicture(Folder() / "wide.bmp", CFormulaPictures::kMaxSide + 1, 1, RGB(255, 0, 0));
        WritePicture(fs::path(m_dir.Path()) / "outside.bmp", 20, 10, RGB(255, 0, 0));
        fs::create_symlink(fs::path(m_dir.Path()) / "outside.bmp", Folder() / "link.bmp");
        // A file over the limit (sparse: its length is what counts).
        std::ofstream(Folder() / "huge.gif") << "GIF89a";
        // The stream was a temporary and is closed by now, so the file can be resized. One byte
        // over the limit is enough for it to be refused.
        fs::resize_file(Folder() / "huge.gif", CFormulaPictures::kMaxFileBytes + 1);
        std::ofstream(Folder() / "broken.gif") << "GIF89a not really";
    }
    // The setting is global, so the old folder is put back. m_dir still exists at this point,
    // since members are destroyed after the destructor body.
    ~FormulaPictureTest() override { SetAppDir(m_old); }

    fs::path Folder() const { return fs::path(m_dir.Path()) / "FmlDLL"; }
    // A void function, because ASSERT_TRUE returns from the function it stands in and cannot be
    // used in a constructor. A failed save is reported, but the set-up goes on.
    static void WritePicture(const fs::path& path, int w, int h, COLORREF colour)
    {
        CCanvas picture(w, h, colour);
        ASSERT_TRUE(picture.bitmap().SaveToFile(path.c_str()));
    }
    // DRAWICON of the name at bar 20, value 100 (x = 200, y = 100), centred.
    int PaintIcon(const std::string& name)
    {
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        // Value 1 = -1 selects the picture by its name; a number from 1 on selects a formula icon
        // instead.
        const CFncDrawItem item = Item(DRAW_ICON, {At({20}), Const(100)}, -1, 1, 1, name);
        Bind(item);
        Paint();
        return Ink();
    }

    CTempDir m_dir;
    std::string m_old;
};

TEST_F(FormulaPictureTest, PicturesComeOnlyFromTheFormulaFolderWithinTheLimits)
{
    // "logo" is logo.bmp, 20 pixels wide: drawn from (200 - 10 + 1, 100 - 10 - 1).
    EXPECT_EQ(PaintIcon("logo"), 20 * 10);
    EXPECT_EQ(canvas.At(191, 89), RGB(255, 0, 0)) << grab.Save(canvas, "icon-logo");
    EXPECT_EQ(PaintIcon("LOGO.BMP"), 20 * 10) << "a BMP name is read as a picture";
    // Among these are names that lead out of the folder, contain a path or drive, go through a
    // link, exceed a limit or have another extension. They must paint nothing at all, not even the
    // built-in picture that replaces an unreadable file.
    for (const char* refused : {"../outside.bmp", "/etc/x.bmp", "a/b.gif", "..\\outside.bmp", "C:x.bmp", "link.bmp",
                                "link", "wide", "huge.gif", "logo.png", ""})
        EXPECT_EQ(PaintIcon(refused), 0) << refused;
    // A GIF or BMP that cannot be read shows the built-in picture: its black frame at the top left.
    for (const char* fallback : {"broken.gif", "missing.bmp"}) {
        EXPECT_GT(PaintIcon(fallback), 0) << fallback;
        EXPECT_EQ(canvas.At(200 - 16 + 1, 100 - 16 - 1), RGB(0, 0, 0)) << fallback << grab.Save(canvas, "fallback");
    }
    // The formula icons, numbered from 1.
    canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
    const CFncDrawItem icon = Item(DRAW_ICON, {At({20}), Const(100)}, 1);
    Bind(icon);
    Paint();
    // The icon is 16 pixels wide, so its corner is at (193, 91); the pixel looked at is 7 to the
    // right and 1 down, at (200, 92).
    EXPECT_EQ(canvas.At(200 - 8 + 1 + 7, 100 - 8 - 1 + 1), RGB(0xE0, 0x20, 0x20)) << "icon 1: the red up arrow "
                                                                              << grab.Save(canvas, "icon1");
}

TEST_F(FormulaPictureTest, BackgroundPicturesFillFromTheTopLeft)
{
    const CFncDrawItem item = Item(DRAW_BKBMP, {Const(1)}, 1, 1, 1, "logo");
    Bind(item);
    Paint();
    // The picture keeps its size of 20 x 10: two opposite corners are red and the pixel diagonally
    // beyond the last is background, so it is neither stretched nor repeated there.
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(19, 9), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(20, 10), kBack);
    for (const char* refused : {"../outside", "wide", "link"}) {
        canvas.dc().FillSolidRect(0, 0, 440, 220, kBack);
        const CFncDrawItem other = Item(DRAW_BKBMP, {Const(1)}, 1, 1, 1, refused);
        Bind(other);
        Paint();
        EXPECT_EQ(Ink(), 0) << refused;
    }
}

}  // namespace
