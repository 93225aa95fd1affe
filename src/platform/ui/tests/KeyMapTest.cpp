#include "platform/ui/KeyMap.h"

#include <gtest/gtest.h>

#include "platform/ui/VirtualKeys.h"

TEST(KeyMap, QtKeysGiveWindowsVirtualKeys)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        UINT vk;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        {Qt::Key_5, Qt::NoModifier, '5'},
        {Qt::Key_Percent, Qt::ShiftModifier, '5'},       // Shift+5 is still the 5 key
        {Qt::Key_5, Qt::KeypadModifier, VK_NUMPAD5},
        {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
        {Qt::Key_Plus, Qt::ShiftModifier, VK_OEM_PLUS},
        {Qt::Key_Period, Qt::KeypadModifier, VK_DECIMAL},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_F1, Qt::NoModifier, VK_F1},
        {Qt::Key_F12, Qt::NoModifier, VK_F12},
        {Qt::Key_PageUp, Qt::NoModifier, VK_PRIOR},
        {Qt::Key_PageDown, Qt::NoModifier, VK_NEXT},
        {Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        {Qt::Key_Control, Qt::ControlModifier, VK_CONTROL},
        {Qt::Key_Semicolon, Qt::NoModifier, VK_OEM_1},
        {Qt::Key_BraceLeft, Qt::ShiftModifier, VK_OEM_4},
        {Qt::Key_Menu, Qt::NoModifier, VK_APPS},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.key, c.mods), c.vk) << c.key;
}

TEST(KeyMap, VirtualKeysGiveTheirPlainQtKeysBack)
{
    for (const UINT vk : {UINT{'A'}, UINT{'7'}, VK_F3, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT, VK_DELETE, VK_OEM_1,
                          VK_OEM_PLUS, VK_OEM_2, VK_TAB, VK_SHIFT}) {
        const int key = QtKeyFromVirtualKey(vk);
        EXPECT_NE(key, 0) << vk;
        EXPECT_EQ(VirtualKeyFromQt(key, Qt::NoModifier), vk) << vk;
    }
    EXPECT_EQ(QtKeyFromVirtualKey(VK_OEM_PLUS), Qt::Key_Equal);  // not the shifted "+"
    EXPECT_EQ(QtKeyFromVirtualKey(0xFF), 0);
}
