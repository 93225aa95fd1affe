// The drawing dialogs and their control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_DRAW_PORT = 1500;  // "匯入畫線", also the export dialog

constexpr int IDC_DRAW_PORT_DETAILS = 1711;
constexpr int IDC_DRAW_PORT_APPEND = 1851;
constexpr int IDC_DRAW_PORT_REPLACE = 1852;
constexpr int IDC_DRAW_PORT_TREE = 1589;
constexpr int IDC_DRAW_PORT_MODE_LABEL = 1902;
constexpr int IDC_DRAW_PORT_NOTE = 1931;

constexpr UINT IDD_DRAW_PROP_ANCHORS = 1489;  // "定位點"
constexpr UINT IDD_DRAW_PROP_PARAMS = 1490;   // "參數/線型/顏色"

// "定位點": anchor n (1..9) has its bar edit at IDC_DRAW_ANCHOR_BAR + 2(n-1) and its value edit
// one above; its two labels at IDC_DRAW_ANCHOR_BAR_LABEL + n-1 and IDC_DRAW_ANCHOR_VALUE_LABEL + n-1.
constexpr int IDC_DRAW_ANCHOR_BAR = 1711;
constexpr int IDC_DRAW_ANCHOR_LAST = 1728;
constexpr int IDC_DRAW_ANCHOR_SLOPE = 1730;
constexpr int IDC_DRAW_ANCHOR_BAR_LABEL = 1741;
constexpr int IDC_DRAW_ANCHOR_VALUE_LABEL = 1751;
constexpr int IDC_DRAW_ANCHOR_TIME = 1931;
constexpr int IDC_DRAW_ANCHOR_SLOPE_LABEL = 1932;

// "參數/線型/顏色"
constexpr int IDC_DRAW_PARAM_RATIOS = 1701;
constexpr int IDC_DRAW_PARAM_COUNT = 1711;
constexpr int IDC_DRAW_PARAM_CYCLES = 1713;
constexpr int IDC_DRAW_PARAM_COLOR = 1771;
constexpr int IDC_DRAW_PARAM_SWITCH0 = 1791;
constexpr int IDC_DRAW_PARAM_SWITCH1 = 1792;
constexpr int IDC_DRAW_PARAM_SAVE_DEFAULT = 1799;
constexpr int IDC_DRAW_PARAM_WIDTH = 1882;
constexpr int IDC_DRAW_PARAM_STYLE = 1883;
constexpr int IDC_DRAW_PARAM_COUNT_LABEL = 1901;
constexpr int IDC_DRAW_PARAM_NOTE = 1931;
constexpr int IDC_DRAW_PARAM_CYCLES_LABEL = 1932;
