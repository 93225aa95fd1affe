// The hot sectors window "熱點聚焦" and the futures position pie "持倉分佈圖": templates,
// controls, menus, messages and the frame command.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_HOT_FOCUS = 33072;  // "熱點聚焦"
constexpr UINT IDD_HOT_FOCUS = 1474;
constexpr UINT IDI_HOT_FOCUS = 124;

constexpr int IDC_HOT_RANK_CHANGE = 1791;    // "漲幅:" .. "換手率:", one per ranking
constexpr int IDC_HOT_COUNT_CHANGE = 1711;   // the counts, one per ranking
constexpr int IDC_HOT_STOCKS = 1701;         // owner data, several selections
constexpr int IDC_HOT_BLOCKS = 1702;         // owner data, one selection
constexpr int IDC_HOT_RANGE = 1358;          // the range text
constexpr int IDC_HOT_CHANGE_RANGE = 1771;   // "改變範圍"
constexpr int IDC_HOT_UPDATE = 1772;         // "更新"

constexpr UINT IDR_HOT_FOCUS_MENU = 337;     // the stock list's menu
constexpr UINT ID_HOT_ADD_FAVOURITE = 32890; // "加入到自選"
constexpr UINT ID_HOT_COPY = 33077;          // "複製"

constexpr UINT IDS_HOT_NO_RANKING = 64469;   // "請至少選擇一種指標參數"

constexpr UINT IDD_FUTURES_POSITION = 534;   // "持倉分佈圖"
constexpr int IDC_POSITION_PIE = 1021;       // the pie chart
