// The alert manager: its window, controls, context menu, commands and texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_ALERT_MANAGE = 283;        // "預警管理"
constexpr UINT IDR_ALERT_RECORD_MENU = 1758;  // the fired-alert list's context menu
constexpr UINT ID_ALERT_SYSTEM = 32929;       // "預警系統": opens the manager

// Control ids need to be unique only within one dialog, and several numbers here return in the
// editor and the analysis: 1701 is a list in the manager, IDC_ALERT_EDIT_STOCKS and
// IDC_ALERT_FILTER_RECORDS. Look a control up only in its own dialog.
constexpr int IDC_ALERT_CONDITIONS = 1701;
constexpr int IDC_ALERT_RECORDS = 1702;
constexpr int IDC_ALERT_ADD = 1172;
constexpr int IDC_ALERT_MODIFY = 1174;
constexpr int IDC_ALERT_REMOVE = 1057;
constexpr int IDC_ALERT_START_STOP = 1771;
constexpr int IDC_ALERT_CLOSE = 1173;
constexpr int IDC_ALERT_ANALYSIS = 1773;
constexpr int IDC_ALERT_COUNT = 1455;
constexpr int IDC_ALERT_SHOW_HIDE = 1774;
constexpr int IDC_ALERT_CONTINUOUS = 1791;
constexpr int IDC_ALERT_AUTO_START = 1792;

// These command ids are not consecutive, so a handler has to name each one and cannot take them as
// a range.
constexpr UINT ID_ALERT_VIEW_CHART = 33117;     // "檢視圖形"
constexpr UINT ID_ALERT_ADD_TO_BLOCK = 32885;   // "加入到板塊"
constexpr UINT ID_ALERT_REMOVE_RECORDS = 33163; // "移除記錄"
constexpr UINT ID_ALERT_CLEAR_RECORDS = 33164;  // "清空記錄"
constexpr UINT ID_ALERT_COPY_RECORDS = 33077;   // "複製數據"

// The ids following this one belong to the kinds in order: kind 2 reads string 63131. A new kind
// needs its string at the matching offset.
constexpr UINT IDS_ALERT_KIND_FIRST = 63129;    // + kind: the kind's name
constexpr UINT IDS_ALERT_REMOVE_CONDITION = 64328;
constexpr UINT IDS_ALERT_COUNT = 64860;
constexpr UINT IDS_ALERT_COPY_TIME = 64861;
constexpr UINT IDS_ALERT_STOCK_COUNT = 64862;
constexpr UINT IDS_ALERT_TITLE = 64863;

// The condition editor, the trend-line alert settings and the alert analysis.
constexpr UINT IDD_ALERT_EDIT = 284;         // "預警條件設定"
constexpr UINT IDD_ALERT_LINE = 1501;        // "趨勢線預警設定"
constexpr UINT IDD_ALERT_FILTER = 301;       // "預警分析"

constexpr int IDC_ALERT_EDIT_NAME = 1711;
constexpr int IDC_ALERT_EDIT_DISABLED = 1796;
constexpr int IDC_ALERT_EDIT_TREE = 1589;
constexpr int IDC_ALERT_EDIT_USAGE = 1393;
constexpr int IDC_ALERT_EDIT_PERIOD_LABEL = 1590;
constexpr int IDC_ALERT_EDIT_PERIOD = 1194;
constexpr int IDC_ALERT_EDIT_PARAMS = 1268;
constexpr int IDC_ALERT_EDIT_ADD = 1036;
constexpr int IDC_ALERT_EDIT_REMOVE = 1057;
constexpr int IDC_ALERT_EDIT_CLEAR = 1291;
constexpr int IDC_ALERT_EDIT_STOCKS = 1701;
// The manager uses 1791 for IDC_ALERT_CONTINUOUS, while the editor's own continuous option is
// 1798. Mixing up the two constants compiles but reaches the wrong control.
constexpr int IDC_ALERT_EDIT_FOLLOW_BLOCK = 1791;
constexpr int IDC_ALERT_EDIT_BLOCK = 1881;
constexpr int IDC_ALERT_EDIT_POPUP = 1793;
constexpr int IDC_ALERT_EDIT_REPEAT = 1794;
constexpr int IDC_ALERT_EDIT_OUTPUT = 1795;
constexpr int IDC_ALERT_EDIT_OUTPUT_BLOCK = 1882;
constexpr int IDC_ALERT_EDIT_TIME_WINDOW = 1797;
constexpr int IDC_ALERT_EDIT_START = 1146;
constexpr int IDC_ALERT_EDIT_END = 1147;
constexpr int IDC_ALERT_EDIT_SOUND = 1792;
constexpr int IDC_ALERT_EDIT_SOUND_FILE = 1712;
constexpr int IDC_ALERT_EDIT_SOUND_PICK = 1772;
constexpr int IDC_ALERT_EDIT_CONTINUOUS = 1798;
constexpr int IDC_ALERT_EDIT_LOG = 1799;

// 1881 and 1882 are block controls in the editor, but the condition and the security here.
constexpr int IDC_ALERT_FILTER_CONDITION = 1881;
constexpr int IDC_ALERT_FILTER_STOCK = 1882;
constexpr int IDC_ALERT_FILTER_START = 1146;
constexpr int IDC_ALERT_FILTER_END = 1147;
constexpr int IDC_ALERT_FILTER_COUNT = 1931;
// The numbers are not in the order of the names: 1772 analyses and 1771 copies, while in the
// manager 1771 is IDC_ALERT_START_STOP.
constexpr int IDC_ALERT_FILTER_ANALYSE = 1772;
constexpr int IDC_ALERT_FILTER_COPY = 1771;
constexpr int IDC_ALERT_FILTER_RECORDS = 1701;

constexpr UINT IDS_ALERT_NO_NAME = 65158;
constexpr UINT IDS_ALERT_NAME_USED = 65149;
constexpr UINT IDS_ALERT_NO_STOCK = 65010;
constexpr UINT IDS_ALERT_NO_FORMULA = 65005;
constexpr UINT IDS_ALERT_MINUTE_PERIOD = 65159;
constexpr UINT IDS_ALERT_REPORT_COUNTS = 65161;
