// Resource ids of the back-test evaluation window.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_TRADETEST_EVALUATE = 257;  // "系統交易評價"
constexpr UINT IDR_TRADETEST_EVALUATE_MENU = 1765;  // the trade list's context menu
constexpr UINT IDI_TRADETEST_EVALUATE = 124;  // the program's icon

constexpr int IDC_EVL_TAB = 1897;
constexpr int IDC_EVL_COPY = 1772;             // "複製"
constexpr int IDC_EVL_SAVE_RESULTS = 1007;     // "存結果"
constexpr int IDC_EVL_SAVE_PARAMS = 1771;      // "存參數", never shown
constexpr int IDC_EVL_CHART = 1021;            // a "LINE_CHART_CTRL" custom control
constexpr int IDC_EVL_REPORT = 1015;
constexpr int IDC_EVL_TRADES = 1701;
constexpr int IDC_EVL_SECURITIES = 1702;

constexpr UINT ID_EVL_VIEW_CHART = 33117;  // "檢視圖形"
constexpr UINT ID_EVL_COPY_DATA = 33077;   // "複製數據"

// The chart's texts.
constexpr UINT IDS_EVL_OVERLAY = 64950;       // "疊加<%s>"
constexpr UINT IDS_EVL_YEAR_PROFIT = 64951;   // "%d年收益 %d-%d = %d (%.1f%%)"
constexpr UINT IDS_EVL_YEAR_TRADES = 64952;   // "%d年平倉 %d 次,盈虧比 %d/%d,勝率 %.1f%%"
constexpr UINT IDS_EVL_RETURN_BAND = 64953;   // "收益分佈在 [%d%%, %d%%] 之間的交易共 %d 次"
