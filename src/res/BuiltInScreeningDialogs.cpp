// The templates of the screening window and its formula-and-condition page.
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
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/FormulaDialogRes.h"
#include "res/ProgramResources.h"
#include "res/ScreeningDialogRes.h"

namespace {

// Base for controls the user operates. Leave out WS_VISIBLE and a control starts hidden; leave out
// WS_TABSTOP and the Tab key passes it by.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
// SS_LEFT breaks long text at words and goes on to the next line if the box is tall enough, which
// the 56-unit-high IDC_SELE_PARAMS relies on.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
// Checking one of these clears the other radio buttons of its group. A group runs from a control
// with WS_GROUP up to the next one that has it, so only the first button of a pair carries
// WS_GROUP.
constexpr DWORD kRadio = kVisTab | BS_AUTORADIOBUTTON;
constexpr DWORD kDate = kVisTab | DTS_SHORTDATEFORMAT;
// The height given for a combo box includes its dropped list: 120 is room for the open list, not
// the height of the closed box, so the box may overlap the items below it on paper.
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// Unlike kDropList this one also accepts typed text, so the user can enter a value that is not in
// the list. CBS_AUTOHSCROLL lets that text run past the width of the box.
constexpr DWORD kDropDown = kVisTab | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;

// The upper part ends above y 150 (the folded height); the lower part holds the range, the
// output block and the dialog's own combined condition.
constexpr auto kExplorationItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_EXPL_TAB, nullptr, 4, 4, 336, 14, kVisTab, 0},
    {WC_STATIC, IDC_EXPL_PAGE_PLACE, nullptr, 4, 20, 336, 104, 0, 0},
    {WC_STATIC, IDC_EXPL_CAPTION, nullptr, 4, 126, 336, 8, kLabel, 0},
    {PROGRESS_CLASS, IDC_EXPL_PROGRESS, nullptr, 4, 137, 158, 9, WS_BORDER | PBS_SMOOTH, 0},
    {WC_BUTTON, IDC_EXPL_SERIES_TEST, "成功率測試", 166, 134, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPL_ADVANCED, "高級 >>", 218, 134, 40, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPL_START, "執行選股", 260, 134, 42, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "離開", 304, 134, 40, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPL_QUOTE_LIST, "當前報價表", 4, 160, 60, 10, kCheck, 0},
    {WC_STATIC, IDC_EXPL_RANGE_TEXT, nullptr, 68, 161, 180, 8, kLabel, 0},
    {WC_BUTTON, IDC_EXPL_CHANGE_RANGE, "改變範圍", 252, 157, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPL_HISTORY, "歷史時間段選股", 4, 176, 70, 10, kCheck, 0},
    {DATETIMEPICK_CLASS, IDC_EXPL_START_DATE, nullptr, 78, 174, 70, 14, kDate | WS_DISABLED, 0},
    {DATETIMEPICK_CLASS, IDC_EXPL_END_DATE, nullptr, 154, 174, 70, 14, kDate | WS_DISABLED, 0},
    {WC_BUTTON, IDC_EXPL_INCLUDE_IDLE, "停牌股票", 232, 176, 50, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "選股結果", 4, 194, 36, 8, kLabel, 0},
    {WC_STATIC, IDC_EXPL_BLOCK_NAME, nullptr, 42, 194, 70, 8, kLabel, 0},
    {WC_BUTTON, IDC_EXPL_PICK_BLOCK, "選擇板塊", 114, 191, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPL_SET_AUTO, "設為自動板塊", 160, 191, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPL_CANCEL_AUTO, "取消自動板塊", 218, 191, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPL_APPEND, "追加方式", 280, 194, 50, 10, kCheck, 0},
    {WC_BUTTON, IDC_STATIC, "組合條件", 4, 210, 340, 66, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_LISTBOX, IDC_EXPL_LIST, nullptr, 10, 221, 270, 50, kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0},
    {WC_BUTTON, IDC_EXPL_LIST_ADD, "加入", 286, 220, 50, 12, kButton | WS_DISABLED, 0},
    {WC_BUTTON, IDC_EXPL_LIST_REMOVE, "移除", 286, 233, 50, 12, kButton, 0},
    {WC_BUTTON, IDC_EXPL_LIST_SAVE, "存檔", 286, 246, 50, 12, kButton, 0},
    {WC_BUTTON, IDC_EXPL_AND, "與", 286, 260, 22, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_EXPL_OR, "或", 312, 260, 22, 10, kRadio, 0},
});

// Positions are relative to the page, whose 336 x 104 size equals that of IDC_EXPL_PAGE_PLACE in
// the window; change both together. The tree takes the left 120 units and the settings start at x
// 126. The row at y 32 reads as a sentence, comparison, first value, "與", second value, "之間", so
// its labels sit in the gaps: the first value ends at 168 + 50 = 218 and "與" starts at 221.
constexpr auto kExplFmlPageItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_FML_TREE, nullptr, 0, 0, 120, 104,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_SELE_PERIOD_LABEL, "分析週期", 126, 2, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_PERIOD, nullptr, 168, 0, 70, 120, kDropList, 0},
    {WC_STATIC, IDC_SELE_LINE_LABEL, "指標線", 126, 18, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_LINE, nullptr, 168, 16, 70, 120, kDropList, 0},
    {WC_COMBOBOX, IDC_SELE_COMPARE, nullptr, 126, 32, 40, 120, kDropList, 0},
    {WC_COMBOBOX, IDC_SELE_FIRST, nullptr, 168, 32, 50, 120, kDropDown, 0},
    {WC_STATIC, IDC_SELE_BETWEEN, "與", 221, 34, 14, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_SECOND, nullptr, 237, 32, 50, 120, kDropDown, 0},
    {WC_STATIC, IDC_SELE_AFTER, "之間", 290, 34, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_SELE_PARAMS, nullptr, 126, 48, 206, 56, kLabel, 0},
});

// The upper part ends above y 150 (the folded height: 10 units below "多條件組"); the lower
// part holds the group settings.
constexpr auto kConditionGroupItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "名稱", 6, 8, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_CNDGRP_NAME, nullptr, 28, 6, 120, 12, kEdit, 0},
    {WC_BUTTON, IDC_CNDGRP_ALL_GROUPS, "條件組相與", 156, 8, 52, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_CNDGRP_ANY_GROUP, "條件組相或", 212, 8, 52, 10, kRadio, 0},
    {WC_TREEVIEW, IDC_CNDGRP_TREE, nullptr, 6, 22, 210, 108,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_CNDGRP_NEW_CONDITION, "新增條件", 222, 22, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_CNDGRP_MODIFY, "修改條件", 222, 40, 50, 14, kButton | WS_DISABLED, 0},
    {WC_BUTTON, IDC_CNDGRP_REMOVE, "移除條件", 222, 58, 50, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 222, 80, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 222, 98, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_CNDGRP_MORE, "多條件組 >>", 222, 126, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_STATIC, "條件組設定", 6, 152, 266, 44, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_CNDGRP_GROUP_AND, "條件相與", 12, 164, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_CNDGRP_GROUP_OR, "條件相或", 60, 164, 44, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "向前", 12, 182, 18, 8, kLabel, 0},
    {WC_EDIT, IDC_CNDGRP_FROM, nullptr, 32, 180, 30, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "-", 64, 182, 6, 8, kLabel, 0},
    {WC_EDIT, IDC_CNDGRP_TO, nullptr, 72, 180, 30, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "週期之間", 104, 182, 36, 8, kLabel, 0},
    {WC_BUTTON, IDC_CNDGRP_NEW_GROUP, "新增", 170, 164, 44, 14, kButton, 0},
    {WC_BUTTON, IDC_CNDGRP_RESET, "重設", 220, 164, 44, 14, kButton, 0},
});

// With LVS_OWNERDATA the list stores no rows: the window's code must set the row count and supply
// the text on request. The list fills the 120 x 200 client area, but the window has a sizing frame
// and a template position does not follow a resize.
constexpr auto kExplResultItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_EXPL_RESULT_LIST, nullptr, 0, 0, 120, 200,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0},
});

// Sizes are in dialog units, which scale with the font, and DS_SETFONT is what makes the size 9
// and the face name count. The heights are those of the unfolded windows: the last group box of
// the first one ends at 210 + 66 = 276, inside 280. The formula page is a child that starts hidden
// and disabled, so it must be shown and enabled before use; DS_CONTROL lets Tab move from the
// parent into its controls.
constexpr auto kScreeningDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_EXPLORATION, "條件選股", 9, "細明體", 0, 0, 348, 280,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT, 0, kExplorationItems},
    {IDD_EXPL_FML_PAGE, nullptr, 9, "細明體", 0, 0, 336, 104, WS_CHILD | WS_DISABLED | DS_SETFONT | DS_CONTROL, 0,
     kExplFmlPageItems},
    {IDD_CONDITION_GROUP, "條件組合", 9, "細明體", 0, 0, 278, 202, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0, kConditionGroupItems},
    {IDD_EXPL_RESULT, "選股結果", 9, "細明體", 0, 0, 120, 200,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT, 0, kExplResultItems},
});

}  // namespace

// The span points at a table that lives as long as the program, so callers may keep it and must
// not free it.
std::span<const tagDIALOG_RES> GetScreeningDialogs()
{
    // The length comes from the array's type, so a new entry in the table needs no count to be
    // updated here.
    return kScreeningDialogs;
}
