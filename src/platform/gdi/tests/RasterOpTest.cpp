/*
 * Checks how pen, brush, source and destination colours are combined by the raster operations, and
 * how blits place, scale, mirror and mask their pixels. Most tests work on CCanvas pictures with
 * known colours and compute the expected result from them. Those about drawing that must undo
 * itself paint a gradient, keep a deep copy of the image, draw twice and compare the bytes with
 * SameBytes.
 */
#include <QPainter>

#include "GdiTestSupport.h"

namespace {

// A picture with every pixel different, so that a wrong operation cannot hide.
void PaintGradient(CCanvas& canvas)
{
    for (int y = 0; y < canvas.image().height(); ++y) {
        for (int x = 0; x < canvas.image().width(); ++x) {
            // RGB keeps the low byte of each part, so column 40 gives 280 - 256 = 24 for red. As 7
            // and 11 are odd, red does not repeat within 256 columns, nor green within 256 rows.
            canvas.dc().SetPixel(x, y, RGB(x * 7, y * 11, (x * y) & 0xFF));
        }
    }
}

TEST(RasterOpTest, TransientFiguresDrawnTwiceRestoreEveryByte)
{
    // Each of these modes undoes itself when the same figure is drawn again: d ^ p ^ p is d, and
    // so is ~~d. Where figures overlap, the order does not matter either.
    for (int rop : {R2_XORPEN, R2_NOTXORPEN, R2_NOT}) {
        for (int style : {PS_SOLID, PS_DOT, PS_DASHDOT}) {
            CCanvas canvas(64, 48);
            PaintGradient(canvas);
            // image() refers to the live bitmap, so a deep copy is needed to have something to
            // compare with.
            const QImage before = canvas.image().copy();
            CPen pen(style, 1, RGB(255, 255, 255));
            CBrush brush(RGB(0, 0, 127));
            canvas.dc().SelectObject(&pen);
            canvas.dc().SelectObject(&brush);
            canvas.dc().SetROP2(rop);
            for (int pass = 0; pass < 2; ++pass) {
                canvas.dc().MoveTo(3, 40);
                canvas.dc().LineTo(60, 5);   // rubber-band line
                canvas.dc().MoveTo(0, 20);
                canvas.dc().LineTo(64, 20);  // crosshair
                canvas.dc().MoveTo(30, 0);
                canvas.dc().LineTo(30, 48);
                canvas.dc().Rectangle(10, 10, 50, 30);
                canvas.dc().Ellipse(20, 5, 44, 45);
                // Without this check a context that draws nothing at all would pass.
                if (pass == 0) {
                    EXPECT_FALSE(SameBytes(before, canvas.image()));
                }
            }
            EXPECT_TRUE(SameBytes(before, canvas.image())) << "rop " << rop << " style " << style;
        }
    }
}

// A focus frame is a dotted outline in inverting mode: it changes only pixels of the outline,
// not all of them, and drawn again it puts the picture back, whatever pen and mode were selected.
TEST(RasterOpTest, AFocusFrameIsADottedOutlineThatASecondOneRemoves)
{
    CCanvas canvas(64, 48);
    PaintGradient(canvas);
    const QImage before = canvas.image().copy();
    // A thick red pen in copy mode would leave marks that a second call could not remove, so it
    // shows whether the frame uses the selected pen.
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    canvas.dc().SelectObject(&pen);
    canvas.dc().SetROP2(R2_COPYPEN);
    const CRect frame(10, 8, 50, 40);
    canvas.dc().DrawFocusRect(&frame);
    int changed = 0, inside = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            if (canvas.image().pixel(x, y) == before.pixel(x, y))
                continue;
            // edge alone is true along the whole of columns 10 and 49 and rows 8 and 39; PtInRect
            // cuts that down to the frame itself.
            const bool edge = (x == frame.left || x == frame.right - 1) || (y == frame.top || y == frame.bottom - 1);
            ++changed;
            inside += edge && frame.PtInRect(CPoint(x, y)) ? 1 : 0;
        }
    // 2 * (40 + 32) - 4 = 140, as the four corners belong to two sides each. Between 47 and 139
    // pixels may change.
    const int outline = 2 * (frame.Width() + frame.Height()) - 4;
    EXPECT_EQ(inside, changed);  // nothing off the outline
    EXPECT_GT(changed, outline / 3);
    EXPECT_LT(changed, outline);  // dotted
    EXPECT_EQ(canvas.dc().GetROP2(), R2_COPYPEN);
    canvas.dc().DrawFocusRect(&frame);
    EXPECT_TRUE(SameBytes(before, canvas.image()));
}

TEST(RasterOpTest, EveryBinaryOperationCombinesPenAndDestination)
{
    // The red bytes C3 and 5A contain all four pairings of a pen bit with a destination bit, so no
    // two of the sixteen operations give the same result.
    const QRgb pen = 0x00C3A50F, dst = 0x005A3CF0;
    struct Case {
        int rop;
        QRgb expected;
    };
    const Case cases[] = {
        {R2_BLACK, 0},           {R2_NOTMERGEPEN, ~(pen | dst)}, {R2_MASKNOTPEN, ~pen & dst}, {R2_NOTCOPYPEN, ~pen},
        {R2_MASKPENNOT, pen & ~dst}, {R2_NOT, ~dst},             {R2_XORPEN, pen ^ dst},      {R2_NOTMASKPEN, ~(pen & dst)},
        {R2_MASKPEN, pen & dst}, {R2_NOTXORPEN, ~(pen ^ dst)},   {R2_NOP, dst},               {R2_MERGENOTPEN, ~pen | dst},
        {R2_COPYPEN, pen},       {R2_MERGEPENNOT, pen | ~dst},   {R2_MERGEPEN, pen | dst},    {R2_WHITE, 0xFFFFFF},
    };
    // QRgb holds red in its higher byte and COLORREF in its lowest, so the parts are moved one by
    // one. This also drops the top byte, which ~ sets to FF in the table.
    const auto ref = [](QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); };
    for (const Case& c : cases) {
        CCanvas canvas(20, 20, ref(dst));
        CPen p(PS_SOLID, 1, ref(pen));
        // The brush has the pen's colour, so that outline and inside must come out the same.
        CBrush b(ref(pen));
        canvas.dc().SelectObject(&p);
        canvas.dc().SelectObject(&b);
        canvas.dc().SetROP2(c.rop);
        canvas.dc().Rectangle(2, 2, 12, 12);  // outline and inside meet: each pixel once
        canvas.dc().MoveTo(0, 15);
        canvas.dc().LineTo(20, 15);
        const COLORREF want = ref(c.expected);
        EXPECT_EQ(canvas.At(2, 2), want) << "rop " << c.rop;
        EXPECT_EQ(canvas.At(5, 5), want) << "rop " << c.rop;
        EXPECT_EQ(canvas.At(7, 15), want) << "rop " << c.rop;
        EXPECT_EQ(canvas.At(15, 5), ref(dst)) << "rop " << c.rop;
        // The operation applies to the colour parts; the picture has to stay opaque even for
        // R2_BLACK.
        EXPECT_EQ(qAlpha(canvas.image().pixel(5, 5)), 0xFF);
    }
}

TEST(RasterOpTest, BitBltFromAMemoryContextCopiesExactly)
{
    CCanvas source(50, 40);
    PaintGradient(source);
    CCanvas target(80, 60, RGB(1, 2, 3));
    EXPECT_TRUE(target.dc().BitBlt(20, 10, 30, 25, &source.dc(), 5, 7, SRCCOPY));
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool inside = x >= 20 && x < 50 && y >= 10 && y < 35;
            // The shifts are 20 - 5 = 15 and 10 - 7 = 3: target (20, 10) comes from source (5, 7),
            // and the last pixel (49, 34) from (34, 31).
            ASSERT_EQ(target.At(x, y), inside ? source.At(x - 15, y - 3) : RGB(1, 2, 3)) << x << "," << y;
        }
    }
}

TEST(RasterOpTest, TernaryOperationsCombinePatternSourceAndDestination)
{
    const COLORREF pat = RGB(0x0F, 0xF0, 0x3C), src = RGB(0x55, 0xAA, 0x99), dst = RGB(0x33, 0x66, 0xCC);
    struct Case {
        DWORD rop;
        std::function<BYTE(BYTE p, BYTE s, BYTE d)> f;
    };
    const Case cases[] = {
        {SRCCOPY, [](BYTE, BYTE s, BYTE) { return s; }},
        {SRCPAINT, [](BYTE, BYTE s, BYTE d) { return BYTE(s | d); }},
        {SRCAND, [](BYTE, BYTE s, BYTE d) { return BYTE(s & d); }},
        {SRCINVERT, [](BYTE, BYTE s, BYTE d) { return BYTE(s ^ d); }},
        {NOTSRCCOPY, [](BYTE, BYTE s, BYTE) { return BYTE(~s); }},
        {PATCOPY, [](BYTE p, BYTE, BYTE) { return p; }},
        {PATINVERT, [](BYTE p, BYTE, BYTE d) { return BYTE(p ^ d); }},
        {DSTINVERT, [](BYTE, BYTE, BYTE d) { return BYTE(~d); }},
        {BLACKNESS, [](BYTE, BYTE, BYTE) { return BYTE(0); }},
        {WHITENESS, [](BYTE, BYTE, BYTE) { return BYTE(0xFF); }},
        {0x00220326, [](BYTE, BYTE s, BYTE d) { return BYTE(~s & d); }},  // clears the mask's pixels
    };
    for (const Case& c : cases) {
        CCanvas source(8, 8, src);
        CCanvas target(8, 8, dst);
        CBrush brush(pat);
        target.dc().SelectObject(&brush);
        target.dc().BitBlt(0, 0, 8, 8, &source.dc(), 0, 0, c.rop);
        // The operation works on each byte by itself. For SRCPAINT the red part is 0x55 | 0x33 =
        // 0x77. As all three colours are solid, one pixel is enough to check.
        const COLORREF want = RGB(c.f(GetRValue(pat), GetRValue(src), GetRValue(dst)),
                                  c.f(GetGValue(pat), GetGValue(src), GetGValue(dst)),
                                  c.f(GetBValue(pat), GetBValue(src), GetBValue(dst)));
        EXPECT_EQ(target.At(3, 3), want) << std::hex << c.rop;
    }
}

TEST(RasterOpTest, PatBltInvertsWithTheSelectedBrush)
{
    CCanvas canvas(20, 20, RGB(10, 20, 30));
    canvas.dc().SelectStockObject(WHITE_BRUSH);
    canvas.dc().PatBlt(15, 15, -10, -10, PATINVERT);  // backwards from (15, 15), which is included
    // XOR with white gives 255 - v, so 10, 20, 30 turns into 245, 235, 225. The width of -10 from
    // 15 covers columns 6 to 15, which leaves column 5 alone.
    EXPECT_EQ(canvas.At(6, 6), RGB(245, 235, 225));
    EXPECT_EQ(canvas.At(15, 15), RGB(245, 235, 225));
    EXPECT_EQ(canvas.At(5, 5), RGB(10, 20, 30));
    EXPECT_EQ(canvas.Count(RGB(245, 235, 225)), 100);
}

TEST(RasterOpTest, StretchBltScalesAndMirrors)
{
    CCanvas source(2, 2);
    source.dc().SetPixel(0, 0, RGB(255, 0, 0));
    source.dc().SetPixel(1, 1, RGB(0, 0, 255));
    CCanvas target(8, 8);
    target.dc().StretchBlt(0, 0, 8, 8, &source.dc(), 0, 0, 2, 2, SRCCOPY);
    // Each source pixel becomes a 4 by 4 block. An exact count of 16 also shows that no colours
    // are blended at the block edges.
    EXPECT_EQ(target.Count(RGB(255, 0, 0)), 16);
    EXPECT_EQ(target.At(3, 3), RGB(255, 0, 0));
    EXPECT_EQ(target.At(4, 4), RGB(0, 0, 255));

    CCanvas mirrored(8, 8);
    mirrored.dc().StretchBlt(7, 0, -8, 8, &source.dc(), 0, 0, 2, 2, SRCCOPY);  // from x = 7 leftwards
    // Source column 0 fills target columns 7 to 4 and column 1 fills 3 to 0, so (0, 0) shows the
    // white source pixel (1, 0).
    EXPECT_EQ(mirrored.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mirrored.At(7, 0), RGB(255, 0, 0));
    EXPECT_EQ(mirrored.At(0, 7), RGB(0, 0, 255));
}

TEST(RasterOpTest, TransparentBltLeavesTheKeyColourOut)
{
    CCanvas source(4, 4, RGB(255, 0, 255));
    source.dc().SetPixel(1, 1, RGB(0, 128, 0));
    CCanvas target(4, 4, RGB(9, 9, 9));
    EXPECT_TRUE(target.dc().TransparentBlt(0, 0, 4, 4, &source.dc(), 0, 0, 4, 4, RGB(255, 0, 255)));
    EXPECT_EQ(target.At(1, 1), RGB(0, 128, 0));
    // 15 of the 16 source pixels have the key colour and leave the target as it was.
    EXPECT_EQ(target.Count(RGB(9, 9, 9)), 15);
}

TEST(RasterOpTest, BlitWithinOneBitmapScrollsItsContent)
{
    CCanvas canvas(30, 10);
    PaintGradient(canvas);
    const QImage before = canvas.image().copy();
    canvas.dc().BitBlt(5, 0, 25, 10, &canvas.dc(), 0, 0, SRCCOPY);  // overlapping source and target
    // Column 10 has to show the old column 5, which is itself overwritten by the old column 0.
    // Copying left to right in place would repeat the first five columns.
    for (int x = 5; x < 30; ++x) EXPECT_EQ(canvas.image().pixel(x, 4), before.pixel(x - 5, 4)) << x;
}

}  // namespace

TEST(RasterOpTest, DragFramesInvertTheirEdgesAndTakeTheLastOneAway)
{
    CCanvas canvas(64, 48);
    PaintGradient(canvas);
    const QImage before = canvas.image().copy();
    const CRect first(5, 5, 30, 20);
    const CRect second(8, 9, 40, 30);
    // No last rectangle is given, so there is nothing to take away yet.
    canvas.dc().DrawDragRect(&first, CSize(2, 2), nullptr, CSize(0, 0));
    const COLORREF edge = canvas.At(5, 5);
    // Worked out from the gradient's formula: (35, 55, 25), which inverts to (220, 200, 230).
    const COLORREF was = RGB(5 * 7, 5 * 11, 25);
    EXPECT_EQ(edge, RGB(255 - GetRValue(was), 255 - GetGValue(was), 255 - GetBValue(was)));
    // Edges two pixels thick cover columns and rows 5 and 6, so 7 is the first inside.
    EXPECT_EQ(canvas.At(7, 7), RGB(7 * 7, 7 * 11, 49));  // inside the frame: untouched
    // The caller passes the previous rectangle and thickness, and the same inversion there removes
    // the old frame.
    canvas.dc().DrawDragRect(&second, CSize(2, 2), &first, CSize(2, 2));
    EXPECT_EQ(canvas.At(5, 5), was);  // the first frame is gone
    // With no new rectangle the call just erases, which ends the drag with the picture as it was.
    canvas.dc().DrawDragRect(nullptr, CSize(0, 0), &second, CSize(2, 2));
    EXPECT_TRUE(SameBytes(before, canvas.image()));
}
