/*
 * Checks accelerator tables from both sources: one built in code and one loaded from the
 * resources. The first test sets the modifier state through a Qt event, passes a hand-made MSG to
 * TranslateAccelerator and reads the WM_COMMAND the window received. The second looks at handle
 * sharing and the loaded entries.
 */
#include "platform/ui/AcceleratorApi.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"

using namespace uitest;

namespace {

// Notes the wParam of each WM_COMMAND and still passes every message on to CWnd.
class CCommandWnd : public CWnd {
public:
    std::vector<WPARAM> commands;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Makes the key state what a key press with these modifiers leaves.
void PressModifiers(CWnd& wnd, Qt::KeyboardModifiers mods)
{
    // A release of an unknown key carries the modifiers without adding a key press of its own.
    // sendEvent delivers it before returning, so the state is ready for the next call.
    QKeyEvent event(QEvent::KeyRelease, Qt::Key_unknown, mods);
    QApplication::sendEvent(wnd.GetClientWidget(), &event);
}

}  // namespace

TEST(Accelerator, MatchingKeySendsTheCommandWithCodeOne)
{
    CCommandWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 20, 20), nullptr, 0));
    const ACCEL entries[] = {
        {FVIRTKEY, static_cast<WORD>(VK_F2), 33010},
        {FVIRTKEY | FCONTROL, static_cast<WORD>('Q'), 33465},
        {FVIRTKEY | FALT, static_cast<WORD>('S'), 33301},
    };
    const HACCEL hAccel = CreateAcceleratorTable(entries, 3);
    ASSERT_NE(hAccel, nullptr);
    // A null buffer asks for the number of entries.
    EXPECT_EQ(CopyAcceleratorTable(hAccel, nullptr, 0), 3);
    struct Case {
        Qt::KeyboardModifiers mods;
        UINT message;
        WPARAM key;
        int command;  // 0: no match
    };
    // Each refused case differs from a matching one in a single point: an extra Shift, a missing
    // Ctrl, or a key-up. Alt+S comes as WM_SYSKEYDOWN, the message Windows uses for keys pressed
    // with Alt.
    const Case cases[] = {
        {Qt::NoModifier, WM_KEYDOWN, VK_F2, 33010},
        {Qt::ShiftModifier, WM_KEYDOWN, VK_F2, 0},      // the modifiers must match exactly
        {Qt::ControlModifier, WM_KEYDOWN, 'Q', 33465},
        {Qt::NoModifier, WM_KEYDOWN, 'Q', 0},
        {Qt::AltModifier, WM_SYSKEYDOWN, 'S', 33301},
        {Qt::NoModifier, WM_KEYUP, VK_F2, 0},           // only key-downs
    };
    for (const Case& c : cases) {
        // Drops the previous case's command, so that the size of 1 below proves exactly one was
        // sent.
        wnd.commands.clear();
        PressModifiers(wnd, c.mods);
        MSG msg{wnd.GetSafeHwnd(), c.message, c.key, 0, 0, {0, 0}};
        EXPECT_EQ(TranslateAccelerator(wnd.GetSafeHwnd(), hAccel, &msg) != 0, c.command != 0) << c.key;
        if (c.command != 0) {
            ASSERT_EQ(wnd.commands.size(), 1u);
            EXPECT_EQ(LOWORD(wnd.commands[0]), c.command);
            // The high word is 1 for an accelerator, where a menu choice has 0.
            EXPECT_EQ(HIWORD(wnd.commands[0]), 1);
        }
    }
    PressModifiers(wnd, Qt::NoModifier);
    EXPECT_TRUE(DestroyAcceleratorTable(hAccel));
    MSG msg{wnd.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
    // F2 without modifiers matched in the first case, so the 0 here comes from the destroyed
    // table.
    EXPECT_EQ(TranslateAccelerator(wnd.GetSafeHwnd(), hAccel, &msg), 0);
}

TEST(Accelerator, ResourceTableIsLoadedOnceAndShared)
{
    const HACCEL hFirst = LoadAccelerators(nullptr, IDR_DEMO_DOC);
    ASSERT_NE(hFirst, nullptr);
    EXPECT_EQ(LoadAccelerators(nullptr, IDR_DEMO_DOC), hFirst);
    ACCEL entries[4] = {};
    // There is room for 4 entries; the result 2 is the number copied.
    ASSERT_EQ(CopyAcceleratorTable(hFirst, entries, 4), 2);
    EXPECT_EQ(entries[0].key, VK_F5);
    EXPECT_EQ(entries[0].cmd, ID_DEMO_ONE);
    // An identifier with no table gives null.
    EXPECT_EQ(LoadAccelerators(nullptr, 9999), nullptr);
}
