/*
 * Tests the device context: selecting objects, saving state, mapping coordinates, clipping and
 * buffering. Most tests draw into a small canvas and then read back single pixels, the count of a
 * colour or InkBox, the bounds of what was drawn. The canvas has white pixels, its bitmap selected
 * and the stock pen, brush and font in place at the start. Expected values are given in device
 * pixels for the canvas and in logical units for GetClipBox.
 */
#include <QRegion>

#include "GdiTestSupport.h"
#include "platform/gdi/GdiObject.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(ContextTest, SelectObjectReturnsThePreviousObject)
{
    CCanvas canvas(10, 10);
    CDC& dc = canvas.dc();
    CPen red(PS_SOLID, 1, kRed), blue(PS_DASH, 1, RGB(0, 0, 255));
    CPen* stock = dc.SelectObject(&red);
    // The first selection returns the stock pen of a new context, which is kept to be put back
    // later.
    EXPECT_EQ(stock, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    EXPECT_EQ(dc.SelectObject(stock), &blue);

    CBrush brush(kRed);
    EXPECT_EQ(dc.SelectObject(&brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH), &brush);
    CFont font;
    LOGFONT lf{};
    lf.lfHeight = -12;
    font.CreateFontIndirect(&lf);
    EXPECT_EQ(dc.SelectObject(&font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(dc.GetCurrentFont(), &font);

    CPen never;  // an object never created is refused and changes nothing
    // The null return means refusal here, so the pen selected before must still be current.
    EXPECT_EQ(dc.SelectObject(&never), nullptr);
    EXPECT_EQ(dc.GetCurrentPen(), stock);
}

TEST(ContextTest, ObjectsDeletedWhileSelectedKeepDrawing)
{
    CCanvas canvas(10, 10);
    auto pen = std::make_unique<CPen>(PS_SOLID, 1, kRed);
    CPen* old = canvas.dc().SelectObject(pen.get());
    // The pen is deleted while the context still has it selected, and the line drawn afterwards
    // must still be red.
    pen->DeleteObject();
    canvas.dc().MoveTo(0, 5);
    canvas.dc().LineTo(10, 5);
    EXPECT_EQ(canvas.At(4, 5), kRed);
    canvas.dc().SelectObject(old);
    EXPECT_FALSE(GetStockObject(BLACK_PEN)->DeleteObject());  // stock objects stay
}

TEST(ContextTest, ABitmapIsSelectedIntoOneContextAtATime)
{
    CCanvas canvas(10, 10);
    CDC other;
    other.CreateCompatibleDC(&canvas.dc());
    // The canvas's context already holds this bitmap, so a second context is refused it. A bitmap
    // of its own is accepted below.
    EXPECT_EQ(other.SelectObject(&canvas.bitmap()), nullptr);
    CBitmap second;
    second.CreateCompatibleBitmap(&other, 4, 4);
    EXPECT_NE(other.SelectObject(&second), nullptr);
    EXPECT_EQ(other.GetCurrentBitmap(), &second);
}

TEST(ContextTest, SaveAndRestoreBringBackObjectsAndAttributes)
{
    CCanvas canvas(10, 10);
    CDC& dc = canvas.dc();
    CPen red(PS_SOLID, 1, kRed);
    const int level = dc.SaveDC();
    dc.SelectObject(&red);
    dc.SetROP2(R2_XORPEN);
    dc.SetTextColor(kRed);
    dc.SetWindowOrg(5, 5);
    dc.IntersectClipRect(0, 0, 3, 3);
    dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    // -1 undoes the latest save only: the background mode returns to OPAQUE, while the drawing
    // mode set before that save stays.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
    // Restoring by level goes back to the first save, past everything set since, including the
    // window origin and the clip.
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetCurrentPen(), GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    RECT box{};
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 10, 10));
    // The level was used up by the restore above, so it cannot be restored twice.
    EXPECT_FALSE(dc.RestoreDC(level));
}

TEST(ContextTest, WindowOriginShiftMovesDrawingByTheOffset)
{
    // The origin is subtracted from logical positions. With (7, 3) the rectangle's corner (10, 10)
    // lands at (3, 7), and a negative origin moves the drawing right and down.
    for (CPoint org : {CPoint(0, 0), CPoint(7, 3), CPoint(-4, -6)}) {
        CCanvas canvas(40, 40);
        canvas.dc().SetWindowOrg(org);
        CBrush red(kRed);
        const RECT r{10, 10, 20, 15};
        canvas.dc().FillRect(&r, &red);
        canvas.dc().SetPixel(25, 25, kRed);
        // The box joins the rectangle with the single pixel at 25, whose far edge is 26.
        EXPECT_EQ(canvas.InkBox(), CRect(10 - org.x, 10 - org.y, 26 - org.x, 26 - org.y));
        EXPECT_EQ(canvas.At(25 - org.x, 25 - org.y), kRed);
        // GetPixel takes logical coordinates like the drawing calls, so it needs no shift, unlike
        // At, which reads the canvas itself.
        EXPECT_EQ(canvas.dc().GetPixel(25, 25), kRed);
    }
    CCanvas viewport(40, 40);
    viewport.dc().SetViewportOrg(5, 0);
    viewport.dc().OffsetWindowOrg(0, 2);
    viewport.dc().SetPixel(0, 2, kRed);
    // The viewport origin is added after the window origin is subtracted: x is 0 - 0 + 5 = 5 and y
    // is 2 - 2 + 0 = 0.
    EXPECT_EQ(viewport.At(5, 0), kRed);
    POINT p{0, 2};
    viewport.dc().LPtoDP(&p);
    EXPECT_EQ(CPoint(p), CPoint(5, 0));
    viewport.dc().DPtoLP(&p);
    EXPECT_EQ(CPoint(p), CPoint(0, 2));
}

TEST(ContextTest, AnisotropicMappingScalesLogicalUnits)
{
    CCanvas canvas(100, 100);
    CDC& dc = canvas.dc();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(50, 50);
    dc.SetViewportExt(100, 100);
    dc.SetWindowOrg(-5, 0);
    CBrush red(kRed);
    const RECT r{0, 0, 10, 10};
    dc.FillRect(&r, &red);
    // The scale is 100 / 50 = 2, applied after the origin is subtracted: x runs from (0 + 5) * 2 =
    // 10 to (10 + 5) * 2 = 30.
    EXPECT_EQ(canvas.InkBox(), CRect(10, 0, 30, 20));
    RECT box{};
    dc.GetClipBox(&box);
    // Mapped back, 100 pixels are 50 units, starting at the origin of -5.
    EXPECT_EQ(CRect(box), CRect(-5, 0, 45, 50));
    SIZE margin{1000, 1000};  // 10 mm
    dc.HIMETRICtoDP(&margin);
    // 10 mm at 96 pixels an inch is 10 / 25.4 * 96 = 37.8, rounded to 38. The mapping's scale of 2
    // plays no part.
    EXPECT_EQ(margin.cx, 38);
}

TEST(ContextTest, ClipRectanglesLimitDrawing)
{
    CCanvas canvas(40, 40);
    CDC& dc = canvas.dc();
    EXPECT_EQ(dc.IntersectClipRect(10, 10, 30, 30), SIMPLEREGION);
    EXPECT_EQ(dc.ExcludeClipRect(15, 15, 25, 25), COMPLEXREGION);
    CBrush red(kRed);
    const RECT all{0, 0, 40, 40};
    dc.FillRect(&all, &red);
    dc.MoveTo(0, 12);
    dc.LineTo(40, 12);
    EXPECT_EQ(canvas.InkBox(), CRect(10, 10, 30, 30));
    // The clip is 20 x 20 = 400 pixels with a hole of 10 x 10. The line at y = 12 runs above the
    // hole, so 20 of its pixels show.
    EXPECT_EQ(canvas.Count(kRed), 400 - 100 - 20);  // less the black line's visible part
    EXPECT_EQ(canvas.At(20, 20), kWhite);
    EXPECT_FALSE(dc.PtVisible(20, 20));
    EXPECT_TRUE(dc.PtVisible(12, 12));
    const RECT inner{16, 16, 20, 20};
    EXPECT_FALSE(dc.RectVisible(&inner));

    // A null region removes the clip, so the next rectangle is cut against the whole canvas. It
    // lies outside the 40 x 40 pixels, which leaves nothing.
    EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
    EXPECT_EQ(dc.IntersectClipRect(50, 50, 60, 60), NULLREGION);
    // The box starts out non-zero to show that an empty clip writes zeros into it.
    RECT box{1, 1, 1, 1};
    EXPECT_EQ(dc.GetClipBox(&box), NULLREGION);
    EXPECT_TRUE(CRect(box).IsRectNull());
}

TEST(ContextTest, ClipRegionsAreInDeviceCoordinates)
{
    CCanvas canvas(40, 40);
    CDC& dc = canvas.dc();
    dc.SetWindowOrg(10, 10);
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 20, 20);
    EXPECT_EQ(dc.SelectClipRgn(&rgn), SIMPLEREGION);
    RECT box{};
    dc.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(10, 10, 30, 30));  // logical
    rgn.SetRectRgn(0, 0, 1, 1);                     // the context keeps its own copy
    CBrush red(kRed);
    // This covers device pixels -10 to 50, beyond the canvas on each side, so the clip alone
    // decides the painted area.
    const RECT all{0, 0, 60, 60};
    dc.FillRect(&all, &red);
    EXPECT_EQ(canvas.InkBox(), CRect(0, 0, 20, 20));
}

// A painter that buffers into a memory context covering the target's clip box, as the charts do.
TEST(ContextTest, OffScreenBufferLandsAtTheTargetsCoordinates)
{
    QImage window(400, 200, QImage::Format_RGB32);
    window.fill(Qt::white);
    // QRegion takes a width and a height, so this area ends at x 300 and y 150.
    const QRegion invalid(100, 50, 200, 100);
    CDC target;
    ASSERT_TRUE(target.CreateImageDC(&window, &invalid));
    RECT clip{};
    EXPECT_EQ(target.GetClipBox(&clip), SIMPLEREGION);
    ASSERT_EQ(CRect(clip), CRect(100, 50, 300, 150));
    {
        CDC memory;
        memory.CreateCompatibleDC(&target);
        CBitmap buffer;
        buffer.CreateCompatibleBitmap(&target, 200, 100);
        CBitmap* old = memory.SelectObject(&buffer);
        // With this origin the buffer is drawn in the target's coordinates: (100, 50) is its pixel
        // (0, 0). The source position of BitBlt is logical too, which is why both positions are
        // the same.
        memory.SetWindowOrg(100, 50);
        const RECT all{100, 50, 300, 150};
        memory.FillSolidRect(&all, RGB(0, 0, 0));
        CBrush red(kRed);
        const RECT box{100, 50, 110, 60};
        memory.FillRect(&box, &red);
        EXPECT_EQ(buffer.GetImage()->pixel(0, 0), qRgb(255, 0, 0));  // the buffer's top-left pixels
        target.BitBlt(100, 50, 200, 100, &memory, 100, 50, SRCCOPY);
        // The buffer is destroyed before the memory context, being declared later, so the old
        // bitmap goes back first.
        memory.SelectObject(old);
    }
    EXPECT_EQ(window.pixel(100, 50), qRgb(255, 0, 0));
    EXPECT_EQ(window.pixel(110, 60), qRgb(0, 0, 0));
    // This pixel and the one at (300, 150) lie just outside the copied area, next to its left edge
    // and past its bottom-right corner.
    EXPECT_EQ(window.pixel(99, 50), qRgb(255, 255, 255));
    EXPECT_EQ(window.pixel(300, 150), qRgb(255, 255, 255));
    target.FillSolidRect(0, 0, 400, 200, RGB(0, 0, 255));  // the invalid region bounds every call
    EXPECT_EQ(window.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(ContextTest, AttachedHandlesDrawIntoTheSameTarget)
{
    CCanvas canvas(10, 10);
    CDC borrowed;
    ASSERT_TRUE(borrowed.Attach(canvas.dc().GetSafeHdc()));
    borrowed.SetPixel(1, 1, kRed);
    EXPECT_EQ(canvas.dc().GetPixel(1, 1), kRed);
    // Detach gives back the same handle, and the canvas's context still has it.
    EXPECT_EQ(borrowed.Detach(), canvas.dc().GetSafeHdc());
    EXPECT_TRUE(borrowed.IsKindOf(RUNTIME_CLASS(CDC)));
}

TEST(ContextTest, ScreenContextsReportDisplayCapabilities)
{
    CCanvas canvas(10, 10);
    EXPECT_EQ(canvas.dc().GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(canvas.dc().GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(canvas.dc().GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_EQ(canvas.dc().GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_FALSE(canvas.dc().IsPrinting());
}

}  // namespace
