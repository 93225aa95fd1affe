// The ratio, channel and cycle tools painted into a memory device context on fixture bars and
// axes: their levels, lines, labels and the anchors they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "DrawingTestSupport.h"
#include "platform/base/tests/TempDir.h"
#include "platform/gdi/DC.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

struct tagANCHOR {
    int bar;
    float price;
};

// A 500 x 400 black canvas with the plot (0, 0, 400, 300): 201 day bars 2 pixels apart and
// prices 0..300 over y 300..0, or for the channels 41 bars 10 pixels apart and prices 0..40.
class DrawRatioToolsTest : public ::testing::Test {
protected:
    void UseChannelAxes()
    {
        m_axes = std::make_unique<tagTEST_AXES>(41, 10);
        m_axes->y.SetMinMax(0, 40, TRUE);
        m_pixelsPerBar = 10;
    }
    std::unique_ptr<CRecordingDrawing> Make(int kind, const std::vector<tagANCHOR>& anchors)
    {
        auto d = std::make_unique<CRecordingDrawing>(kind);
        m_axes->Attach(*d);
        d->m_rcPlot = CRect(0, 0, 400, 300);
        d->m_pHisData = m_axes->x.GetHisData();
        for (size_t i = 0; i < anchors.size(); ++i) {
            d->m_tTime[i] = m_axes->Bar(anchors[i].bar);
            d->m_fPrice[i] = anchors[i].price;
        }
        return d;
    }
    // Only these ratios, all enabled.
    static void SetRatios(CDrawObject& d, const std::vector<float>& ratios)
    {
        d.m_nParams = static_cast<int>(ratios.size());
        d.m_nIntParams = kDrawSwitches + d.m_nParams;
        for (int i = 0; i < d.m_nParams; ++i) {
            d.m_fParams[i] = ratios[i];
            d.m_nIntParam[kDrawSwitches + i] = 1;
        }
    }
    void Paint(CDrawObject& d) { d.DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL); }
    tagHISDATA& Bar(int i) { return (*m_axes->x.GetHisData())[i]; }
    int X(int bar) const { return bar * m_pixelsPerBar; }
    int Y(float price) const { return m_axes->y.ValueToPixel(price); }
    bool Lit(int x, int y) const { return m_canvas.At(x, y) != kBlack; }
    // Lit pixels of row y from x0 to x1 (exclusive), of column x from y0 to y1.
    int LitInRow(int y, int x0, int x1) const
    {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += Lit(x, y);
        return n;
    }
    int LitInColumn(int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            n += Lit(x, y);
        return n;
    }
    bool LitNear(int x, int y, int r) const
    {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (Lit(x + dx, y + dy))
                    return true;
        return false;
    }
    int LineHeight()
    {
        m_canvas.dc().SelectObject(&ChartTextFont());
        return m_canvas.dc().GetTextExtent("線").cy;
    }
    void Clear() { m_canvas.dc().FillSolidRect(0, 0, 500, 400, kBlack); }

    std::unique_ptr<tagTEST_AXES> m_axes = std::make_unique<tagTEST_AXES>(201, 2);
    int m_pixelsPerBar = 2;
    CCanvas m_canvas{500, 400, kBlack};
};

const CRecordingDrawing::tagTEXT* FindText(const CRecordingDrawing& d, const std::string& text)
{
    for (const CRecordingDrawing::tagTEXT& t : d.m_texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

}  // namespace

TEST_F(DrawRatioToolsTest, RatioLevelsSitAtTheirPricesWithTheirLabelsAndPens)
{
    struct tagCASE {
        int kind;
        tagANCHOR a0, a1;
        float ratio;
        const char* label;
        float price;
        bool solid;
    };
    const tagCASE cases[] = {
        {8, {50, 100}, {100, 120}, 0.5f, "50.0% 110.00", 110, false},
        {6, {100, 50}, {100, 50}, 0.618f, "61.8% 30.90", 30.9f, false},
        {7, {50, 100}, {100, 120}, 0.5f, "50.0% 110.00", 110, false},
        {24, {50, 100}, {100, 120}, 0.5f, "50.0% 110.00", 110, true},
        {52, {50, 100}, {100, 120}, 1, "100.0% 140.00", 140, false},  // B + 2D
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind);
        Clear();
        auto d = Make(c.kind, {c.a0, c.a1});
        SetRatios(*d, {c.ratio});
        if (c.kind == DRAW_GOLDEN_A)  // one click: the level runs right from anchor 1
            d->m_nIntParam[0] = 1;
        Paint(*d);
        ASSERT_EQ(d->Texts(), std::vector<std::string>{c.label});
        const int y = Y(c.price);
        EXPECT_EQ(d->m_texts[0].y, y);
        const int from = X(std::min(c.a0.bar, c.a1.bar)) + 2;
        const int lit = LitInRow(y, from, from + 40);
        if (c.solid)
            EXPECT_EQ(lit, 40);
        else
            EXPECT_TRUE(lit > 5 && lit < 35) << lit;
    }

    // Kind 6 on a logarithmic axis: the level is still 0.618 of the price.
    m_axes->y.m_nScale = 1;
    m_axes->y.SetMinMax(1, 300, TRUE);
    auto log = Make(DRAW_GOLDEN_A, {{100, 50}, {100, 50}});
    SetRatios(*log, {0.618f});
    Paint(*log);
    ASSERT_EQ(log->Texts(), std::vector<std::string>{"61.8% 30.90"});
    EXPECT_EQ(log->m_texts[0].y, Y(30.9f));
    EXPECT_NE(Y(30.9f), 300 - 31);  // not where the linear axis has it
}

TEST_F(DrawRatioToolsTest, LevelSwitchesRunTheLevelsToThePlotEdges)
{
    struct tagCASE {
        int right, left;
        bool toRight, toLeft;
    };
    const tagCASE cases[] = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, true, true}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.right * 2 + c.left);
        Clear();
        auto d = Make(7, {{50, 100}, {100, 120}});
        SetRatios(*d, {0.5f, 1.5f});
        d->m_nIntParam[0] = c.right;
        d->m_nIntParam[1] = c.left;
        Paint(*d);
        for (float price : {110.0f, 130.0f}) {
            EXPECT_EQ(LitInRow(Y(price), 380, 400) > 0, c.toRight) << price;
            EXPECT_EQ(LitInRow(Y(price), 0, 20) > 0, c.toLeft) << price;
        }
    }
}

TEST_F(DrawRatioToolsTest, FansAndGannBoxes)
{
    // Kind 1 on one height: one solid segment to the right edge and nothing else.
    auto flat = Make(1, {{50, 100}, {80, 100}});
    Paint(*flat);
    EXPECT_EQ(LitInRow(Y(100), X(50), 400), 400 - X(50));
    EXPECT_EQ(m_canvas.CountIf([&](int x, int y) { return Lit(x, y) && y != Y(100); }), 0);

    // Kinds 1 and 2 drawn leftwards draw nothing.
    for (int kind : {1, 2}) {
        Clear();
        auto left = Make(kind, {{80, 100}, {50, 150}});
        Paint(*left);
        EXPECT_EQ(m_canvas.CountIf([&](int x, int y) { return Lit(x, y); }), 0) << kind;
    }

    // Kind 28 with switch 0: a 9 x 9 grid, solid only on the box's edges.
    Clear();
    auto box = Make(28, {{50, 100}, {130, 180}});
    SetRatios(*box, {});
    box->m_nIntParam[0] = 1;
    Paint(*box);
    const int left = X(50), top = Y(180), bottom = Y(100);
    const int w = X(130) - left, h = bottom - top;
    for (int k = 0; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const bool edge = k == 0 || k == 8;
        const int column = LitInColumn(left + k * w / 8, top + 2, bottom - 1);
        const int row = LitInRow(top + k * h / 8, left + 2, X(130) - 1);
        EXPECT_TRUE(edge ? column == h - 3 : column > 5 && column < h - 20) << column;
        EXPECT_TRUE(edge ? row == w - 3 : row > 5 && row < w - 30) << row;
    }
    EXPECT_LE(LitInColumn(left + w / 16, top + 2, bottom - 1), 4);  // between the divisions: the fans only
    EXPECT_NE(FindText(*box, "80"), nullptr);       // bars
    EXPECT_NE(FindText(*box, "1.00/D"), nullptr);   // 80 over 80 bars
    EXPECT_NE(FindText(*box, "100.00"), nullptr);   // the lower corner
    EXPECT_NE(FindText(*box, "180.00"), nullptr);   // the upper
}

TEST_F(DrawRatioToolsTest, TheGannGridIsTheLatticeOfNinetyNineLinesEachWay)
{
    // A 2 x 1 pixel box: the lines of both directions cross column 200 at every row of 49 steps
    // of a pixel either way, and none beyond.
    auto grid = Make(38, {{100, 150}, {101, 149}});
    Paint(*grid);
    const int y0 = Y(150);
    EXPECT_GE(LitInColumn(200, y0 - 47, y0 + 48), 94);
    EXPECT_EQ(LitInColumn(200, 0, y0 - 52), 0);
    EXPECT_EQ(LitInColumn(200, y0 + 53, 300), 0);
}

TEST_F(DrawRatioToolsTest, RegressionLinesBandsAndTheirExtensions)
{
    UseChannelAxes();
    const float rising[] = {10, 11, 12, 13};
    for (int i = 0; i < 4; ++i) {
        Bar(10 + i).fClose = rising[i];
        Bar(10 + i).fHigh = rising[i] + 1;
        Bar(10 + i).fLow = rising[i] - 1;
    }
    auto line = Make(9, {{10, 30}, {13, 5}});
    Paint(*line);
    EXPECT_NEAR(line->m_fPixY[0], m_axes->y.ValueToPos(10), 0.01);
    EXPECT_NEAR(line->m_fPixY[1], m_axes->y.ValueToPos(13), 0.01);
    EXPECT_EQ(line->m_pt[0].y, static_cast<int>(m_axes->y.ValueToPos(10)));
    EXPECT_TRUE(LitNear(X(10), Y(10), 1));
    EXPECT_TRUE(LitNear(X(13) - 1, Y(13), 1));

    // Closes 10, 12, 10, 12: the regression from 10.4 to 11.6, the band one sample deviation off.
    const float zigzag[] = {10, 12, 10, 12};
    for (int i = 0; i < 4; ++i)
        Bar(10 + i).fClose = zigzag[i];
    const float sd = std::sqrt(4.0f / 3.0f);
    Clear();
    auto band = Make(DRAW_STDDEV_CHANNEL, {{10, 30}, {13, 5}});
    band->m_nIntParam[0] = 0;
    Paint(*band);
    for (float offset : {sd, -sd}) {
        EXPECT_TRUE(LitNear(X(10), static_cast<int>(m_axes->y.ValueToPos(10.4f + offset)), 1)) << offset;
        EXPECT_TRUE(LitNear(X(12), static_cast<int>(m_axes->y.ValueToPos(11.2f + offset)), 1)) << offset;
    }

    // The dotted extensions to the right edge: none for kind 10, all three lines for kind 11,
    // kind 39 only with switch 0.
    struct tagCASE {
        int kind, extend;
        int lines;
    };
    const tagCASE cases[] = {{10, 0, 0}, {11, 0, 3}, {DRAW_STDDEV_CHANNEL, 0, 0}, {DRAW_STDDEV_CHANNEL, 1, 3}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.extend);
        Clear();
        auto d = Make(c.kind, {{10, 30}, {13, 5}});
        d->m_nIntParam[0] = c.extend;
        Paint(*d);
        // Crossings of the column band right of the range, by rows.
        int lines = 0;
        bool previous = false;
        for (int y = 0; y < 300; ++y) {
            bool lit = false;
            for (int x = 300; x < 310; ++x)
                lit = lit || Lit(x, y);
            lines += lit && !previous;
            previous = lit;
        }
        EXPECT_EQ(lines, c.lines);
    }

    // Anchors on one bar: nothing.
    Clear();
    auto one = Make(9, {{12, 30}, {12, 5}});
    Paint(*one);
    EXPECT_EQ(m_canvas.CountIf([&](int x, int y) { return Lit(x, y); }), 0);
}

TEST_F(DrawRatioToolsTest, ChannelsTouchTheOutermostBarEndAlongTheirSlope)
{
    UseChannelAxes();
    for (int i = 10; i <= 20; ++i) {
        Bar(i).fHigh = 12;
        Bar(i).fLow = 5;
    }
    Bar(15).fHigh = 20;  // the highest high along the slope
    Bar(17).fLow = 1;    // the lowest low
    for (BOOL reversed : {FALSE, TRUE}) {
        SCOPED_TRACE(reversed);
        m_axes->y.m_bReversed = reversed;
        Clear();
        auto d = Make(41, {{10, 10}, {20, 15}});
        Paint(*d);
        const CPoint touch = reversed ? CPoint(X(17), Y(1)) : CPoint(X(15), Y(20));
        EXPECT_TRUE(LitNear(touch.x, touch.y, 1));
        // Drawn highest: nothing above the parallel at the touching bar.
        EXPECT_EQ(LitInColumn(touch.x, 0, touch.y - 2), 0);
    }
}

TEST_F(DrawRatioToolsTest, TheWeightedAverageFollowsHighsOrLowsByVolumeOrTrueRange)
{
    UseChannelAxes();
    auto setBar = [&](int i, float high, float low, float close, float volume) {
        Bar(i).fHigh = high, Bar(i).fLow = low, Bar(i).fClose = close, Bar(i).fVolume = volume;
    };
    for (int i = 0; i < 41; ++i)
        setBar(i, 30, 24, 25, 0);
    setBar(9, 10, 8, 9, 0);
    setBar(10, 10, 8, 9, 0);
    setBar(11, 20, 10, 15, 0);
    setBar(12, 30, 24, 25, 0);
    struct tagCASE {
        const char* name;
        float nearPrice;
        float volumes[3];
        int stop;
        float start, atAnchor1;
        bool pastAnchor1;
    };
    // True ranges 2, 11 and 15 (gaps from the closes before); volumes 1, 3.
    const tagCASE cases[] = {
        {"highs by true range", 9.9f, {0, 0, 0}, 0, 10, (10 * 2 + 20 * 11) / 13.0f, true},
        {"highs by volume", 9.9f, {1, 3, 0}, 0, 10, (10 * 1 + 20 * 3) / 4.0f, true},
        {"lows by volume", 8.1f, {1, 3, 0}, 0, 8, (8 * 1 + 10 * 3) / 4.0f, true},
        {"stops at anchor 1", 9.9f, {1, 3, 0}, 1, 10, (10 * 1 + 20 * 3) / 4.0f, false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i)
            Bar(10 + i).fVolume = c.volumes[i];
        Clear();
        auto d = Make(64, {{10, c.nearPrice}, {11, 30}});
        d->m_nIntParam[0] = c.stop;
        Paint(*d);
        EXPECT_FLOAT_EQ(d->m_fPrice[0], c.start);
        EXPECT_EQ(d->m_pt[0], CPoint(X(10), Y(c.start)));
        EXPECT_NEAR(d->m_fPrice[1], c.atAnchor1, 1e-4);
        EXPECT_EQ(d->m_pt[1].y, Y(c.atAnchor1));
        EXPECT_EQ(LitInColumn(X(14), 0, 300) > 0, c.pastAnchor1);
    }
}

TEST_F(DrawRatioToolsTest, ThreeAnchorParallels)
{
    UseChannelAxes();
    // Kind 23 with anchor 2 on the midpoint of anchors 0 and 1: the same line 99 times.
    auto grid = Make(23, {{10, 10}, {20, 20}, {15, 15}});
    Paint(*grid);
    CCanvas single(500, 400, kBlack);
    auto line = Make(DRAW_LINE, {{10, 10}, {20, 20}});
    line->DrawEx(&single.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(m_canvas.image(), single.image());

    // Kind 30 whose fork's midpoint has anchor 0's x: no median, no tines, only the two segments.
    Clear();
    auto fork = Make(30, {{20, 20}, {10, 10}, {30, 30}});
    Paint(*fork);
    EXPECT_EQ(m_canvas.CountIf([&](int x, int y) { return Lit(x, y) && (x < X(10) - 1 || x > X(30) + 1); }), 0);
    Clear();
    auto open = Make(30, {{5, 20}, {10, 10}, {30, 30}});
    Paint(*open);
    EXPECT_GT(LitInColumn(399, 0, 300), 0);
}

TEST_F(DrawRatioToolsTest, CycleLinesStandAtTheirBarsWithTheirCounts)
{
    auto columnsLit = [&](const std::vector<int>& bars) {
        for (int b : bars)
            if (LitInColumn(X(b), 20, 300) != 280)
                return false;
        return true;
    };
    // Kind 12: a period of 5 bars, at most 3 cycles.
    auto equal = Make(DRAW_EQUAL_CYCLES, {{20, 100}, {25, 100}});
    equal->m_nCycles = 3;
    Paint(*equal);
    EXPECT_EQ(equal->Texts(), (std::vector<std::string>{"0", "5", "10", "15"}));
    EXPECT_EQ(equal->m_texts[3].x, X(35) + 1);
    EXPECT_TRUE(columnsLit({20, 25, 30, 35}));
    EXPECT_EQ(LitInColumn(X(40), 20, 300), 0);

    // Kind 13 on bar 100: Fibonacci counts to the right edge (bar 200).
    Clear();
    auto fibonacci = Make(13, {{100, 100}, {100, 100}});
    Paint(*fibonacci);
    EXPECT_EQ(fibonacci->Texts(), (std::vector<std::string>{"3", "5", "8", "13", "21", "34", "55", "89"}));
    EXPECT_TRUE(columnsLit({100, 102, 104, 107, 112, 120, 133, 154, 188}));
    EXPECT_EQ(LitInColumn(X(101), 20, 300), 0);

    // Kind 29 over 10 bars: 0.618 at bar 6.
    Clear();
    auto time = Make(29, {{50, 100}, {60, 200}});
    SetRatios(*time, {0.618f});
    Paint(*time);
    EXPECT_EQ(time->Texts(), (std::vector<std::string>{"10", "0.618"}));
    EXPECT_EQ(time->m_texts[1].x, X(56) + 1);
    EXPECT_GT(LitInColumn(X(56), Y(200), Y(100)), 90);

    // Kind 32 from bar 50 to bar 60: the mirror at bar 40.
    Clear();
    auto symmetric = Make(32, {{50, 100}, {60, 100}});
    Paint(*symmetric);
    EXPECT_EQ(symmetric->Texts(), std::vector<std::string>{"10"});
    EXPECT_TRUE(columnsLit({40, 50, 60}));
    EXPECT_EQ(LitInColumn(X(45), 20, 300), 0);
    EXPECT_EQ(LitInColumn(X(70), 20, 300), 0);
}

TEST_F(DrawRatioToolsTest, FreeCyclesRulersAndAnglesCountTheirBars)
{
    struct tagCASE {
        int kind;
        std::vector<tagANCHOR> anchors;
        std::vector<std::string> texts;
        std::vector<int> lines;  // bars with a full-height line
    };
    const tagCASE cases[] = {
        // The squares from bar 100 up to the right edge (bar 200).
        {54, {{100, 100}, {100, 100}}, {"4", "9", "16", "25", "36", "49", "64", "81", "100"}, {100, 104, 181, 200}},
        // Fibonacci sums of the two spans 10 and 10 from bar 10, counted from it.
        {62, {{10, 100}, {20, 100}, {30, 100}}, {"11", "20", "30", "50", "80", "130"}, {10, 20, 29, 39, 59, 89, 139}},
        // The first cycle's ratios laid off from anchor 2.
        {58, {{10, 100}, {20, 150}, {25, 120}}, {"10", "5", "4", "6", "10", "14", "16", "20", "24", "26"}, {}},
        {49, {{50, 100}, {60, 120}}, {"2.00/D"}, {}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind);
        Clear();
        auto d = Make(c.kind, c.anchors);
        Paint(*d);
        EXPECT_EQ(d->Texts(), c.texts);
        for (int bar : c.lines)
            EXPECT_EQ(LitInColumn(X(bar), 20, 300), 280) << bar;
    }
    // Kind 49's mirror ray runs on through the mirrored bar to the plot's edge.
    EXPECT_TRUE(LitNear(X(40), Y(120), 1));
    EXPECT_TRUE(LitNear(X(30), Y(140), 1));
}

TEST_F(DrawRatioToolsTest, TheFibonacciCycleEndsOnAnAxisThatPutsEveryBarOnOnePixel)
{
    // Both sides' next lines stay inside the plot for ever: the count would overflow.
    m_axes->x.SetRect(0, 300, 0, 320);
    auto d = Make(13, {{10, 100}, {20, 100}});
    d->m_nIntParam[0] = 1;
    Paint(*d);
    EXPECT_GT(LitInColumn(0, 20, 300), 0);
}

TEST_F(DrawRatioToolsTest, RulersLabelTheirSpansAndChanges)
{
    // Kind 40 over 20 bars with 1.618: the span and a 32-bar level three label lines higher.
    auto ruler = Make(DRAW_TIME_RULER, {{50, 100}, {70, 250}});
    ruler->m_nIntParam[kDrawSwitches + 1] = 1;
    Paint(*ruler);
    ASSERT_EQ(ruler->Texts(), (std::vector<std::string>{"20(T)", "32(T)"}));
    const int cy = LineHeight();
    EXPECT_EQ(ruler->m_texts[0].y - ruler->m_texts[1].y, 3 * cy);
    const int h = Y(250) - 3 * cy;
    EXPECT_EQ(LitInRow(h, X(50) + 1, X(82)), X(82) - X(50) - 1);
    EXPECT_EQ(LitInRow(h, X(82) + 2, X(90)), 0);
    EXPECT_NE(ruler->HitTest(X(66), h), 0);  // the upper level, where it was painted
    EXPECT_EQ(ruler->HitTest(X(66), h + 3 * cy / 2), 0);

    // Percentages need a price to start from (kinds 46, 60 and 56).
    struct tagCASE {
        int kind;
        float from, to;
        std::vector<std::string> texts;
    };
    const tagCASE cases[] = {
        {46, 100, 110, {"10.00", "10.0%"}},
        {46, 0, 10, {"10.00"}},
        {60, 100, 110, {"20(T)", "10.00", "10.0%"}},
        {60, 0, 10, {"20(T)", "10.00"}},
        {56, 100, 110, {"110.00", "20", "50.0% 105.00", "10"}},
        {56, 0, 10, {"10.00", "20", "5.00", "10"}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind * 1000 + c.from);
        auto d = Make(c.kind, {{50, c.from}, {70, c.to}});
        if (c.kind == 56)
            SetRatios(*d, {0.5f});
        Paint(*d);
        EXPECT_EQ(d->Texts(), c.texts);
    }
}

TEST_F(DrawRatioToolsTest, BoxLinesWriteTheirTextUnderTheBoxUnlessItEndsNearTheBottom)
{
    struct tagCASE {
        float bottomPrice;
        float textAbove;  // the anchor whose y + 1 the text takes
    };
    const tagCASE cases[] = {{50, 50}, {10, 100}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.bottomPrice);
        Clear();
        auto box = Make(DRAW_BOX, {{50, 100}, {70, c.bottomPrice}});
        box->m_strText = "H 100 L 50";
        Paint(*box);
        ASSERT_EQ(box->m_texts.size(), 1u);
        EXPECT_EQ(box->m_texts[0].y, Y(c.textAbove) + 1);
        EXPECT_NE(box->HitTest(X(60), Y(100)), 0);
        EXPECT_EQ(box->HitTest(X(60), (Y(100) + Y(c.bottomPrice)) / 2), 0);
    }
}

TEST_F(DrawRatioToolsTest, EveryKindIsHitOnWhatItPaints)
{
    // Each kind painted alone without its labels; a hit test at its first lit pixel finds it,
    // and the rubber band drawn twice restores the picture.
    const int kinds[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 21, 23, 24, 28, 29, 30, 32, 33, 38, 39, 40, 41,
                         42, 46, 49, 52, 54, 56, 58, 60, 62, 64};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        Clear();
        auto d = Make(kind, {{50, 100}, {80, 160}, {110, 130}});
        d->m_nPlaced = d->m_nPoints;
        d->m_bWriteTexts = false;
        Paint(*d);
        CPoint first(-1, -1);
        for (int y = 20; y < 300 && first.x < 0; ++y)
            for (int x = 0; x < 400 && first.x < 0; ++x)
                if (Lit(x, y))
                    first = CPoint(x, y);
        ASSERT_GE(first.x, 0);
        EXPECT_NE(d->HitTest(first.x, first.y), 0) << first.x << "," << first.y;
        EXPECT_EQ(d->HitTest(450, 350), 0);
        const QImage before = m_canvas.image().copy();
        d->DrawEx(&m_canvas.dc(), DRAW_MODE_XOR);
        d->DrawEx(&m_canvas.dc(), DRAW_MODE_XOR);
        EXPECT_EQ(m_canvas.image(), before);
    }
}

TEST_F(DrawRatioToolsTest, APictureOfAGannBoxAPitchforkAndATimeRuler)
{
    auto box = Make(28, {{20, 150}, {60, 230}});
    auto fork = Make(30, {{70, 120}, {100, 200}, {110, 150}});
    auto ruler = Make(DRAW_TIME_RULER, {{130, 40}, {160, 90}});
    for (auto* d : {box.get(), fork.get(), ruler.get()})
        Paint(*d);
    CTempDir dir;
    EXPECT_FALSE(m_canvas.Grab(dir, "ratio-tools").empty());
    // The box's corners and the fan line through its far corner to the right edge.
    EXPECT_TRUE(Lit(X(20), Y(150) - 1));
    EXPECT_TRUE(Lit(X(60) - 1, Y(230)));
    EXPECT_TRUE(LitNear(X(60), Y(150), 1));
    // The pitchfork's median ends at the right edge, between its tines.
    EXPECT_GT(LitInColumn(399, 0, 300), 0);
    // The ruler's line at anchor 1's height spans 30 bars.
    EXPECT_EQ(LitInRow(Y(90), X(130) + 1, X(160)), X(160) - X(130) - 1);
}
