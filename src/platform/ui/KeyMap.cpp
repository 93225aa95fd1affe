/*
 * Translates key codes between Qt and Win32 in both directions and packs the lParam of key
 * messages. VirtualKeyFromQt tries the keypad, then the letter, digit and function key ranges,
 * then KeyTable. QtKeyFromVirtualKey fills much of its map by running VirtualKeyFromQt, so a
 * change to KeyTable can alter both directions. Either way, 0 means there is no counterpart.
 */
#include "platform/ui/KeyMap.h"

#include <QKeyEvent>

#include <unordered_map>

#include "platform/ui/VirtualKeys.h"

namespace {

// Gives 0 for keys such as keypad Enter or the arrows, which the caller then looks up like
// ordinary keys.
UINT KeypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VK_NUMPAD0 + static_cast<UINT>(qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    // The keypad's decimal key types a point or a comma depending on the layout.
    case Qt::Key_Period:
    case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
    }
}

const std::unordered_map<int, UINT>& KeyTable()
{
    // Shifted characters are assigned by the US layout. Asterisk, Plus, Minus, Comma, Period and
    // Slash stand here for the main keyboard; with KeypadModifier set, KeypadKey has already taken
    // them.
    static const std::unordered_map<int, UINT> table = {
        {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
        {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_AltGr, VK_MENU},
        {Qt::Key_Pause, VK_PAUSE}, {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
        {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Select, VK_SELECT}, {Qt::Key_Print, VK_SNAPSHOT}, {Qt::Key_Execute, VK_EXECUTE},
        {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Help, VK_HELP},
        {Qt::Key_Clear, VK_CLEAR}, {Qt::Key_Meta, VK_LWIN}, {Qt::Key_Super_L, VK_LWIN},
        {Qt::Key_Super_R, VK_RWIN}, {Qt::Key_Menu, VK_APPS}, {Qt::Key_NumLock, VK_NUMLOCK},
        {Qt::Key_ScrollLock, VK_SCROLL},
        // Shifted digits are their digit keys.
        {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
        {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
        {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
        // Punctuation keys, either case.
        {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Colon, VK_OEM_1}, {Qt::Key_Equal, VK_OEM_PLUS},
        {Qt::Key_Plus, VK_OEM_PLUS}, {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
        {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Underscore, VK_OEM_MINUS},
        {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Greater, VK_OEM_PERIOD},
        {Qt::Key_Slash, VK_OEM_2}, {Qt::Key_Question, VK_OEM_2}, {Qt::Key_QuoteLeft, VK_OEM_3},
        {Qt::Key_AsciiTilde, VK_OEM_3}, {Qt::Key_BracketLeft, VK_OEM_4},
        {Qt::Key_BraceLeft, VK_OEM_4}, {Qt::Key_Backslash, VK_OEM_5}, {Qt::Key_Bar, VK_OEM_5},
        {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6},
        {Qt::Key_Apostrophe, VK_OEM_7}, {Qt::Key_QuoteDbl, VK_OEM_7},
    };
    return table;
}

bool IsExtendedKey(UINT vk, Qt::KeyboardModifiers mods)
{
    // On the keypad only Enter and Divide are extended. Its arrows and Home are not, which is how
    // a program tells them from the separate keys.
    if (mods.testFlag(Qt::KeypadModifier))
        return vk == VK_RETURN || vk == VK_DIVIDE;
    // VK_PRIOR to VK_DOWN is an unbroken run: the page keys, End, Home and the four arrows.
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE;
}

}  // namespace

UINT VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const UINT vk = KeypadKey(qtKey))
            return vk;
    }
    // Qt and Win32 both use the ASCII code for these, so the value passes through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey);
    // Both sides number the function keys in sequence: F5 is VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    const auto& table = KeyTable();
    const auto it = table.find(qtKey);
    return it != table.end() ? it->second : 0;
}

// Keypad codes such as VK_NUMPAD0 give 0, because the reverse map is filled without
// KeypadModifier.
int QtKeyFromVirtualKey(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<int>(vk);
    if (vk >= VK_F1 && vk <= VK_F24)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    // Punctuation and Space are listed by hand with their unshifted keys, as their Qt codes lie
    // below the range the loop walks.
    static const std::unordered_map<UINT, int> reverse = [] {
        std::unordered_map<UINT, int> map = {
            {VK_SPACE, Qt::Key_Space}, {VK_OEM_1, Qt::Key_Semicolon}, {VK_OEM_PLUS, Qt::Key_Equal},
            {VK_OEM_COMMA, Qt::Key_Comma}, {VK_OEM_MINUS, Qt::Key_Minus}, {VK_OEM_PERIOD, Qt::Key_Period},
            {VK_OEM_2, Qt::Key_Slash}, {VK_OEM_3, Qt::Key_QuoteLeft}, {VK_OEM_4, Qt::Key_BracketLeft},
            {VK_OEM_5, Qt::Key_Backslash}, {VK_OEM_6, Qt::Key_BracketRight}, {VK_OEM_7, Qt::Key_Apostrophe},
        };
        // The named keys, in Qt's order: the first of two for one code is the plain one.
        for (int key = Qt::Key_Escape; key <= Qt::Key_ScrollLock; ++key) {
            // try_emplace keeps the first entry, so VK_TAB maps to Key_Tab rather than
            // Key_Backtab, and VK_RETURN to Key_Return rather than Key_Enter.
            if (const UINT code = VirtualKeyFromQt(key, Qt::NoModifier); code != 0)
                map.try_emplace(code, key);
        }
        return map;
    }();
    const auto it = reverse.find(vk);
    return it != reverse.end() ? it->second : 0;
}

LPARAM KeyMessageParam(const QKeyEvent* event, UINT vk, bool bDown)
{
    // The repeat count is fixed at 1 and the scan code is cut to eight bits: code 0x1E pressed
    // alone gives 0x001E0001, and released 0xC01E0001.
    DWORD value = 1u | ((event->nativeScanCode() & 0xFFu) << 16);
    if (IsExtendedKey(vk, event->modifiers())) value |= 1u << 24;
    if (event->modifiers().testFlag(Qt::AltModifier)) value |= 1u << 29;
    // Bit 30 says the key was already down, which holds for a release and for an auto-repeated
    // press but not for the first press.
    if (!bDown || event->isAutoRepeat()) value |= 1u << 30;
    if (!bDown) value |= 1u << 31;
    return static_cast<LPARAM>(value);
}
