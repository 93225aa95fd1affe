// Drawings painted into a memory device context and hit-tested: the line primitive, the
// exclusive-or rubber band, anchor handles, labels, and the line, text, wave and pattern kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DrawShapeFixture.h"
#include "drawing/DrawGeometry.h"
#include "platform/gdi/DC.h"
#include "settings/DisplayFonts.h"

namespace {

// Counts the pixels of column x that are not black, from row `from` up to but not including row
// `to`; any colour counts as lit.
int LitInColumn(const CCanvas& canvas, int x, int from, int to)
{
    int lit = 0;
    for (int y = from; y < to; ++y)
        lit += canvas.At(x, y) != kBlack;
    return lit;
}

}  // namespace

// Checks ExtendLine against ends worked out by hand. The steep line drops 200 over 100 across, so
// it meets y = 0 at x = 50 and y = 300 at x = 200. The shallow line cut at the top falls by half a
// unit of y per x: it starts at (0, 150) and would be at y = -50 on the right edge, so it stops at
// (300, 0) instead.
TEST(DrawGeometry, LinesAndRaysAreCutToThePlotEdges)
{
    // The cut ends lie on 400 and 300 themselves, not on the last pixel inside the rectangle.
    const CRect plot(0, 0, 400, 300);
    struct tagCASE {
        const char* name;
        float x1, y1, x2, y2;
        // LINE_WHOLE moves both ends to the edges, LINE_RAY keeps the first point and runs on past
        // the second, and LINE_SEGMENT gives both points back as they were.
        int extend;
        tagLINE_ENDS ends;
    };
    const tagCASE cases[] = {
        {"steep line", 100, 100, 200, 300, LINE_WHOLE, {50, 0, 200, 300}},
        {"steep ray", 100, 100, 200, 300, LINE_RAY, {100, 100, 200, 300}},
        {"segment", 100, 100, 200, 300, LINE_SEGMENT, {100, 100, 200, 300}},
        {"vertical line", 120, 50, 120, 80, LINE_WHOLE, {120, 0, 120, 300}},
        {"vertical ray up", 120, 80, 120, 50, LINE_RAY, {120, 80, 120, 0}},
        {"flat line", 50, 70, 60, 70, LINE_WHOLE, {0, 70, 400, 70}},
        {"flat ray left", 60, 70, 50, 70, LINE_RAY, {60, 70, 0, 70}},
        {"shallow line", 100, 150, 200, 200, LINE_WHOLE, {0, 100, 400, 300}},
        {"shallow line cut at the top", 100, 100, 200, 50, LINE_WHOLE, {0, 150, 300, 0}},
        {"shallow ray right", 100, 150, 200, 160, LINE_RAY, {100, 150, 400, 180}},
        {"steep line cut at the sides", 390, 100, 395, 200, LINE_WHOLE, {385, 0, 400, 300}},
        {"steep ray up", 200, 200, 210, 100, LINE_RAY, {200, 200, 220, 0}},
    };
    for (const tagCASE& c : cases) {
        // Puts the case's name into a failure message, since the checks below are the same lines
        // for each case.
        SCOPED_TRACE(c.name);
        const tagLINE_ENDS e = ExtendLine(plot, c.x1, c.y1, c.x2, c.y2, c.extend);
        EXPECT_FLOAT_EQ(e.x1, c.ends.x1);
        EXPECT_FLOAT_EQ(e.y1, c.ends.y1);
        EXPECT_FLOAT_EQ(e.x2, c.ends.x2);
        EXPECT_FLOAT_EQ(e.y2, c.ends.y2);
    }
}

// The band has to be erased by drawing it again, without a repaint. This holds only if each pixel
// it touches is inverted exactly once per draw and the second draw touches the same pixels.
TEST_F(DrawShapeTest, TheRubberBandIsWhiteOnePixelClippedAndASecondDrawRestoresEveryPixel)
{
    // Fills the even rows and leaves the odd ones as they are, so the inversion is checked over
    // two backgrounds.
    for (int y = 0; y < 400; y += 2)
        m_canvas.dc().FillSolidRect(0, y, 500, 1, RGB(40, 80, 120));
    const QImage before = m_canvas.image().copy();
    // The axes put bar i at x = 10 * i and price p at y = 300 - p, so this line passes (100, 200)
    // and (200, 150) and climbs one pixel for two across.
    auto line = Make(DRAW_LINE, {{10, 100}, {20, 150}});
    // A wide pen, to show that the band ignores the drawing's own width.
    line->m_nPenWidth = 5;
    // Smaller than the area of the axes, so that an unclipped line would leave pixels outside it.
    // From x = 50 to 350 the line runs from y = 225 to 75 and so crosses the full width.
    line->m_rcPlot = CRect(50, 50, 350, 250);
    ASSERT_TRUE(line->PixelsFromPoints(FALSE));
    line->DrawEx(&m_canvas.dc(), DRAW_MODE_XOR);
    const QImage once = m_canvas.image().copy();
    int changed = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 500; ++x) {
            if (once.pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            EXPECT_TRUE(line->m_rcPlot.PtInRect(CPoint(x, y))) << x << "," << y;
            // Exclusive-or with white flips all 24 colour bits; the mask leaves out the alpha byte
            // of the pixel.
            EXPECT_EQ((once.pixel(x, y) ^ before.pixel(x, y)) & 0xFFFFFF, 0xFFFFFFu);
        }
    }
    // One pixel for each of about 300 columns; the bound leaves room for how the ends are rounded.
    EXPECT_GT(changed, 250);
    // A band pixel on a filled row stays lit and adds nothing to the count, while one on a black
    // row adds one. Equal counts mean that both columns were crossed on the same sort of row.
    EXPECT_EQ(LitInColumn(m_canvas, 200, 0, 400) - LitInColumn(m_canvas, 201, 0, 400), 0);
    int columnChanged = 0;  // a shallow line of pen width 1: one pixel a column
    for (int y = 0; y < 400; ++y)
        columnChanged += once.pixel(200, y) != before.pixel(200, y);
    EXPECT_EQ(columnChanged, 1);
    // Inverting twice gives back the first value, so the whole image must match the copy taken
    // before the first draw.
    line->DrawEx(&m_canvas.dc(), DRAW_MODE_XOR);
    EXPECT_EQ(m_canvas.image(), before);
}

// HitTest answers whether the drawing lies under the point and leaves the anchor in m_nHitPoint,
// counted from 1; 0 there means the drawing was hit away from its anchors.
TEST_F(DrawShapeTest, HitsFindTheDrawingAndTheAnchorHandleUnderThePoint)
{
    auto wave = Make(45, {{5, 100}, {10, 200}, {15, 120}, {20, 260}, {25, 150}, {30, 280}});
    // HitTest measures against the pixel anchors in m_pt. Nothing is drawn in this part, so they
    // have to be filled here first.
    ASSERT_TRUE(wave->PixelsFromPoints(FALSE));
    // On leg 1-2, within 6 pixels of anchor 2 only.
    EXPECT_NE(wave->HitTest(X(15) - 2, Y(120) - 3), 0);
    // Anchor 2 is at (150, 180) and the tested point at (148, 177). The leg from (100, 100) falls
    // 1.6 a pixel and is at y = 176.8 there, so both the leg and the handle are near.
    EXPECT_EQ(wave->m_nHitPoint, 3);
    // On the same leg far from every anchor.
    EXPECT_NE(wave->HitTest(X(12) + 5, Y(160)), 0);
    // The point (125, 140) is the middle of the leg, 25 pixels across and 40 down from either end.
    EXPECT_EQ(wave->m_nHitPoint, 0);
    EXPECT_EQ(wave->HitTest(X(12) + 5, Y(160) - 40), 0);

    // Kind 25 without bars: nothing painted, never hit.
    auto vertical = Make(DRAW_VERTICAL, {{10, 100}, {10, 100}});
    vertical->m_pHisData = nullptr;
    const QImage before = m_canvas.image().copy();
    vertical->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(m_canvas.image(), before);
    // Sets the pixel anchor by hand onto the tested point, so that a miss cannot come from an
    // anchor lying elsewhere.
    vertical->m_pt[1] = CPoint(X(10), 100);
    EXPECT_EQ(vertical->HitTest(X(10), 100), 0);

    // An anchor dated before the first bar: nothing painted.
    auto early = Make(DRAW_SEGMENT, {{0, 100}, {10, 200}});
    // Five days of 86400 seconds before the first bar. The other anchor is on the chart, so one
    // anchor without a place is enough to hold back the whole drawing.
    early->m_tTime[0] = m_axes.Bar(0) - 5 * 86400;
    early->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(m_canvas.image(), before);
}

// A price label follows the decimals of the security in m_stk, and a slope label divides the
// change in price by the signed number of bars.
TEST_F(DrawShapeTest, PricesPrintWithTheSecuritysDecimalsAndSlopeLabelsCountSignedBars)
{
    auto level = Make(20, {{10, 100.5f}, {10, 100.5f}});
    level->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(level->Texts(), std::vector<std::string>{"100.50"});
    auto stk = std::make_shared<CStk>();
    stk->SetOwnDecimals(3);
    level->m_stk = stk;
    // The recorder adds to its texts with each draw, so the first label must go before the second
    // is compared.
    level->m_texts.clear();
    level->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(level->Texts(), std::vector<std::string>{"100.500"});

    // Both anchors are on bar 10: the slope would be divided by zero bars, so no label is written.
    auto flat = Make(DRAW_SEGMENT, {{10, 100}, {10, 200}});
    flat->m_nIntParam[0] = 1;
    flat->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_TRUE(flat->Texts().empty());  // over equal bars

    // From 200 at bar 30 to 100 at bar 10 the change is -100 over -20 bars, which is 5 a bar. As a
    // share of the starting 200 it is -50% over -20, which is 2.5% a bar. The bars keep their
    // sign, so a line drawn leftwards still shows that prices rise with time.
    auto leftwards = Make(DRAW_SEGMENT, {{30, 200}, {10, 100}});
    leftwards->m_nIntParam[0] = 1;
    leftwards->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(leftwards->Texts(),
              (std::vector<std::string>{"-100.0000/-20=5.0000/D", "-50.0000%/-20=2.500%/D"}));
    // The label starts 10 pixels right of anchor 0, although the line runs to the left of it.
    EXPECT_EQ(leftwards->m_texts[0].x, X(30) + 10);
}

// Tests pixels that one part alone can light, so that a missing part is not hidden by its
// neighbours.
TEST_F(DrawShapeTest, SegmentsLinesAndArrowsDrawTheirParts)
{
    // Kind 3 with both switches: the slope lines and the midpoint mark; in XOR only the segment.
    auto segment = Make(DRAW_SEGMENT, {{10, 100}, {20, 140}});
    segment->m_nIntParam[0] = segment->m_nIntParam[1] = 1;
    segment->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(segment->Texts().size(), 2u);
    // The ends are (100, 200) and (200, 160), so the middle is (150, 180).
    const int mx = (X(10) + X(20)) / 2, my = (Y(100) + Y(140)) / 2;
    EXPECT_TRUE(Lit(mx - 1, my - 1));  // off the segment, on the mark
    segment->m_texts.clear();
    // A second black canvas keeps the normal draw's pixels out of the check on the exclusive-or
    // pass.
    CCanvas band(500, 400, kBlack);
    segment->DrawEx(&band.dc(), DRAW_MODE_XOR);
    EXPECT_TRUE(segment->Texts().empty());
    EXPECT_EQ(band.At(mx - 1, my - 1), kBlack);

    // Kind 4 crosses the plot; as a ray it starts at anchor 0.
    auto line = Make(DRAW_LINE, {{10, 100}, {20, 100}});
    line->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    // Anchor 0 is at x = 100, so a lit pixel at x = 2 shows the line running back past it.
    EXPECT_TRUE(Lit(2, Y(100)));
    CCanvas rayCanvas(500, 400, kBlack);
    // For kind 4 this switch makes a ray, while for kind 3 the same index turns on the midpoint
    // mark: what the parameters mean depends on the kind.
    line->m_nIntParam[1] = 1;
    line->DrawEx(&rayCanvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(rayCanvas.At(X(10) - 2, Y(100)), kBlack);
    EXPECT_NE(rayCanvas.At(398, Y(100)), kBlack);

    // An upward vertical arrow: wings 8 below the tip, 5 to each side.
    auto arrow = Make(43, {{20, 100}, {20, 200}});
    arrow->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_TRUE(Lit(X(20) - 5, Y(200) + 8));
    EXPECT_TRUE(Lit(X(20) + 5, Y(200) + 8));

    // Kind 25 on the first bar: bar number 1, day 1.
    auto vertical = Make(DRAW_VERTICAL, {{0, 100}, {0, 100}});
    vertical->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(vertical->Texts(), (std::vector<std::string>{"1", "1"}));
}

// The icon belongs to a line whose first float parameter is set, and it stands where the line
// crosses the plot's edge. A vertical line gets none.
TEST_F(DrawShapeTest, AnAlertLineCarriesItsIconWhereItLeavesThePlot)
{
    CTestImages images;
    const COLORREF icon = CTestImages::ColorOf(21);
    // Rising from (100, 250) through (200, 50): it leaves through the top at x = 225.
    auto rising = Make(DRAW_LINE, {{10, 50}, {20, 250}});
    rising->m_fParams[0] = 1;
    rising->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    // The first sample is inside the icon; the next, one pixel left of the crossing, shows that
    // the icon does not start before x = 225.
    EXPECT_EQ(m_canvas.At(225 + 8, 8), icon);
    EXPECT_NE(m_canvas.At(224, 8), icon);

    CCanvas other(500, 400, kBlack);
    auto vertical = Make(DRAW_LINE, {{10, 50}, {10, 250}});
    vertical->m_fParams[0] = 1;
    vertical->DrawEx(&other.dc(), DRAW_MODE_NORMAL);
    // A grid of every fourth pixel meets any block of at least 4 by 4 without reading the whole
    // plot. ASSERT stops at the first hit instead of reporting each one.
    for (int y = 0; y < 300; y += 4)
        for (int x = 0; x < 400; x += 4)
            ASSERT_NE(other.At(x, y), icon);
}

// Drawing a text moves m_pt[1] to the lower right corner of what was written, and HitTest then
// uses that box. Code that reads m_pt[1] of a text must draw it first.
TEST_F(DrawShapeTest, ATextBoxEndsAtItsLongestLineAndAPriceLabelSitsBesideAnchorOne)
{
    auto text = Make(DRAW_TEXT, {{10, 200}, {10, 200}});
    text->m_strText = "ab\r\nlonger line";
    text->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    CDC& dc = m_canvas.dc();
    // Extents depend on the font selected in the context, so the same font has to be in place
    // before measuring.
    dc.SelectObject(&g_DisplayFonts[FONT_DRAW_TEXT]);
    const CSize first = dc.GetTextExtent("ab"), second = dc.GetTextExtent("longer line");
    // The text is split at the line break and written as two calls. ASSERT, because the next line
    // indexes the second one.
    ASSERT_EQ(text->m_texts.size(), 2u);
    EXPECT_EQ(text->m_texts[1], (CRecordingDrawing::tagTEXT{X(10), Y(200) + first.cy, "longer line"}));
    // The width comes from the second line, which is the longer, and the height is the sum of
    // both.
    EXPECT_EQ(text->m_pt[1], CPoint(X(10) + second.cx, Y(200) + first.cy + second.cy));
    // The corner pixel still belongs to the box; one pixel further right or down is outside.
    EXPECT_NE(text->HitTest(text->m_pt[1].x, text->m_pt[1].y), 0);
    EXPECT_EQ(text->HitTest(text->m_pt[1].x + 1, text->m_pt[1].y), 0);
    EXPECT_EQ(text->HitTest(text->m_pt[1].x, text->m_pt[1].y + 1), 0);

    // Anchor 1 left of anchor 0: the box ends one pixel right of anchor 1.
    CCanvas labelCanvas(500, 400, kBlack);
    // Anchor 0 gives the price that is printed, 150, while anchor 1 at x = 200 gives the place.
    auto label = Make(65, {{30, 150}, {20, 200}});
    label->DrawEx(&labelCanvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(label->Texts(), std::vector<std::string>{"150.00"});
    // The row just above the text lies in the box but clear of the letters, so it shows where the
    // box's fill ends.
    const int top = label->m_texts[0].y - 1;
    EXPECT_NE(labelCanvas.At(X(20), top), kBlack);
    EXPECT_EQ(labelCanvas.At(X(20) + 1, top), kBlack);
}

// A wave with n legs has n + 1 anchors. The labels stand at the ends of the legs, so anchor 0 gets
// none.
TEST_F(DrawShapeTest, WaveCountsAreLabelledAboveRisingAndBelowFallingLegEnds)
{
    auto five = Make(45, {{5, 100}, {10, 200}, {15, 120}, {20, 260}, {25, 150}, {30, 280}});
    five->m_nIntParam[0] = 1;
    five->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    ASSERT_EQ(five->Texts(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    m_canvas.dc().SelectObject(&ChartTextFont());
    // The height of a line in the labels' font, which places a label that stands above its anchor.
    const int cy = m_canvas.dc().GetTextExtent("線").cy;
    for (int m = 1; m <= 5; ++m) {
        SCOPED_TRACE(m);
        const CPoint end = five->m_pt[m];
        // A higher price has a smaller y. Leg 1 ends at (100, 100), coming from y = 200, so it
        // rises and its label is above; leg 2 ends at y = 180 and its label starts at 181.
        const bool rising = end.y < five->m_pt[m - 1].y;
        EXPECT_EQ(five->m_texts[m - 1].x, end.x - 3);
        EXPECT_EQ(five->m_texts[m - 1].y, rising ? end.y - cy - 1 : end.y + 1);
    }

    // Nine anchors make eight legs: five that are numbered, then three with letters.
    auto eight = Make(51, {{2, 100}, {4, 150}, {6, 120}, {8, 200}, {10, 170}, {12, 250}, {14, 200}, {16, 230}, {18, 150}});
    eight->m_nIntParam[0] = 1;
    eight->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(eight->Texts(), (std::vector<std::string>{"1", "2", "3", "4", "5", "A", "B", "C"}));
}

// Three kinds whose output is derived from their anchors, with numbers small enough to work out by
// hand.
TEST_F(DrawShapeTest, AreaRatiosWaveRulerAndTurningTrend)
{
    // Legs of (price, bars) (10, 5), (-5, 5), (10, 10).
    auto area = Make(63, {{0, 100}, {5, 110}, {10, 105}, {20, 115}});
    area->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(area->Texts(), (std::vector<std::string>{"0.500", "2.000"}));

    // The first leg is 20 in price. Half of it laid off from the third anchor at 110 gives 120,
    // the price in the first label.
    auto ruler = Make(35, {{5, 100}, {10, 120}, {15, 110}});
    ruler->m_nParams = 1;
    ruler->m_fParams[0] = 0.5f;
    // The count covers index 2, which is set next.
    ruler->m_nIntParams = 3;
    ruler->m_nIntParam[2] = 1;
    ruler->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_EQ(ruler->Texts(), (std::vector<std::string>{"50.0% 120.00", "50.0%"}));
    EXPECT_EQ(ruler->m_texts[0].y, Y(110) + (Y(120) - Y(100)) / 2);

    CCanvas trendCanvas(500, 400, kBlack);
    // The anchors are 20 pixels apart, at x = 100 and 120. The mirror leg is the first one
    // reflected about the second anchor, so it starts at x = 140, at the height of anchor 0.
    auto trend = Make(55, {{10, 100}, {12, 150}});
    trend->DrawEx(&trendCanvas.dc(), DRAW_MODE_NORMAL);
    EXPECT_NE(trendCanvas.At(X(10) + 40, Y(100)), kBlack);  // the mirror leg's start
    // The mirror leg can be hit too, although no anchor of the drawing is on that side.
    EXPECT_NE(trend->HitTest(X(10) + 39, Y(100) - 2), 0);
}

// Draws each kind through DrawEx and compares the canvas before and after, so it catches a kind
// that stops painting as well as a hidden one that starts to.
TEST_F(DrawShapeTest, EveryKindPaintsThroughThePublicPathAndKindsFiveAndThirtyFourNeverShow)
{
    // Together the two lists hold the 63 kinds from 1 to 65 without 5 and 34. A new kind that
    // paints has to be added here, or its comparison fails.
    std::vector<int> painted{3, 4, 14, 18, 19, 20, 25, 35, 36, 43, 44, 45, 50, 51, 55, 57, 63, 65,
                             15, 16, 17, 22, 26, 27, 31, 37, 47, 48, 53, 59, 61};
    // Ratio, channel and cycle tools.
    painted.insert(painted.end(), {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 21, 23, 24, 28, 29, 30, 32, 33, 38, 39, 40, 41,
                                   42, 46, 49, 52, 54, 56, 58, 60, 62, 64});
    // As many anchors as a drawing can hold, three bars apart and with the price going up and
    // down, so each kind finds the number it needs and no leg is flat.
    std::vector<std::pair<int, float>> anchors;
    for (int i = 0; i < kMaxDrawPoints; ++i)
        anchors.emplace_back(5 + 3 * i, i % 2 ? 180.0f : 120.0f);
    for (int kind = 1; kind <= kDrawKinds; ++kind) {
        SCOPED_TRACE(kind);
        auto d = Make(kind, anchors);
        d->m_strText = "T";
        // A new canvas for each kind, so that nothing painted earlier can cover or stand in for
        // its output.
        CCanvas canvas(500, 400, kBlack);
        const QImage before = canvas.image().copy();
        d->DrawEx(&canvas.dc(), DRAW_MODE_NORMAL);
        const bool shows = std::find(painted.begin(), painted.end(), kind) != painted.end();
        EXPECT_EQ(canvas.image() != before, shows);
        // The hidden kinds must not be hit even exactly on their own first two anchors.
        if (kind == 5 || kind == 34)
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(d->HitTest(d->m_pt[i].x, d->m_pt[i].y), 0);
    }
}

TEST_F(DrawShapeTest, ATextWhoseFontCannotBeMadeTakesTheFourthChartFont)
{
    auto text = Make(DRAW_TEXT, {{10, 200}, {10, 200}});
    text->m_strText = "longer line";
    text->m_bHasFont = 1;  // an empty face name cannot be made
    text->DrawEx(&m_canvas.dc(), DRAW_MODE_NORMAL);
    // The font is selected here only after the draw, so the box's width shows which font the
    // drawing chose by itself.
    m_canvas.dc().SelectObject(&g_DisplayFonts[FONT_DRAW_TEXT]);
    EXPECT_EQ(text->m_pt[1].x, X(10) + m_canvas.dc().GetTextExtent("longer line").cx);
}
