/*
 * Holds only a compile-time size check; CRect itself is all inline.
 */
#include "platform/base/Rect.h"

static_assert(sizeof(CRect) == sizeof(RECT) && sizeof(CPoint) == sizeof(POINT) && sizeof(CSize) == sizeof(SIZE),
              "the MFC value classes add no data to their Win32 records");
