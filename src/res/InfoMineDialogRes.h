// The information mine's windows: the browser "訊息瀏覽器" and the settings "訊息地雷設定",
// their controls and texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_INFO_BROWSER = 442;         // "訊息瀏覽器"
constexpr UINT IDD_INFO_SETUP = 443;           // "訊息地雷設定"
constexpr UINT IDS_INFO_REMOVE_ASK = 64374;    // "是否確認移除選中訊息?"
constexpr UINT IDS_INFO_FOUND_COUNT = 64893;   // "共找到%d條訊息"
constexpr UINT IDS_INFO_COUNT = 64894;         // "共有%d條訊息"
constexpr UINT IDI_INFO_BROWSER = 124;         // the application's icon

// The browser.
constexpr int IDC_INFO_LIST = 1701;
constexpr int IDC_INFO_COUNT = 1931;
constexpr int IDC_INFO_ADD = 1774;             // "增"
constexpr int IDC_INFO_REMOVE = 1775;          // "刪"
constexpr int IDC_INFO_CHANGE = 1776;          // "改"
constexpr int IDC_INFO_NEXT_STOCK = 1771;      // "->", several-securities mode only
constexpr int IDC_INFO_PREV = 1772;            // "▲"
constexpr int IDC_INFO_NEXT = 1773;            // "▼"
constexpr int IDC_INFO_TITLE = 1932;
constexpr int IDC_INFO_PROGRESS = 1035;
constexpr int IDC_INFO_TEXT = 1711;

// The settings: the marker option's bits 0 to 5 are 1791 to 1796, the kind filter's bits 0
// and 1 are 1800 and 1801.
constexpr int IDC_INFO_SHOW_FIRST = 1791;
constexpr int IDC_INFO_SHOW_LAST = 1796;
constexpr int IDC_INFO_KIND_FIRST = 1800;
constexpr int IDC_INFO_KIND_LAST = 1801;
constexpr int IDC_INFO_FOLDER = 1711;
constexpr int IDC_INFO_BROWSE = 1771;          // "..."
