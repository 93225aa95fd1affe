// The orders-and-fills pane ("委託成交"): its template and controls.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_WTCJ_PANE = 437;
constexpr UINT ID_WTCJ_PANE_BAR = 0xE831;  // the docking pane's own id

constexpr int IDC_WTCJ_ORDERS = 1205;
constexpr int IDC_WTCJ_FILLS = 1206;
constexpr int IDC_WTCJ_ORDERS_TITLE = 1207;  // "委託"
constexpr int IDC_WTCJ_FILLS_TITLE = 1208;   // "成交"
// The orders' tool row: the view radios, then the buttons.
constexpr int IDC_WTCJ_ORDERS_ALL = 1225;      // "全部"
constexpr int IDC_WTCJ_ORDERS_WORKING = 1226;  // "可撤"
constexpr int IDC_WTCJ_ORDERS_DONE = 1227;     // "不可撤"
constexpr int IDC_WTCJ_REFRESH = 1228;         // "更新"
constexpr int IDC_WTCJ_CANCEL_ALL = 1232;      // "全部撤單"
constexpr int IDC_WTCJ_CANCEL = 1271;          // "撤單"
constexpr int IDC_WTCJ_CHANGE = 1272;          // "改單"
// The fills' tool row.
constexpr int IDC_WTCJ_FILLS_ALL = 1229;       // "明細"
constexpr int IDC_WTCJ_FILLS_BY_ORDER = 1230;  // "同委託號同價格合併"
constexpr int IDC_WTCJ_FILLS_BY_PRICE = 1231;  // "同價格合併"
constexpr int IDC_WTCJ_CLOSE = 1269;           // closes the pane

constexpr const char* kWtcjPaneCaption = "委託成交";
