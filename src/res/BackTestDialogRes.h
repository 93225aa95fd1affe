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

// The optimisation ranges dialog and the parameter guide.
constexpr UINT IDD_PARAM_OPT = 1481;      // "優化參數"
constexpr UINT IDD_OPT_PARAM_GUIDE = 1520;  // "選擇優化參數指引類型"
constexpr int IDC_OPT_LIST = 1701;
constexpr int IDC_OPT_COUNT = 1931;
constexpr int IDC_OPT_SELECT_ALL = 1771;   // "全部選中"
constexpr int IDC_OPT_EXPLAIN = 1455;
constexpr int IDC_OPT_GUIDE_STOCK = 1456;  // "個股優化參數"
constexpr int IDC_OPT_GUIDE_GLOBAL = 1457; // "全局優化參數"
constexpr int IDC_OPT_GUIDE_MARKET = 1458; // "全市場優化參數"

constexpr UINT IDS_OPT_COUNT = 65100;        // "優化次數：%d"
constexpr UINT IDS_OPT_TOO_MANY_PARAMS = 65101;
constexpr UINT IDS_OPT_TOO_MANY_RUNS = 65102;
constexpr UINT IDS_OPT_COLUMNS = 65103;      // "是否優化,參數名,最小值,最大值,優化間隔"
constexpr UINT IDS_OPT_CURSOR_NAMES = 65110; // "計算參數,淨利潤率,年回報率,勝率/交易數,成功率"
constexpr UINT IDS_OPT_GUIDE_ROW = 65111;    // "%s 年收益 %+7.2f%%"
constexpr UINT IDS_OPT_GUIDE_ALL = 65112;    // "全部綜合"

// The optimisation results page of the back-test wizard.
constexpr UINT IDD_TRADETEST_YHCS = 255;
constexpr int IDC_YHCS_TAB = 1897;
constexpr int IDC_YHCS_ZOOM = 1771;        // "劃定優化區"
constexpr int IDC_YHCS_REOPTIMISE = 1772;  // "重新優化"
constexpr int IDC_YHCS_SAVE = 1773;        // "存檔"
constexpr int IDC_YHCS_CHART = 1021;
constexpr int IDC_YHCS_LIST = 1701;
constexpr int IDC_YHCS_X_LABEL = 1904;     // "X方向"
constexpr int IDC_YHCS_X = 1881;
constexpr int IDC_YHCS_Y_DIRECTION = 1791; // "Y方向"
constexpr int IDC_YHCS_Y = 1882;
constexpr int IDC_YHCS_SLIDER_LABEL = 1901;  // 1901..1903
constexpr int IDC_YHCS_SLIDER = 1250;        // 1250..1252
constexpr int IDC_YHCS_MEASURES = 1589;

constexpr UINT IDS_YHCS_PARAMS = 65113;   // "計算參數"
constexpr UINT IDS_YHCS_CHART_TAB = 65114;  // "圖形方式"
constexpr UINT IDS_YHCS_LIST_TAB = 65115;   // "列表方式"
