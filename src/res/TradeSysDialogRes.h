// Resource ids of the trading-system test's small windows: signal prices, report, trade details.
#pragma once

#include "platform/base/WinTypes.h"

// Numbers the trading-system windows and their controls so that a dialog template and the code
// behind it can name the same item. Each IDD_ constant opens the block of IDC_ ids that belong to
// that window. Control numbers are unique inside one window but repeat between windows: 1701 is a
// list in five of them, and 1711 is a result, a report or the first parameter edit. A control id
// therefore means something only together with its own window.
constexpr UINT IDD_TRADE_SIGNAL_PRICE = 4028;  // "計算交易信號出現的價位"

constexpr int IDC_SIGPRICE_FORECAST = 1881;
constexpr int IDC_SIGPRICE_PROGRESS = 1034;
constexpr int IDC_SIGPRICE_COMPUTE = 1771;
constexpr int IDC_SIGPRICE_TAKE_VIEW = 1772;
constexpr int IDC_SIGPRICE_RESULT = 1711;
constexpr int IDC_SIGPRICE_RANGE = 1712;
constexpr int IDC_SIGPRICE_STEP = 1713;
constexpr int IDC_SIGPRICE_STOCK = 1714;
constexpr int IDC_SIGPRICE_PERIOD = 1715;
constexpr int IDC_SIGPRICE_SYSTEM = 1716;

constexpr UINT IDD_TRADE_REPORT = 293;  // "交易測試報告"
constexpr int IDC_TRADE_REPORT_TEXT = 1711;

constexpr UINT IDD_TRADE_DETAIL = 308;  // "交易詳情報告"
constexpr int IDC_TRADE_DETAIL_LIST = 1701;
constexpr int IDC_TRADE_DETAIL_SUMMARY = 1256;
constexpr int IDC_TRADE_DETAIL_COPY = 1603;

constexpr UINT IDD_TRADESYS_TEST = 179;  // the best-parameter and best-system test window
constexpr int IDC_TST_STATUS = 1256;
constexpr int IDC_TST_START = 1179;
constexpr int IDC_TST_REPORT = 1254;
constexpr int IDC_TST_USAGE = 1393;
constexpr int IDC_TST_EDIT = 1174;
constexpr int IDC_TST_REMOVE = 1057;
constexpr int IDC_TST_ADD = 1036;
constexpr int IDC_TST_LIST = 1701;
constexpr int IDC_TST_SYSTEMS = 1275;
constexpr int IDC_TST_PERIOD = 1194;
constexpr int IDC_TST_CRITERION = 1344;
constexpr int IDC_TST_START_DATE = 1146;
constexpr int IDC_TST_END_DATE = 1147;
constexpr int IDC_TST_STOCKS = 1153;
constexpr int IDC_TST_TOTAL = 1141;
constexpr int IDC_TST_DONE = 1142;
constexpr int IDC_TST_PROGRESS = 1034;
constexpr int IDC_TST_PICK_HINT = 1213;

constexpr UINT IDD_TRADESYS_EVALUATE = 306;  // "交易系統評價 (雙擊列表檢視走勢信號圖)"
constexpr int IDC_TSE_COPY = 1775;
constexpr int IDC_TSE_STATUS = 1256;
constexpr int IDC_TSE_REPORT = 1773;
constexpr int IDC_TSE_USAGE = 1771;
constexpr int IDC_TSE_DETAILS = 1772;
constexpr int IDC_TSE_REMOVE = 1057;
constexpr int IDC_TSE_ADD = 1036;
constexpr int IDC_TSE_COMPUTE = 1774;
constexpr int IDC_TSE_TO_BLOCK = 1776;
constexpr int IDC_TSE_FORMULA = 1881;
constexpr int IDC_TSE_PERIOD = 1882;
constexpr int IDC_TSE_LIST = 1701;
constexpr int IDC_TSE_FEES = 1851;  // "扣除手續費"; 1852 "不扣手續費"
constexpr int IDC_TSE_NO_FEES = 1852;
constexpr int IDC_TSE_PARAM_LABEL = 1901;
// Only the first id of a run has a name: edit n, counted from 0, is 1711 + n, so the last is 1711
// + 7 = 1718. The run must stay consecutive and free of other ids.
constexpr int IDC_TSE_FIRST_PARAM = 1711;  // eight edits, 1711 to 1718
constexpr int IDC_TSE_FIRST_HEADER = 1791;  // thirteen push-like boxes, 1791 to 1803
constexpr int IDC_TSE_FIRST_AVERAGE = 1932;  // twelve texts, 1932 to 1943
constexpr int IDC_TSE_BEGIN_DATE = 1146;
constexpr int IDC_TSE_END_DATE = 1147;

// The password page in TrustSettingRes.h uses the IDC_TSP_ prefix too. A name used in both headers
// would be a redefinition wherever both are included.
constexpr UINT IDD_TRADESYS_PROFIT = 189;  // "交易系統指示收益詳情(已扣除手續費)"
constexpr int IDC_TSP_SYSTEM = 1881;
constexpr int IDC_TSP_LIST = 1701;
constexpr int IDC_TSP_PERIOD = 1931;
constexpr int IDC_TSP_TRADES = 1932;
constexpr int IDC_TSP_PROFIT = 1933;
constexpr int IDC_TSP_REPORT = 1771;

constexpr UINT IDD_TRADESYS_REPORTS = 188;  // "測試結果"
constexpr int IDC_TSR_DETAILS = 1604;
constexpr int IDC_TSR_COPY = 1603;
constexpr int IDC_TSR_CLOSE = 1173;
constexpr int IDC_TSR_ENTRIES = 1881;
constexpr int IDC_TSR_LIST = 1701;
constexpr int IDC_TSR_REPORT = 1711;
constexpr int IDC_TSR_AVERAGE = 1791;       // "統計平均"
// Header n is 1792 + n here but 1791 + n in the evaluation window, because 1791 is the average
// button in this one.
constexpr int IDC_TSR_FIRST_HEADER = 1792;  // twelve push-like boxes, 1792 to 1803
// A fifth parameter would get 1855, which is already the list mode button, so this run cannot grow
// in place.
constexpr int IDC_TSR_FIRST_PARAM = 1851;   // "參數1" to "參數4", 1851 to 1854
constexpr int IDC_TSR_FIRST_SLIDER = 1250;  // 1250 to 1253
constexpr int IDC_TSR_LIST_MODE = 1855;     // 1855 list, 1856 picture (hidden), 1857 report
