#include "platform/ui/HookApi.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Wnd.h"

namespace {

struct tagSEEN {
    int hook;
    WPARAM vk;
    bool bUp;
};
std::vector<tagSEEN> g_seen;
HHOOK g_hFirst = nullptr;
HHOOK g_hSecond = nullptr;

LRESULT FirstHook(int code, WPARAM wParam, LPARAM lParam)
{
    g_seen.push_back({1, wParam, (lParam & (1u << 31)) != 0});
    return CallNextHookEx(g_hFirst, code, wParam, lParam);
}

LRESULT SecondHook(int code, WPARAM wParam, LPARAM lParam)
{
    g_seen.push_back({2, wParam, (lParam & (1u << 31)) != 0});
    return CallNextHookEx(g_hSecond, code, wParam, lParam);
}

// Counts the keys and clicks that reach it.
class CKeyWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN || message == WM_LBUTTONDOWN)
            received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> received;
};

}  // namespace

TEST(Hook, KeyboardHooksSeeEveryKeyOnceNewestFirstAndTheKeyGoesOn)
{
    CKeyWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(40, 40, 140, 120), nullptr, 0));
    wnd.SetActiveWindow();
    wnd.SetFocus();
    uitest::Settle();
    ASSERT_EQ(CWnd::GetFocus(), &wnd);

    EXPECT_EQ(SetWindowsHookEx(3, FirstHook, nullptr, 0), nullptr);  // only keyboard hooks
    g_hFirst = SetWindowsHookEx(WH_KEYBOARD, FirstHook, nullptr, 0);
    g_hSecond = SetWindowsHookEx(WH_KEYBOARD, SecondHook, nullptr, 0);
    ASSERT_NE(g_hFirst, nullptr);
    EXPECT_EQ(GetWindowsHookCount(), 2);
    g_seen.clear();
    keybd_event('Q', 0, 0, 0);
    keybd_event('Q', 0, KEYEVENTF_KEYUP, 0);
    ASSERT_EQ(g_seen.size(), 4u);
    EXPECT_EQ(g_seen[0].hook, 2);
    EXPECT_EQ(g_seen[1].hook, 1);
    EXPECT_EQ(g_seen[0].vk, static_cast<WPARAM>('Q'));
    EXPECT_FALSE(g_seen[0].bUp);
    EXPECT_TRUE(g_seen[2].bUp);
    EXPECT_EQ(wnd.received, std::vector<UINT>{WM_KEYDOWN});

    EXPECT_TRUE(UnhookWindowsHookEx(g_hSecond));
    EXPECT_TRUE(UnhookWindowsHookEx(g_hFirst));
    EXPECT_FALSE(UnhookWindowsHookEx(g_hFirst));
    EXPECT_EQ(GetWindowsHookCount(), 0);
    g_seen.clear();
    keybd_event('Q', 0, 0, 0);
    EXPECT_TRUE(g_seen.empty());
}

TEST(Hook, SyntheticClicksGoToTheWindowUnderThePointer)
{
    CKeyWnd below;
    ASSERT_TRUE(below.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(300, 300, 500, 500), nullptr, 0));
    CKeyWnd above;
    ASSERT_TRUE(above.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(350, 350, 400, 400), nullptr, 0));
    uitest::Settle();
    SetCursorPos(360, 360);
    mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 60, 0, 0, 0);
    EXPECT_EQ(above.received, std::vector<UINT>{WM_LBUTTONDOWN});
    EXPECT_EQ(below.received, std::vector<UINT>{WM_LBUTTONDOWN});
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 420);
}
