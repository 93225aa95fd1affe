// The movement radar's windows: the hit windows, the strength-tracking window, the options
// dialog and the movement analysis, their controls, menus and commands.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_RADAR = 1475;          // "異動雷達" / "火眼監盤"
constexpr UINT IDD_RADAR_LIST = 2059;     // "強弱跟蹤"
constexpr UINT IDD_RADAR_OPTION = 355;    // "雷達設定"
constexpr UINT IDD_RADAR_ANA = 1487;      // "異動分析"
constexpr UINT IDD_STAR_RADAR = 1484;     // "太陽風暴"

constexpr UINT IDR_RADAR_MENU = 1741;     // the hit window's context menu
constexpr UINT IDR_RADAR_ANA_MENU = 527;  // the movement analysis's hit-list menu
constexpr UINT IDR_STAR_RADAR_MENU = 1743;  // the scatter radar: 0 the plot's, 1 the dragged rectangle's

// The hit window and the lists of the other windows.
constexpr int IDC_RADAR_LIST = 1701;
constexpr int IDC_RADAR_ANA_STATS = 1701;
constexpr int IDC_RADAR_ANA_BLOCKS = 1702;
constexpr int IDC_RADAR_ANA_HITS = 1703;
constexpr int IDC_RADAR_ANA_KIND = 1881;
constexpr int IDC_RADAR_ANA_REFRESH = 1771;
constexpr int IDC_RADAR_ANA_COPY = 1772;
// Strength tracking: lists 1701..1706, their titles 1931..1936.
constexpr int IDC_RADAR_TRACK_FIRST = 1701;
constexpr int IDC_RADAR_TRACK_TITLE_FIRST = 1931;

// The options dialog.
constexpr int IDC_RADAR_OPT_TAB = 1897;
constexpr int IDC_RADAR_OPT_KIND_FIRST = 1793;  // 1793 + kind
constexpr int IDC_RADAR_OPT_SPEED = 1851;
constexpr int IDC_RADAR_OPT_TRADE = 1852;
constexpr int IDC_RADAR_OPT_VOL_LOTS = 1853;
constexpr int IDC_RADAR_OPT_VOL_RATIO = 1854;
constexpr int IDC_RADAR_OPT_ORDER_LOTS = 1855;
constexpr int IDC_RADAR_OPT_ORDER_RATIO = 1856;
constexpr int IDC_RADAR_OPT_RISE_SPEED = 1711;
constexpr int IDC_RADAR_OPT_TRADE_CHANGE = 1712;
constexpr int IDC_RADAR_OPT_BIG_AMOUNT = 1713;
constexpr int IDC_RADAR_OPT_VOL_RATIO_MIN = 1714;
constexpr int IDC_RADAR_OPT_BIG_VOL_LOTS = 1715;
constexpr int IDC_RADAR_OPT_BIG_ORDER_LOTS = 1716;
constexpr int IDC_RADAR_OPT_BIG_VOL_RATIO = 1717;
constexpr int IDC_RADAR_OPT_BIG_ORDER_RATIO = 1718;
constexpr int IDC_RADAR_OPT_SURGE_MIN_VOL = 1719;
constexpr int IDC_RADAR_OPT_ORDER_MIN_VOL = 1720;
constexpr int IDC_RADAR_OPT_HIGH_MIN_VOL = 1721;
constexpr int IDC_RADAR_OPT_HIGH_VOL_RATIO = 1722;
constexpr int IDC_RADAR_OPT_LOW_MIN_VOL = 1723;
constexpr int IDC_RADAR_OPT_LOW_VOL_RATIO = 1724;
constexpr int IDC_RADAR_OPT_LOW_OPEN_GAP = 1725;
constexpr int IDC_RADAR_OPT_LOW_OPEN_RISE = 1726;
constexpr int IDC_RADAR_OPT_HIGH_OPEN_GAP = 1727;
constexpr int IDC_RADAR_OPT_HIGH_OPEN_FALL = 1728;
constexpr int IDC_RADAR_OPT_AUTORUN = 1791;
constexpr int IDC_RADAR_OPT_POPUP = 1792;
constexpr int IDC_RADAR_OPT_BLOCKS = 1701;
constexpr int IDC_RADAR_OPT_FIND = 1729;
constexpr int IDC_RADAR_OPT_NEXT = 1772;
constexpr int IDC_RADAR_OPT_START = 1771;
constexpr int IDC_RADAR_OPT_NOTE = 1305;

// The scatter radar window.
constexpr int IDC_STAR_CHART = 1021;
constexpr int IDC_STAR_X_MEASURE = 1881;
constexpr int IDC_STAR_Y_MEASURE = 1882;
constexpr int IDC_STAR_BLOCK = 1883;
constexpr int IDC_STAR_MARK_BLOCK = 1884;
constexpr int IDC_STAR_X_READOUT = 1931;
constexpr int IDC_STAR_Y_READOUT = 1932;
constexpr int IDC_STAR_LABEL_MARKED = 1791;
constexpr int IDC_STAR_CURRENT_LIST = 1792;
constexpr int IDC_STAR_RECALL_PREV = 1771;
constexpr int IDC_STAR_ZOOM_RESET = 1772;
constexpr int IDC_STAR_RECALL_NEXT = 1773;
constexpr int IDC_STAR_LINE_MODE = 1774;

// The main frame's commands.
constexpr UINT ID_RADAR_MARKET = 33071;     // "異動雷達"
constexpr UINT ID_RADAR_WATCH = 33081;      // "火眼監盤"
constexpr UINT ID_RADAR_OPTIONS = 33080;    // "雷達設定"
constexpr UINT ID_RADAR_TRACKING = 33313;   // "強弱跟蹤"
constexpr UINT ID_RADAR_ANALYSIS = 33129;   // "異動分析"
constexpr UINT ID_STAR_RADAR = 33104;       // "太陽風暴"
constexpr UINT ID_RECALL_PREV_DAY = 33082;  // "回憶前一天"
constexpr UINT ID_RECALL_NEXT_DAY = 33083;  // "回憶後一天"
// The hit window's commands.
constexpr UINT ID_RADAR_ADD_TO_BLOCK = 32890;   // "加入到自選"
constexpr UINT ID_RADAR_COPY = 33077;           // "複製到剪貼板" ("複製數據" of the analysis)
constexpr UINT ID_RADAR_CLEAR = 33078;          // "清空所有"
constexpr UINT ID_RADAR_OPTION_TAB = 33079;     // the options open on this window's tab
constexpr UINT ID_RADAR_REMOVE_OLD = 33087;     // "移除今日以前"
constexpr UINT ID_RADAR_SHOW_CODE = 33186;      // "顯示股票代碼"
constexpr UINT ID_RADAR_ANALYSE = 33128;        // "異動分析"
constexpr UINT ID_RADAR_SETTINGS = 33185;       // "雷達設定"
constexpr UINT ID_RADAR_AUTORUN = 33203;        // "開機自啟動"
constexpr UINT ID_RADAR_START_STOP = 33202;     // "啟動雷達" / "停止雷達"
// The scatter radar's commands.
constexpr UINT ID_STAR_ZOOM_RESET = 33015;    // "取消放大"
constexpr UINT ID_STAR_REFRESH = 33119;       // "更新"
constexpr UINT ID_STAR_LABEL_ALL = 33123;     // "標注所有股票"
constexpr UINT ID_STAR_ZOOM = 32808;          // "放大"
constexpr UINT ID_STAR_ADD_TO_BLOCK = 32885;  // "加入到板塊"
constexpr UINT ID_STAR_BLOCK_LINKS = 32975;   // "所屬板塊分析"
constexpr UINT ID_STAR_SETTINGS = 33079;      // "設定": nothing to set
