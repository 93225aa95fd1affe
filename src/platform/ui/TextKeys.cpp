#include "platform/ui/TextKeys.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"

namespace {

bool IsCharacterKey(UINT vk)
{
    return vk == VK_SPACE || (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') ||
           (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) || (vk >= VK_OEM_1 && vk <= VK_OEM_3) ||
           (vk >= VK_OEM_4 && vk <= VK_OEM_7);
}

bool IsEditingKey(UINT vk)
{
    switch (vk) {
    case VK_BACK:
    case VK_DELETE:
    case VK_INSERT:
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return true;
    default: return false;
    }
}

// With Ctrl: select all, the clipboard, undo and redo, and the word-wise moves and deletes.
bool IsCtrlEditingKey(UINT vk)
{
    switch (vk) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Y':
    case 'Z': return true;
    default: return IsEditingKey(vk);
    }
}

bool IsKeyMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

}  // namespace

bool IsTypingControl(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (pWnd == nullptr || !pWnd->IsWindowEnabled())
        return false;
    if (dynamic_cast<CComboBox*>(pWnd) != nullptr)
        return true;
    const auto code = static_cast<UINT>(pWnd->SendMessage(WM_GETDLGCODE));
    return (code & DLGC_HASSETSEL) != 0 && (pWnd->GetStyle() & ES_READONLY) == 0;
}

bool IsTextFieldKey(const MSG& msg)
{
    const bool chars = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if ((!chars && !IsKeyMessage(msg.message)) || !IsTypingControl(msg.hwnd))
        return false;
    // Alt with a key is a menu's or a command's; Ctrl+Alt (AltGr) stays a command key too.
    const bool alt = msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSKEYUP || msg.message == WM_SYSCHAR ||
                     GetKeyState(VK_MENU) < 0;
    if (alt)
        return false;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (chars)
        return !ctrl && (msg.wParam >= 0x20 || msg.wParam == '\b');
    const auto vk = static_cast<UINT>(msg.wParam);
    if (ctrl)
        return IsCtrlEditingKey(vk);
    if (IsCharacterKey(vk) || IsEditingKey(vk))
        return true;
    // Enter, Escape and Tab where the control asks for them (a cell's editor, a memo box).
    const bool wanted = vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB;
    CWnd* pWnd = CWnd::FromHandle(msg.hwnd);
    return wanted &&
           (static_cast<UINT>(pWnd->SendMessage(WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&msg))) & DLGC_WANTALLKEYS) != 0;
}
