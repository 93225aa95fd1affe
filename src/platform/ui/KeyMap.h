// The Windows virtual key of a Qt key and back (platform side). Keypad keys give the VK_NUMPAD*
// and operator codes; shifted symbols give the key they are on (US layout); 0 for keys Windows
// has no code for.
#pragma once

#include <Qt>

#include "platform/base/WinTypes.h"

class QKeyEvent;

UINT VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
// The unshifted Qt key of a virtual key (letters, digits, function keys and the named keys);
// 0 when there is none.
int QtKeyFromVirtualKey(UINT vk);
// The lParam of WM_KEYDOWN/WM_KEYUP for the event: repeat count, scan code, extended bit,
// context (Alt), previous state, transition.
LPARAM KeyMessageParam(const QKeyEvent* event, UINT vk, bool bDown);
