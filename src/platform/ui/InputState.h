// CInputState: what the window layer remembers of the input between events (platform side):
// the modifiers and buttons of the latest input event, the keys held, the capture window, the
// cursor clip and the window the mouse is over. User-interface thread only.
#pragma once

#include <QPoint>
#include <Qt>

#include <optional>

#include "platform/base/Rect.h"
#include "platform/ui/UiTypes.h"

class CInputState {
public:
    static void NoteModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    static void NoteKey(UINT vk, bool down);
    static bool IsKeyDown(UINT vk);
    static Qt::KeyboardModifiers Modifiers();
    static Qt::MouseButtons Buttons();

    static HWND Capture();
    static void SetCapture(HWND hWnd);

    // The window the pointer was over at the latest mouse event (where SetCursor applies).
    static HWND MouseWindow();
    static void SetMouseWindow(HWND hWnd);

    static std::optional<CRect> Clip();
    static void SetClip(const std::optional<CRect>& rect);
    // The point inside the clip rectangle nearest to screenPoint.
    static QPoint Clamp(QPoint screenPoint);
};
