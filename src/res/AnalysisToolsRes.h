// Ids of the small market tools: the K-line locator, the issue-price dialog and the lunar
// calendar with its day and month pictures.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_LUNAR_CALENDAR = 32707;  // "陰陽日曆"

// "定位K線"
constexpr UINT IDD_GET_TIME = 4031;
constexpr int IDC_GET_TIME_DATE = 1146;
constexpr int IDC_GET_TIME_TIME = 1147;
constexpr int IDC_GET_TIME_LEFT = 1851;    // "左側", then "中間" and "右側"
constexpr int IDC_GET_TIME_MIDDLE = 1852;
constexpr int IDC_GET_TIME_RIGHT = 1853;

// "編輯發行價/發行量"
constexpr UINT IDD_IPO_EDIT = 2058;
constexpr int IDC_IPO_DATE = 1146;
constexpr int IDC_IPO_PRICE = 1711;
constexpr int IDC_IPO_VOLUME = 1715;
constexpr int IDC_IPO_TO_FINANCE = 1791;   // "輸入到財務數據中"
constexpr int IDC_IPO_FIRST_BAR = 1792;    // "存檔為首日K線數據"

// "陰陽日曆"
constexpr UINT IDD_CALENDAR = 102;
constexpr int IDC_CALENDAR_PANEL = 320;
constexpr int IDC_CALENDAR_MONTH = 321;
constexpr int IDC_CALENDAR_YEAR = 322;
constexpr int IDC_CALENDAR_TODAY = 323;
constexpr int IDC_CALENDAR_GRID = 324;
constexpr int IDC_CALENDAR_SPIN = 325;
constexpr int IDC_CALENDAR_PREV_DAY = 208;
constexpr int IDC_CALENDAR_NEXT_DAY = 209;
