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

// The back-test wizard and its setting pages.
constexpr UINT IDD_TRADETEST = 250;          // "程式化交易測評"
constexpr UINT IDD_TRADETEST_JYFF = 251;     // the trading condition
constexpr UINT IDD_TRADETEST_JCTJ = 252;     // period, money and repeat rules
constexpr UINT IDD_TRADETEST_PCTJ = 253;     // stops
constexpr UINT IDD_TRADETEST_SCMX = 254;     // securities and capital
constexpr UINT IDD_TRADETEST_CSSZ = 256;     // settings report
constexpr UINT IDD_TRADETEST_JYFS = 258;     // trading way and fees
constexpr int IDC_TT_PAGE_PLACE = 1005;
constexpr int IDC_TT_LOAD = 1006;            // "調入"
constexpr int IDC_TT_SAVE = 1007;            // "存檔"
constexpr int IDC_TT_PREV = 1759;            // "<上一步"
constexpr int IDC_TT_NEXT = 1753;            // "下一步>"
constexpr int IDC_TT_START = 1179;           // "開始"
constexpr int IDC_TT_PROGRESS = 1034;
constexpr int IDC_TT_TAB = 1897;
constexpr int IDC_TT_OPT_LABEL = 1931;       // "優化參數"

// Page controls share the numbers of their templates.
constexpr int IDC_TT_LIST1 = 1881;
constexpr int IDC_TT_LIST2 = 1882;
constexpr int IDC_TT_LIST3 = 1883;
constexpr int IDC_TT_LIST4 = 1884;
constexpr int IDC_TT_LIST5 = 1885;
constexpr int IDC_TT_LIST6 = 1886;
constexpr int IDC_TT_EDIT1 = 1711;           // 1711..1722
constexpr int IDC_TT_CHECK1 = 1791;          // 1791..1795
constexpr int IDC_TT_RADIO1 = 1851;          // 1851..1861
constexpr int IDC_TT_LABEL1 = 1931;          // 1931..1938
constexpr int IDC_TT_FUTURE = 1455;          // "含未來函數"
constexpr int IDC_TT_GUIDE = 1771;           // "參數指引"
constexpr int IDC_TT_START_DATE = 1146;
constexpr int IDC_TT_END_DATE = 1147;
constexpr int IDC_TT_STKS = 1701;
constexpr int IDC_TT_ADD = 1036;             // "加入"
constexpr int IDC_TT_REMOVE = 1057;          // "移除"
constexpr int IDC_TT_ADD_CURRENT = 1771;     // "加入當前畫面的品種"
constexpr int IDC_TT_ENTRY_GROUP = 1895;
constexpr int IDC_TT_REPORT = 1015;
constexpr int IDC_TT_OPTIMISE = 1771;        // "進行參數優化"
constexpr int IDC_TT_SAVE_DEFAULT = 1772;    // "存檔為默認設定"

constexpr UINT IDS_TT_CAPITAL_EACH = 65116;  // "每隻股票投入資金"
constexpr UINT IDS_TT_CAPITAL_ALL = 65117;   // "全部股票共投入資金"
