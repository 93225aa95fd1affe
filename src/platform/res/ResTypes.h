// The program's own resource formats: menus, accelerator tables, toolbars, bitmaps (pixel art,
// drawn by us), icons and cursors, as constant C++ tables. Read-only data; the window layer
// turns them into menus, toolbars and images. Flags are those of platform/ui/MenuDefs.h.
#pragma once

#include <span>

#include "platform/base/WinTypes.h"
#include "platform/res/ResString.h"

// One menu item. A menu is a flat list: the items of a pop-up follow it, one level deeper.
// Level 0 is the top row of a menu bar (or, for a pop-up menu resource, its pop-ups).
struct tagMENU_RES_ITEM {
    BYTE level;
    UINT flags;        // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_MENUBREAK, ...
    UINT id;           // command id; 0 for pop-ups and separators
    const char* text;  // "&" marks the mnemonic, "\t" starts the accelerator text
};

struct tagMENU_RES {
    UINT id;
    std::span<const tagMENU_RES_ITEM> items;
};

// One accelerator: fVirt of FVIRTKEY, FSHIFT, FCONTROL, FALT; a virtual key (with FVIRTKEY) or a
// character; the command it sends.
struct tagACCEL_RES_ENTRY {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct tagACCEL_RES {
    UINT id;
    std::span<const tagACCEL_RES_ENTRY> entries;
};

// A toolbar: its buttons' commands in order, 0 for a separator. The images are the tiles of the
// bitmap of the same id, one per button (separators take none). Tool tips are the string-table
// text of each command after its "\n".
struct tagTOOLBAR_RES {
    UINT id;
    int cxImage;
    int cyImage;
    std::span<const UINT> commands;
};

// A picture drawn as characters: each tile is cyTile rows of cxTile characters, one per pixel;
// the tiles stand side by side. The palette names the colours as "cRRGGBB" entries separated by
// blanks (c: the pixel character); a character it does not name is transparent.
struct tagBITMAP_RES {
    UINT id;
    int cxTile;
    int cyTile;
    const char* palette;
    std::span<const char* const> tiles;
};

// A cursor: one tile of pixel art and the hot spot in it.
struct tagCURSOR_RES {
    UINT id;
    int xHotspot;
    int yHotspot;
    tagBITMAP_RES image;
};
