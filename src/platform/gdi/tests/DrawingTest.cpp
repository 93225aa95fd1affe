/*
 * Draws figures on small CCanvas bitmaps and reads the pixels back to check exact outlines, fills,
 * patterns and regions. A test selects pens or brushes into the canvas's context, draws, then asks
 * At for one pixel, Count for the pixels of a colour, or InkBox for the extent of what is not
 * white. Rectangles are half-open: left and top belong to the figure, right and bottom lie one
 * past it. The expected counts follow from that rule and from the pen's width.
 */
#include <vector>

#include "GdiTestSupport.h"
#include "platform/gdi/MemDC.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Tells whether (x, y) is on the one-pixel border of r. For the rectangle 5, 4, 25, 20 the last
// column is 24 and the last row 19. The inside test is needed because a match on the column alone
// would accept points above and below the frame.
bool OnFrame(int x, int y, const CRect& r)
{
    const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    return inside && (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
}

TEST(DrawingTest, OnePixelRectangleLandsOnItsOutlinePixels)
{
    CCanvas canvas(40, 30);
    CPen red(PS_SOLID, 1, kRed);
    CPen* old = canvas.dc().SelectObject(&red);
    canvas.dc().SelectStockObject(NULL_BRUSH);
    EXPECT_TRUE(canvas.dc().Rectangle(5, 4, 25, 20));
    canvas.dc().SelectObject(old);

    const CRect r(5, 4, 25, 20);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(canvas.At(x, y), OnFrame(x, y, r) ? kRed : kWhite) << "pixel " << x << "," << y;
        }
    }
}

TEST(DrawingTest, RectangleFillsInsideWithTheBrushAndNullPenLeavesRightAndBottom)
{
    CCanvas canvas(30, 30);
    CBrush blue(kBlue);
    canvas.dc().SelectObject(&blue);
    canvas.dc().Rectangle(2, 2, 12, 10);  // black stock pen outline, blue inside
    EXPECT_EQ(canvas.At(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(11, 9), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(3, 3), kBlue);
    EXPECT_EQ(canvas.At(10, 8), kBlue);
    // The figure covers columns 2 to 11 and rows 2 to 9. Taking off the one-pixel outline leaves
    // columns 3 to 10 and rows 3 to 8.
    EXPECT_EQ(canvas.Count(kBlue), 8 * 6);

    canvas.dc().SelectStockObject(NULL_PEN);
    canvas.dc().Rectangle(15, 15, 25, 25);  // without a pen the figure is one pixel smaller
    // InkBox gives exclusive edges, so 24 means that column and row 23 are the last painted: 9 by
    // 9 pixels, added to the 48 from before.
    EXPECT_EQ(canvas.InkBox().BottomRight(), CPoint(24, 24));
    EXPECT_EQ(canvas.Count(kBlue), 8 * 6 + 9 * 9);
}

TEST(DrawingTest, LineToLeavesOutItsLastPixelAndMovesThePosition)
{
    struct Case {
        CPoint from, to;
    };
    const Case cases[] = {{{2, 5}, {12, 5}}, {{12, 7}, {2, 7}}, {{4, 1}, {4, 11}}, {{1, 1}, {9, 9}}, {{9, 3}, {3, 6}}};
    for (const Case& c : cases) {
        CCanvas canvas(16, 16);
        canvas.dc().MoveTo(c.from);
        canvas.dc().LineTo(c.to);
        EXPECT_EQ(canvas.At(c.from.x, c.from.y), RGB(0, 0, 0));
        EXPECT_EQ(canvas.At(c.to.x, c.to.y), kWhite) << c.to.x << "," << c.to.y;
        // One pixel is drawn per step along the longer axis. From (9, 3) to (3, 6) that is max(6,
        // 3) = 6 pixels, columns 9 down to 4.
        const int steps = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
        EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), steps);
        EXPECT_EQ(canvas.dc().GetCurrentPosition(), c.to);
    }
}

TEST(DrawingTest, PolylineJoinsSegmentsWithoutRepeatingCorners)
{
    CCanvas canvas(20, 20, RGB(0, 0, 0));
    canvas.dc().SetROP2(R2_XORPEN);
    canvas.dc().SelectStockObject(WHITE_PEN);
    const POINT points[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    canvas.dc().Polyline(points, 4);
    // With XOR a pixel drawn twice would turn black again: every corner shows once.
    EXPECT_EQ(canvas.Count(kWhite), 30);
    // Three segments of 10 pixels each make the 30. The first segment leaves out the corner (12,
    // 2) and the second draws it as its start; (2, 12) ends the last segment, so nothing draws it.
    EXPECT_EQ(canvas.At(12, 2), kWhite);
    EXPECT_EQ(canvas.At(2, 12), RGB(0, 0, 0));
}

TEST(DrawingTest, EllipseStaysInsideItsRectangle)
{
    CCanvas canvas(40, 30);
    CBrush blue(kBlue);
    canvas.dc().SelectObject(&blue);
    canvas.dc().Ellipse(5, 5, 25, 19);
    EXPECT_EQ(canvas.InkBox(), CRect(5, 5, 25, 19));
    EXPECT_EQ(canvas.At(15, 12), kBlue);
}

TEST(DrawingTest, PolygonFillModesDifferOnASelfOverlappingStar)
{
    // The points visit every second tip, so the edges cross and go round the centre twice.
    const POINT star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    int counts[2] = {};
    for (int mode : {ALTERNATE, WINDING}) {
        CCanvas canvas(40, 40);
        CBrush blue(kBlue);
        canvas.dc().SelectObject(&blue);
        canvas.dc().SelectStockObject(NULL_PEN);
        canvas.dc().SetPolyFillMode(mode);
        canvas.dc().Polygon(star, 5);
        // ALTERNATE is 1 and WINDING is 2, so mode - 1 is the index into counts.
        counts[mode - 1] = canvas.Count(kBlue);
        // Two turns round the centre make an even number of crossings, which ALTERNATE leaves
        // empty; WINDING fills because the turns do not add up to zero.
        EXPECT_EQ(canvas.At(20, 20), mode == WINDING ? kBlue : kWhite);  // the star's centre
    }
    EXPECT_GT(counts[1], counts[0]);
}

TEST(DrawingTest, ArcChordAndPieDrawTheirParts)
{
    CCanvas arc(40, 40);
    // Counter-clockwise from the right (3 o'clock) to the top: the upper right quarter.
    arc.dc().Arc(0, 0, 41, 41, 40, 20, 20, 0);
    const CRect box = arc.InkBox();
    EXPECT_GE(box.left, 19);
    EXPECT_LE(box.bottom, 22);

    CCanvas full(40, 40);
    full.dc().Arc(0, 0, 40, 40, 0, 0, 0, 0);  // the same radial twice: the whole ellipse
    EXPECT_EQ(full.InkBox(), CRect(0, 0, 40, 40));

    CCanvas pie(40, 40);
    CBrush blue(kBlue);
    pie.dc().SelectObject(&blue);
    pie.dc().Pie(0, 0, 40, 40, 40, 20, 20, 0);
    EXPECT_EQ(pie.At(28, 12), kBlue);
    EXPECT_EQ(pie.At(12, 28), kWhite);

    CCanvas chord(40, 40);
    chord.dc().SelectObject(&blue);
    // The arc runs counter-clockwise from the right over the top to the left, and a straight line
    // at mid-height closes it.
    chord.dc().Chord(0, 0, 40, 40, 40, 20, 0, 20);  // upper half
    EXPECT_EQ(chord.At(20, 10), kBlue);
    EXPECT_EQ(chord.At(20, 30), kWhite);
}

TEST(DrawingTest, StyledPensRepeatTheirPatternAndFillGapsWhenOpaque)
{
    CCanvas canvas(60, 6);
    CPen dot(PS_DOT, 1, kRed);
    canvas.dc().SelectObject(&dot);
    canvas.dc().SetBkMode(TRANSPARENT);
    canvas.dc().MoveTo(0, 1);
    canvas.dc().LineTo(60, 1);
    canvas.dc().SetBkMode(OPAQUE);
    canvas.dc().SetBkColor(kBlue);
    canvas.dc().MoveTo(0, 3);
    canvas.dc().LineTo(60, 3);
    for (int x = 0; x < 60; ++x) {
        // Three pixels on, three off: x = 0 to 2 is pen, 3 to 5 gap, 6 to 8 pen. A gap keeps the
        // ground when transparent and takes the background colour when opaque.
        const bool on = (x / 3) % 2 == 0;
        EXPECT_EQ(canvas.At(x, 1), on ? kRed : kWhite) << x;
        EXPECT_EQ(canvas.At(x, 3), on ? kRed : kBlue) << x;
    }

    CCanvas dash(60, 6);
    CPen dashed(PS_DASH, 1, kRed);
    dash.dc().SelectObject(&dashed);
    dash.dc().MoveTo(0, 2);
    dash.dc().LineTo(60, 2);
    // A dash is 18 pixels on and 6 off, so the runs are 0 to 17, 24 to 41 and 48 to 59, the last
    // cut short by the line's end.
    EXPECT_EQ(dash.Count(kRed), 18 + 18 + 12);
}

TEST(DrawingTest, WidePensDrawSolidAndNullPenDrawsNothing)
{
    CCanvas canvas(40, 20);
    CPen wide(PS_DASH, 3, kRed);
    canvas.dc().SelectObject(&wide);
    canvas.dc().MoveTo(5, 10);
    canvas.dc().LineTo(35, 10);
    // A dashed pen wider than one pixel draws solid, so no gap may show between the ends.
    for (int x = 6; x < 34; ++x) EXPECT_EQ(canvas.At(x, 10), kRed) << x;
    EXPECT_EQ(canvas.At(20, 9), kRed);
    EXPECT_EQ(canvas.At(20, 11), kRed);

    canvas.dc().SelectStockObject(NULL_PEN);
    canvas.dc().MoveTo(0, 2);
    canvas.dc().LineTo(40, 2);
    EXPECT_EQ(canvas.At(10, 2), kWhite);
}

TEST(DrawingTest, HatchedBrushesPaintTheirPatternAlignedToTheDevice)
{
    CCanvas canvas(32, 32);
    CBrush cross(HS_CROSS, kRed);
    const RECT all{0, 0, 32, 32};
    canvas.dc().SetBkMode(TRANSPARENT);
    canvas.dc().FillRect(&all, &cross);
    // The pattern repeats every 8 pixels: four full rows and four full columns, less the 16
    // crossings that would be counted twice, make 240.
    EXPECT_EQ(canvas.Count(kRed), 32 * 4 + 32 * 4 - 16);
    EXPECT_EQ(canvas.At(7, 0), kRed);
    EXPECT_EQ(canvas.At(0, 7), kRed);
    EXPECT_EQ(canvas.At(3, 3), kWhite);

    canvas.dc().SetBkMode(OPAQUE);
    canvas.dc().SetBkColor(kBlue);
    CBrush horizontal(HS_HORIZONTAL, kRed);
    canvas.dc().FillRect(&all, &horizontal);
    EXPECT_EQ(canvas.At(3, 7), kRed);
    EXPECT_EQ(canvas.At(3, 3), kBlue);
}

TEST(DrawingTest, FillFrameAnd3dRectangles)
{
    CCanvas canvas(30, 30);
    CBrush red(kRed);
    const RECT frame{2, 2, 12, 8};
    canvas.dc().FrameRect(&frame, &red);
    EXPECT_EQ(canvas.Count(kRed), 2 * 10 + 2 * 4);
    EXPECT_EQ(canvas.At(11, 7), kRed);
    EXPECT_EQ(canvas.At(12, 8), kWhite);

    canvas.dc().Draw3dRect(15, 15, 10, 8, kBlue, RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(15, 15), kBlue);
    // The top edge stops one pixel short: column 24 is the last of the ten and takes the second
    // colour from top to bottom.
    EXPECT_EQ(canvas.At(23, 15), kBlue);
    EXPECT_EQ(canvas.At(24, 15), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(15, 22), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(24, 22), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(25, 22), kWhite);
    EXPECT_EQ(canvas.dc().GetBkColor(), RGB(0, 255, 0));  // left set, as the Windows helper does

    const RECT fill{0, 25, 30, 30};
    canvas.dc().FillSolidRect(&fill, kBlue);
    EXPECT_EQ(canvas.At(0, 25), kBlue);
    EXPECT_EQ(canvas.At(0, 24), kWhite);
    canvas.dc().InvertRect(&fill);
    EXPECT_EQ(canvas.At(29, 29), RGB(255, 255, 0));
}

TEST(DrawingTest, PixelsAreSetAndReadInsideTheDeviceOnly)
{
    CCanvas canvas(10, 10);
    EXPECT_EQ(canvas.dc().SetPixel(3, 4, kRed), kRed);
    EXPECT_EQ(canvas.dc().GetPixel(3, 4), kRed);
    EXPECT_EQ(canvas.At(3, 4), kRed);
    EXPECT_EQ(canvas.dc().SetPixel(10, 4, kRed), CLR_INVALID);
    EXPECT_EQ(canvas.dc().GetPixel(-1, 0), CLR_INVALID);
}

TEST(DrawingTest, RegionsFillAndCombine)
{
    CRgn a, b, both;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateEllipticRgn(5, 5, 15, 15);
    // CombineRgn writes into a region that already exists, so both starts as an empty one.
    both.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(both.PtInRegion(12, 10));
    // (14, 14) is in the ellipse's box but outside its curve: 4 across and 4 down from the centre
    // (10, 10) is about 5.7, more than the radius 5.
    EXPECT_FALSE(both.PtInRegion(14, 14));
    EXPECT_FALSE(both.PtInRegion(10, 0));
    RECT box{};
    EXPECT_EQ(both.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 15, 15));
    EXPECT_EQ(both.CombineRgn(&a, &a, RGN_DIFF), NULLREGION);

    const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    CRgn poly;
    ASSERT_TRUE(poly.CreatePolygonRgn(triangle, 3, WINDING));
    CCanvas canvas(20, 20);
    CBrush red(kRed);
    canvas.dc().FillRgn(&poly, &red);
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(18, 18), kWhite);
    // Half of 20 by 20 is 200; the slack is for pixels on the slanted edge.
    EXPECT_NEAR(canvas.Count(kRed), 200, 20);
}

TEST(DrawingTest, AMemoryContextReachesItsTargetWithinItsRectangleOnly)
{
    CCanvas canvas(320, 200);
    canvas.dc().FillSolidRect(0, 0, 320, 200, kRed);
    {
        // The memory context uses the target's coordinates, so (100, 50) is its top left corner.
        // The inner block is there to end its life: the picture reaches the target when mem is
        // destroyed.
        CMemDC mem(&canvas.dc(), CRect(100, 50, 300, 150));
        mem.GetDC().FillSolidRect(100, 50, 20, 10, kWhite);
        mem.GetDC().FillSolidRect(0, 0, 320, 20, kWhite);  // outside: never reaches the target
        EXPECT_EQ(canvas.At(100, 50), kRed);  // not before it goes
    }
    EXPECT_EQ(canvas.At(100, 50), kWhite);
    EXPECT_EQ(canvas.At(119, 59), kWhite);
    EXPECT_EQ(canvas.At(120, 50), kRed);  // the target's own pixels stay where nothing was drawn
    EXPECT_EQ(canvas.At(10, 10), kRed);
}

TEST(DrawingTest, RoundedRegionsKeepTheirCornersOutAndFrameTheirEdge)
{
    CRgn round;
    ASSERT_TRUE(round.CreateRoundRectRgn(0, 0, 40, 20, 12, 10));
    RECT box{};
    round.GetRgnBox(&box);
    EXPECT_EQ(CRect(box), CRect(0, 0, 40, 20));
    EXPECT_FALSE(round.PtInRegion(0, 0));
    EXPECT_FALSE(round.PtInRegion(39, 19));
    EXPECT_TRUE(round.PtInRegion(20, 0));
    EXPECT_TRUE(round.PtInRegion(0, 10));

    CCanvas canvas(40, 20);
    CBrush red(kRed);
    ASSERT_TRUE(canvas.dc().FrameRgn(&round, &red, 1, 1));
    EXPECT_EQ(canvas.At(20, 0), kRed);
    EXPECT_EQ(canvas.At(20, 19), kRed);
    EXPECT_EQ(canvas.At(0, 10), kRed);
    // The frame is one pixel thick and lies within the region, so row 1 is already clear.
    EXPECT_EQ(canvas.At(20, 1), kWhite);
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.InkBox(), CRect(0, 0, 40, 20));
}

}  // namespace
