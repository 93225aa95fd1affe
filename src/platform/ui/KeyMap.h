// The Windows virtual key of a Qt key (platform side). Keypad keys give the VK_NUMPAD* and
// operator codes; shifted symbols give the key they are on (US layout); 0 for keys Windows has
// no code for.
#pragma once

#include <Qt>

#include "platform/base/WinTypes.h"

UINT VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
