#include "platform/ui/LayeredWindow.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Wnd.h"

namespace {

// Keeps the wParam of every WM_SYSCOMMAND.
class CSysCommandWnd : public CWnd {
public:
    std::vector<WPARAM> commands;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOMMAND) commands.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST(LayeredWindow, ALayeredWindowTakesAnOpacityAndIsOpaqueWithoutTheStyle)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "layered", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    EXPECT_FALSE(SetLayeredWindowAttributes(wnd.GetSafeHwnd(), 0, 70, LWA_ALPHA));  // not layered
    wnd.ModifyStyleEx(0, WS_EX_LAYERED);
    EXPECT_FALSE(SetLayeredWindowAttributes(wnd.GetSafeHwnd(), RGB(1, 2, 3), 0, LWA_COLORKEY));
    ASSERT_TRUE(SetLayeredWindowAttributes(wnd.GetSafeHwnd(), 0, 70, LWA_ALPHA));
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(wnd.GetSafeHwnd(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 70);
    EXPECT_EQ(flags, LWA_ALPHA);
    wnd.ModifyStyleEx(WS_EX_LAYERED, 0);
    EXPECT_DOUBLE_EQ(wnd.GetWidget()->windowOpacity(), 1.0);
    EXPECT_FALSE(GetLayeredWindowAttributes(wnd.GetSafeHwnd(), nullptr, &alpha, nullptr));
    wnd.DestroyWindow();
}

TEST(LayeredWindow, AMinimiseByTheUserComesAsTheSystemCommand)
{
    CSysCommandWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    wnd.ShowWindow(SW_MINIMIZE);  // the program's own minimise
    EXPECT_TRUE(wnd.commands.empty());
    wnd.ShowWindow(SW_RESTORE);
    wnd.GetWidget()->showMinimized();  // as the window manager does it
    EXPECT_EQ(wnd.commands, std::vector<WPARAM>{SC_MINIMIZE});
    wnd.DestroyWindow();
}
