// The template of the back-test evaluation window.
#include <array>

#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/BackTestDialogRes.h"
#include "res/FormulaDialogRes.h"
#include "res/ProgramResources.h"

namespace {

// Builds, as compile-time constants, the templates of a trading-test wizard, its seven child
// pages, two parameter pickers and an evaluation window. Style constants are combined into control
// rows, one array per dialog, and a closing table ties each array to a dialog id, caption, font
// and size. GetBackTestDialogs hands out a read-only view of that table; the rest stays inside the
// unnamed namespace. Positions are in dialog units, which scale with the font. The order of rows
// in an array is also the tab order and decides which radio buttons belong together, so moving a
// row can change behaviour.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
// Includes WS_VISIBLE, which cannot be taken out again by OR-ing. Buttons that must start hidden,
// such as IDC_EVL_SAVE_PARAMS, therefore spell out WS_TABSTOP | BS_PUSHBUTTON instead of using
// this constant.
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
// For top-level windows only: WS_MINIMIZEBOX and WS_MAXIMIZEBOX have the same bit values as
// WS_GROUP and WS_TABSTOP, so on a control they would mean something else. The maximize box is
// added where the dialog is listed.
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT;
// Leaves out WS_VISIBLE on purpose of its users: the trade list and the optimisation list start
// hidden, and the securities list adds the flag itself. With LVS_OWNERDATA the control stores no
// rows; its owner sets the row count and supplies the text on request, so the count has to be set
// again whenever the data behind it changes size.
constexpr DWORD kList = WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;

// The chart, the report and the trade list share the area under the tabs; the window shows one.
constexpr auto kEvaluateItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_EVL_TAB, nullptr, 4, 4, 230, 14, kVisTab, 0},
    {WC_BUTTON, IDC_EVL_SAVE_PARAMS, "存參數", 196, 4, 40, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_EVL_COPY, "複製", 240, 4, 40, 14, kButton, 0},
    {WC_BUTTON, IDC_EVL_SAVE_RESULTS, "存結果", 283, 4, 40, 14, kButton, 0},
    {"LINE_CHART_CTRL", IDC_EVL_CHART, nullptr, 4, 20, 319, 190, 0, 0},
    {RICHEDIT_CLASS, IDC_EVL_REPORT, nullptr, 4, 20, 319, 190,
     WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0},
    {WC_LISTVIEW, IDC_EVL_TRADES, nullptr, 4, 20, 319, 190, kList, 0},
    {WC_LISTVIEW, IDC_EVL_SECURITIES, nullptr, 4, 213, 319, 66, WS_VISIBLE | kList | LVS_SINGLESEL, 0},
});

// This list has no LVS_OWNERDATA, so its rows must be inserted and the control keeps them. The
// count label has no text until code sets it. IDOK is the default button and answers Enter, while
// IDCANCEL answers Esc. The right edges meet at 296 (4 + 292 and 248 + 48), which leaves a margin
// of 4 in the dialog's 300.
constexpr auto kParamOptItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_OPT_LIST, nullptr, 4, 4, 292, 130, WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_OPT_COUNT, nullptr, 4, 142, 150, 10, WS_VISIBLE | SS_LEFT, 0},
    {WC_BUTTON, IDOK, "確定", 196, 139, 48, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 248, 139, 48, 14, kButton, 0},
});

// In list mode the explanation and the three kinds stay hidden.
constexpr auto kOptParamGuideItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_OPT_EXPLAIN, nullptr, 4, 4, 200, 20, SS_LEFT, 0},
    {WC_BUTTON, IDC_OPT_GUIDE_STOCK, "個股優化參數", 4, 26, 80, 10, WS_TABSTOP | BS_AUTORADIOBUTTON | WS_GROUP, 0},
    {WC_BUTTON, IDC_OPT_GUIDE_GLOBAL, "全局優化參數", 4, 38, 80, 10, WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_OPT_GUIDE_MARKET, "全市場優化參數", 4, 50, 80, 10, WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {WC_LISTVIEW, IDC_OPT_LIST, nullptr, 4, 4, 200, 120, WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER, 0},
    {WC_BUTTON, IDC_OPT_SELECT_ALL, "全部選中", 4, 130, 48, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 104, 130, 48, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 156, 130, 48, 14, kButton, 0},
});

// The chart and the list share the left; the axes, sliders and measures stand on the right.
constexpr auto kYhcsItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_YHCS_TAB, nullptr, 4, 2, 120, 14, kVisTab, 0},
    {WC_BUTTON, IDC_YHCS_ZOOM, "劃定優化區", 150, 2, 50, 14, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {WC_BUTTON, IDC_YHCS_REOPTIMISE, "重新優化", 202, 2, 40, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_YHCS_SAVE, "存檔", 244, 2, 30, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {"LINE_CHART_CTRL", IDC_YHCS_CHART, nullptr, 4, 18, 230, 196, WS_VISIBLE, 0},
    {WC_LISTVIEW, IDC_YHCS_LIST, nullptr, 4, 18, 230, 196, kList, 0},
    {WC_STATIC, IDC_YHCS_X_LABEL, "X方向", 238, 20, 30, 8, WS_VISIBLE | SS_LEFT, 0},
    {WC_COMBOBOX, IDC_YHCS_X, nullptr, 270, 18, 56, 100, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_BUTTON, IDC_YHCS_Y_DIRECTION, "Y方向", 238, 36, 32, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_COMBOBOX, IDC_YHCS_Y, nullptr, 270, 34, 56, 100, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_STATIC, IDC_YHCS_SLIDER_LABEL, "參數1", 238, 54, 30, 8, SS_LEFT, 0},
    {TRACKBAR_CLASS, IDC_YHCS_SLIDER, nullptr, 270, 52, 56, 14, WS_TABSTOP, 0},
    {WC_STATIC, IDC_YHCS_SLIDER_LABEL + 1, "參數2", 238, 72, 30, 8, SS_LEFT, 0},
    {TRACKBAR_CLASS, IDC_YHCS_SLIDER + 1, nullptr, 270, 70, 56, 14, WS_TABSTOP, 0},
    {WC_STATIC, IDC_YHCS_SLIDER_LABEL + 2, "參數3", 238, 90, 30, 8, SS_LEFT, 0},
    {TRACKBAR_CLASS, IDC_YHCS_SLIDER + 2, nullptr, 270, 88, 56, 14, WS_TABSTOP, 0},
    {WC_TREEVIEW, IDC_YHCS_MEASURES, nullptr, 238, 108, 88, 106, kVisTab | WS_BORDER | TVS_CHECKBOXES, 0},
});

// Labels take no tab stop. SS_LEFT wraps text at the control's width, so a caption too long for an
// 8-unit-high label loses its second line; widen the label when lengthening the text.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// Without ES_AUTOHSCROLL a single-line edit accepts only as much text as fits its width, which
// matters for boxes as narrow as 22 units.
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// The user can pick an entry but not type one. The height given in a row covers the opened list,
// not the closed box: IDC_SELE_PERIOD is 120 high at y 0, yet the next box can stand at y 16.
constexpr DWORD kDrop = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// Checking one of these clears the other radio buttons of its group. A group starts at a control
// with WS_GROUP and runs, in array order, to the next control with that flag, so the first button
// of each set must add it or two sets merge into one.
constexpr DWORD kRadio = kVisTab | BS_AUTORADIOBUTTON;
// Toggles itself when clicked. Button kinds are numbers in the low bits and not separate flags, so
// two kinds must not be combined: BS_AUTOCHECKBOX (3) OR-ed with BS_AUTORADIOBUTTON (9) gives 11,
// which is BS_OWNERDRAW.
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
// Draws a frame and nothing more. The controls inside are its siblings, so hiding the frame leaves
// them on screen, and without WS_GROUP it does not separate radio buttons either.
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
// A page starts hidden and disabled, because WS_VISIBLE is absent and WS_DISABLED is set; it must
// be both shown and enabled before it takes input. DS_CONTROL lets the Tab key move between the
// page's controls and those of the window around it.
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | DS_SETFONT | DS_CONTROL;

// The wizard is wide and tall enough for the optimisation results page, its largest.
constexpr auto kTradeTestItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_TT_TAB, nullptr, 4, 2, 330, 14, kVisTab, 0},
    {WC_STATIC, IDC_TT_OPT_LABEL, "優化參數", 6, 5, 80, 10, SS_LEFT, 0},
    {WC_STATIC, IDC_TT_PAGE_PLACE, nullptr, 4, 18, 330, 216, SS_LEFT, 0},
    {WC_BUTTON, IDC_TT_LOAD, "調入", 4, 238, 36, 14, kButton, 0},
    {WC_BUTTON, IDC_TT_SAVE, "存檔", 44, 238, 36, 14, kButton, 0},
    {PROGRESS_CLASS, IDC_TT_PROGRESS, nullptr, 4, 240, 120, 10, WS_BORDER | PBS_SMOOTH, 0},
    {WC_BUTTON, IDC_TT_PREV, "<上一步", 150, 238, 44, 14, kButton | WS_DISABLED, 0},
    {WC_BUTTON, IDC_TT_NEXT, "下一步>", 196, 238, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_TT_START, "開始", 246, 238, 42, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 292, 238, 42, 14, kButton, 0},
});

// The formula-and-condition controls of the trading condition; the page never compares.
constexpr auto kJyffItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_FML_TREE, nullptr, 0, 0, 120, 196,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_SELE_PERIOD_LABEL, "分析週期", 126, 2, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_PERIOD, nullptr, 168, 0, 70, 120, kDrop, 0},
    {WC_STATIC, IDC_SELE_LINE_LABEL, "滿足條件", 126, 18, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_LINE, nullptr, 168, 16, 70, 120, kDrop, 0},
    {WC_COMBOBOX, IDC_SELE_COMPARE, nullptr, 126, 32, 40, 120, kDrop, 0},
    {WC_COMBOBOX, IDC_SELE_FIRST, nullptr, 168, 32, 50, 120, kDrop, 0},
    {WC_STATIC, IDC_SELE_BETWEEN, "與", 221, 34, 12, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_SECOND, nullptr, 234, 32, 36, 120, kDrop, 0},
    {WC_STATIC, IDC_SELE_AFTER, "之間", 272, 34, 12, 8, kLabel, 0},
    {WC_STATIC, IDC_SELE_PARAMS, nullptr, 126, 48, 156, 124, kLabel, 0},
    {WC_BUTTON, IDC_TT_GUIDE, "參數指引", 126, 178, 50, 14, kButton, 0},
    {WC_STATIC, IDC_TT_FUTURE, "含未來函數", 184, 181, 60, 8, SS_LEFT, 0},
});

// Control ids are a base plus an offset and are reused by other pages: IDC_TT_EDIT1 + 2 here is
// the count of ignored periods, but on the next page it is the buying fee rate. A lookup must
// therefore start from the right page window. IDC_STATIC is repeated within the page as well, so a
// label that code has to find needs an id of its own, as the IDC_TT_LABEL1 ones have.
constexpr auto kJctjItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "測試時間段", 6, 8, 44, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_TT_START_DATE, nullptr, 52, 5, 70, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "－", 126, 8, 8, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_TT_END_DATE, nullptr, 136, 5, 70, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "測試結束時全部品種強制平倉，強制平倉收益計算方法:", 6, 28, 200, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST1, nullptr, 208, 26, 64, 80, kDrop, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 4, "條件:", 6, 48, 270, 24, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "滿足時，使用", 6, 80, 50, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST5, nullptr, 58, 78, 76, 80, kDrop, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 5, "每次投入", 140, 80, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1, nullptr, 176, 78, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 6, "%的可用資金", 220, 80, 60, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "單個品種占總資產的比例上限：", 6, 100, 118, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 3, nullptr, 126, 98, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 160, 100, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "出現連續信號時", 6, 120, 60, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST6, nullptr, 68, 118, 60, 80, kDrop, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 7, "較上一次遞減百分之", 134, 120, 80, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 1, nullptr, 216, 118, 30, 12, kEdit, 0},
    {WC_BUTTON, IDC_TT_CHECK1 + 1, "忽略", 6, 140, 30, 10, kCheck, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 2, nullptr, 38, 138, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期內發出的連續信號", 72, 140, 90, 8, kLabel, 0},
});

// Five radio pairs, each opened by WS_GROUP: offsets 0-1, 2-3, 4-5, 6-7 and 9-10. Offset 8 has no
// control here, so a loop over the range must allow for the gap. The fee edits stand in two
// columns under the pair 4-5: offsets 2 and 3 hold percentages of turnover, 7 and 8 hold amounts
// by volume. The margin percentage, offset 6, stands beside the futures choice. From the
// IDC_TT_EDIT1 row at y 150 down to the end, the controls lack WS_VISIBLE and start hidden.
constexpr auto kJyfsItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_TT_RADIO1, "單向交易", 6, 6, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 1, "雙向交易", 60, 6, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 2, "多頭測試", 130, 6, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 3, "空頭測試", 184, 6, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 4, "按成交額計算", 6, 24, 60, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 5, "按成交量計算", 140, 24, 60, 10, kRadio, 0},
    {WC_STATIC, IDC_STATIC, "買入費率", 6, 40, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 2, nullptr, 42, 38, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% 成交額", 74, 40, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 7, nullptr, 140, 38, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "元/手(口)", 172, 40, 40, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "賣出費率", 6, 56, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 3, nullptr, 42, 54, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% 成交額", 74, 56, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 8, nullptr, 140, 54, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "計價單位(比如噸)/手", 172, 56, 80, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 6, "股票方式(買賣差價*成交量-手續費)", 6, 74, 140, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 7, "期貨方式", 150, 74, 50, 10, kRadio, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 6, nullptr, 204, 72, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% 保證金比例", 236, 74, 48, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_CHECK1 + 1, "可用資金為負數時強制平倉", 6, 90, 120, 10, kCheck, 0},
    {WC_BUTTON, IDC_TT_CHECK1, "允許零股買賣", 140, 90, 80, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "多頭建倉", 6, 110, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST1, nullptr, 42, 108, 90, 120, kDrop, 0},
    {WC_STATIC, IDC_STATIC, "多頭平倉", 140, 110, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST2, nullptr, 176, 108, 90, 120, kDrop, 0},
    {WC_STATIC, IDC_STATIC, "空頭建倉", 6, 128, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST3, nullptr, 42, 126, 90, 120, kDrop, 0},
    {WC_STATIC, IDC_STATIC, "空頭平倉", 140, 128, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST4, nullptr, 176, 126, 90, 120, kDrop, 0},
    {WC_EDIT, IDC_TT_EDIT1, nullptr, 6, 150, 30, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "元/點/單位合約", 38, 152, 60, 8, SS_LEFT, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 1, nullptr, 100, 150, 30, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "元/買入單位合約", 132, 152, 60, 8, SS_LEFT, 0},
    {WC_BUTTON, IDC_STATIC, "介入偏差：", 6, 166, 200, 26, BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 9, "固定數", 10, 176, 40, 10, WS_TABSTOP | BS_AUTORADIOBUTTON | WS_GROUP, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 4, nullptr, 52, 174, 30, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 10, "百分比", 90, 176, 40, 10, WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 5, nullptr, 132, 174, 30, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "%", 164, 176, 10, 8, SS_LEFT, 0},
});

// Five conditions stand 22 units apart, but their offsets do not follow the screen order. The top
// row is IDC_TT_CHECK1 + 4 with its threshold in edit 6; below it come checks 0 to 3 with edits 0,
// 1, then 2 and 3, then 4 and 5. The closing percentages on the right run straight down as edits 7
// to 11, so check 4 pairs with edit 7 and check 0 with edit 8. Code that pairs a check with its
// percentage must map these and not just add a constant.
constexpr auto kPctjItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "止損平倉條件(滿足下列條件時按所設比例全部或部分平倉)", 2, 2, 232, 126, kGroup, 0},
    {WC_BUTTON, IDC_STATIC, "平倉比例", 236, 2, 46, 126, kGroup, 0},
    {WC_BUTTON, IDC_TT_CHECK1 + 4, "目標週期平倉:開倉", 6, 16, 80, 10, kCheck, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 6, nullptr, 88, 14, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期後，無論漲跌都平倉 ", 116, 16, 100, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_CHECK1, "目標利潤止贏:與開倉價相比價格有利變動達到", 6, 38, 176, 10, kCheck, 0},
    {WC_EDIT, IDC_TT_EDIT1, nullptr, 184, 36, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% ", 212, 38, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_CHECK1 + 1, "最大損失止損:與開倉價相比價格不利變動達到", 6, 60, 176, 10, kCheck, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 1, nullptr, 184, 58, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 212, 60, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_CHECK1 + 2, "回落平倉:與最高市值相比", 6, 82, 100, 10, kCheck, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 2, nullptr, 108, 80, 22, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期內價格不利變動達到", 132, 82, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 3, nullptr, 184, 80, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 212, 82, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_CHECK1 + 3, "橫盤平倉:與開倉價相比在", 6, 104, 100, 10, kCheck, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 4, nullptr, 108, 102, 22, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期內價格有利幅度小於", 132, 104, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 5, nullptr, 184, 102, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 212, 104, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 7, nullptr, 242, 14, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% ", 270, 16, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 8, nullptr, 242, 36, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% ", 270, 38, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 9, nullptr, 242, 58, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% ", 270, 60, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 10, nullptr, 242, 80, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% ", 270, 82, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 11, nullptr, 242, 102, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "% ", 270, 104, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "止損條件計算價", 6, 140, 60, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST2, nullptr, 68, 138, 70, 60, kDrop, 0},
    {WC_STATIC, IDC_STATIC, "止損平倉時機與價位", 6, 160, 76, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TT_LIST1, nullptr, 84, 158, 70, 60, kDrop, 0},
});

// Four radio pairs at offsets 0-1, 2-3, 4-5 and 6-7, each opened by WS_GROUP. The last two depend
// on each other by meaning: the direction pair, 6-7, applies to sorting by indicator value (5) and
// not to random entry (4). IDC_TT_LABEL1 + 5 has no text until code fills it. The list of test
// objects is owner-data in small-icon form, so adding or removing a security means changing the
// owner's data and then the item count.
constexpr auto kScmxItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "測試模型", 2, 2, 150, 190, kGroup, 0},
    {WC_BUTTON, IDC_TT_RADIO1, "單品種測試", 6, 14, 60, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 1, "全市場測試", 70, 14, 60, 10, kRadio, 0},
    {WC_STATIC, IDC_TT_LABEL1, "每隻股票投入資金", 6, 32, 80, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1, nullptr, 88, 30, 44, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 136, 32, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 1, "限制最多同時持有", 6, 50, 70, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 1, nullptr, 78, 48, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 2, "只股票", 108, 50, 30, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_ENTRY_GROUP, "多只股票同時滿足建倉條件時", 4, 64, 146, 40, kGroup, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 2, "全部建倉", 8, 76, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 3, "最多同時建倉", 8, 90, 60, 10, kRadio, 0},
    {WC_EDIT, IDC_TT_EDIT1 + 2, nullptr, 70, 88, 26, 12, kEdit, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 3, "只股票", 100, 90, 30, 8, kLabel, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 4, "滿足條件股票數超過限制時", 6, 110, 120, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 4, "隨機建倉", 8, 122, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 5, "按指標數值排序建倉", 60, 122, 88, 10, kRadio, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 6, "從大到小", 8, 136, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RADIO1 + 7, "從小到大", 60, 136, 50, 10, kRadio, 0},
    {WC_STATIC, IDC_TT_LABEL1 + 5, nullptr, 8, 150, 140, 20, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "測試對像", 156, 2, 126, 190, kGroup, 0},
    {WC_LISTVIEW, IDC_TT_STKS, nullptr, 160, 14, 118, 138,
     kVisTab | WS_BORDER | LVS_SMALLICON | LVS_OWNERDATA | LVS_ALIGNLEFT | LVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_TT_ADD, "加入", 160, 156, 36, 14, kButton, 0},
    {WC_BUTTON, IDC_TT_REMOVE, "移除", 200, 156, 36, 14, kButton, 0},
    {WC_BUTTON, IDC_TT_ADD_CURRENT, "加入當前畫面的品種", 160, 174, 90, 14, kButton, 0},
});

// The report is read-only for the user, who can still select and copy from it; the program can go
// on replacing its text. It spans the page's full width of 284, and the buttons end at 194 of 196.
constexpr auto kCsszItems = std::to_array<tagDLGITEM_RES>({
    {RICHEDIT_CLASS, IDC_TT_REPORT, nullptr, 0, 0, 284, 176,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0},
    {WC_BUTTON, IDC_TT_OPTIMISE, "× 優化參數", 0, 180, 70, 14, kButton, 0},
    {WC_BUTTON, IDC_TT_SAVE_DEFAULT, "存檔為默認設定", 200, 180, 84, 14, kButton, 0},
});

// Fixed-size frame, used by the two parameter pickers. The wizard itself does not use it, since it
// adds a minimize box and has no modal frame.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// Each row refers to an item array above and does not own it; this works because those arrays are
// constants with static storage. Array lengths are deduced, so a new control or dialog needs no
// count changed, but a control placed outside the size given here is cut off. Pages have no
// caption and fit the wizard's placeholder: 284 x 196 for six of them, and 330 x 216, the
// placeholder's exact size, for IDD_TRADETEST_YHCS. DS_SETFONT makes the point size and font name
// count, and changing either rescales the whole dialog.
constexpr auto kBackTestDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TRADETEST, "程式化交易測評", 9, "細明體", 0, 0, 338, 256, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT, 0,
     kTradeTestItems},
    {IDD_TRADETEST_JYFF, nullptr, 9, "細明體", 0, 0, 284, 196, kPage, 0, kJyffItems},
    {IDD_TRADETEST_JCTJ, nullptr, 9, "細明體", 0, 0, 284, 196, kPage, 0, kJctjItems},
    {IDD_TRADETEST_JYFS, nullptr, 9, "細明體", 0, 0, 284, 196, kPage, 0, kJyfsItems},
    {IDD_TRADETEST_PCTJ, nullptr, 9, "細明體", 0, 0, 284, 196, kPage, 0, kPctjItems},
    {IDD_TRADETEST_SCMX, nullptr, 9, "細明體", 0, 0, 284, 196, kPage, 0, kScmxItems},
    {IDD_TRADETEST_CSSZ, nullptr, 9, "細明體", 0, 0, 284, 196, kPage, 0, kCsszItems},
    {IDD_TRADETEST_YHCS, nullptr, 9, "細明體", 0, 0, 330, 216, WS_CHILD | WS_DISABLED | DS_SETFONT | DS_CONTROL, 0, kYhcsItems},
    {IDD_PARAM_OPT, "優化參數", 9, "細明體", 0, 0, 300, 158, kModal, 0, kParamOptItems},
    {IDD_OPT_PARAM_GUIDE, "選擇優化參數指引類型", 9, "細明體", 0, 0, 208, 148, kModal, 0, kOptParamGuideItems},
    {IDD_TRADETEST_EVALUATE, "系統交易評價", 9, "細明體", 0, 0, 327, 283, kResizable | WS_MAXIMIZEBOX, 0,
     kEvaluateItems},
});

}  // namespace

// Returns a view and copies nothing. The table lives as long as the program, so the view, and
// pointers into it, may be kept; the elements are const and cannot be patched at run time.
std::span<const tagDIALOG_RES> GetBackTestDialogs()
{
    // The array converts to a span that carries its length, now 11 rows, so a dialog added to the
    // table reaches callers without a change here.
    return kBackTestDialogs;
}
