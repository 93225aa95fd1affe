/*
 * Keeps the remembered input in a single State that Get creates on first use. The setters only
 * store: grabbing the mouse or moving the pointer is left to callers, who read the values back.
 */
#include "platform/ui/InputState.h"

#include <algorithm>
#include <bitset>

namespace {

struct State {
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    // One bit for each virtual-key code from 0 to 255.
    std::bitset<256> keys;
    HWND hCapture = nullptr;
    HWND hMouse = nullptr;
    std::optional<CRect> clip;
};

State& Get()
{
    static State state;
    return state;
}

}  // namespace

void CInputState::NoteModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    Get().modifiers = modifiers;
    Get().buttons = buttons;
}

void CInputState::NoteKey(UINT vk, bool down)
{
    // Larger codes are dropped, since bitset::set throws for them; IsKeyDown reports them as up.
    if (vk < 256)
        Get().keys.set(vk, down);
}

bool CInputState::IsKeyDown(UINT vk)
{
    return vk < 256 && Get().keys.test(vk);
}

Qt::KeyboardModifiers CInputState::Modifiers() { return Get().modifiers; }
Qt::MouseButtons CInputState::Buttons() { return Get().buttons; }
HWND CInputState::Capture() { return Get().hCapture; }
void CInputState::SetCapture(HWND hWnd) { Get().hCapture = hWnd; }
HWND CInputState::MouseWindow() { return Get().hMouse; }
void CInputState::SetMouseWindow(HWND hWnd) { Get().hMouse = hWnd; }
std::optional<CRect> CInputState::Clip() { return Get().clip; }
void CInputState::SetClip(const std::optional<CRect>& rect) { Get().clip = rect; }

QPoint CInputState::Clamp(QPoint screenPoint)
{
    const auto& clip = Get().clip;
    // An empty rectangle would give std::clamp an upper bound below its lower one, which is
    // undefined.
    if (!clip || clip->IsRectEmpty())
        return screenPoint;
    // Right and bottom are exclusive: with a clip from 100 to 200, x = 250 becomes 199.
    return QPoint(std::clamp<int>(screenPoint.x(), clip->left, clip->right - 1),
                  std::clamp<int>(screenPoint.y(), clip->top, clip->bottom - 1));
}
