/*
 * Checks the balloon tip's geometry by plain numbers, then shows it over another window and looks
 * at its pixels, its timer and its clicks. The caller gives the point for the tail's tip, and the
 * window's place follows from that point and the body, whose size comes from the text and icon.
 * The window below records button presses, which shows whether a click got past the balloon.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "res/WidgetPictures.h"
#include "widgets/TipWnd.h"

namespace {

// The window the balloon points into, covering where the balloon shows.
class TipWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        below.MoveWindow(300, 250, 300, 250);
        below.ShowWindow(SW_SHOW);
        ASSERT_TRUE(balloon.Create(&below));
        PumpUiEvents();
    }
    bool Shown() const { return balloon.IsWindowVisible() != FALSE; }

    // Declared before the balloon, so that it outlives the balloon created on it.
    wtest::CRecordingWnd below{WM_LBUTTONDOWN};
    CTipWnd balloon;
};

}  // namespace

TEST(TipWnd, TheShapeGrowsAroundTheTextAndTheIcon)
{
    struct Case {
        CSize text;
        CSize icon;
        CSize body;
    };
    // The body is the text plus 24 by 20: 100 x 14 gives 124 x 34. An icon adds its width and a
    // gap of 5, so 124 + 37 = 161. The height is the larger of text and icon: 8 + 20 = 28 is less
    // than 32, so the icon decides.
    const Case cases[] = {
        {{100, 14}, {0, 0}, {124, 34}},
        {{100, 14}, {32, 32}, {161, 34}},
        {{100, 8}, {32, 32}, {161, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.cx << "x" << c.text.cy << " icon " << c.icon.cx);
        EXPECT_EQ(CTipWnd::BodySize(c.text, c.icon), c.body);
    }
    const CRect rect = CTipWnd::WindowRect(POINT{500, 400}, CSize(124, 34));
    // The window is 25 higher than the body, to hold the tail: 34 + 25 = 59. Its corner is 500 -
    // 112 = 388 and 400 - 49 = 351.
    EXPECT_EQ(rect, CRect(388, 351, 388 + 124, 351 + 59));
    // The tail's tip, (W - 12, H + 15) in the window, is the point.
    EXPECT_EQ(CPoint(rect.left + 124 - 12, rect.top + 34 + 15), CPoint(500, 400));
}

TEST_F(TipWndTest, ItPointsAtThePointInItsColours)
{
    const POINT point{500, 400};
    balloon.ShowTip("連線中斷", &point, 0);
    ASSERT_TRUE(Shown());
    // Showing the tip must not take the activation from the window in use.
    EXPECT_NE(CWnd::GetActiveWindow(), &balloon);
    CRect rect;
    balloon.GetWindowRect(&rect);
    // Takes the tail's 25 rows off again, so that WindowRect can be checked with the body alone.
    const CSize body(rect.Width(), rect.Height() - 25);
    EXPECT_EQ(rect, CTipWnd::WindowRect(point, body));
    const wtest::CPicture picture(balloon, wtest::CPicture::Painted{});
    picture.Keep("balloon");
    EXPECT_EQ(picture.At(body.cx / 2, 0), GetSysColor(COLOR_WINDOWTEXT));  // its outline
    EXPECT_EQ(picture.At(6, body.cy / 2 + 3), CTipWnd::kFace);
    EXPECT_EQ(picture.At(body.cx - 14, body.cy + 5), CTipWnd::kFace);  // inside the tail
    EXPECT_GT(picture.CountIf(wtest::IsDark, CRect(12, 10, body.cx - 12, body.cy - 10)), 0);  // the text
}

TEST_F(TipWndTest, AnIconWidensTheBalloon)
{
    const POINT point{500, 400};
    balloon.ShowTip("連線成功", &point, 0);
    CRect plain;
    balloon.GetWindowRect(&plain);
    const HICON hIcon = ::LoadIcon(nullptr, IDI_PINNED);
    ASSERT_NE(hIcon, nullptr);
    balloon.SetIcon(hIcon);
    balloon.ShowTip("連線成功", &point, 0);
    CRect withIcon;
    balloon.GetWindowRect(&withIcon);
    EXPECT_EQ(withIcon.Width() - plain.Width(), ::GetIconSize(hIcon).cx + 5);
    // The tail keeps its distance from the right and bottom edges, so a wider balloon grows to the
    // left and still points at the same place.
    EXPECT_EQ(withIcon.BottomRight(), plain.BottomRight());
}

TEST_F(TipWndTest, ItHidesAfterItsShowTimeUnlessThatIsZero)
{
    const POINT point{500, 400};
    balloon.ShowTip("連線中斷", &point, 20);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(wtest::WaitUntil([&] { return !Shown(); }));

    // Shown again without a limit: the timer of a tip shown just before is gone too.
    balloon.ShowTip("連線中斷", &point, 20);
    balloon.ShowTip("連線成功", &point, 0);
    // 200 ms is ten times the limit of the first tip, so a timer left running would have hidden
    // this one.
    EXPECT_FALSE(wtest::WaitUntil([&] { return !Shown(); }, 200));
    EXPECT_TRUE(Shown());
}

TEST_F(TipWndTest, AClickHidesItAndGoesNoFurther)
{
    const POINT point{500, 400};
    balloon.ShowTip("連線中斷", &point, 0);
    PumpUiEvents();
    CRect rect;
    balloon.GetWindowRect(&rect);
    ::SetCursorPos(rect.left + 20, rect.top + 15);
    // The pointer is inside the body, 20 and 15 from its corner. This click hides the balloon and
    // is used up.
    mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(below.received.empty());
    mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    // With the balloon gone, the same click at the same place reaches the window below.
    EXPECT_EQ(below.received.size(), 1u);
}
