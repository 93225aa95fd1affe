// The standard command, control-bar and string ids of the framework, with their Windows values
// (menus, toolbars and the string table of the program use them).
#pragma once

#include "platform/base/WinTypes.h"

// Fixed numbers, grouped by use, that code and resources must agree on; changing one here breaks
// whatever resource still carries the old value. All fit in 16 bits, as they must: WM_COMMAND
// carries the id in the low word of wParam. Some values have two names, one as a command and one
// as a control id.
constexpr UINT ID_SEPARATOR = 0;

constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_CLOSE = 0xE102;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_FILE_SAVE_AS = 0xE104;
constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;

// This block has gaps, such as 0xE121 and 0xE126, so an id can't be computed from its neighbour's
// position in the list.
constexpr UINT ID_EDIT_CLEAR = 0xE120;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_EDIT_CUT = 0xE123;
constexpr UINT ID_EDIT_FIND = 0xE124;
constexpr UINT ID_EDIT_PASTE = 0xE125;
constexpr UINT ID_EDIT_REPEAT = 0xE128;
constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
constexpr UINT ID_EDIT_UNDO = 0xE12B;
constexpr UINT ID_FORMAT_FONT = 0xE160;

constexpr UINT ID_WINDOW_NEW = 0xE130;
constexpr UINT ID_WINDOW_ARRANGE = 0xE131;
constexpr UINT ID_WINDOW_CASCADE = 0xE132;
constexpr UINT ID_WINDOW_TILE_HORZ = 0xE133;
constexpr UINT ID_WINDOW_TILE_VERT = 0xE134;

constexpr UINT ID_APP_ABOUT = 0xE140;
constexpr UINT ID_APP_EXIT = 0xE141;
constexpr UINT ID_HELP_INDEX = 0xE142;
constexpr UINT ID_HELP_FINDER = 0xE143;
constexpr UINT ID_NEXT_PANE = 0xE150;
constexpr UINT ID_PREV_PANE = 0xE151;

// In MFC an indicator's id names both the status bar pane and the string shown in it.
constexpr UINT ID_INDICATOR_EXT = 0xE700;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;
constexpr UINT ID_INDICATOR_OVR = 0xE704;
constexpr UINT ID_INDICATOR_REC = 0xE705;

// The same values as AFX_IDW_TOOLBAR and AFX_IDW_STATUS_BAR below. MFC relies on this: the command
// that shows or hides a bar finds the bar by its own id. Both names of a pair can't be case labels
// in one switch.
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;

// Control ids of the frame's parts.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_PREVIEW_BAR = 0xE805;
constexpr UINT AFX_IDW_MENUBAR = 0xE806;
// The four docking sides are consecutive, so id minus AFX_IDW_DOCKBAR_TOP gives 0 to 3 for top,
// left, right, bottom.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
// Inclusive: the range holds 256 pane ids.
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;

// The open-window items a frame adds to its window menu.
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
// Inclusive too, which leaves room for 16 window items, 0xFF00 to 0xFF0F.
constexpr UINT AFX_IDM_LAST_MDICHILD = 0xFF0F;

// Commands of the print preview window.
constexpr UINT AFX_ID_PREVIEW_CLOSE = 0xE300;
constexpr UINT AFX_ID_PREVIEW_NEXT = 0xE302;
constexpr UINT AFX_ID_PREVIEW_PREV = 0xE303;
constexpr UINT AFX_ID_PREVIEW_PRINT = 0xE304;

// Strings of the framework.
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;
// From here to 0xF10F the numbers run on through both prefixes, so IDP and IDS names share one
// sequence.
constexpr UINT AFX_IDP_COMMAND_FAILURE = 0xF109;
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF10A;
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF10B;
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF10C;
constexpr UINT AFX_IDS_UNTITLED = 0xF10D;
constexpr UINT AFX_IDS_PRINTTOFILE = 0xF10E;
constexpr UINT AFX_IDS_PREVIEW_PAGE = 0xF10F;
