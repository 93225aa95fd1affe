// The statistics tools' dialogs and their control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_RANGE_SET = 317;
constexpr int IDC_RANGE_PERIOD = 1851;   // "歷史時段"; 1852..1855 the other ranges
constexpr int IDC_RANGE_DAY = 1852;      // "歷史某日"
constexpr int IDC_RANGE_WEEK = 1853;     // "最近一周"
constexpr int IDC_RANGE_MONTH = 1854;    // "最近一月"
constexpr int IDC_RANGE_LAST = 1855;     // "最近" n days
constexpr int IDC_RANGE_DAYS = 1711;
constexpr int IDC_RANGE_DAYS_SPIN = 1831;
constexpr int IDC_RANGE_START = 1146;
constexpr int IDC_RANGE_END = 1147;
constexpr int IDC_RANGE_SPLIT = 1791;    // "還權處理"
constexpr int IDC_RANGE_BLOCK_ONLY = 1792;  // "僅計算當前板塊"

// The point-and-figure and market-profile windows (one template, no controls: the window paints).
constexpr UINT IDD_SPECIAL_CHART = 336;

// The range state of a chart window: the formula-and-condition page's controls, then these.
constexpr UINT IDD_RANGE_FML = 324;             // "區間狀態"
constexpr int IDC_RANGE_FML_OWN = 1861;         // "本品種"; 1862, 1863 the other sources
constexpr int IDC_RANGE_FML_INDEX = 1862;       // "大盤指數"
constexpr int IDC_RANGE_FML_NAMED = 1863;       // "指定品種"
constexpr int IDC_RANGE_FML_STK = 1713;         // the named security's code
constexpr int IDC_RANGE_FML_EVERY = 1864;       // "所有圖形"; 1865 the other mode
constexpr int IDC_RANGE_FML_NOT_MAIN = 1865;    // "主圖除外"
constexpr UINT IDD_PREDICT = 326;           // "預測分析"
constexpr int IDC_PREDICT_DAYS = 1861;      // "預測天數"
constexpr int IDC_PREDICT_UPPER = 1862;     // "上限(%)"
constexpr int IDC_PREDICT_LOWER = 1863;     // "下限(%)"
constexpr int IDC_PREDICT_WIDTH = 1864;     // "寬度(%)"
constexpr int IDC_PREDICT_POINTS = 1865;    // "點數"
constexpr UINT IDD_RANGE_STAT = 328;        // "區間統計"
constexpr int IDC_RANGE_STAT_LIST = 1871;   // the rows: item and value
constexpr int IDC_RANGE_STAT_TEMPLATE = 1872;  // "形態分析": the range as a similarity template
constexpr UINT IDD_PATTERN_EDIT = 1534;     // "模式匹配設計"
constexpr int IDC_PATTERN_NAME = 1881;      // "名稱"
constexpr int IDC_PATTERN_STK = 1882;       // the security
constexpr int IDC_PATTERN_RANGE = 1883;     // the first and last bar's times
constexpr int IDC_PATTERN_BARS = 1884;      // how many bars
