/*
 * Grabs a screen rectangle that partly covers a window of one colour and checks the picture's size
 * and the pixels on both sides of the window's edge. The window paints itself in WM_PAINT, and the
 * test compares pixels in grab coordinates, which start at the corner of the grabbed rectangle.
 */
#include "platform/ui/ScreenGrab.h"

#include <QImage>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Wnd.h"

namespace {

// A pop-up filled with one colour.
class CFilledWnd : public CWnd {
public:
    explicit CFilledWnd(COLORREF color) : m_color(color) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, m_color);
        return 0;
    }

private:
    COLORREF m_color;
};

QRgb Pixel(const CBitmap& bitmap, int x, int y)
{
    // Without the alpha byte a pixel compares directly with 0xRRGGBB. The green used here reads
    // the same as a COLORREF and as a QRgb, since its red and blue are both 0.
    return bitmap.GetImage()->pixel(x, y) & 0xFFFFFFu;
}

}  // namespace

TEST(ScreenGrab, TheProgramsWindowsShowOverBlack)
{
    CFilledWnd wnd(RGB(0, 160, 0));
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(100, 100, 160, 140), nullptr, 0));
    CBitmap grab;
    ASSERT_TRUE(GrabScreenRect(CRect(90, 80, 130, 130), &grab));
    BITMAP bm{};
    grab.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 40);
    EXPECT_EQ(bm.bmHeight, 50);
    // The window starts at (100, 100) and the grab at (90, 80), so the window's corner lands at
    // (10, 20). Columns below 10 and rows below 20 must stay black.
    EXPECT_EQ(Pixel(grab, 10, 20), 0x00A000u);  // the window's corner
    EXPECT_EQ(Pixel(grab, 39, 49), 0x00A000u);
    EXPECT_EQ(Pixel(grab, 9, 20), 0u);
    EXPECT_EQ(Pixel(grab, 10, 19), 0u);

    // Left and right are both 10, so the rectangle has no width and the grab must report failure.
    EXPECT_FALSE(GrabScreenRect(CRect(10, 10, 10, 40), &grab));
    EXPECT_TRUE(wnd.DestroyWindow());
}
