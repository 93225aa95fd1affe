// The templates of the market analysis tools' dialogs.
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
#include "res/AnalysisToolsRes.h"
#include "res/CloneSearchRes.h"
#include "res/CorrAnaRes.h"
#include "res/GannRes.h"
#include "res/HotFocusRes.h"
#include "res/IndexAnaRes.h"
#include "res/KeyboardDlgRes.h"
#include "res/ProgramResources.h"

namespace {

// Describes the market analysis dialogs as constant tables. Shared style constants come first,
// then one array of controls per dialog, then a table that joins each dialog's id, caption, font,
// size and window style to its array; the function at the end hands out that table. Control rows
// give class, id, text, position, size and style, and a null text leaves the control empty until
// code fills it. Under the Win32 rules the order of the rows is also the tab order, so moving a
// row changes keyboard use as well.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// ES_AUTOHSCROLL lets the text run on past the right edge; without it, typing stops when the box
// is full.
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// BS_PUSHBUTTON is zero, so a row can turn this into the default button by adding
// BS_DEFPUSHBUTTON. That does not work with the other button constants: button types are numbers
// in the low bits, not independent flags.
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
// The short date format is zero as well. The time picker of the K-line locator starts from kVisTab
// and adds DTS_TIMEFORMAT instead.
constexpr DWORD kDate = kVisTab | DTS_SHORTDATEFORMAT;
// With LVS_OWNERDATA the control stores no rows: the dialog code sets the row count and supplies
// the text when the list asks for it. The style has to be present at creation and cannot be
// switched on later. LVS_SHOWSELALWAYS keeps the selection visible while a button has the focus.
constexpr DWORD kList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;
// The frame has a fixed size; dialogs that may be resized add WS_THICKFRAME in the table below.
// WS_VISIBLE is absent, so a dialog created modeless stays hidden until it is shown. DS_SETFONT is
// what makes the font of the table row count.
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT;

// Code and name are read-only, so they are filled by the program and not typed. The template list
// allows one selection, while the result list allows several rows at once. The right edges line up
// at 379 (buttons 335 + 44, progress bar 271 + 108), which leaves a margin of 7 in the width of
// 386.
constexpr auto kCloneSearchItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "股票代碼", 7, 9, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_CLONE_CODE, nullptr, 43, 7, 60, 12, kEdit | ES_READONLY, 0},
    {WC_STATIC, IDC_STATIC, "股票名稱", 111, 9, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_CLONE_NAME, nullptr, 147, 7, 70, 12, kEdit | ES_READONLY, 0},
    {WC_STATIC, IDC_CLONE_PERIOD, nullptr, 225, 9, 60, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "起止日期", 7, 27, 34, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_CLONE_START, nullptr, 43, 24, 70, 14, kDate, 0},
    {WC_STATIC, IDC_STATIC, "至", 117, 27, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_CLONE_END, nullptr, 129, 24, 70, 14, kDate, 0},
    {WC_STATIC, IDC_STATIC, "形態名稱", 7, 45, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_CLONE_TPL_NAME, nullptr, 43, 43, 90, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "形態描述", 141, 45, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_CLONE_TPL_DESC, nullptr, 177, 43, 150, 12, kEdit, 0},
    {WC_BUTTON, IDC_CLONE_SAVE, "存檔", 335, 42, 44, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "已有形態模組(在K線圖[時段統計]中新建)", 7, 62, 200, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_CLONE_TEMPLATES, nullptr, 7, 72, 320, 80, kList | LVS_SINGLESEL, 0},
    {WC_BUTTON, IDC_CLONE_REMOVE, "移除", 335, 72, 44, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "K線形態相似度 (點擊表頭排序,雙擊檢視走勢)", 7, 158, 200, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_CLONE_RESULTS, nullptr, 7, 168, 320, 120, kList, 0},
    {WC_BUTTON, IDC_CLONE_CHANGE_RANGE, "改變範圍", 335, 168, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_CLONE_COMPUTE, "計算", 335, 186, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_CLONE_ADD_TO_BLOCK, "加入到板塊", 335, 204, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_CLONE_COPY, "複製", 335, 222, 44, 14, kButton, 0},
    {WC_STATIC, IDC_CLONE_RANGE, nullptr, 7, 294, 260, 8, kLabel, 0},
    {PROGRESS_CLASS, IDC_CLONE_PROGRESS, nullptr, 271, 293, 108, 10, WS_VISIBLE | WS_BORDER | PBS_SMOOTH, 0},
});

// LVS_SHAREIMAGELISTS keeps the list from destroying its image list when the window closes, which
// matters when other windows use the same one. ES_UPPERCASE turns typed letters into capitals, so
// a lookup receives "ABC" for "abc". The list is the first tab stop and takes the initial focus
// unless the dialog code sets it elsewhere.
constexpr auto kKeyboardItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_KBD_LIST, nullptr, 0, 0, 103, 96,
     kVisTab | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_OWNERDATA | LVS_NOCOLUMNHEADER, 0},
    {WC_EDIT, IDC_KBD_EDIT, nullptr, 0, 97, 103, 12, kEdit | ES_UPPERCASE, 0},
});

// The type here is not zero, so no other button type may be added to it: BS_AUTOCHECKBOX (3)
// combined with BS_AUTORADIOBUTTON (9) gives 11, which is the owner-drawn type.
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;

// Ranking n uses the ids IDC_HOT_RANK_CHANGE + n and IDC_HOT_COUNT_CHANGE + n for n from 0 to 3,
// so each of the two id runs has to stay consecutive and free of other controls. The groups stand
// 78 units apart, at 7, 85, 163 and 241; a fifth at 319 would run into the update button at 323.
// ES_NUMBER refuses typed non-digits, but a count box can still be empty.
constexpr auto kHotFocusItems = std::to_array<tagDLGITEM_RES>({
    // Each ranking: its check box, "前", the count, "只".
    {WC_BUTTON, IDC_HOT_RANK_CHANGE + 0, "漲幅:", 7, 8, 40, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "前", 7, 22, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_HOT_COUNT_CHANGE + 0, nullptr, 18, 20, 26, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "只", 46, 22, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_HOT_RANK_CHANGE + 1, "量比:", 85, 8, 40, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "前", 85, 22, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_HOT_COUNT_CHANGE + 1, nullptr, 96, 20, 26, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "只", 124, 22, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_HOT_RANK_CHANGE + 2, "成交額:", 163, 8, 40, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "前", 163, 22, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_HOT_COUNT_CHANGE + 2, nullptr, 174, 20, 26, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "只", 202, 22, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_HOT_RANK_CHANGE + 3, "換手率:", 241, 8, 40, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "前", 241, 22, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_HOT_COUNT_CHANGE + 3, nullptr, 252, 20, 26, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "只", 280, 22, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_HOT_UPDATE, "更新", 323, 7, 44, 14, kButton, 0},
    {WC_LISTVIEW, IDC_HOT_STOCKS, nullptr, 7, 38, 250, 200, kList, 0},
    {WC_LISTVIEW, IDC_HOT_BLOCKS, nullptr, 263, 38, 104, 200, kList | LVS_SINGLESEL, 0},
    {WC_STATIC, IDC_HOT_RANGE, nullptr, 7, 246, 300, 8, kLabel, 0},
    {WC_BUTTON, IDC_HOT_CHANGE_RANGE, "改變範圍", 323, 243, 44, 14, kButton, 0},
});

// The pie is a window class of the program itself. It has to be registered before the dialog is
// created, since a control of an unknown class makes the creation fail.
constexpr auto kFuturesPositionItems = std::to_array<tagDLGITEM_RES>({
    {"PIE_CHART_CTRL", IDC_POSITION_PIE, nullptr, 7, 7, 226, 160, WS_VISIBLE, 0},
    {WC_BUTTON, IDOK, "確定", 189, 172, 44, 14, kButton | BS_DEFPUSHBUTTON, 0},
});

// The user can pick an entry but not type one. The height given for such a combo box includes its
// opened list, so a row with height 80 or 120 still takes only one line in the dialog while
// closed.
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;

// One line of choices over the chart, which takes the rest of the window.
constexpr auto kGannItems = std::to_array<tagDLGITEM_RES>({
    {WC_COMBOBOX, IDC_GANN_LABEL_MODE, nullptr, 3, 3, 34, 80, kDropList, 0},
    {WC_COMBOBOX, IDC_GANN_KIND, nullptr, 40, 3, 46, 120, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "圈數", 90, 5, 17, 8, kLabel, 0},
    {WC_EDIT, IDC_GANN_RINGS, nullptr, 108, 3, 18, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "起始", 130, 5, 17, 8, kLabel, 0},
    {WC_EDIT, IDC_GANN_START, nullptr, 148, 3, 32, 12, kEdit | ES_NUMBER, 0},
    {DATETIMEPICK_CLASS, IDC_GANN_START_DATE, nullptr, 182, 3, 56, 13, kDate, 0},
    {WC_STATIC, IDC_STATIC, "間隔", 242, 5, 17, 8, kLabel, 0},
    {WC_EDIT, IDC_GANN_STEP, nullptr, 260, 3, 28, 12, kEdit, 0},
    {WC_COMBOBOX, IDC_GANN_DATE_UNIT, nullptr, 292, 3, 26, 80, kDropList, 0},
    {WC_COMBOBOX, IDC_GANN_DIRECTION, nullptr, 322, 3, 40, 80, kDropList, 0},
    {WC_EDIT, IDC_GANN_SQUARE_RINGS, nullptr, 366, 3, 18, 12, kEdit | ES_NUMBER, 0},
    {WC_EDIT, IDC_GANN_ROTATION, nullptr, 386, 3, 20, 12, kEdit | ES_NUMBER, 0},
    {WC_BUTTON, IDC_GANN_ZOOM_IN, nullptr, 410, 2, 16, 14, kButton, 0},
    {WC_BUTTON, IDC_GANN_ZOOM_OUT, nullptr, 428, 2, 16, 14, kButton, 0},
    {WC_BUTTON, IDC_GANN_PAN, nullptr, 446, 2, 16, 14, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {WC_BUTTON, IDC_GANN_LINES, nullptr, 464, 2, 16, 14, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {"GANN_CHART_CTRL", IDC_GANN_CHART, nullptr, 0, 19, 484, 300, WS_VISIBLE, 0},
});

// The progress bar has no WS_VISIBLE, unlike the one in the similarity search, so it stays hidden
// until code shows it. The tab control is 14 units high, enough for the tabs alone, and the single
// list below is a separate control and not a page of it.
constexpr auto kCorrAnaItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_CORR_TAB, nullptr, 7, 4, 180, 14, kVisTab, 0},
    {WC_STATIC, IDC_STATIC, "分析週期", 7, 25, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_CORR_PERIOD, nullptr, 43, 23, 60, 120, kDropList, 0},
    {WC_BUTTON, IDC_CORR_EXRIGHTS, "還權", 111, 24, 36, 10, kCheck, 0},
    {WC_BUTTON, IDC_CORR_USE_DATE, "指定時間", 151, 24, 46, 10, kCheck, 0},
    {DATETIMEPICK_CLASS, IDC_CORR_DATE, nullptr, 199, 22, 70, 14, kDate, 0},
    {PROGRESS_CLASS, IDC_CORR_PROGRESS, nullptr, 277, 24, 122, 10, WS_BORDER | PBS_SMOOTH, 0},
    {WC_BUTTON, IDC_CORR_CALC, "計算", 7, 40, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_CORR_STKS, "股票範圍", 61, 40, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_CORR_BASE, "計算股票", 115, 40, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_CORR_COLUMN, "新增欄目", 169, 40, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_CORR_COPY, "複製", 223, 40, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_CORR_SAVE_TBL, "存檔相關表", 277, 40, 56, 14, kButton, 0},
    {WC_LISTVIEW, IDC_CORR_LIST, nullptr, 7, 58, 397, 222, kList, 0},
});

// The dash and the second value box start hidden, which is why their styles are written out:
// kLabel and kEdit would bring WS_VISIBLE with them. They have to be shown and hidden together,
// and a hidden box is skipped by the Tab key.
constexpr auto kCorrSaveTblItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "將相關數值滿足下列條件的股票存入相關表", 7, 7, 220, 62, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_STATIC, IDC_STATIC, "計算指標", 15, 22, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_CORRSAVE_VALUE, nullptr, 51, 20, 100, 120, kDropList, 0},
    {WC_COMBOBOX, IDC_CORRSAVE_COMPARE, nullptr, 15, 42, 40, 80, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "數值", 61, 44, 18, 8, kLabel, 0},
    {WC_EDIT, IDC_CORRSAVE_FIRST, nullptr, 81, 42, 50, 12, kEdit, 0},
    {WC_STATIC, IDC_CORRSAVE_DASH, "-", 135, 44, 6, 8, SS_LEFT, 0},
    {WC_EDIT, IDC_CORRSAVE_SECOND, nullptr, 143, 42, 50, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDOK, "確定", 120, 76, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 177, 76, 50, 14, kButton, 0},
});

// LVS_NOSORTHEADER keeps the column headings from acting as buttons, so this list reports no
// heading clicks. The close button uses IDCANCEL and therefore takes the same path as the Esc key.
constexpr auto kCorrTblItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_CORRTBL_LIST, nullptr, 7, 7, 230, 200, kList | LVS_SINGLESEL | LVS_NOSORTHEADER, 0},
    {WC_BUTTON, IDC_CORRTBL_OVERLAY, "雙擊列表主圖疊加", 7, 213, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_CORRTBL_CHOOSE, "選擇股票", 129, 211, 50, 14, kButton, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 187, 211, 50, 14, kButton, 0},
});

// This list leaves out LVS_OWNERDATA, so it holds its own rows: they have to be inserted, and the
// control can sort them itself, which an owner-data list cannot do. Using kList here would change
// both.
constexpr auto kBlockLinkItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_BLOCK_LINK_HINT, "雙擊股票分析圖形,雙擊板塊檢視列表,點擊表頭排序觀察聯動情況", 4, 6, 270, 8, kLabel, 0},
    {WC_BUTTON, IDC_BLOCK_LINK_COPY, "複製", 284, 3, 44, 14, kButton, 0},
    {WC_LISTVIEW, IDC_BLOCK_LINK_LIST, nullptr, 0, 20, 332, 202, kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
});

// The list lies over the tab control as a sibling: the tabs cover 4 to 390 across and 46 to 260
// down, the list 7 to 387 and 62 to 257, which leaves 16 units for the tab headings. Both need new
// sizes when the window is resized. The weight box starts disabled. By its label the investment
// counts in units of 10,000, so 100 means 1,000,000.
constexpr auto kIndexAnaItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_INDEX_UPDATE, "更新", 7, 6, 36, 14, kButton, 0},
    {WC_BUTTON, IDC_INDEX_AUTO, "自動更新間隔", 50, 8, 60, 10, kCheck, 0},
    {WC_EDIT, IDC_INDEX_INTERVAL, nullptr, 112, 6, 24, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "秒", 138, 8, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "權重:", 156, 8, 22, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INDEX_WEIGHT, nullptr, 180, 6, 56, 60, kVisTab | CBS_DROPDOWNLIST | WS_DISABLED, 0},
    {WC_STATIC, IDC_STATIC, "投資額", 244, 8, 26, 8, kLabel, 0},
    {WC_EDIT, IDC_INDEX_INVEST, nullptr, 272, 6, 40, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "萬", 314, 8, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_INDEX_HEAD_LINE, nullptr, 7, 24, 380, 8, kLabel, 0},
    {WC_STATIC, IDC_INDEX_TOTALS_LINE, nullptr, 7, 35, 380, 8, kLabel, 0},
    {WC_TABCONTROL, IDC_INDEX_TABS, nullptr, 4, 46, 386, 214, kVisTab, 0},
    {WC_LISTVIEW, IDC_INDEX_LIST, nullptr, 7, 62, 380, 195, kList, 0},
});

// The index and the block are labels and not edit boxes, so a name can get there only through
// code, not by typing. They have their own ids because their text is set at run time.
constexpr auto kIndexAnaDefItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "指數名稱:", 7, 9, 44, 8, kLabel, 0},
    {WC_STATIC, IDC_INDEX_DEF_INDEX, nullptr, 53, 9, 80, 8, kLabel, 0},
    {WC_BUTTON, IDC_INDEX_DEF_PICK_INDEX, "選擇指數", 137, 6, 48, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "成分股板塊:", 7, 29, 44, 8, kLabel, 0},
    {WC_STATIC, IDC_INDEX_DEF_BLOCK, nullptr, 53, 29, 80, 8, kLabel, 0},
    {WC_BUTTON, IDC_INDEX_DEF_PICK_BLOCK, "選擇板塊", 137, 26, 48, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 85, 50, 48, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 137, 50, 48, 14, kButton, 0},
});

// WS_GROUP on the first radio button opens the group and on the OK button closes it, so choosing
// one side clears the other two and the arrow keys stay among the three. The template checks none
// of them; the initial choice has to come from code.
constexpr auto kGetTimeItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "日期", 7, 10, 20, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_GET_TIME_DATE, nullptr, 30, 7, 62, 14, kDate, 0},
    {DATETIMEPICK_CLASS, IDC_GET_TIME_TIME, nullptr, 96, 7, 58, 14, kVisTab | DTS_TIMEFORMAT, 0},
    {WC_BUTTON, IDC_GET_TIME_LEFT, "左側", 30, 29, 38, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_GET_TIME_MIDDLE, "中間", 72, 29, 38, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_GET_TIME_RIGHT, "右側", 114, 29, 38, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 48, 48, 50, 14, kButton | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 104, 48, 50, 14, kButton, 0},
});

// Price and volume have no ES_NUMBER because that style would refuse a decimal point, so the text
// can be anything and has to be checked when it is read. By its label the volume is in units of
// 10,000 shares: 3000 means 30,000,000.
constexpr auto kIpoEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "日期", 7, 10, 28, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_IPO_DATE, nullptr, 40, 7, 72, 14, kDate, 0},
    {WC_STATIC, IDC_STATIC, "發行價", 7, 29, 28, 8, kLabel, 0},
    {WC_EDIT, IDC_IPO_PRICE, nullptr, 40, 27, 72, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 116, 29, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "發行量", 7, 47, 28, 8, kLabel, 0},
    {WC_EDIT, IDC_IPO_VOLUME, nullptr, 40, 45, 72, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "萬股", 116, 47, 24, 8, kLabel, 0},
    {WC_BUTTON, IDC_IPO_TO_FINANCE, "輸入到財務數據中", 7, 64, 130, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_IPO_FIRST_BAR, "存檔為首日K線數據", 7, 78, 130, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 22, 97, 50, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 78, 97, 50, 14, kButton, 0},
});

// The template holds nothing but the two buttons at 151; the space above them is left for what the
// dialog code draws or creates.
constexpr auto kCalendarItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDOK, "確定", 126, 151, 50, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 182, 151, 50, 14, kButton, 0},
});

// Each row ends with the control array of its dialog, so a new dialog needs its array above and a
// row here; the number of rows is deduced. The size is that of the client area, in the same units
// as the controls, so enlarging a control may mean enlarging the dialog. Dialogs with
// DS_MODALFRAME have neither a minimise box nor a sizing border.
constexpr auto kAnalysisDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_CLONE_SEARCH, "K線形態相似度分析", 9, "細明體", 0, 0, 386, 310, kModeless, 0, kCloneSearchItems},
    {IDD_CORR_ANA, "相關分析", 9, "細明體", 0, 0, 406, 282, kModeless | WS_THICKFRAME, 0, kCorrAnaItems},
    {IDD_CORR_SAVE_TBL, "相關表存檔設定", 9, "細明體", 0, 0, 234, 97, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0,
     kCorrSaveTblItems},
    {IDD_CORR_TBL, "相關表", 9, "細明體", 0, 0, 244, 232, kModeless, 0, kCorrTblItems},
    {IDD_HOT_FOCUS, "熱點聚焦", 9, "細明體", 0, 0, 374, 262, kModeless, 0, kHotFocusItems},
    {IDD_FUTURES_POSITION, "持倉分佈圖", 9, "細明體", 0, 0, 240, 192, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0,
     kFuturesPositionItems},
    {IDD_BLOCK_LINK, "所屬分類板塊", 9, "細明體", 0, 0, 333, 223, kModeless | WS_THICKFRAME, 0, kBlockLinkItems},
    {IDD_INDEX_ANA, "大盤指數分析(雙擊看走勢;右鍵選單增刪改指數成分股;點擊表頭排序)", 9, "細明體", 0, 0, 394, 264,
     kModeless | WS_THICKFRAME, 0, kIndexAnaItems},
    {IDD_INDEX_ANA_DEF, "指定指數成分股板塊", 9, "細明體", 0, 0, 192, 70,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0, kIndexAnaDefItems},
    {IDD_GANN, "江恩圖", 9, "細明體", 0, 0, 484, 320, kModeless | WS_THICKFRAME | WS_MAXIMIZEBOX, 0, kGannItems},
    {IDD_GET_TIME, "定位K線", 9, "細明體", 0, 0, 161, 68, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0,
     kGetTimeItems},
    {IDD_IPO_EDIT, "編輯發行價/發行量", 9, "細明體", 0, 0, 150, 117,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0, kIpoEditItems},
    {IDD_CALENDAR, "陰陽日曆", 9, "細明體", 0, 0, 239, 169, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0,
     kCalendarItems},
    {IDD_KEYBOARD, "鍵盤精靈", 9, "細明體", 0, 0, 103, 110, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0,
     kKeyboardItems},
});

}  // namespace

// The span refers to a constant with static lifetime, so it stays valid for the whole run and the
// caller has nothing to release. It carries its own length, so a row added to the table reaches
// callers without a change here.
std::span<const tagDIALOG_RES> GetAnalysisDialogs()
{
    return kAnalysisDialogs;
}
