/*
 * Checks CDIBLite in memory: filling it from a bitmap, a header with pixels, a resource and the
 * screen, then reading its bits or drawing it on a CPicture and sampling pixels. Paint derives
 * colours from positions, so a shifted or flipped copy shows, and CopyTo moves them into the
 * CBitmap that the class takes. Several tests end with a failing call to pin down what is left
 * behind: a refused source empties the picture, but an empty screen rectangle does not.
 */
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "WidgetTestSupport.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Wnd.h"
#include "res/WidgetPictures.h"
#include "widgets/DIBLite.h"

namespace {

using pictest::IndexColorRef;
using pictest::MakeIndexed;

// A bitmap of w x h pixels coloured by position.
void Paint(wtest::CPicture& picture, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.dc().SetPixel(x, y, RGB(x * 20, y * 20, 99));
}

// A layer bitmap holding a copy of the picture's w x h pixels.
void CopyTo(wtest::CPicture& picture, int w, int h, CBitmap& bitmap)
{
    bitmap.CreateCompatibleBitmap(nullptr, w, h);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.BitBlt(0, 0, w, h, &picture.dc(), 0, 0, SRCCOPY);
    // The old bitmap goes back so that the caller's bitmap is no longer selected in a DC when
    // CDIBLite reads it.
    dc.SelectObject(pOld);
}

}  // namespace

TEST(DIBLite, TheDefaultPaletteHoldsTheFixedColoursTheCubeAndTheGreys)
{
    CPalette palette;
    ASSERT_TRUE(CreateHalftonePalette(palette, 16));
    ASSERT_EQ(palette.GetEntryCount(), 16);
    PALETTEENTRY e[256]{};
    palette.GetPaletteEntries(0, 16, e);
    const BYTE fixed[16][3] = {{0, 0, 0},     {255, 255, 255}, {0, 0, 255},     {0, 255, 0},
                               {0, 255, 255}, {255, 0, 0},     {255, 0, 255},   {255, 255, 0},
                               {0, 0, 128},   {0, 128, 0},     {0, 128, 128},   {128, 0, 0},
                               {128, 0, 128}, {128, 128, 0},   {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(e[i].peRed, fixed[i][0]) << i;
        EXPECT_EQ(e[i].peGreen, fixed[i][1]) << i;
        EXPECT_EQ(e[i].peBlue, fixed[i][2]) << i;
    }
    // Zero, a negative count and one above 256 all give the full palette.
    for (int count : {0, 300, -5}) {
        ASSERT_TRUE(CreateHalftonePalette(palette, count));
        ASSERT_EQ(palette.GetEntryCount(), 256) << count;
    }
    palette.GetPaletteEntries(0, 256, e);
    // The cube fills 16 to 231 at index 16 + r + 6g + 36b, where r, g and b run from 0 to 5 and
    // one step adds 51 to the colour: 16 + 5 + 30 + 180 = 231 is white. The last 24 entries are
    // the greys.
    auto rgb = [&](int i) { return RGB(e[i].peRed, e[i].peGreen, e[i].peBlue); };
    EXPECT_EQ(rgb(17), RGB(51, 0, 0));            // red varies fastest
    EXPECT_EQ(rgb(16 + 6), RGB(0, 51, 0));
    EXPECT_EQ(rgb(16 + 36), RGB(0, 0, 51));
    EXPECT_EQ(rgb(231), RGB(255, 255, 255));      // the cube's last
    EXPECT_EQ(rgb(233), RGB(11, 11, 11));         // the greys
    EXPECT_EQ(rgb(255), RGB(255, 255, 255));
}

TEST(DIBLite, ABitmapBecomesA32BitPictureThatDrawsBackUnscaledAndStretched)
{
    wtest::CPicture source(5, 3);
    Paint(source, 5, 3);
    CBitmap bitmap;
    CopyTo(source, 5, 3, bitmap);
    CDIBLite dib;
    ASSERT_TRUE(dib.SetBitmap(&bitmap));
    EXPECT_EQ(dib.GetSize(), CSize(5, 3));
    EXPECT_EQ(dib.GetBitsPerPixel(), 32);
    EXPECT_EQ(dib.GetBitmapInfo()->bmiHeader.biSizeImage, 5u * 3 * 4);
    EXPECT_EQ(dib.GetPalette().GetEntryCount(), 256);
    // Bytes run blue, green, red, so byte 1 is the green of pixel (0, 2): 2 * 20 = 40.
    EXPECT_EQ(dib.GetBits()[0 * 4 + 1], 2 * 20);  // the first stored row is the bottom one

    wtest::CPicture target(20, 10);
    target.dc().FillSolidRect(0, 0, 20, 10, RGB(1, 1, 1));
    ASSERT_TRUE(dib.DrawAt(&target.dc(), 2, 1));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(target.At(x + 2, y + 1), RGB(x * 20, y * 20, 99)) << x << "," << y;
    EXPECT_EQ(target.At(1, 1), RGB(1, 1, 1));
    // Twice the size, from x 10: target (19, 5) shows source pixel (9 / 2, 5 / 2) = (4, 2).
    ASSERT_TRUE(dib.Draw(&target.dc(), 10, 0, 10, 6));
    EXPECT_EQ(target.At(19, 5), RGB(4 * 20, 2 * 20, 99));

    dib.Reset();
    EXPECT_EQ(dib.GetBits(), nullptr);
    EXPECT_FALSE(dib.DrawAt(&target.dc(), 0, 0));
    EXPECT_FALSE(dib.SetBitmap(nullptr));
}

TEST(DIBLite, AnIndexedCopyTakesTheNearestColourOfTheTable)
{
    wtest::CPicture source(3, 1);
    source.dc().SetPixel(0, 0, RGB(250, 10, 5));
    source.dc().SetPixel(1, 0, RGB(0, 0, 0));
    source.dc().SetPixel(2, 0, RGB(90, 90, 100));
    CBitmap bitmap;
    CopyTo(source, 3, 1, bitmap);

    RGBQUAD table[16]{};
    table[3] = RGBQUAD{0, 0, 255, 0};       // red
    table[9] = RGBQUAD{100, 100, 100, 0};   // grey
    // Green fills the rest, so black, red and grey each have one near entry. Entry 0 gets green
    // here too and turns black on the next line.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}) table[i] = RGBQUAD{0, 255, 0, 0};
    table[0] = RGBQUAD{0, 0, 0, 0};
    CDIBLite dib;
    ASSERT_TRUE(dib.SetIndexedBitmap(&bitmap, 16, table));
    EXPECT_EQ(dib.GetBitsPerPixel(), 4);
    // The left pixel sits in the high four bits: 3 then 0 is 0x30. The third pixel leaves its low
    // half 0.
    EXPECT_EQ(dib.GetBits()[0], 0x30);  // red, black
    EXPECT_EQ(dib.GetBits()[1], 0x90);  // grey
    // The second argument counts colours: 16 gives 4 bits, while 12 is refused and the earlier
    // picture is dropped.
    EXPECT_FALSE(dib.SetIndexedBitmap(&bitmap, 12, table));
    EXPECT_EQ(dib.GetBits(), nullptr);
}

TEST(DIBLite, PixelsWithTheirHeaderKeepTheirColourTable)
{
    CDIBLite dib;
    ASSERT_TRUE(MakeIndexed(dib, 9, 2, 1, [](int x, int y) { return (x + y) % 2; }));
    EXPECT_EQ(dib.GetBitmapInfo()->bmiHeader.biSizeImage, 8u);  // two rows of one word
    wtest::CPicture target(9, 2);
    ASSERT_TRUE(dib.DrawAt(&target.dc(), 0, 0));
    EXPECT_EQ(target.At(0, 0), IndexColorRef(0));
    EXPECT_EQ(target.At(8, 0), IndexColorRef(0));
    EXPECT_EQ(target.At(8, 1), IndexColorRef(1));

    const RGBQUAD white{255, 255, 255, 0};
    // With a count of 1 it is entry 0 that changes; pixel (0, 0) has index (0 + 0) % 2 = 0 and
    // turns white.
    ASSERT_TRUE(dib.SetColorTable(1, &white));
    ASSERT_TRUE(dib.DrawAt(&target.dc(), 0, 0));
    EXPECT_EQ(target.At(0, 0), RGB(255, 255, 255));  // the picture shows the new table

    LOGPALETTE log{0x300, 0, {}};
    EXPECT_FALSE(dib.SetPaletteEntries(&log));
    EXPECT_EQ(dib.GetPalette().GetEntryCount(), 2);  // rebuilt from the colour table
    log.palNumEntries = 2;
    log.palPalEntry[1] = PALETTEENTRY{10, 20, 30, 0};
    ASSERT_TRUE(dib.SetPaletteEntries(&log));
    // Palette entries store red first and colour-table entries blue first, so the third value, 30,
    // must land in rgbBlue.
    EXPECT_EQ(dib.GetBitmapInfo()->bmiColors[1].rgbBlue, 30);

    BITMAPINFO bad{BITMAPINFOHEADER{40, 4, 4, 1, 8, BI_RLE8, 0, 0, 0, 0, 0}, {}};
    const BYTE bits[16]{};
    EXPECT_FALSE(dib.CreateFromHeader(&bad, bits));
    EXPECT_EQ(dib.GetBits(), nullptr);
}

TEST(DIBLite, BitmapResourcesLoadAsPictures)
{
    CDIBLite dib;
    ASSERT_TRUE(dib.LoadBitmapResource(IDB_BUTTON_OK));
    EXPECT_EQ(dib.GetSize(), CSize(16, 16));
    EXPECT_FALSE(dib.LoadBitmapResource(65000));
    EXPECT_EQ(dib.GetBits(), nullptr);
}

TEST(DIBLite, AScreenRectangleHoldsTheProgramsWindows)
{
    class CGreenWnd : public CWnd {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message != WM_ERASEBKGND && message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
            if (message == WM_PAINT) {
                CPaintDC dc(this);
                dc.FillSolidRect(0, 0, 100, 100, RGB(0, 200, 0));
            }
            // Nonzero for WM_ERASEBKGND says the background is done, so no default erase paints
            // over it.
            return 1;
        }
    } wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(20, 30, 60, 50), nullptr, 0));

    CDIBLite dib;
    ASSERT_TRUE(MakeIndexed(dib, 2, 2, 8, [](int, int) { return 1; }));
    EXPECT_FALSE(dib.CopyScreenRect(CRect(5, 5, 5, 50)));
    EXPECT_EQ(dib.GetSize(), CSize(2, 2));  // an empty rectangle leaves the picture as it was

    // Left and top are cut from -10 to 0, so picture and screen coordinates agree: the window's
    // corner (20, 30) is green and the pixel to its left is black.
    ASSERT_TRUE(dib.CopyScreenRect(CRect(-10, -10, 40, 40)));
    EXPECT_EQ(dib.GetSize(), CSize(40, 40));  // cut at 0
    wtest::CPicture target(40, 40);
    dib.DrawAt(&target.dc(), 0, 0);
    EXPECT_EQ(target.At(20, 30), RGB(0, 200, 0));
    EXPECT_EQ(target.At(19, 30), RGB(0, 0, 0));
    wnd.DestroyWindow();
}
