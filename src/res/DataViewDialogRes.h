// The stored-record viewer "數據瀏覽器" and the chart data window: their controls and texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_DATA_VIEW_POP = 168;          // the chart data window
constexpr UINT IDD_DATA_VIEWER = 1503;           // "數據瀏覽器"

constexpr int IDC_DVP_NAME_FIRST = 1901;         // the 13 row names, 1901 to 1913
constexpr int IDC_DVP_VALUE_FIRST = 1931;        // their values, 1931 to 1943
constexpr int IDC_DVP_LUNAR_DATE = 1948;         // lunar month, day, solar term, moon phase
constexpr int IDC_DVP_LUNAR_PILLARS = 1949;      // year, month and day pillars
constexpr int IDC_DVP_NOTHING = 1075;            // a command the window takes and ignores

constexpr int IDC_DVW_LIST = 1701;
constexpr int IDC_DVW_KIND = 1881;               // "類型"
constexpr int IDC_DVW_CHOOSE_STK = 1771;         // "選擇股票"
constexpr int IDC_DVW_COPY = 1772;               // "複製"
constexpr int IDC_DVW_SAVE = 1773;               // "存檔", hidden
constexpr int IDC_DVW_EDIT = 1774;               // "添加/修改", hidden
constexpr int IDC_DVW_DATE = 1146;
constexpr int IDC_DVW_DATE_LABEL = 1901;         // "時間"

constexpr UINT IDS_DATA_VIEWER_TITLE = 64937;    // "數據瀏覽器 - %s [%s]"
