// The chart view's bar dialog (adding simulated day bars, editing one bar) and its main-chart
// Y-axis dialog, with their control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_VIRTUAL_KLINE = 316;
constexpr UINT IDD_YAXIS_PROP = 2056;

// The bar dialog.
constexpr int IDC_KLINE_DATE = 1146;
constexpr int IDC_KLINE_DATE2 = 1147;     // unused, hidden
constexpr int IDC_KLINE_OPEN = 1711;
constexpr int IDC_KLINE_HIGH = 1712;
constexpr int IDC_KLINE_LOW = 1713;
constexpr int IDC_KLINE_CLOSE = 1714;
constexpr int IDC_KLINE_VOLUME = 1715;
constexpr int IDC_KLINE_AMOUNT = 1716;
constexpr int IDC_KLINE_COUNT1 = 1717;    // an index's rising members, another's trades
constexpr int IDC_KLINE_COUNT2 = 1718;    // an index's falling members
constexpr int IDC_KLINE_ADD_COUNT = 1719;
constexpr int IDC_KLINE_EX_RIGHTS = 1771; // never shown
constexpr int IDC_KLINE_REMOVE = 1772;
constexpr int IDC_KLINE_COUNT1_LABEL = 1901;
constexpr int IDC_KLINE_COUNT2_LABEL = 1902;
constexpr int IDC_KLINE_ADD_COUNT_LABEL = 1903;
constexpr int IDC_KLINE_AMOUNT_LABEL = 1904;

// The Y-axis dialog.
constexpr int IDC_YAXIS_FIXED_MAX = 1791;
constexpr int IDC_YAXIS_FIXED_MIN = 1792;
constexpr int IDC_YAXIS_MAJOR_UNIT = 1793;
constexpr int IDC_YAXIS_MINOR_UNIT = 1794;  // hidden
constexpr int IDC_YAXIS_FOLLOW_BARS = 1796;
constexpr int IDC_YAXIS_MAX = 1711;
constexpr int IDC_YAXIS_MIN = 1712;
constexpr int IDC_YAXIS_MAJOR = 1713;
constexpr int IDC_YAXIS_MINOR = 1714;       // hidden

// The chart print setup dialog.
constexpr UINT IDD_CHART_PRINT_SETUP = 299;
constexpr int IDC_PRINT_LEFT = 1711;
constexpr int IDC_PRINT_RIGHT = 1712;
constexpr int IDC_PRINT_TOP = 1713;
constexpr int IDC_PRINT_BOTTOM = 1714;
constexpr int IDC_PRINT_SPLIT_COLUMNS = 1715;   // hidden, disabled
constexpr int IDC_PRINT_SPLIT_ROWS = 1716;      // hidden, disabled
constexpr int IDC_PRINT_FOOTER = 1717;
constexpr int IDC_PRINT_SETUP_PRINTER = 1771;
constexpr int IDC_PRINT_MONOCHROME = 1791;
constexpr int IDC_PRINT_SPLIT = 1792;           // hidden, disabled
constexpr int IDC_PRINT_LEFT_SPIN = 1831;       // 1831 .. 1836 follow 1711 .. 1716
constexpr int IDC_PRINT_RATIO = 1881;
constexpr int IDC_PRINT_PREVIEW = 1171;
constexpr int IDC_PRINT_PRINTER_NAME = 1931;
