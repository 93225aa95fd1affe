// The templates of the block-analysis window and its modal dialogs.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/BlockAnaDialogRes.h"
#include "res/ProgramResources.h"

namespace {

// Defines the constant templates of a resizable block-analysis window and three fixed-size
// dialogs: the setup of a calculated column, a chart with a stock list, and the batch creation of
// block indices. Styles feed the control arrays, the arrays feed one table, and GetBlockAnaDialogs
// exposes that table as a view. Several controls of the main window occupy the same place, so the
// template alone does not give a usable screen: code has to choose what is shown.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
// Has no WS_TABSTOP, unlike the other input styles here. The first button of a set adds WS_GROUP |
// WS_TABSTOP, so Tab enters the set once and the arrow keys move inside it.
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// The layer draws list views in report form: the lists are one column without a header.
constexpr DWORD kOneColumn = LVS_REPORT | LVS_NOCOLUMNHEADER;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// ES_WANTRETURN makes Enter start a new line in the formula; without it Enter would press the
// default button, IDOK, and close the dialog. In the count box 0 means that all entries are used,
// as its label says, and an empty box is still possible.
constexpr auto kSetupItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "數據名稱", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_BLKANA_NAME, nullptr, 49, 7, 90, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "統計方法", 147, 9, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_BLKANA_STATISTIC, nullptr, 189, 7, 90, 120, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "分析週期", 7, 27, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_BLKANA_PERIOD, nullptr, 49, 25, 90, 160, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "顯示格式", 147, 27, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_BLKANA_FORMAT, nullptr, 189, 25, 90, 80, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "統計範圍：只統計排序後前", 7, 45, 104, 8, kLabel, 0},
    {WC_EDIT, IDC_BLKANA_TOP_COUNT, nullptr, 113, 43, 30, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "位（0表示統計全部）", 147, 45, 90, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "計算公式", 7, 63, 40, 8, kLabel, 0},
    {WC_BUTTON, IDC_BLKANA_FUNCTION, "選擇函數", 181, 60, 48, 14, kButton, 0},
    {WC_BUTTON, IDC_BLKANA_REFERENCE, "選擇公式", 231, 60, 48, 14, kButton, 0},
    {RICHEDIT_CLASS, IDC_BLKANA_FORMULA, nullptr, 7, 77, 272, 90,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0},
    {WC_BUTTON, IDOK, "確定", 181, 173, 48, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 231, 173, 48, 14, kButton, 0},
});

// There is no IDOK or IDCANCEL button, so the user closes this dialog from the caption. The chart
// is named by a class string, and that class must be registered before the dialog is built.
constexpr auto kChartItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_BLKANA_CHART_STOCKS, "List1", 7, 7, 110, 220,
     kVisTab | WS_BORDER | kOneColumn | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, 0},
    {"CHART_CTRL", IDC_BLKANA_CHART, nullptr, 123, 7, 260, 220, WS_VISIBLE, 0},
});

// The weight buttons use offsets 0, 1, 2, 4, 5, 6 and 7; 3 has no button, so an offset is not the
// button's position in the set. Offsets 6 and 7 start hidden but still belong to the group, which
// ends at IDC_CIS_REALTIME because that check box carries WS_GROUP.
constexpr auto kCreateCIsItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_CIS_BLOCKS, nullptr, 7, 7, 130, 176, kVisTab | WS_BORDER | kOneColumn, 0},
    {WC_STATIC, IDC_STATIC, "起始代碼", 145, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_CIS_START_CODE, nullptr, 189, 7, 50, 12, kEdit | ES_UPPERCASE, 0},
    {WC_STATIC, IDC_STATIC, "指數基期", 145, 27, 40, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_CIS_BASE_DATE, nullptr, 189, 25, 70, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "指數基值", 145, 45, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_CIS_BASE_VALUE, nullptr, 189, 43, 50, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "新股上市第", 145, 63, 44, 8, kLabel, 0},
    {WC_EDIT, IDC_CIS_LIST_DELAY, nullptr, 189, 61, 24, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "天起計入指數", 215, 63, 52, 8, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "股本權重", 145, 78, 122, 76, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_CIS_WEIGHT_FIRST, "總股本", 151, 89, 54, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_CIS_WEIGHT_FIRST + 1, "流通股", 209, 89, 54, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIS_WEIGHT_FIRST + 2, "相等權重", 151, 103, 54, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIS_WEIGHT_FIRST + 4, "流通市值", 209, 103, 54, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIS_WEIGHT_FIRST + 5, "平均價格", 151, 117, 54, 10, kRadio, 0},
    {WC_BUTTON, IDC_CIS_WEIGHT_FIRST + 6, "成交量加權均價", 151, 131, 110, 10, BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_CIS_WEIGHT_FIRST + 7, "持倉量加權均價", 151, 141, 110, 10, BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_CIS_REALTIME, "即時更新", 145, 159, 60, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_CIS_BEFORE_BASE, "計算基期前的指數", 207, 159, 80, 10, kCheck, 0},
    {WC_BUTTON, IDC_CIS_EX_RIGHTS, "還權處理", 145, 171, 60, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_CIS_NO_SUSPENDED, "不計停牌", 207, 171, 60, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 189, 187, 48, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 239, 187, 48, 14, kButton, 0},
});

// Three sets of buttons start at x 140 on the same row, and the tree and the sample list share the
// rectangle 4, 48, 110 x 200. They are created visible, so the owner must hide the sets not in
// use. The radio buttons have no captions until code sets them. LVS_SHAREIMAGELISTS means that a
// list does not destroy its image lists; their owner has to.
constexpr auto kBlockAnaItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_BLKANA_TABS, nullptr, 4, 4, 400, 14, kVisTab, 0},
    {WC_BUTTON, IDC_BLKANA_RADIO_FIRST, nullptr, 4, 24, 42, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_BLKANA_RADIO_FIRST + 1, nullptr, 48, 24, 42, 10, kRadio, 0},
    {WC_BUTTON, IDC_BLKANA_RADIO_FIRST + 2, nullptr, 92, 24, 42, 10, kRadio, 0},
    {WC_BUTTON, IDC_BLKANA_CALCULATE, "更新計算", 140, 21, 48, 14, kButton, 0},
    {WC_BUTTON, IDC_BLKANA_ADD, "新增項目", 192, 21, 48, 14, kButton, 0},
    {WC_BUTTON, IDC_BLKANA_SAVE_BLOCK, "存檔到板塊", 140, 21, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_BLKANA_ADD_SAMPLE, "新增樣本股", 140, 21, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_BLKANA_REMOVE_SAMPLE, "移除樣本股", 200, 21, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_BLKANA_COPY, "複製", 356, 21, 48, 14, kButton, 0},
    {WC_STATIC, IDC_BLKANA_HINT, nullptr, 4, 38, 400, 8, kLabel, 0},
    {WC_TREEVIEW, IDC_BLKANA_TREE, nullptr, 4, 48, 110, 200,
     kVisTab | WS_BORDER | TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_LISTVIEW, IDC_BLKANA_SAMPLES, nullptr, 4, 48, 110, 200,
     kVisTab | WS_BORDER | kOneColumn | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, 0},
    {WC_LISTVIEW, IDC_BLKANA_LIST, nullptr, 118, 48, 286, 200,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, 0},
});

// Only the first window can be resized or maximized; its places are then starting values, and the
// controls need moving when the size changes.
constexpr auto kBlockAnaDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_BLKANA, "板塊分析", 9, "細明體", 0, 0, 408, 251,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | DS_SETFONT, 0, kBlockAnaItems},
    {IDD_BLKANA_SETUP, "板塊分析數據計算方法", 9, "細明體", 0, 0, 286, 194, kModal, 0, kSetupItems},
    {IDD_BLKANA_CHART, "板塊分佈", 9, "細明體", 0, 0, 390, 234, kModal, 0, kChartItems},
    {IDD_CREATE_CIS, "批次創建板塊指數", 9, "細明體", 0, 0, 294, 208, kModal, 0, kCreateCIsItems},
});

}  // namespace

// Gives a view of constant data with program lifetime, so callers neither free nor copy it.
std::span<const tagDIALOG_RES> GetBlockAnaDialogs()
{
    return kBlockAnaDialogs;
}
