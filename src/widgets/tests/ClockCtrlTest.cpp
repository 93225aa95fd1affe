/*
 * Compares the clock's painted pixels with positions computed by DialPoint, which places a point
 * by its sixtieth of the dial and its distance from the centre. The tests cover the marks, the
 * wrapping of times, the economical redraw of the second hand and the replacement of a dialog
 * placeholder. Pictures are taken before and after a time change, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/gdi/SysColor.h"
#include "widgets/ClockCtrl.h"

namespace {

// A clock of 100 x 80 pixels in a window of its own.
class ClockCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 100), nullptr, 0));
        ASSERT_TRUE(m_clock.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80), &m_host, 1));
        m_clock.UpdateWindow();  // the dial is painted before the hands move, as in a dialog
    }
    void TearDown() override { m_host.DestroyWindow(); }

    CWnd m_host;
    CClockCtrl m_clock;
};

TEST_F(ClockCtrlTest, ASmallClockHasItsHourMarksOnly)
{
    EXPECT_EQ(m_clock.GetCentre(), CPoint(50, 40));
    // Half of the shorter side: min(100, 80) / 2.
    EXPECT_EQ(m_clock.GetRadius(), 40);
    EXPECT_EQ(m_clock.GetMarkSize(), 2);
    const wtest::CPicture picture(m_clock, wtest::CPicture::Painted{});
    picture.Keep("clock-marks");
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int p = 0; p < 60; ++p) {
        const CPoint at = m_clock.DialPoint(p, 36);
        // Of the 60 positions, only the multiples of five may differ from the face colour, which
        // makes twelve marks.
        EXPECT_EQ(picture.At(at.x, at.y) != face, p % 5 == 0) << p;
    }
}

TEST_F(ClockCtrlTest, TheTimeIsTakenModuloTheDial)
{
    // Each part wraps by itself without a carry: 13 becomes 1, 75 becomes 15 and 61 becomes 1, so
    // the surplus minutes do not raise the hour to 2.
    m_clock.SetTime(13, 75, 61);
    EXPECT_EQ(m_clock.GetHour(), 1);
    EXPECT_EQ(m_clock.GetMinute(), 15);
    EXPECT_EQ(m_clock.GetSecond(), 1);
    const wtest::CPicture picture(m_clock, wtest::CPicture::Painted{});
    picture.Keep("clock-1-15");
    // The minute hand points at three o'clock, the hour hand a little past one.
    const CPoint minute = m_clock.DialPoint(15, 10);
    // At 1:15 the hour hand stands at 1.25 x 5 = 6.25 sixtieths, hence position 6.
    const CPoint hour = m_clock.DialPoint(6, 8);
    EXPECT_EQ(picture.At(minute.x, minute.y), CClockCtrl::kHandColor);
    EXPECT_EQ(picture.At(hour.x, hour.y), CClockCtrl::kHandColor);
}

// Whether a pixel lies within a pixel of the segment from a to b.
bool NearSegment(CPoint p, CPoint a, CPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Projects p onto the line and clamps to the segment's ends. The points a and b must differ,
    // or the division is by zero.
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) <= 1.5;
}

TEST_F(ClockCtrlTest, ANewSecondRedrawsOnlyTheSecondHand)
{
    m_clock.SetTime(1, 15, 1);
    const wtest::CPicture before(m_clock, wtest::CPicture::Painted{});
    // Hour and minute stay the same, so differences may lie only along the old and the new second
    // hand.
    m_clock.SetTime(1, 15, 40);
    const wtest::CPicture after(m_clock, wtest::CPicture::Painted{});
    const CPoint centre = m_clock.GetCentre();
    const CPoint oldTip = m_clock.DialPoint(1, 32);
    const CPoint newTip = m_clock.DialPoint(40, 32);
    int changed = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (before.At(x, y) == after.At(x, y)) continue;
            ++changed;
            EXPECT_TRUE(NearSegment({x, y}, centre, oldTip) || NearSegment({x, y}, centre, newTip)) << x << "," << y;
        }
    }
    // Guards against an empty success: without it, a hand that never moved would pass the loop
    // above.
    EXPECT_GT(changed, 40);

    // The same second once more: its hand is drawn off and on again, which changes nothing.
    m_clock.SetTime(1, 15, 40);
    const wtest::CPicture again(m_clock, wtest::CPicture::Painted{});
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(again.At(x, y), after.At(x, y)) << x << "," << y;
}

TEST(ClockCtrl, TakesThePlaceOfAPlaceholderControl)
{
    wtest::CTestTemplates templates;
    CDialog dlg(wtest::IDD_STACKED);
    CClockCtrl clock;
    // The checks run inside DoModal, once the dialog and its controls exist; EndDialog at their
    // end lets DoModal return.
    wtest::CModalHookScope hook([&](CDialog& d) {
        CRect placeholder;
        d.GetDlgItem(wtest::IDC_PLACE)->GetWindowRect(&placeholder);
        d.ScreenToClient(&placeholder);
        // An id the dialog does not have is refused, and the same clock object can still be
        // created afterwards.
        EXPECT_FALSE(clock.CreateFromControl(&d, 9999));
        ASSERT_TRUE(clock.CreateFromControl(&d, wtest::IDC_PLACE));
        // The clock has taken over the placeholder's id as well as its rectangle.
        EXPECT_EQ(d.GetDlgItem(wtest::IDC_PLACE), &clock);
        CRect now;
        clock.GetWindowRect(&now);
        d.ScreenToClient(&now);
        EXPECT_EQ(now, placeholder);
        EXPECT_EQ(clock.GetRadius(), std::min(placeholder.Width(), placeholder.Height()) / 2);
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
}

}  // namespace
