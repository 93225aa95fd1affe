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
