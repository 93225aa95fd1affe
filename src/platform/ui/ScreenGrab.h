// The program's own windows as they stand on the screen, for pictures taken of a screen area: a
// Linux desktop may not let a program read other programs' pixels. User-interface thread only.
#pragma once

#include "platform/ui/UiTypes.h"

class CBitmap;

// A bitmap of the rectangle (screen coordinates) holding every shown top-level window of the
// program under it, the active one on top, and black elsewhere. FALSE for an empty rectangle.
BOOL GrabScreenRect(const RECT& rcScreen, CBitmap* pBitmap);
