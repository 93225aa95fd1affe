// The Gann chart window "江恩圖": its template, controls, tool-strip pictures, menu, tip text and
// the frame command.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_GANN_CHART = 33101;  // "江恩分析"
constexpr UINT IDD_GANN = 1480;
constexpr UINT IDI_GANN = 124;

constexpr int IDC_GANN_CHART = 1021;      // the chart control
constexpr int IDC_GANN_LABEL_MODE = 1882; // "價格", "時間"
constexpr int IDC_GANN_KIND = 1881;       // the six layouts
constexpr int IDC_GANN_RINGS = 1713;
constexpr int IDC_GANN_START = 1711;
constexpr int IDC_GANN_START_DATE = 1270;
constexpr int IDC_GANN_STEP = 1712;
constexpr int IDC_GANN_DATE_UNIT = 1883;  // "日", "周", "月"
constexpr int IDC_GANN_DIRECTION = 1884;  // "逆時針", "順時針"
constexpr int IDC_GANN_SQUARE_RINGS = 1714;
constexpr int IDC_GANN_ROTATION = 1715;
constexpr int IDC_GANN_ZOOM_IN = 1771;
constexpr int IDC_GANN_ZOOM_OUT = 1772;
constexpr int IDC_GANN_PAN = 1773;
constexpr int IDC_GANN_LINES = 1774;

constexpr UINT IDB_GANN_LINES_OFF = 399;
constexpr UINT IDB_GANN_PAN_OFF = 406;
constexpr UINT IDB_GANN_ZOOM_IN = 407;
constexpr UINT IDB_GANN_ZOOM_OUT = 408;
constexpr UINT IDB_GANN_LINES_ON = 410;
constexpr UINT IDB_GANN_PAN_ON = 411;
constexpr UINT IDC_GANN_PAN_CURSOR = 318;

constexpr UINT IDR_GANN_MENU = 1760;
constexpr UINT ID_GANN_EXPORT = 32709;  // "輸出圖形"
constexpr UINT IDS_GANN_TIP = 65139;
