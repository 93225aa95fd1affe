/*
 * Puts a CMyBox on a dialog and reads its pixels back through a client DC. Look samples the outer
 * frame, the inner edge and the centre, and the tests compare those with the colours that SetState
 * and SetBkColor should give. A pending paint has to be forced with UpdateWindow before Look, or
 * the old pixels would be read.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Dialog.h"
#include "widgets/MyBox.h"

namespace {

constexpr int IDC_BOX = 1990;
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// What the box shows now: the outer frame at two corners, the inner edge on each side, the inside.
struct tagBOX_LOOK {
    COLORREF topLeft;
    COLORREF bottomRight;
    COLORREF innerTop;
    COLORREF innerLeft;
    COLORREF innerBottom;
    COLORREF innerRight;
    COLORREF inside;
};

tagBOX_LOOK Look(CMyBox& box)
{
    CRect rect;
    box.GetClientRect(&rect);
    CClientDC dc(&box);
    // The right and bottom of the rectangle lie one past the last pixel: the 120 x 60 box ends at
    // (119, 59).
    const int r = rect.right - 1;
    const int b = rect.bottom - 1;
    // The inner edge is one pixel in from the frame; 10 along it keeps clear of the corners.
    return {dc.GetPixel(0, 0),     dc.GetPixel(r, b),     dc.GetPixel(10, 1),         dc.GetPixel(1, 10),
            dc.GetPixel(10, b - 1), dc.GetPixel(r - 1, 10), dc.GetPixel(rect.Width() / 2, rect.Height() / 2)};
}

class MyBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(wtest::IDD_TOOL));
        host.ShowWindow(SW_SHOW);
        ASSERT_TRUE(box.Create("委託", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(4, 30, 124, 90), &host, IDC_BOX));
        box.UpdateWindow();
    }

    // Members are destroyed in reverse order, so the box goes before its host.
    wtest::CTestTemplates templates;
    CDialog host{wtest::IDD_TOOL};
    CMyBox box;
};

}  // namespace

TEST_F(MyBoxTest, AGreyFrameWithAWhiteInnerEdgeTopAndLeft)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const tagBOX_LOOK look = Look(box);
    EXPECT_EQ(look.topLeft, kGrey);
    EXPECT_EQ(look.bottomRight, kGrey);
    EXPECT_EQ(look.innerTop, kWhite);
    EXPECT_EQ(look.innerLeft, kWhite);
    EXPECT_EQ(look.innerBottom, face);
    EXPECT_EQ(look.innerRight, face);
    EXPECT_EQ(look.inside, face);  // no caption
}

TEST_F(MyBoxTest, SetStateTurnsTheFrameRedAtOnce)
{
    // No Invalidate here: UpdateWindow paints just what is invalid, so SetState has to mark the
    // box itself.
    box.SetState(TRUE);
    box.UpdateWindow();
    const tagBOX_LOOK red = Look(box);
    EXPECT_EQ(red.topLeft, kRed);
    EXPECT_EQ(red.bottomRight, kRed);
    EXPECT_EQ(red.innerTop, kWhite);
    box.SetState(FALSE);
    box.UpdateWindow();
    EXPECT_EQ(Look(box).topLeft, kGrey);
}

TEST_F(MyBoxTest, TheBackColourWaitsForTheNextErase)
{
    constexpr COLORREF kBack = RGB(200, 220, 255);
    // SetBkColor does not ask for an erase, so the UpdateWindow after it leaves the old inside.
    box.SetBkColor(kBack);
    box.UpdateWindow();
    EXPECT_EQ(Look(box).inside, GetSysColor(COLOR_BTNFACE));
    box.Invalidate(TRUE);
    box.UpdateWindow();
    EXPECT_EQ(Look(box).inside, kBack);
    EXPECT_EQ(Look(box).topLeft, kGrey);
}
