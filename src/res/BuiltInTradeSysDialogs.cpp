// The templates of the trading-system windows: signal prices, report, trade details, the test
// window, the evaluation window, the profit details and the test results.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/ProgramResources.h"
#include "res/TradeSysDialogRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
// SS_LEFT is zero, so adding SS_RIGHT to this constant gives a right-aligned label; the averages
// row of the evaluation window depends on that.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// BS_PUSHBUTTON is zero as well, so OR-ing BS_DEFPUSHBUTTON onto this gives a proper default
// button. The button type is a number and not a set of flags, so two non-zero types must not be
// combined this way.
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
// ES_NUMBER is added only where whole numbers are wanted. The price step and the parameter fields
// go without it, so a decimal point or a minus sign can be typed there and the code that reads
// them has to check the text.
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kDate = kVisTab | DTS_SHORTDATEFORMAT;
constexpr DWORD kDrop = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// Buttons of this style stand in for the column headers of lists that hide their own with
// LVS_NOCOLUMNHEADER.
constexpr DWORD kHead = kVisTab | BS_PUSHBUTTON | BS_PUSHLIKE;  // the layer's checkable push button
// LVS_SHOWSELALWAYS keeps the selected rows marked while a button has the focus, so the user still
// sees which rows a command will apply to.
constexpr DWORD kList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;

// The progress bar and IDC_SIGPRICE_TAKE_VIEW start hidden; the mask on the latter removes
// WS_VISIBLE and leaves the tab stop, so it takes part in Tab order as soon as it is shown. Enter
// starts the calculation, because the default button is IDC_SIGPRICE_COMPUTE and not IDOK, which
// closes the window. The result box has no ES_AUTOHSCROLL, so long lines wrap at its width.
constexpr auto kSignalPriceItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "品種:", 7, 9, 24, 8, kLabel, 0},
    {WC_STATIC, IDC_SIGPRICE_STOCK, nullptr, 33, 9, 70, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "週期:", 107, 9, 24, 8, kLabel, 0},
    {WC_STATIC, IDC_SIGPRICE_PERIOD, nullptr, 133, 9, 60, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "交易系統:", 7, 23, 38, 8, kLabel, 0},
    {WC_STATIC, IDC_SIGPRICE_SYSTEM, nullptr, 47, 23, 146, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "預測:", 7, 39, 24, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SIGPRICE_FORECAST, nullptr, 33, 37, 60, 40, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "前收盤漲跌幅", 7, 56, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_SIGPRICE_RANGE, nullptr, 59, 54, 30, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "%", 91, 56, 8, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "最小變動價位", 103, 56, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_SIGPRICE_STEP, nullptr, 155, 54, 38, 12, kEdit, 0},
    {WC_EDIT, IDC_SIGPRICE_RESULT, nullptr, 7, 72, 186, 60,
     kVisTab | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 0},
    {PROGRESS_CLASS, IDC_SIGPRICE_PROGRESS, nullptr, 7, 138, 186, 8, WS_BORDER, 0},
    {WC_BUTTON, IDC_SIGPRICE_TAKE_VIEW, "取當前畫面", 7, 152, 50, 14, kVisTab & ~WS_VISIBLE, 0},
    {WC_BUTTON, IDC_SIGPRICE_COMPUTE, "計算", 89, 152, 50, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "關閉", 143, 152, 50, 14, kButton, 0},
});

// One read-only text box with a close button. Mind the name: kReportsItems further down belongs to
// the test results window. The close button is IDCANCEL, so it takes the same path as Esc and the
// close box. The window can be resized, and these positions hold only for its first size.
constexpr auto kReportItems = std::to_array<tagDLGITEM_RES>({
    {WC_EDIT, IDC_TRADE_REPORT_TEXT, nullptr, 1, 1, 318, 200,
     kVisTab | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 264, 206, 50, 14, kButton, 0},
});

// The rows come from the window's code on request, as the list is owner-data. The summary label
// ends at 4 + 280 = 284, just before the copy button at 290, so a longer summary needs the buttons
// moved.
constexpr auto kDetailItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_TRADE_DETAIL_LIST, nullptr, 4, 4, 392, 180,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_TRADE_DETAIL_SUMMARY, nullptr, 4, 190, 280, 8, kLabel, 0},
    {WC_BUTTON, IDC_TRADE_DETAIL_COPY, "複製", 290, 186, 50, 14, kButton, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 346, 186, 50, 14, kButton, 0},
});

// The three counters start as "0", so the line reads sensibly before a first test has run. The
// progress bar is visible from the start, unlike the one in the signal price window. The list
// lacks LVS_OWNERDATA and therefore holds its own rows, which must be inserted and deleted one by
// one.
constexpr auto kTestItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_TST_PICK_HINT, "請選擇待測公式", 4, 6, 70, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TST_SYSTEMS, nullptr, 4, 4, 230, 120, kDrop, 0},
    {WC_BUTTON, IDC_TST_USAGE, "用法註釋", 244, 4, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_TST_EDIT, "修改公式", 302, 4, 54, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "計算週期:", 4, 24, 38, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TST_PERIOD, nullptr, 44, 22, 60, 120, kDrop, 0},
    {WC_STATIC, IDC_STATIC, "測試目標:", 112, 24, 38, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TST_CRITERION, nullptr, 152, 22, 110, 120, kDrop, 0},
    {WC_STATIC, IDC_STATIC, "測試時段:", 4, 42, 38, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_TST_START_DATE, nullptr, 44, 40, 64, 12, kDate, 0},
    {DATETIMEPICK_CLASS, IDC_TST_END_DATE, nullptr, 114, 40, 64, 12, kDate, 0},
    {WC_LISTVIEW, IDC_TST_LIST, nullptr, 4, 58, 352, 150, kList, 0},
    {WC_STATIC, IDC_STATIC, "品種總數:", 4, 214, 38, 8, kLabel, 0},
    {WC_STATIC, IDC_TST_STOCKS, "0", 44, 214, 30, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "測試總量:", 80, 214, 38, 8, kLabel, 0},
    {WC_STATIC, IDC_TST_TOTAL, "0", 120, 214, 40, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "已完成:", 166, 214, 30, 8, kLabel, 0},
    {WC_STATIC, IDC_TST_DONE, "0", 198, 214, 40, 8, kLabel, 0},
    {PROGRESS_CLASS, IDC_TST_PROGRESS, nullptr, 244, 213, 112, 9, WS_VISIBLE | WS_BORDER, 0},
    {WC_STATIC, IDC_TST_STATUS, nullptr, 4, 228, 352, 8, kLabel, 0},
    {WC_BUTTON, IDC_TST_ADD, "加入股票", 4, 240, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_TST_REMOVE, "移除股票", 58, 240, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_TST_REPORT, "詳細報告", 198, 240, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_TST_START, "開始測試", 252, 240, 50, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "離開", 306, 240, 50, 14, kButton, 0},
});

// Ids written as a first id plus an offset must stay consecutive and free of other uses: 8
// parameters, 13 headers, 12 averages. The header buttons replace the list's own header, so widths
// must agree in three places: button, list column and average. After the 52-wide name column,
// header i starts at 56 + 36 * (i - 1), so header 12 is at 452 and ends at 488, the list's right
// edge. The name column has no average, so average k belongs to header k + 1: average 11 is also
// at 452.
constexpr auto kEvaluateItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "交易系統:", 4, 6, 36, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TSE_FORMULA, nullptr, 42, 4, 170, 120, kDrop, 0},
    {WC_BUTTON, IDC_TSE_USAGE, "用法註釋", 216, 4, 50, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "週期:", 272, 6, 22, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TSE_PERIOD, nullptr, 296, 4, 60, 120, kDrop, 0},
    {WC_BUTTON, IDC_TSE_FEES, "扣除手續費", 364, 5, 56, 10, kVisTab | BS_AUTORADIOBUTTON | WS_GROUP, 0},
    {WC_BUTTON, IDC_TSE_NO_FEES, "不扣手續費", 424, 5, 56, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "測試時段:", 4, 24, 36, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_TSE_BEGIN_DATE, nullptr, 42, 22, 64, 12, kDate, 0},
    {DATETIMEPICK_CLASS, IDC_TSE_END_DATE, nullptr, 112, 22, 64, 12, kDate, 0},
    {WC_STATIC, IDC_TSE_PARAM_LABEL, "參數", 200, 24, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 0, nullptr, 222, 22, 30, 12, kEdit, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 1, nullptr, 256, 22, 30, 12, kEdit, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 2, nullptr, 290, 22, 30, 12, kEdit, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 3, nullptr, 324, 22, 30, 12, kEdit, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 4, nullptr, 358, 22, 30, 12, kEdit, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 5, nullptr, 392, 22, 30, 12, kEdit, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 6, nullptr, 426, 22, 30, 12, kEdit, 0},
    {WC_EDIT, IDC_TSE_FIRST_PARAM + 7, nullptr, 460, 22, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_TSE_STATUS, nullptr, 4, 44, 300, 8, kLabel, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 0, "品種名稱", 4, 64, 52, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 1, "同期漲幅(%)", 56, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 2, "總收益率(%)", 92, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 3, "平均收益(%)", 128, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 4, "去頂收益(%)", 164, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 5, "盈利平均(%)", 200, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 6, "虧損平均(%)", 236, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 7, "最大收益(%)", 272, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 8, "最大虧損(%)", 308, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 9, "總交易數 (次)", 344, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 10, "盈利交易 (次)", 380, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 11, "虧損交易 (次)", 416, 64, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSE_FIRST_HEADER + 12, "盈虧係數(%)", 452, 64, 36, 14, kHead, 0},
    {WC_STATIC, IDC_STATIC, "總平均", 4, 232, 52, 8, kLabel, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 0, nullptr, 56, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 1, nullptr, 92, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 2, nullptr, 128, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 3, nullptr, 164, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 4, nullptr, 200, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 5, nullptr, 236, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 6, nullptr, 272, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 7, nullptr, 308, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 8, nullptr, 344, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 9, nullptr, 380, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 10, nullptr, 416, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_STATIC, IDC_TSE_FIRST_AVERAGE + 11, nullptr, 452, 232, 34, 8, kLabel | SS_RIGHT, 0},
    {WC_LISTVIEW, IDC_TSE_LIST, nullptr, 4, 78, 484, 150, kList | LVS_OWNERDATA | LVS_NOCOLUMNHEADER, 0},
    {WC_BUTTON, IDC_TSE_ADD, "加入", 4, 244, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_TSE_REMOVE, "移除", 52, 244, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_TSE_TO_BLOCK, "加入到板塊", 100, 244, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_TSE_COPY, "複製", 158, 244, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_TSE_DETAILS, "詳情", 252, 244, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_TSE_REPORT, "報告", 300, 244, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_TSE_COMPUTE, "計算", 348, 244, 44, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 444, 244, 44, 14, kButton, 0},
});

// Each caption on the left has its value label beside it at x 44, empty until the code fills it.
// The default button is IDOK, so Enter closes the window here, where in the evaluation window it
// starts a calculation.
constexpr auto kProfitItems = std::to_array<tagDLGITEM_RES>({
    {WC_COMBOBOX, IDC_TSP_SYSTEM, nullptr, 4, 4, 200, 60, kDrop, 0},
    {WC_LISTVIEW, IDC_TSP_LIST, nullptr, 4, 22, 352, 150, kList | LVS_OWNERDATA, 0},
    {WC_STATIC, IDC_STATIC, "統計時段:", 4, 178, 38, 8, kLabel, 0},
    {WC_STATIC, IDC_TSP_PERIOD, nullptr, 44, 178, 200, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "交易次數:", 4, 190, 38, 8, kLabel, 0},
    {WC_STATIC, IDC_TSP_TRADES, nullptr, 44, 190, 60, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "總收益率:", 4, 202, 38, 8, kLabel, 0},
    {WC_STATIC, IDC_TSP_PROFIT, nullptr, 44, 202, 240, 8, kLabel, 0},
    {WC_BUTTON, IDC_TSP_REPORT, "交易報告", 252, 214, 50, 14, kButton, 0},
    {WC_BUTTON, IDOK, "關閉", 306, 214, 50, 14, kButton | BS_DEFPUSHBUTTON, 0},
});

// The report box covers y 40 to 220, the same area as the header buttons (40 to 54) and the list
// (54 to 220), and starts hidden; switching the mode means hiding one set and showing the other.
// WS_GROUP on the first parameter button separates the parameter choice from the mode choice;
// without it, picking a parameter would clear the mode. Parameter i sits at 4 + 112 * i with its
// slider 30 further right, so i = 3 gives 340 and 370. Header offsets differ from the evaluation
// window: total return is 1 here and 2 there.
constexpr auto kReportsItems = std::to_array<tagDLGITEM_RES>({
    {WC_COMBOBOX, IDC_TSR_ENTRIES, nullptr, 4, 4, 200, 120, kDrop, 0},
    {WC_BUTTON, IDC_TSR_LIST_MODE, "清單方式", 212, 5, 44, 10, kVisTab | BS_AUTORADIOBUTTON | WS_GROUP, 0},
    {WC_BUTTON, IDC_TSR_LIST_MODE + 1, "圖形方式", 258, 5, 44, 10, WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_TSR_LIST_MODE + 2, "報告方式", 304, 5, 44, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_TSR_AVERAGE, "統計平均", 4, 22, 50, 12, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 0, "序號/指標參數", 4, 40, 60, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 1, "總收益率(%)", 64, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 2, "平均收益(%)", 100, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 3, "去頂收益(%)", 136, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 4, "盈利平均(%)", 172, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 5, "虧損平均(%)", 208, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 6, "最大收益(%)", 244, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 7, "最大虧損(%)", 280, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 8, "總交易數 (次)", 316, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 9, "盈利交易 (次)", 352, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 10, "虧損交易 (次)", 388, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_HEADER + 11, "盈虧係數(%)", 424, 40, 36, 14, kHead, 0},
    {WC_BUTTON, IDC_TSR_FIRST_PARAM + 0, "參數1", 4, 228, 30, 10, kVisTab | BS_AUTORADIOBUTTON | WS_GROUP, 0},
    {TRACKBAR_CLASS, IDC_TSR_FIRST_SLIDER + 0, nullptr, 34, 226, 76, 14, kVisTab, 0},
    {WC_BUTTON, IDC_TSR_FIRST_PARAM + 1, "參數2", 116, 228, 30, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {TRACKBAR_CLASS, IDC_TSR_FIRST_SLIDER + 1, nullptr, 146, 226, 76, 14, kVisTab, 0},
    {WC_BUTTON, IDC_TSR_FIRST_PARAM + 2, "參數3", 228, 228, 30, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {TRACKBAR_CLASS, IDC_TSR_FIRST_SLIDER + 2, nullptr, 258, 226, 76, 14, kVisTab, 0},
    {WC_BUTTON, IDC_TSR_FIRST_PARAM + 3, "參數4", 340, 228, 30, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {TRACKBAR_CLASS, IDC_TSR_FIRST_SLIDER + 3, nullptr, 370, 226, 76, 14, kVisTab, 0},
    {WC_LISTVIEW, IDC_TSR_LIST, nullptr, 4, 54, 460, 166, kList | LVS_OWNERDATA | LVS_NOCOLUMNHEADER, 0},
    {WC_EDIT, IDC_TSR_REPORT, nullptr, 4, 40, 460, 180,
     WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 0},
    {WC_BUTTON, IDC_TSR_DETAILS, "交易詳情", 306, 244, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_TSR_COPY, "複製", 360, 244, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_TSR_CLOSE, "關閉", 414, 244, 50, 14, kButton, 0},
});

// None of the windows has WS_VISIBLE, so a modeless one must be shown after it is created. The
// test window has no caption here and needs one set at run time. Only the report window has a
// sizing frame, and only the test and evaluation windows can be minimized. The evaluation window's
// width of 492 is its list's right edge, 488, plus a margin of 4; widening a column means widening
// the list and this number too.
constexpr auto kTradeSysDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TRADE_SIGNAL_PRICE, "計算交易信號出現的價位", 9, "細明體", 0, 0, 200, 172,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0, kSignalPriceItems},
    {IDD_TRADE_DETAIL, "交易詳情報告", 9, "細明體", 0, 0, 400, 204,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0, kDetailItems},
    {IDD_TRADE_REPORT, "交易測試報告", 9, "細明體", 0, 0, 320, 226,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT, 0, kReportItems},
    {IDD_TRADESYS_TEST, nullptr, 9, "細明體", 0, 0, 360, 258,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT, 0, kTestItems},
    {IDD_TRADESYS_EVALUATE, "交易系統評價 (雙擊列表檢視走勢信號圖)", 9, "細明體", 0, 0, 492, 262,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT, 0, kEvaluateItems},
    {IDD_TRADESYS_PROFIT, "交易系統指示收益詳情(已扣除手續費)", 9, "細明體", 0, 0, 360, 232,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, kProfitItems},
    {IDD_TRADESYS_REPORTS, "測試結果", 9, "細明體", 0, 0, 468, 262,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, kReportsItems},
});

}  // namespace

// The only name in this source file that other sources can link to; the tables and style constants
// above have internal linkage.
std::span<const tagDIALOG_RES> GetTradeSysDialogs()
{
    // Converting the array to a span copies no entry, so the caller reads the constant table
    // itself.
    return kTradeSysDialogs;
}
