// Dialog templates in the program's own format: the template id, caption, font, size in dialog
// units and style, and its controls (window class, id, text, rectangle in dialog units, styles).
// Dialog units follow the template's font as on Windows: x units are a quarter of the average
// character width, y units an eighth of the character height. Texts are UTF-8. Read-only data.
#pragma once

#include <span>

#include "platform/base/WinTypes.h"

struct tagDLGITEM_RES {
    const char* className;  // "Button", "Edit", "SysListView32", or a class the program registers
    int id;                 // IDC_STATIC (-1) for controls nobody addresses
    const char* text;       // may be null
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;  // WS_* and the control's own styles; WS_CHILD is implied
    DWORD exStyle;
};

struct tagDIALOG_RES {
    UINT id;
    const char* caption;
    int pointSize;         // of the font; 0 takes the layer's default font
    const char* faceName;  // UTF-8
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;  // WS_POPUP | WS_CAPTION ... for dialogs, WS_CHILD for pages
    DWORD exStyle;
    std::span<const tagDLGITEM_RES> items;
};

// Tables added at run time (plug-ins, tests) are searched first, newest first, then the program's
// own, which the program registers at start-up. Thread-safe; a table must stay alive while it is
// registered or added.
void AddDialogResources(std::span<const tagDIALOG_RES> table);
void RemoveDialogResources(std::span<const tagDIALOG_RES> table);
// Null when no table has the id.
const tagDIALOG_RES* FindDialogResource(UINT id);
// Registers the program's own templates; returns the table it replaces.
std::span<const tagDIALOG_RES> SetBuiltInDialogs(std::span<const tagDIALOG_RES> table);
