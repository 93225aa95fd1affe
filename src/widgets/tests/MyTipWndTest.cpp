/*
 * Drives CMyTipWnd through its life: the owner reports a point with TrackPoint, a rest timer runs
 * out, and the tip appears if the pointer is still there, takes the mouse capture and stays until
 * a move, key or button ends it. The tests place the real cursor and mostly send WM_TIMER
 * themselves rather than wait. The current tip, the show delay, the key filter and the look
 * provider are shared beyond a single tip, so the tests that change the delay or the provider set
 * them again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.h"
#include "foundation/ChartLookProvider.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/HookApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/MyTipWnd.h"

namespace {

constexpr const char* kOneLine = "成交 123.5";
constexpr const char* kTwoLines = "台積電\r\n成交 123.5";

// A window that owns a tip, at a known place on the screen, and records its button presses.
class MyTipWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.MoveWindow(200, 150, 300, 200);
        owner.ShowWindow(SW_SHOW);
        ASSERT_TRUE(tip.Create(&owner));
        tip.Enable(TRUE);
        PumpUiEvents();
    }
    // A test that stops early may leave the tip up, and with it the mouse capture.
    void TearDown() override { tip.HideTip(); }

    CPoint Screen(CPoint client) const
    {
        owner.ClientToScreen(&client);
        return client;
    }
    // The pointer rests on client point p for the delay.
    void Rest(CPoint p, const std::string& text)
    {
        const CPoint s = Screen(p);
        ::SetCursorPos(s.x, s.y);
        // The cursor is already in place, as the timer handler compares it with the tracked point;
        // sending the timer by hand skips the delay.
        tip.TrackPoint(p, text);
        tip.SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
    }
    bool Shown() const { return tip.IsWindowVisible() != FALSE; }

    wtest::CRecordingWnd owner{WM_LBUTTONDOWN};
    CMyTipWnd tip;
};

}  // namespace

TEST_F(MyTipWndTest, ItShowsOnlyWhereThePointerRestedBesideIt)
{
    const CPoint p(40, 30);
    const CPoint s = Screen(p);
    ::SetCursorPos(s.x, s.y);
    tip.TrackPoint(p, kOneLine);
    EXPECT_FALSE(Shown());  // until the rest timer
    // The pointer went on by one pixel without a new point: the rest was not over.
    ::SetCursorPos(s.x + 1, s.y);
    tip.SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
    EXPECT_FALSE(Shown());
    // The owner's next move is a new rest, which holds.
    tip.TrackPoint(p + CPoint(1, 0), kOneLine);
    tip.SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(CMyTipWnd::GetCurrentTip(), &tip);
    EXPECT_EQ(::GetCapture(), tip.GetSafeHwnd());
    // Beside the rest point by the offset, the text grown by 4 and 2 pixels.
    CRect rect;
    tip.GetWindowRect(&rect);
    // The second rest lies one pixel right of s, hence the 1: the corner is at s.x + 7, s.y + 3.
    // The sizes below must exceed the margins alone, 8 and 4.
    EXPECT_EQ(rect.TopLeft(), CPoint(s.x + 1 + 10 - 4, s.y + 5 - 2));
    EXPECT_GT(rect.Width(), 8);
    EXPECT_GT(rect.Height(), 4);
}

TEST_F(MyTipWndTest, TheRestLastsTheShowDelay)
{
    constexpr int kDelay = 40;
    CMyTipWnd::SetShowDelay(kDelay);
    const CPoint p(60, 60);
    const CPoint s = Screen(p);
    ::SetCursorPos(s.x, s.y);
    // Read before TrackPoint so that the whole rest is measured, here with the real timer.
    const ULONGLONG started = GetTickCount64();
    tip.TrackPoint(p, kOneLine);
    tip.TrackPoint(p, kOneLine);  // the same point lets the rest run on
    ASSERT_TRUE(wtest::WaitUntil([&] { return Shown(); }));
    EXPECT_GE(GetTickCount64() - started, static_cast<ULONGLONG>(kDelay));
    CMyTipWnd::SetShowDelay(500);
}

TEST_F(MyTipWndTest, SeveralLinesPutTheFirstOnATitleBand)
{
    // The comparisons with kOneLine below are of pointers, which works because the loop runs over
    // those very constants.
    for (const char* text : {kOneLine, kTwoLines}) {
        SCOPED_TRACE(text);
        Rest(CPoint(50, 50), text);
        ASSERT_TRUE(Shown());
        const wtest::CPicture picture(tip, wtest::CPicture::Painted{});
        picture.Keep(text == kOneLine ? "tip-one-line" : "tip-two-lines");
        const auto band = [](COLORREF c) { return c == CMyTipWnd::kTitleBand; };
        const auto face = [](COLORREF c) { return c == GetSysColor(COLOR_INFOBK); };
        CRect client;
        tip.GetClientRect(&client);
        if (text == kOneLine) {
            EXPECT_EQ(picture.CountIf(band), 0);
        } else {
            const CRect box = picture.InkBox(band);
            EXPECT_EQ(box.left, 1);
            EXPECT_EQ(box.right, client.right - 1);
            EXPECT_EQ(box.top, 1);
            EXPECT_LT(box.bottom, client.Height() / 2 + 2);  // the first of two lines
            EXPECT_GT(picture.CountIf(face, CRect(1, box.bottom, client.right - 1, client.bottom - 1)), 0);
        }
        tip.HideTip();
        tip.TrackPoint(CPoint(0, 0), "");  // a fresh rest point for the next case
    }
}

TEST_F(MyTipWndTest, MovingOutOfTheRestSquareHidesIt)
{
    struct Case {
        int dx;
        int dy;
        bool bShown;
    };
    // The square is lopsided: offsets from -2 to 1 keep the tip, while 2 and -3 hide it, as with a
    // rectangle from p - 2 to p + 2 whose right and bottom are exclusive.
    const Case cases[] = {{2, 0, false}, {0, 2, false}, {-2, 0, true}, {0, -2, true}, {1, 1, true}, {-3, 0, false}};
    CPoint p(30, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // A new point each round; Rest also puts the cursor there, so dx and dy count from p.
        p.x += 5;
        Rest(p, kOneLine);
        ASSERT_TRUE(Shown());
        // The offsets are relative; a negative one survives the cast to DWORD because mouse_event
        // reads it back as signed.
        mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(c.dx), static_cast<DWORD>(c.dy), 0, 0);
        EXPECT_EQ(Shown(), c.bShown);
        tip.HideTip();
    }
}

TEST_F(MyTipWndTest, AnyKeyOrButtonHidesItAndTheFirstClickGoesNoFurther)
{
    // Key presses go to the focus window, which is the owner and not the tip, so the tip must
    // notice them through its key filter.
    owner.SetActiveWindow();
    owner.SetFocus();
    PumpUiEvents();
    CPoint p(30, 30);
    Rest(p, kOneLine);
    ASSERT_TRUE(Shown());
    keybd_event('A', 0, 0, 0);
    keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
    EXPECT_FALSE(Shown());

    for (const DWORD button : {MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP,
                               MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP}) {
        SCOPED_TRACE(button);
        p.x += 3;
        Rest(p, kOneLine);
        ASSERT_TRUE(Shown());
        mouse_event(button, 0, 0, 0, 0);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(::GetCapture(), nullptr);
    }
    // The left click that hid the tip was used up by it. With the tip hidden and the capture
    // released, the next one reaches the window under the cursor.
    EXPECT_TRUE(owner.received.empty());
    mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    EXPECT_EQ(owner.received.size(), 1u);  // the next click is the owner's
}

TEST_F(MyTipWndTest, NoTipOutsideTheOwnerOrBeforeItIsEnabled)
{
    // The window is 300 wide, so client x ends at 299 at most.
    Rest(CPoint(300, 20), kOneLine);  // right of the client area
    EXPECT_FALSE(Shown());
    Rest(CPoint(-1, 20), kOneLine);
    EXPECT_FALSE(Shown());

    CMyTipWnd never;
    ASSERT_TRUE(never.Create(&owner));
    const CPoint s = Screen(CPoint(20, 20));
    ::SetCursorPos(s.x, s.y);
    never.TrackPoint(CPoint(20, 20), kOneLine);
    never.SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
    EXPECT_FALSE(never.IsWindowVisible());
}

TEST_F(MyTipWndTest, OneTipShowsAtATime)
{
    wtest::CRecordingWnd other(0);
    other.MoveWindow(520, 150, 200, 200);
    other.ShowWindow(SW_SHOW);
    CMyTipWnd otherTip;
    ASSERT_TRUE(otherTip.Create(&other));
    otherTip.Enable(TRUE);
    Rest(CPoint(20, 20), kOneLine);
    ASSERT_TRUE(Shown());
    CPoint p(30, 30);
    other.ClientToScreen(&p);
    ::SetCursorPos(p.x, p.y);
    // Rest is bound to the fixture's owner and tip, so its steps are repeated for the other pair.
    otherTip.TrackPoint(CPoint(30, 30), kTwoLines);
    otherTip.SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
    EXPECT_TRUE(otherTip.IsWindowVisible());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(CMyTipWnd::GetCurrentTip(), &otherTip);
    // The owner's own hide at its next mouse move leaves the other tip alone.
    tip.HideTip();
    EXPECT_EQ(CMyTipWnd::GetCurrentTip(), &otherTip);
    otherTip.HideTip();
}

TEST(MyTipWnd, TheKeyFilterLivesFromTheFirstTipToTheLast)
{
    ASSERT_EQ(GetWindowsHookCount(), 0);
    {
        // Construction alone installs the hook; no window is created. The last destructor removes
        // it, and a later tip installs it again. A fixture tip would spoil the counts, hence a
        // plain TEST.
        CMyTipWnd first;
        EXPECT_EQ(GetWindowsHookCount(), 1);
        {
            CMyTipWnd second;
            EXPECT_EQ(GetWindowsHookCount(), 1);
        }
        EXPECT_EQ(GetWindowsHookCount(), 1);
    }
    EXPECT_EQ(GetWindowsHookCount(), 0);
    CMyTipWnd again;
    EXPECT_EQ(GetWindowsHookCount(), 1);
}

TEST(MyTipWnd, TheTipTakesTheChartFont)
{
    // A provider whose font is far larger than the GUI font makes a larger tip.
    class CBigFont : public CChartLookProvider {
    public:
        CBigFont() { font.CreatePointFont(360, "細明體"); }
        COLORREF GetChartColor(int) const override { return 0; }
        CFont* GetChartFont() const override { return const_cast<CFont*>(&font); }
        CFont font;
    } look;
    wtest::CRecordingWnd owner(0);
    owner.MoveWindow(100, 100, 200, 200);
    owner.ShowWindow(SW_SHOW);
    const auto heightWith = [&](CChartLookProvider* provider) {
        SetChartLookProvider(provider);
        CMyTipWnd tip;
        tip.Create(&owner);
        tip.Enable(TRUE);
        CPoint p(10, 10);
        owner.ClientToScreen(&p);
        ::SetCursorPos(p.x, p.y);
        tip.TrackPoint(CPoint(10, 10), kOneLine);
        tip.SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
        CRect rect;
        tip.GetWindowRect(&rect);
        tip.HideTip();
        return rect.Height();
    };
    const int plain = heightWith(nullptr);
    const int big = heightWith(&look);
    // look is a local object, so the global pointer to it must be cleared before the test returns.
    SetChartLookProvider(nullptr);
    EXPECT_GT(big, 2 * plain);
}
