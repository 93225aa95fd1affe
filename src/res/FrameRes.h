// The main frame's resources: the menus of the frame and of the six document templates, the three
// toolbars with their pictures, and the ids of the bars, panes and commands the frame itself
// handles. Command prompts and tool tips are the string table's texts of the same ids.
#pragma once

#include "platform/base/WinTypes.h"

// Menus (and the template resources of the child frames).
constexpr UINT IDR_MAINFRAME = 124;
constexpr UINT IDR_LIST_TEMPLATE = 161;
constexpr UINT IDR_CHART_TEMPLATE = 145;
constexpr UINT IDR_STKTXT_TEMPLATE = 1777;
constexpr UINT IDR_INVEST_TEMPLATE = 1776;
constexpr UINT IDR_NEWS_TEMPLATE = 1739;
constexpr UINT IDR_OPTIONS_TEMPLATE = 433;

// Toolbars and their pictures.
constexpr UINT IDR_STANDARD_TOOLBAR = 173;
constexpr UINT IDR_DRAW_TOOLBAR = 145;
constexpr UINT IDR_PERIOD_TOOLBAR = 517;
constexpr UINT IDB_STANDARD_HOT = 341;
constexpr UINT IDB_STANDARD_DISABLED = 349;
constexpr UINT IDB_PERIOD_DISABLED = 561;
constexpr UINT IDB_SMALL_IMAGES = 141;

// Bars and panes of the frame (the menu bar, status bar and standard toolbar are the framework's).
constexpr UINT ID_VIEW_WORKSPACE = 32782;    // the management pane
constexpr UINT ID_VIEW_TOOLBOX = 33261;
constexpr UINT ID_VIEW_DRAWBAR = 32788;
constexpr UINT ID_VIEW_PERIODBAR = 33363;
constexpr UINT ID_TOOLBOX_ITEM = 35104;      // the toolbox pane and its items' command
constexpr UINT ID_VIEW_MSGBAR = 35105;       // the error and warning bar
constexpr UINT IDI_WORKSPACE = 1740;
constexpr UINT IDI_TOOLBOX = 157;

// The status bar's panes: board, alert, receive, status text, clock.
constexpr UINT ID_INDICATOR_BOARD = 59143;
constexpr UINT ID_INDICATOR_ALERT = 59142;
constexpr UINT ID_INDICATOR_RECEIVE = 59141;
constexpr UINT ID_INDICATOR_STATUS = 59151;
constexpr UINT ID_INDICATOR_CLOCK = 59152;
// Images of the shared image list (bitmap 141) the panes show.
constexpr int kAlertImage = 21;
constexpr int kReceiveImage = 55;  // and 56, alternating
constexpr int kIdleImage = 57;
constexpr int kAlertImage2 = 58;

// Help: the tip of the day, and the texts that find the help menu.
constexpr UINT ID_TIP_OF_DAY = 118;
constexpr UINT IDS_TIP_OF_DAY = 119;  // "今日提示(&p)..."
constexpr UINT IDS_HELP_MENU = 139;   // "說明(&H)"

// Commands of the frame's accelerators and of its own handlers.
constexpr UINT ID_QUOTE_LIST = 33010;
constexpr UINT ID_EX_RIGHTS = 32806;
constexpr UINT ID_ALT_S = 33301;
constexpr UINT ID_ACCOUNT_BOOK = 32706;  // "投資管理(&T)", Ctrl+T
constexpr UINT ID_F2_OVERRIDE = 164;
constexpr UINT ID_F11_OVERRIDE = 165;
// The one-key orders' keys, sent to the order pane: Ctrl+Insert, Ctrl+PageUp, Ctrl+PageDown and
// Ctrl+Delete, and Ctrl+Alt+F1, F2, F11, F12 (F2 and F11 alone with the override).
constexpr UINT ID_ONE_KEY_BUY_OPEN = 159;
constexpr UINT ID_ONE_KEY_SELL_OPEN = 160;
constexpr UINT ID_ONE_KEY_BUY_CLOSE = 161;
constexpr UINT ID_ONE_KEY_SELL_CLOSE = 162;
constexpr UINT ID_ONE_KEY_F1 = 163;
constexpr UINT ID_ONE_KEY_F2 = ID_F2_OVERRIDE;
constexpr UINT ID_ONE_KEY_F11 = ID_F11_OVERRIDE;
constexpr UINT ID_ONE_KEY_F12 = 166;
constexpr UINT ID_SELECT_STOCK = 32802;
constexpr UINT ID_SYSTEM_OPTIONS = 32783;
constexpr UINT ID_OPTIMIZER = 32795;
constexpr UINT ID_SYSTEM_EVALUATION = 32798;
constexpr UINT ID_BATCH_COMMAND = 32792;
constexpr UINT ID_CHAT = 32790;
constexpr UINT ID_INFO_BAR = 33427;

// Placeholders: a pop-up holding one is rebuilt from its menu as it opens.
constexpr UINT ID_PLACEHOLDER_INTERFACE = 32781;
constexpr UINT ID_PLACEHOLDER_HELP = 32996;
constexpr UINT ID_PLACEHOLDER_TOOLS = 32995;
constexpr UINT ID_PLACEHOLDER_DATA = 33097;
constexpr UINT ID_PLACEHOLDER_SPECIAL = 33201;
constexpr UINT ID_PLACEHOLDER_PLUGINS = 32997;
constexpr UINT ID_PLACEHOLDER_SPECIAL_INDICATORS = 33169;
constexpr UINT ID_PLACEHOLDER_TEMPLATES = 33155;    // indicator templates of kind 0
constexpr UINT ID_PLACEHOLDER_TEMPLATES_3 = 33156;
constexpr UINT ID_PLACEHOLDER_TEMPLATES_1 = 33181;
constexpr UINT ID_PLACEHOLDER_TEMPLATES_2 = 33182;
constexpr UINT ID_PLACEHOLDER_LAYOUTS = 33230;
constexpr UINT ID_PLACEHOLDER_SHORT_HELP = 501;
constexpr UINT ID_PLACEHOLDER_INFO = 33332;
// Their menus.
constexpr UINT IDR_INTERFACE_MENU = 267;
constexpr UINT IDR_HELP_MENU = 268;
constexpr UINT IDR_TOOLS_MENU = 287;
constexpr UINT IDR_DATA_MENU = 351;
constexpr UINT IDR_SPECIAL_MENU = 1742;
constexpr UINT IDR_PLUGINS_MENU = 322;
constexpr UINT IDR_SPECIAL_INDICATOR_MENU = 1759;
constexpr UINT IDR_TEMPLATE_MENU = 1755;
constexpr UINT IDR_TEMPLATE_KIND_MENU = 1756;
constexpr UINT IDR_LAYOUT_MENU = 1762;
constexpr UINT IDR_SHORT_HELP_MENU = 501;
constexpr UINT IDR_INFO_MENU = 505;

// The toolbars' drop-down menus: ex-rights (standard toolbar) and the drawing-tool groups, in
// the order of the drawing toolbar's buttons 33232 to 33242.
constexpr UINT IDR_EX_RIGHTS_MENU = 400;
constexpr UINT IDR_DRAW_LINES_MENU = 1751;
constexpr UINT IDR_DRAW_RATIOS_MENU = 355;
constexpr UINT IDR_DRAW_CYCLES_MENU = 1745;
constexpr UINT IDR_DRAW_GANN_MENU = 1746;
constexpr UINT IDR_DRAW_CHANNELS_MENU = 1747;
constexpr UINT IDR_DRAW_FORK_MENU = 356;
constexpr UINT IDR_DRAW_SHAPES_MENU = 1750;
constexpr UINT IDR_DRAW_CURVES_MENU = 1748;
constexpr UINT IDR_DRAW_MARKS_MENU = 1749;
constexpr UINT IDR_DRAW_COLOUR_MENU = 1753;
constexpr UINT IDR_DRAW_SAVE_MENU = 1752;
constexpr UINT ID_TEMPLATE_BUTTON = 33131;
constexpr UINT ID_DRAW_GROUP_FIRST = 33232;

// The user tools that open the installation folder.
constexpr UINT ID_TOOL_FILE_MANAGER = 30753;
constexpr UINT ID_TOOL_PROGRAM_FOLDER = 30756;
