#include "platform/ui/InputApi.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"

namespace {

// Records whether Ctrl was down as each key arrived.
class CCtrlWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN && wParam == VK_HOME)
            bCtrlWithHome = GetKeyState(VK_CONTROL) < 0;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool bCtrlWithHome = false;
};

}  // namespace

TEST(InputApi, AHeldModifierIsDownWithOrWithoutAWindowToTakeIt)
{
    // No window has the focus: the key still changes the keyboard's state.
    keybd_event(VK_CONTROL, 0, 0, 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);

    CCtrlWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(40, 40, 140, 120), nullptr, 0));
    wnd.SetActiveWindow();
    wnd.SetFocus();
    uitest::Settle();
    ASSERT_EQ(CWnd::GetFocus(), &wnd);
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event(VK_HOME, 0, 0, 0);
    keybd_event(VK_HOME, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wnd.bCtrlWithHome);  // the key after the modifier carries it
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

TEST(InputApi, AModifierPressedTwiceStaysDownUntilItsRelease)
{
    CCtrlWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(40, 40, 140, 120), nullptr, 0));
    wnd.SetActiveWindow();
    wnd.SetFocus();
    uitest::Settle();
    // A press the window saw but whose release it never got (a window closed with the key down)
    // must not turn the next press into a release.
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event(VK_CONTROL, 0, 0, 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    keybd_event(VK_HOME, 0, 0, 0);
    keybd_event(VK_HOME, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wnd.bCtrlWithHome);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}
