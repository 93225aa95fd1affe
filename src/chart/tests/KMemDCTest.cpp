/*
 * Checks that drawing on a buffering device lands in a bitmap the size of the target's clip box
 * and reaches the target only when the device is destroyed. The pixel tests therefore scope the
 * device and read the target before and after that point. A printer gets no buffer and is drawn on
 * directly. A painter handed a device that already buffers uses that one, while a plain device
 * gets a buffer for the length of the call.
 */
#include "chart/KMemDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include <filesystem>

#include "chart/tests/ChartTestSupport.h"
#include "platform/base/tests/TempDir.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// QRgb and COLORREF store red and blue in opposite order, so the pixel is rebuilt by channel,
// which also drops alpha.
COLORREF PixelOf(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

TEST(KMemDC, BuffersTheClipBoxAndCopiesItOnceAtTheEnd)
{
    QImage window(400, 200, QImage::Format_RGB32);
    window.fill(Qt::white);
    const QRegion invalid(100, 50, 200, 100);
    CDC windowDC;
    ASSERT_TRUE(windowDC.CreateImageDC(&window, &invalid));
    {
        CKMemDC memDC(&windowDC);
        ASSERT_TRUE(memDC.IsBuffering());
        EXPECT_EQ(memDC.GetArea(), CRect(100, 50, 300, 150));
        memDC.FillSolidRect(0, 0, 400, 200, RGB(0, 0, 255));
        // Drawing keeps window coordinates: window point (100, 50) is buffer point (0, 0). The 10
        // by 5 block thus fills buffer columns 0 to 9 and rows 0 to 4, and column 10 stays blue.
        memDC.FillSolidRect(100, 50, 10, 5, kRed);
        const QImage& buffer = *memDC.GetCurrentBitmap()->GetImage();
        EXPECT_EQ(buffer.size(), QSize(200, 100));
        EXPECT_EQ(PixelOf(buffer, 0, 0), kRed);
        EXPECT_EQ(PixelOf(buffer, 9, 4), kRed);
        EXPECT_EQ(PixelOf(buffer, 10, 0), RGB(0, 0, 255));
        EXPECT_EQ(PixelOf(window, 100, 50), RGB(255, 255, 255));  // nothing reaches the window yet
    }
    EXPECT_EQ(PixelOf(window, 100, 50), kRed);
    EXPECT_EQ(PixelOf(window, 299, 149), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(window, 99, 50), RGB(255, 255, 255));  // outside the clip box
    EXPECT_EQ(PixelOf(window, 300, 149), RGB(255, 255, 255));
}

TEST(KMemDC, PaintsStraightThroughToAPrinterAndLeavesItUsable)
{
    CTempDir dir;
    const std::string pdf = dir / "page.pdf";
    CDC printer;
    ASSERT_TRUE(printer.CreatePdfPrinterDC(pdf));
    ASSERT_GT(printer.StartDoc("chart"), 0);
    ASSERT_GT(printer.StartPage(), 0);
    {
        CKMemDC memDC(&printer);
        EXPECT_FALSE(memDC.IsBuffering());
        EXPECT_EQ(memDC.GetSafeHdc(), printer.GetSafeHdc());
        EXPECT_TRUE(memDC.IsPrinting());
        memDC.FillSolidRect(10, 10, 100, 100, kRed);
    }
    // The wrapper has been destroyed by now and must not have closed the printer, which still has
    // to draw and end its page.
    EXPECT_NE(printer.GetSafeHdc(), nullptr);
    printer.FillSolidRect(200, 200, 100, 100, kRed);
    EXPECT_GT(printer.EndPage(), 0);
    EXPECT_GT(printer.EndDoc(), 0);
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

TEST(KMemDC, APainterHandedABufferPaintsIntoItWithoutASecond)
{
    CCanvas canvas(50, 40);
    CDC* pSeen = nullptr;
    {
        CKMemDC memDC(&canvas.dc());
        CKMemDC::Paint(&memDC, [&](CDC* pDC) {
            pSeen = pDC;
            pDC->FillSolidRect(0, 0, 5, 5, kRed);
        });
        EXPECT_EQ(pSeen, &memDC);
    }
    EXPECT_EQ(canvas.At(4, 4), kRed);

    CKMemDC::Paint(&canvas.dc(), [&](CDC* pDC) {
        pSeen = pDC;
        EXPECT_TRUE(dynamic_cast<CKMemDC*>(pDC) != nullptr);
        pDC->FillSolidRect(10, 10, 5, 5, kRed);
        EXPECT_NE(canvas.At(10, 10), kRed);  // not yet on the canvas
    });
    EXPECT_NE(pSeen, &canvas.dc());
    EXPECT_EQ(canvas.At(14, 14), kRed);
}

TEST(KMemDC, ANestedBufferOverAnOuterOneWithNothingLeftCoversItAll)
{
    CCanvas canvas(60, 30);
    CKMemDC outer(&canvas.dc());
    CRgn nothing;
    // An empty clip region gives no box to size a buffer from, so the inner device falls back to
    // the whole 60 by 30 surface.
    nothing.CreateRectRgn(0, 0, 0, 0);
    outer.SelectClipRgn(&nothing);
    CKMemDC inner(&outer);
    EXPECT_EQ(inner.GetArea(), CRect(0, 0, 60, 30));
}

}  // namespace
