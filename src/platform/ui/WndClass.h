// Window classes: the class style, cursor, background and icon a window takes from the class
// name it is created with. AfxRegisterWndClass gives a name for a combination; unknown and empty
// names give the default class (double clicks, the arrow, the window colour). User-interface
// thread only.
#pragma once

#include "platform/ui/UiTypes.h"

struct tagWNDCLASS_INFO {
    UINT nClassStyle;
    HCURSOR hCursor;
    COLORREF crBackground;  // CLR_NONE: the window erases nothing
    HICON hIcon;
};

// hbrBackground: a brush, COLOR_* + 1 for a system colour, or null for none. The name stays
// valid for the whole run.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                            HGDIOBJ hbrBackground = nullptr, HICON hIcon = nullptr);
// A class under its own name, as dialog templates name custom controls ("LINE_CHART_CTRL");
// FALSE, the first registration kept, when the name is taken.
BOOL AfxRegisterNamedClass(LPCTSTR lpszClassName, UINT nClassStyle, HCURSOR hCursor, HGDIOBJ hbrBackground);
tagWNDCLASS_INFO GetWndClassInfo(LPCTSTR lpszClassName);
