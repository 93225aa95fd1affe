// The chart picture saver's dialog and its control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_SAVE_CHART = 307;

constexpr int IDC_SAVE_CHART_BROWSE = 1012;
constexpr int IDC_SAVE_CHART_COPY = 1603;
constexpr int IDC_SAVE_CHART_WIDTH = 1711;
constexpr int IDC_SAVE_CHART_HEIGHT = 1712;
constexpr int IDC_SAVE_CHART_FILE = 1713;
constexpr int IDC_SAVE_CHART_COMPRESS = 1791;
constexpr int IDC_SAVE_CHART_KEEP = 1792;
// The format radios in format order (BMP, GIF), then the GIF encodings (normal, interlaced).
constexpr int IDC_SAVE_CHART_BMP = 1851;
constexpr int IDC_SAVE_CHART_GIF = 1852;
constexpr int IDC_SAVE_CHART_GIF_NORMAL = 1857;
constexpr int IDC_SAVE_CHART_GIF_INTERLACED = 1858;

// "圖形已複製到剪貼板"
constexpr UINT IDS_CHART_COPIED = 64313;
