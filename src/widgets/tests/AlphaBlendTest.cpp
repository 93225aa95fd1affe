/*
 * Tests two drawing helpers: one that sets a window's opacity from a level of 0 to 255, and an
 * image control that leaves out one key colour. The first is checked through the system's layered
 * window attributes, the second by painting the control and examining its pixels.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/ui/LayeredWindow.h"
#include "platform/ui/Static.h"
#include "widgets/AlphaBlend.h"
#include "widgets/TransparentImage.h"

TEST(AlphaBlend, TheLevelStaysInRangeAndSwitchedOnSetsTheOpacity)
{
    wtest::CRecordingWnd wnd(0);
    CAlphaBlend blend;
    EXPECT_FALSE(blend.SetWindow(HWND(nullptr)));
    ASSERT_TRUE(blend.SetWindow(&wnd));
    ASSERT_TRUE(blend.SetLevel(100));
    EXPECT_FALSE(blend.SetLevel(256));
    EXPECT_FALSE(blend.SetLevel(-1));
    // The refused values left the last good level in place.
    EXPECT_EQ(blend.GetLevel(), 100);

    blend.Enable(TRUE);
    BYTE alpha = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(wnd.GetSafeHwnd(), nullptr, &alpha, nullptr));
    // The opacity is seven tenths of the level, rounded down: 100 gives 70, 255 gives 178 (from
    // 178.5) and 50 gives 35.
    EXPECT_EQ(alpha, 70);
    ASSERT_TRUE(blend.SetLevel(255));  // applied at once while on
    GetLayeredWindowAttributes(wnd.GetSafeHwnd(), nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 178);
    blend.Enable(FALSE);
    EXPECT_FALSE(GetLayeredWindowAttributes(wnd.GetSafeHwnd(), nullptr, &alpha, nullptr));  // opaque again

    CAlphaBlend other;
    // An out-of-range level makes the whole call fail, so blending is not switched on either.
    EXPECT_FALSE(other.Apply(wnd.GetSafeHwnd(), 300, TRUE));
    EXPECT_FALSE(other.IsEnabled());
    EXPECT_TRUE(other.Apply(wnd.GetSafeHwnd(), 50, TRUE));
    GetLayeredWindowAttributes(wnd.GetSafeHwnd(), nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 35);
}

TEST(TransparentImage, MagentaPartsOfThePictureLeaveTheBackground)
{
    wtest::CRecordingWnd owner(0);
    owner.MoveWindow(0, 0, 100, 100);
    owner.ShowWindow(SW_SHOW);
    CTransparentImage image;
    ASSERT_TRUE(image.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(10, 10, 30, 30), &owner, 5));
    wtest::CPicture art(20, 20);
    art.dc().FillSolidRect(0, 0, 20, 20, CTransparentImage::kTransparent);
    // Leaves a key-coloured border of five pixels around a square covering 5 to 14 each way.
    art.dc().FillSolidRect(5, 5, 10, 10, RGB(0, 0, 200));
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, 20, 20);
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.BitBlt(0, 0, 20, 20, &art.dc(), 0, 0, SRCCOPY);
        // Takes the bitmap out of the DC again before the image control gets it, as a bitmap can
        // be selected into only one DC at a time.
        dc.SelectObject(pOld);
    }
    image.SetBitmap(&bitmap);
    const wtest::CPicture shown(image, wtest::CPicture::Painted{});
    EXPECT_EQ(shown.At(8, 8), RGB(0, 0, 200));
    EXPECT_NE(shown.At(1, 1), CTransparentImage::kTransparent);
    // Looks at the whole painted area, so a stray key-coloured pixel anywhere fails.
    EXPECT_EQ(shown.CountIf([](COLORREF c) { return c == CTransparentImage::kTransparent; }), 0);
}
