// Dialog units as Windows defines them: a horizontal unit is a quarter of the font's average
// character width (of "A".."Z" and "a".."z", rounded), a vertical unit an eighth of its height.
// User-interface thread only (fonts need the Qt application).
#pragma once

#include "platform/base/Rect.h"
#include "platform/gdi/GdiTypes.h"

class CFont;

// The average character width and the height of the font's characters in pixels.
CSize AfxGetDialogBaseUnits(CFont* pFont);
// Dialog units to pixels with those base units, rounding as MulDiv does.
void AfxDialogUnitsToPixels(LPRECT lpRect, CSize baseUnits);
