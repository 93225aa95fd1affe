// The templates of the data manager's dialogs: the custom index editor, the after-hours download
// list and its day picker, the extended data's manager and definition.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/SpinButtonDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/DataManagerDialogRes.h"
#include "res/FinanceDialogRes.h"
#include "res/DownloadDialogRes.h"
#include "res/ExtDataDialogRes.h"
#include "res/FormulaDialogRes.h"
#include "res/ProgramResources.h"

namespace {

// Describes six dialogs as constant tables, with no code that fills or runs them. The style
// constants are shared by the item arrays, and each array lists one dialog's controls in creation
// order, which is also the tab order and decides where a radio group starts and ends.
// kDataManagerDialogs joins each array to a dialog id, caption, font, size and frame style, and
// GetDataManagerDialogs hands that table out. Positions and sizes are dialog units, so they scale
// with the font named in the row. A template sets only the starting look: lists, trees and combo
// boxes come up empty.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// ES_AUTOHSCROLL lets text run past the right edge; without it a single-line box takes no more
// characters once its width is full.
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// For a combo box with this style the item's height covers the opened list too, so 150 or 120 sets
// how far it drops, not how tall the closed box looks.
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// BS_PUSHBUTTON is 0 and the BS_ kinds are values rather than independent flags, so the default
// buttons below start from kVisTab and name BS_DEFPUSHBUTTON instead.
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
// Leaves out WS_TABSTOP on purpose of grouping: the first radio of a group adds it together with
// WS_GROUP, so Tab enters the group once and the arrow keys move within it.
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// DS_SETFONT makes the dialog use the font in its table row; without it the system font would
// apply and every dialog unit would change size with it.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// LVS_OWNERDATA makes the list virtual: it keeps no item text, so the dialog must set the item
// count and answer each LVN_GETDISPINFO. The style cannot be switched on or off after the control
// exists.
constexpr DWORD kMemberList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;

// The nine weight radios form one group, from the WS_GROUP on IDC_CIDX_WEIGHT_FIRST to the
// WS_GROUP on IDC_CIDX_FOLLOW_BLOCK, so a control inserted between them joins that group. Their
// ids count up from IDC_CIDX_WEIGHT_FIRST, so the button order and the id order must stay in step.
// The spin control touches the code box (45 + 44 = 89) but has no UDS_AUTOBUDDY, so the template
// alone does not tie the two together. IDC_CIDX_UPDATE lacks WS_VISIBLE and is disabled, so it
// does not appear at first.
constexpr auto kCustomIndexItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "指數代碼", 7, 9, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_CIDX_CODE, nullptr, 45, 7, 44, 12, kEdit | ES_UPPERCASE, 0},
    {UPDOWN_CLASS, IDC_CIDX_CODE_SPIN, nullptr, 89, 7, 10, 12, WS_VISIBLE | UDS_WRAP | UDS_ARROWKEYS, 0},
    {WC_STATIC, IDC_STATIC, "指數名稱", 110, 9, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_CIDX_NAME, nullptr, 148, 7, 95, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "指數基期", 7, 27, 36, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_CIDX_BASE_DATE, nullptr, 45, 25, 60, 12, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "指數基值", 110, 27, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_CIDX_BASE_VALUE, nullptr, 148, 25, 50, 12, kEdit, 0},
    {WC_BUTTON, IDC_CIDX_BEFORE_BASE, "計算基期前的指數", 7, 43, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_CIDX_HALVE_SHADOWS, "上下影線減半處理", 110, 43, 100, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "新股上市第", 7, 59, 42, 8, kLabel, 0},
    {WC_EDIT, IDC_CIDX_NEW_LIST_DAY, nullptr, 50, 57, 22, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "天起計入指數", 76, 59, 60, 8, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "股本權重", 7, 74, 236, 50, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST, "總股本", 14, 86, 72, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST + 1, "流通股", 90, 86, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST + 2, "相等權重", 166, 86, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST + 3, "自定義", 14, 98, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST + 4, "流通市值", 90, 98, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST + 5, "算術平均價格", 166, 98, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST + 6, "成交量加權均價", 14, 110, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_FIRST + 7, "持倉量加權均價", 90, 110, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_WEIGHT_LAST, "平均漲幅", 166, 110, 72, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIDX_FOLLOW_BLOCK, "板塊", 7, 132, 30, 10, kCheck | WS_GROUP, 0},
    {WC_COMBOBOX, IDC_CIDX_BLOCK, nullptr, 40, 130, 120, 150, kDropList, 0},
    {WC_LISTVIEW, IDC_CIDX_MEMBERS, nullptr, 7, 146, 236, 96, kMemberList, 0},
    {WC_BUTTON, IDC_CIDX_REALTIME, "即時更新", 252, 9, 54, 10, kCheck, 0},
    {WC_BUTTON, IDC_CIDX_EXCLUDE_SUSPENDED, "不計停牌", 252, 25, 54, 10, kCheck, 0},
    {WC_BUTTON, IDC_CIDX_EX_RIGHTS, "還權處理", 252, 41, 54, 10, kCheck, 0},
    {WC_BUTTON, IDC_CIDX_ADD, "新增", 252, 146, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_CIDX_REMOVE, "移除", 252, 164, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_CIDX_CHANGE_WEIGHT, "修改權重", 252, 182, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_CIDX_UPDATE, "更新數據", 252, 200, 54, 14, BS_PUSHBUTTON | WS_DISABLED, 0},
    {WC_BUTTON, IDOK, "確定", 252, 210, 54, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 252, 228, 54, 14, kButton, 0},
    {WC_STATIC, IDC_CIDX_NOTE, "新建或修改後請在報價表右鍵選單中更新行情數據！", 7, 248, 236, 8, kLabel, 0},
});

// Has no WS_VISIBLE, so a dialog made from it with CreateDialog stays hidden until ShowWindow is
// called; a modal call would show it by itself.
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT;
// Unlike kMemberList this has no LVS_OWNERDATA, so rows are inserted into the control and stored
// there.
constexpr DWORD kPackageList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr DWORD kKindTree = kVisTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

// The bottom row is packed with gaps of 3: 7 + 50 + 3 = 60, 60 + 50 + 3 = 113, and so on to 349 +
// 44 = 393, the right edge of the progress bar. Widening one button means moving all those after
// it. IDOK carries the install caption, so Enter sends the install command, while Esc sends
// IDCANCEL, the close button's command. The stop button starts disabled. IDC_DL_MAKE_QUOTES is
// hidden and lies at 240 to 254, below the dialog's height of 242, so showing it also needs a
// taller dialog.
constexpr auto kDownloadDataItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_DL_TREE, nullptr, 7, 7, 100, 160, kKindTree, 0},
    {WC_LISTVIEW, IDC_DL_LIST, nullptr, 112, 7, 281, 160, kPackageList, 0},
    {WC_BUTTON, IDC_STATIC, "預設時段", 7, 172, 190, 30, WS_VISIBLE | BS_GROUPBOX, 0},
    {DATETIMEPICK_CLASS, IDC_DL_START, nullptr, 14, 184, 80, 12, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "至", 98, 186, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_DL_END, nullptr, 110, 184, 80, 12, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_BUTTON, IDC_DL_SPLITS_ADD, "除權數據安裝為添加方式", 204, 174, 120, 10, kCheck, 0},
    {WC_STATIC, IDC_DL_MESSAGE, "正在安裝...", 204, 188, 189, 8, kLabel, 0},
    {PROGRESS_CLASS, IDC_DL_PROGRESS, nullptr, 7, 208, 386, 8, WS_VISIBLE | WS_BORDER | PBS_SMOOTH, 0},
    {WC_BUTTON, IDC_DL_ADD, "增加電傳", 7, 222, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_DL_REMOVE, "移除電傳", 60, 222, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_DL_ADD_DAILY, "增加預設時段每日項目", 113, 222, 90, 14, kButton, 0},
    {WC_BUTTON, IDC_DL_REMOVE_ALL, "移除全部", 206, 222, 46, 14, kButton, 0},
    {WC_BUTTON, IDOK, "電傳安裝", 255, 222, 44, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDC_DL_STOP, "停止電傳", 302, 222, 44, 14, kButton | WS_DISABLED, 0},
    {WC_BUTTON, IDCANCEL, "關閉視窗", 349, 222, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_DL_MAKE_QUOTES, "日線生成行情報價", 7, 240, 80, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
});

// LBS_EXTENDEDSEL allows ranges and scattered days to be picked with Shift and Ctrl, so the choice
// has to be read as a set of items, not as one current item. There is no LBS_SORT, so days stay in
// the order they are added.
constexpr auto kSeleDayDataItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "從", 7, 9, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SDD_FROM, nullptr, 20, 7, 70, 12, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "至", 94, 9, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SDD_TO, nullptr, 106, 7, 70, 12, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_LISTBOX, IDC_SDD_DAYS, nullptr, 7, 24, 169, 130, kVisTab | WS_BORDER | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY, 0},
    {WC_BUTTON, IDOK, "確定", 70, 160, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 126, 160, 50, 14, kButton, 0},
});

// IDC_EXTM_SYNC and IDC_EXTM_ONLY_AFTER both start at 7, 214; the first has no WS_VISIBLE, so only
// the second shows, and the two must not be visible together. The list is virtual, like the one
// built with kMemberList. No button has IDCANCEL, yet Esc and the caption's close box still send
// that command.
constexpr auto kExtDataManageItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_EXTM_LIST, nullptr, 7, 7, 250, 200, kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_EXTM_RESERVE, "系統保留", 264, 7, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_EXTM_UPDATE_ALL, "全部更新", 264, 25, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_EXTM_UPDATE, "更新", 264, 43, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_EXTM_ADD, "新增", 264, 69, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_EXTM_REMOVE, "移除", 264, 87, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_EXTM_MODIFY, "修改", 264, 105, 54, 14, kButton, 0},
    {WC_BUTTON, IDOK, "關閉", 264, 193, 54, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDC_EXTM_SYNC, "同步更新動態數據", 7, 214, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_EXTM_ONLY_AFTER, "分筆/1分鐘週期僅更新", 7, 214, 96, 10, kCheck, 0},
    {DATETIMEPICK_CLASS, IDC_EXTM_AFTER_DATE, nullptr, 106, 212, 60, 12, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_EXTM_AFTER_LABEL, "之後", 170, 214, 20, 8, kLabel, 0},
});

// Five IDC_SELE_ controls have zero size and no WS_VISIBLE: nothing shows, but GetDlgItem finds a
// window for each id, and would return null if the item were dropped. The three no-data radios are
// one group that ends at the WS_GROUP on IDC_EXTD_EXCLUDE_MAX; the edit for the default value
// stands among them, right after the radio it belongs to. IDC_EXTD_MINUTE is created hidden, and
// its rows 130 to 140 run into the method label at 136.
constexpr auto kExtDataDefineItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "計算公式", 7, 7, 40, 8, kLabel, 0},
    {WC_TREEVIEW, IDC_FML_TREE, nullptr, 7, 18, 130, 218,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_STATIC, "數據名稱", 144, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_EXTD_NAME, nullptr, 186, 7, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_SELE_PERIOD_LABEL, "計算週期", 144, 27, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_PERIOD, nullptr, 186, 25, 70, 120, kDropList, 0},
    {WC_STATIC, IDC_SELE_BETWEEN, "指標線", 262, 27, 28, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_LINE, nullptr, 292, 25, 70, 120, kDropList, 0},
    {WC_STATIC, IDC_SELE_LINE_LABEL, nullptr, 0, 0, 0, 0, 0, 0},
    {WC_COMBOBOX, IDC_SELE_COMPARE, nullptr, 0, 0, 0, 0, CBS_DROPDOWNLIST, 0},
    {WC_COMBOBOX, IDC_SELE_FIRST, nullptr, 0, 0, 0, 0, CBS_DROPDOWN, 0},
    {WC_COMBOBOX, IDC_SELE_SECOND, nullptr, 0, 0, 0, 0, CBS_DROPDOWN, 0},
    {WC_STATIC, IDC_SELE_AFTER, nullptr, 0, 0, 0, 0, 0, 0},
    {WC_STATIC, IDC_SELE_PARAMS, nullptr, 144, 43, 218, 70, kLabel, 0},
    {WC_BUTTON, IDC_EXTD_ADJUSTED, "計算時使用還權後的數據", 144, 118, 110, 10, kCheck, 0},
    {WC_BUTTON, IDC_EXTD_RANKING, "生成橫向排名數據(從大到小排)", 256, 118, 120, 10, kCheck, 0},
    {WC_BUTTON, IDC_EXTD_MINUTE, "盤中動態每分鐘更新", 144, 130, 100, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {WC_STATIC, IDC_EXTD_METHOD_LABEL, "計算方法", 144, 136, 80, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_EXTD_METHOD, nullptr, 226, 134, 110, 120, kDropList, 0},
    {WC_STATIC, IDC_EXTD_NO_DATA_LABEL, "無有效數據時:", 144, 154, 56, 8, kLabel, 0},
    {WC_BUTTON, IDC_EXTD_NO_DATA, "取前一組數值", 202, 153, 60, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_EXTD_NO_DATA + 1, "設為預設數值", 264, 153, 60, 10, kRadio, 0},
    {WC_EDIT, IDC_EXTD_DEFAULT, nullptr, 326, 151, 36, 12, kEdit, 0},
    {WC_BUTTON, IDC_EXTD_NO_DATA_LAST, "不輸出", 202, 165, 60, 10, kRadio, 0},
    {WC_STATIC, IDC_EXTD_EXCLUDE_LABEL, "統計前", 144, 168, 30, 8, kLabel, 0},
    {WC_BUTTON, IDC_EXTD_EXCLUDE_MAX, "扣除最大值", 176, 167, 56, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_EXTD_EXCLUDE_MIN, "扣除最小值", 236, 167, 56, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "計算範圍(為空表示包括指數的所有股票)", 144, 182, 180, 8, kLabel, 0},
    {WC_STATIC, IDC_EXTD_BLOCKS, nullptr, 144, 193, 218, 24, WS_VISIBLE | WS_BORDER | SS_LEFT, 0},
    {WC_BUTTON, IDC_EXTD_SET_RANGE, "設定範圍", 144, 222, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_EXTD_DISTRIBUTION, "橫向分佈圖", 198, 222, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_EXTD_REMOVE_LINK, "去除關聯", 252, 222, 50, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 312, 204, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 312, 222, 50, 14, kButton, 0},
});

// LVS_SINGLESEL limits the list to one selected row, unlike the other list views here, where
// several can be selected.
constexpr auto kFinDataEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_FIN_LIST, nullptr, 7, 7, 180, 220, kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_STATIC, "年度", 194, 9, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_FIN_YEAR, nullptr, 194, 19, 54, 120, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "月份", 194, 39, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_FIN_MONTH, nullptr, 194, 49, 54, 80, kDropList, 0},
    {WC_BUTTON, IDOK, "確定", 194, 195, 54, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 194, 213, 54, 14, kButton, 0},
});

// Each row refers to an item array of its own length, so those arrays must be defined above and
// live as long as the table. Widths leave a margin of 7 after the rightmost control: in the
// finance dialog 194 + 54 + 7 = 255. Moving an edge control therefore means changing the size here
// too.
constexpr auto kDataManagerDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_CUSTOM_INDEX, "自定義指數", 9, "細明體", 0, 0, 313, 262, kModal, 0, kCustomIndexItems},
    {IDD_FIN_DATA_EDIT, "修改財務數據", 9, "細明體", 0, 0, 255, 234, kModal, 0, kFinDataEditItems},
    {IDD_DOWNLOAD_DATA, "盤後盤後電傳安裝", 9, "細明體", 0, 0, 400, 242, kModeless, 0, kDownloadDataItems},
    {IDD_SELE_DAY_DATA, "選擇歷史數據日期", 9, "細明體", 0, 0, 183, 181, kModal, 0, kSeleDayDataItems},
    {IDD_EXT_DATA_MANAGE, "擴展數據設定", 9, "細明體", 0, 0, 325, 230, kModal, 0, kExtDataManageItems},
    {IDD_EXT_DATA_DEFINE, "擴展數據內容", 9, "細明體", 0, 0, 369, 243, kModal, 0, kExtDataDefineItems},
});

}  // namespace

// The span points at constant data with static lifetime, so it stays valid for the whole run and
// the caller has nothing to free.
std::span<const tagDIALOG_RES> GetDataManagerDialogs()
{
    return kDataManagerDialogs;
}
