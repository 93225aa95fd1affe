// The shape and curve kinds painted into a memory device context and hit-tested: outlines checked
// pixel by pixel, the exclusive-or highlight, arcs on normal and reversed axes, the spiral's turn,
// the sine line's period, the parabolas' tracing and the vanishing point's apex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DrawShapeFixture.h"
#include "chart/ChartColors.h"
#include "chart/tests/ChartTestSupport.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

namespace {

constexpr double kPi = 3.14159265358979;

class CurveShapeTest : public DrawShapeTest {
protected:
    // Lit within one pixel of (x, y).
    static bool LitNear(const CCanvas& canvas, int x, int y)
    {
        const QRect all = canvas.image().rect();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (all.contains(x + dx, y + dy) && canvas.At(x + dx, y + dy) != kBlack)
                    return true;
        return false;
    }
    // A rubber band at the given pixels (the XOR form takes the anchors as they are).
    std::unique_ptr<CRecordingDrawing> Band(int kind, const std::vector<CPoint>& pixels)
    {
        auto d = Make(kind, {});
        for (size_t i = 0; i < pixels.size(); ++i)
            d->m_pt[i] = pixels[i];
        return d;
    }
};

}  // namespace

TEST_F(CurveShapeTest, EveryShapeAndCurveKindPaintsErasesAsARubberBandAndIsHitOnItsOutline)
{
    struct tagCASE {
        int kind;
        std::vector<std::pair<int, float>> anchors;
        CPoint hit, miss;
    };
    const tagCASE cases[] = {
        {15, {{10, 200}, {20, 150}}, {150, 103}, {150, 125}},               // on the top edge / inside
        {16, {{10, 100}, {20, 150}}, {170, 115}, {30, 115}},                // right half / left half
        {17, {{20, 150}, {25, 150}}, {200, 175}, {200, 125}},               // lower half circle of 0.5
        {22, {{20, 150}, {22, 150}}, {210, 150}, {200, 140}},               // radius / inside the first turn
        {26, {{20, 150}, {25, 180}}, {250, 150}, {200, 150}},               // ratio 1 / the centre
        {27, {{10, 150}, {11, 170}}, {110, 130}, {110, 150}},               // the crest
        {31, {{20, 150}, {23, 150}}, {200, 120}, {215, 150}},               // top of the circle / inside
        {37, {{10, 100}, {20, 200}, {30, 100}}, {150, 150}, {200, 170}},    // edge 0-1 / inside
        {47, {{10, 200}, {20, 200}, {20, 150}}, {100, 125}, {150, 125}},    // the closing edge / inside
        {48, {{20, 150}, {25, 180}}, {250, 150}, {200, 150}},               // the right end / the centre
        {53, {{10, 100}, {20, 150}}, {115, 277}, {150, 250}},               // a leg to the apex / between
        {59, {{10, 100}, {20, 150}}, {140, 192}, {140, 150}},               // bar 14 at 108 / above it
        {61, {{10, 100}, {20, 150}, {30, 100}}, {150, 162}, {150, 120}},    // bar 15 at 137.5 / above it
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind);
        auto d = Make(c.kind, c.anchors);
        CCanvas canvas(500, 400, kBlack);
        d->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
        EXPECT_GT(canvas.CountIf([&](int x, int y) { return canvas.At(x, y) != kBlack; }), 20);
        EXPECT_NE(d->HitTest(c.hit.x, c.hit.y), 0);
        EXPECT_EQ(d->HitTest(c.miss.x, c.miss.y), 0);

        CCanvas band(500, 400, kBlack);
        const QImage before = band.image().copy();
        d->DrawEx(&band.dc(), DRAW_MODE_XOR);
        EXPECT_NE(band.image(), before);
        d->DrawEx(&band.dc(), DRAW_MODE_XOR);
        EXPECT_EQ(band.image(), before);
    }
}

TEST_F(CurveShapeTest, RectanglesRoundTheirCornersByTheShorterSideAndAreHitNearTheirEdges)
{
    struct tagCASE {
        CPoint a, b;
        int radius;  // 0: square corners
    };
    const tagCASE cases[] = {
        {{100, 100}, {200, 130}, 6},
        {{50, 50}, {350, 250}, 20},
        {{100, 100}, {104, 200}, 0},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.radius);
        auto rect = Band(15, {c.a, c.b});
        rect->m_nIntParam[0] = 1;
        CCanvas canvas(500, 400, kBlack);
        rect->DrawEx(&canvas.dc(), DRAW_MODE_XOR);
        // The corner's curve passes r (2 - sqrt 2) pixels from the corner, counted along both edges.
        int inset = 100;
        for (int y = c.a.y; y < c.a.y + 25; ++y)
            for (int x = c.a.x; x < c.a.x + 25; ++x)
                if (canvas.At(x, y) != kBlack)
                    inset = std::min(inset, x - c.a.x + y - c.a.y);
        EXPECT_NEAR(inset, c.radius * (2 - std::sqrt(2.0)), 1.5);
        EXPECT_TRUE(LitNear(canvas, c.a.x + c.radius, c.a.y));  // where the corner meets the edges
        EXPECT_TRUE(LitNear(canvas, c.a.x, c.a.y + c.radius));
        const int midY = (c.a.y + c.b.y) / 2;
        EXPECT_NE(rect->HitTest(c.a.x - 3, midY), 0);
        EXPECT_EQ(rect->HitTest(c.a.x - 5, midY), 0);
    }
}

TEST_F(CurveShapeTest, TrianglesAndParallelogramsAreHitOnEveryEdgeAndNotInside)
{
    // Kind 37 over (100, 200), (200, 100), (300, 200).
    auto triangle = Make(37, {{10, 100}, {20, 200}, {30, 100}});
    triangle->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    const CPoint onEdges[] = {{150, 150}, {250, 150}, {200, 200}};
    for (const CPoint& p : onEdges) {
        EXPECT_NE(triangle->HitTest(p.x, p.y), 0) << p.x << "," << p.y;
        EXPECT_TRUE(Lit(p.x, p.y)) << p.x << "," << p.y;
    }
    EXPECT_EQ(triangle->HitTest(200, 170), 0);
    EXPECT_TRUE(Lit(250 - 1, 150 - 1));  // the mark beside the midpoint of edge 1-2

    // Kind 47 from (100, 100), (110, 100), (110, 110) closes at (100, 110).
    CCanvas canvas(500, 400, kBlack);
    auto parallelogram = Make(47, {{10, 200}, {11, 200}, {11, 190}});
    parallelogram->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_NE(canvas.At(100, 106), kBlack);  // from anchor 0 down to (100, 110)
    EXPECT_NE(canvas.At(103, 110), kBlack);  // from anchor 2 across to it
    EXPECT_EQ(canvas.At(100, 112), kBlack);
    EXPECT_NE(parallelogram->HitTest(100, 107), 0);

    // While the third anchor is not placed only the first edge shows.
    auto started = Band(37, {{100, 200}, {200, 100}, {0, 0}});
    CCanvas band(500, 400, kBlack);
    started->DrawEx(&band.dc(), DRAW_MODE_XOR);
    EXPECT_EQ(band.At(250, 150), kBlack);
    EXPECT_NE(band.At(150, 150), kBlack);
}

TEST_F(CurveShapeTest, AFilledEllipseIsAnExclusiveOrHighlightThatASecondPaintTakesAway)
{
    constexpr COLORREF kBack = RGB(40, 80, 120);
    CCanvas canvas(500, 400, kBack);
    const QImage before = canvas.image().copy();
    auto ellipse = Make(48, {{20, 150}, {25, 180}});
    ellipse->m_nIntParam[0] = 1;
    ellipse->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(canvas.At(200, 150), ChartColor(CLR_HIGHLIGHT_BACK) ^ kBack);
    EXPECT_EQ(canvas.At(240, 160), ChartColor(CLR_HIGHLIGHT_BACK) ^ kBack);
    EXPECT_EQ(canvas.At(200, 100), kBack);  // outside
    ellipse->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_TRUE(SameBytes(canvas.image(), before));

    // Without the switch only the outline; an ellipse wholly outside the plot is not drawn.
    ellipse->m_nIntParam[0] = 0;
    ellipse->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(canvas.At(200, 150), kBack);
    EXPECT_NE(canvas.At(249, 150), kBack);
    CCanvas outside(500, 400, kBlack);
    auto far = Make(48, {{20, 150}, {25, 180}});
    far->m_rcPlot = CRect(300, 0, 400, 100);
    far->DrawEx(&outside.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(outside.CountIf([&](int x, int y) { return outside.At(x, y) != kBlack; }), 0);
}

TEST_F(CurveShapeTest, ArcsDrawTheHalfTowardAnchorOneOnNormalAndReversedAxes)
{
    struct tagCASE {
        const char* name;
        BOOL reversed;
        std::vector<std::pair<int, float>> anchors;
        CPoint centre;
        int rx, ry;
        double fromDeg, toDeg;  // screen angles (y down) of the drawn half
    };
    const tagCASE cases[] = {
        // Anchor 1 at (200, 150), anchor 0 at (100, 200): the right half around (100, 150).
        {"normal", FALSE, {{10, 100}, {20, 150}}, {100, 150}, 100, 50, -90, 90},
        // Reversed: anchor 0 at (100, 150), anchor 1 at (200, 100), a lower price above it: the
        // upper half around (200, 150).
        {"reversed", TRUE, {{10, 150}, {20, 100}}, {200, 150}, 100, 50, 180, 360},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        m_axes.y.m_bReversed = c.reversed;
        auto arc = Make(16, c.anchors);
        CCanvas canvas(500, 400, kBlack);
        arc->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
        for (double deg = c.fromDeg + 10; deg < c.toDeg - 5; deg += 10) {
            SCOPED_TRACE(deg);
            // The outline runs inside its box, whose right and bottom edges are left out.
            const double r = deg * kPi / 180, cx = c.centre.x - 0.5, cy = c.centre.y - 0.5;
            const double dx = (c.rx - 0.5) * std::cos(r), dy = (c.ry - 0.5) * std::sin(r);
            const int x = static_cast<int>(std::lround(cx + dx)), y = static_cast<int>(std::lround(cy + dy));
            const int ox = static_cast<int>(std::lround(cx - dx)), oy = static_cast<int>(std::lround(cy - dy));
            EXPECT_TRUE(LitNear(canvas, x, y));
            EXPECT_FALSE(LitNear(canvas, ox, oy));
            // Hit within 4 pixels of the drawn half only.
            EXPECT_NE(arc->HitTest(x, y + (dy > 0 ? 3 : -3)), 0);
            EXPECT_EQ(arc->HitTest(ox, oy), 0);
        }
    }
    m_axes.y.m_bReversed = FALSE;

    // A circle is hit within 4 pixels of its outline all round, not further.
    auto circle = Make(31, {{20, 150}, {23, 150}});
    circle->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_NE(circle->HitTest(200, 150 + 30 + 4), 0);
    EXPECT_NE(circle->HitTest(200, 150 - 30 + 4), 0);
    EXPECT_EQ(circle->HitTest(200, 150 + 30 + 6), 0);
    EXPECT_TRUE(Lit(200, 150 - 30));
    EXPECT_EQ(m_canvas.At(200, 150), kRed);  // the centre dot
}

TEST_F(CurveShapeTest, TheSpiralTurnsByItsSwitchAndEndsWhenItsRadiusPassesThePlotWidth)
{
    // Around (200, 150) from (250, 150): a quarter turn clockwise on the screen passes below the
    // centre at radius 56, three quarters above it at 72; counter-clockwise the other way round.
    struct tagCASE {
        int clockwise;
        int litBelow, litAbove;
    };
    const tagCASE cases[] = {{1, 206, 78}, {0, 222, 94}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.clockwise);
        auto spiral = Make(22, {{20, 150}, {25, 150}});
        spiral->m_nIntParam[0] = c.clockwise;
        CCanvas canvas(500, 400, kBlack);
        spiral->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
        EXPECT_TRUE(LitNear(canvas, 200, c.litBelow));
        EXPECT_TRUE(LitNear(canvas, 200, c.litAbove));
        const tagCASE& other = cases[c.clockwise ? 1 : 0];
        EXPECT_FALSE(LitNear(canvas, 200, other.litBelow));
        EXPECT_FALSE(LitNear(canvas, 200, other.litAbove));
    }

    // A plot 100 pixels wide: the spiral ends at radius 100.
    auto spiral = Make(22, {{20, 150}, {22, 150}});
    spiral->m_rcPlot = CRect(150, 0, 250, 300);
    CCanvas canvas(500, 400, kBlack);
    spiral->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
    double farthest = 0;
    canvas.CountIf([&](int x, int y) {
        if (canvas.At(x, y) != kBlack)
            farthest = std::max(farthest, std::hypot(x - 200.0, y - 150.0));
        return false;
    });
    EXPECT_GT(farthest, 97);
    EXPECT_LE(farthest, 101.5);
}

TEST_F(CurveShapeTest, TheSineLineRepeatsEveryFourQuartersAcrossThePlot)
{
    // Anchor 1 ten pixels right of and twenty above anchor 0 at (100, 150).
    auto sine = Make(27, {{10, 150}, {11, 170}});
    sine->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    for (int x = 30; x < 380; x += 40) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Lit(x, 130));       // crests every forty pixels
        EXPECT_TRUE(Lit(x + 20, 170));  // troughs between them
        EXPECT_TRUE(Lit(x - 10, 150));
    }
    const CRect ink = m_canvas.InkBox(kBlack);
    EXPECT_EQ(ink, CRect(0, 130, 400, 171));
    EXPECT_NE(sine->HitTest(150, 134), 0);
    EXPECT_EQ(sine->HitTest(150, 140), 0);
}

TEST_F(CurveShapeTest, ParabolasTraceFromTheirVertexAndDegenerateAnchorsDrawOnlyTheSegment)
{
    // Kind 59 with anchor 1 left of anchor 0 at (200, 200): the price rises by 0.5 a squared bar.
    auto parabola = Make(59, {{20, 100}, {10, 150}});
    parabola->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    for (int bar = 12; bar <= 18; ++bar) {
        SCOPED_TRACE(bar);
        const int y = Y(100 + 0.5f * (20 - bar) * (20 - bar));
        EXPECT_TRUE(LitNear(m_canvas, X(bar), y));
        EXPECT_FALSE(LitNear(m_canvas, X(40 - bar), y));  // the right branch is not drawn
    }

    // Kind 61 with anchors 0 and 1 on one bar: the polyline through its three anchors.
    CCanvas polyline(500, 400, kBlack);
    auto curve = Make(61, {{10, 100}, {10, 150}, {20, 120}});
    curve->DrawEx(&polyline.dc(), DRAW_MODE_NORMAL);
    EXPECT_NE(polyline.At(100, 175), kBlack);
    EXPECT_NE(polyline.At(150, 165), kBlack);
    EXPECT_EQ(polyline.At(250, 180), kBlack);  // nothing beyond anchor 2
    EXPECT_NE(curve->HitTest(150, 165), 0);

    // Kind 53 with anchors in a row or a column draws what a plain segment draws.
    const std::vector<std::pair<int, float>> lines[] = {{{10, 100}, {20, 100}}, {{10, 100}, {10, 200}}};
    for (const auto& anchors : lines) {
        CCanvas point(500, 400, kBlack), segment(500, 400, kBlack);
        Make(53, anchors)->DrawEx(&point.dc(), DRAW_MODE_NORMAL);
        Make(DRAW_SEGMENT, anchors)->DrawEx(&segment.dc(), DRAW_MODE_NORMAL);
        EXPECT_TRUE(SameBytes(point.image(), segment.image()));
    }
}

TEST_F(CurveShapeTest, TheVanishingPointsApexMakesAHundredAndFiveDegreesAtTheLeftAnchor)
{
    // Anchors (200, 150) and (100, 200): the left one is A whatever their order.
    auto vanishing = Make(53, {{20, 150}, {10, 100}});
    vanishing->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    const double ax = 100, ay = 200, bx = 200, by = 150;
    const double ab = std::hypot(bx - ax, by - ay);
    const double toB = std::atan2(by - ay, bx - ax), deg = kPi / 180;
    const double av = ab * std::sin(45 * deg) / std::sin(30 * deg);
    const double vx = ax + av * std::cos(toB + 105 * deg), vy = ay + av * std::sin(toB + 105 * deg);
    // The middles of both dotted legs and, a quarter along, the leg from B.
    const CPoint onLegs[] = {{static_cast<int>((ax + vx) / 2), static_cast<int>((ay + vy) / 2)},
                             {static_cast<int>((bx + vx) / 2), static_cast<int>((by + vy) / 2)},
                             {static_cast<int>(bx + (vx - bx) / 4), static_cast<int>(by + (vy - by) / 4)}};
    for (const CPoint& p : onLegs) {
        EXPECT_TRUE(LitNear(m_canvas, p.x, p.y)) << p.x << "," << p.y;
        EXPECT_NE(vanishing->HitTest(p.x, p.y), 0) << p.x << "," << p.y;
    }
    EXPECT_EQ(vanishing->HitTest(150, 250), 0);
}

TEST_F(CurveShapeTest, APictureOfTheShapesAndCurves)
{
    CChartGrab grab;
    struct tagSHAPE {
        int kind;
        std::vector<std::pair<int, float>> anchors;
        int on;  // switch 0
    };
    const tagSHAPE shapes[] = {
        {15, {{2, 280}, {10, 240}}, 1},  {37, {{12, 240}, {15, 280}, {18, 240}}, 0},
        {47, {{20, 240}, {26, 240}, {28, 280}}, 0}, {31, {{34, 260}, {36, 260}}, 1},
        {48, {{6, 190}, {10, 175}}, 1},  {26, {{20, 190}, {23, 175}}, 0},
        {16, {{30, 170}, {38, 200}}, 0}, {17, {{6, 120}, {9, 100}}, 0},
        {22, {{20, 110}, {21, 110}}, 1}, {27, {{0, 40}, {2, 55}}, 0},
        {59, {{30, 60}, {35, 100}}, 0},  {61, {{10, 20}, {15, 60}, {20, 30}}, 0},
        {53, {{32, 130}, {38, 140}}, 0},
    };
    for (const tagSHAPE& s : shapes) {
        auto d = Make(s.kind, s.anchors);
        d->m_nIntParam[0] = s.on;
        d->m_crColor = RGB(255, 200, 0);
        d->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    }
    const std::string png = grab.Save(m_canvas, "shapes-and-curves");
    // Every shape left ink in its own part of the picture.
    EXPECT_GT(m_canvas.CountIf([&](int x, int y) { return m_canvas.At(x, y) != kBlack; }), 3000) << png;
}

TEST_F(CurveShapeTest, RubberBandsOfArcsAndThreePointCurvesSnapTheirAnchorsToBars)
{
    struct tagCASE {
        int kind;
        std::vector<CPoint> pixels;
        bool pricesFromPixels;
    };
    const tagCASE cases[] = {
        {16, {{103, 200}, {198, 150}}, false},
        {17, {{103, 200}, {198, 150}}, false},
        {61, {{103, 200}, {198, 150}, {252, 120}}, true},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind);
        auto d = Band(c.kind, c.pixels);
        CCanvas band(500, 400, kBlack);
        d->DrawEx(&band.dc(), DRAW_MODE_XOR);
        for (size_t i = 0; i < c.pixels.size(); ++i) {
            const int bar = (c.pixels[i].x + kPixelsPerBar / 2) / kPixelsPerBar;
            EXPECT_EQ(d->m_pt[i], CPoint(X(bar), c.pixels[i].y));
            EXPECT_FLOAT_EQ(d->m_fPos[i], static_cast<float>(bar));
            if (c.pricesFromPixels)
                EXPECT_FLOAT_EQ(d->m_fPrice[i], 300.0f - c.pixels[i].y);
        }
    }
}
