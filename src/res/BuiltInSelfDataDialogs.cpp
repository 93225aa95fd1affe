// The templates of the self-defined data's dialogs: the text import, the manager, the new-set
// dialog, the value editor and its input; the text data sources' manager.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/ProgramResources.h"
#include "res/SelfDataDialogRes.h"
#include "res/TxtDataDialogRes.h"

namespace {

// These constants are local to this source file. Other template files define the same names, so a
// change here does not reach them.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
// Labels without a run-time role share IDC_STATIC, so they cannot be told apart by id. A label
// whose text must change needs an id of its own, as IDC_SDIMP_NOTE has.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// The style gives a fixed dialog frame that cannot be resized. It does not make the window modal
// by itself; that depends on how the dialog is run.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// Without ES_AUTOHSCROLL a single-line box stops taking characters once its visible width is full.
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
// BS_DEFPUSHBUTTON makes Enter press this button. WS_GROUP ends the group of the controls before
// it, so arrow keys and radio buttons do not carry over into the closing buttons.
constexpr DWORD kOkButton = kVisTab | WS_GROUP | BS_DEFPUSHBUTTON;
// Report view shows nothing until columns have been added. LVS_OWNERDATA is left out here and
// added per list, because the value editor's list keeps its own rows while the two managers' lists
// ask for theirs.
constexpr DWORD kReport = kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr DWORD kPicker = kVisTab | DTS_SHORTDATEFORMAT;
// ES_AUTOHSCROLL together with WS_HSCROLL turns word wrap off, so a long line of text stays one
// line and is scrolled sideways. WS_TABSTOP is missing, so Tab goes straight to the input fields.
constexpr DWORD kPreview = WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL
                           | WS_VSCROLL | WS_HSCROLL;

// The type box starts disabled while the name and mode boxes can be used at once. Right edges line
// up at 293, for example 195 + 98 for the type box and 239 + 54 for the cancel button, which
// leaves the 7-unit margin of the 300-wide dialog.
constexpr auto kSelfDataImportItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "匯入檔案預覽", 7, 7, 286, 118, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_EDIT, IDC_SDIMP_PREVIEW, nullptr, 14, 19, 272, 100, kPreview, 0},
    {WC_STATIC, IDC_STATIC, "數據名稱", 7, 134, 36, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SDIMP_NAME, nullptr, 46, 132, 100, 80, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "數據類型", 156, 134, 36, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SDIMP_TYPE, nullptr, 195, 132, 98, 60, kDropList | WS_DISABLED, 0},
    {WC_STATIC, IDC_STATIC, "匯入方式", 7, 152, 36, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SDIMP_MODE, nullptr, 46, 150, 100, 60, kDropList, 0},
    {WC_STATIC, IDC_SDIMP_NOTE, nullptr, 156, 152, 137, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "匯入", 180, 170, 54, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 239, 170, 54, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// IDC_SDM_UPDATE_ALL and IDC_SDM_AUTO_UPDATE share the place at 354, 79. The second lacks
// WS_VISIBLE, so the first is seen at the start; showing one means hiding the other.
// IDC_SDM_HIDE_SYSTEM also starts hidden. The two date pickers start disabled next to their
// unchecked box. There is no cancel button, yet Esc and the close box still send IDCANCEL in a
// standard dialog.
constexpr auto kSelfDataManageItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_SDM_LIST, nullptr, 7, 7, 340, 200, kReport | LVS_OWNERDATA, 0},
    {WC_BUTTON, IDC_SDM_NEW, "新建", 354, 7, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_REMOVE, "移除", 354, 24, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_DEFINE, "定義", 354, 41, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_UPDATE, "更新數據", 354, 62, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_UPDATE_ALL, "全部更新", 354, 79, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_AUTO_UPDATE, "設定自動更新", 354, 79, 54, 14, BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_SDM_EDIT, "修改數據", 354, 100, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_IMPORT, "匯入數據", 354, 117, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_EXPORT, "匯出數據", 354, 134, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_CLEAR, "清空數據", 354, 151, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_UP, "上移", 354, 172, 26, 14, kButton, 0},
    {WC_BUTTON, IDC_SDM_DOWN, "下移", 382, 172, 26, 14, kButton, 0},
    {WC_BUTTON, IDOK, "存檔、離開", 354, 193, 54, 14, kOkButton, 0},
    {WC_BUTTON, IDC_SDM_RANGE, "序列值數據匯出時段:從", 7, 214, 100, 10, kCheck, 0},
    {DATETIMEPICK_CLASS, IDC_SDM_FROM, nullptr, 108, 212, 60, 12, kPicker | WS_DISABLED, 0},
    {WC_STATIC, IDC_STATIC, "到", 172, 214, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SDM_TO, nullptr, 184, 212, 60, 12, kPicker | WS_DISABLED, 0},
    {WC_BUTTON, IDC_SDM_TODAY_ONLY, "只更新當日", 254, 214, 60, 10, kCheck, 0},
    {WC_BUTTON, IDC_SDM_HIDE_SYSTEM, "只顯示自定", 318, 214, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
});

// Rows are 18 units apart and each label lies 2 units below the top of its field, which centres
// it: the first field spans 7 to 19 and its label 9 to 17, both with their middle at 13. Keep that
// offset when adding a row.
constexpr auto kSelfDataNewItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "名稱", 7, 9, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_SDN_NAME, nullptr, 40, 7, 140, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "描述", 7, 27, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_SDN_DESCRIPTION, nullptr, 40, 25, 140, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "類型", 7, 45, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SDN_KIND, nullptr, 40, 43, 140, 80, kDropList, 0},
    {WC_STATIC, IDC_SDN_KIND_TEXT, nullptr, 40, 60, 140, 8, kLabel, 0},
    {WC_BUTTON, IDC_SDN_LINK, "與指標相關聯", 7, 76, 110, 10, kCheck, 0},
    {WC_BUTTON, IDC_SDN_INDICATOR, "指標", 126, 74, 54, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 70, 96, 54, 14, kOkButton, 0},
    {WC_BUTTON, IDCANCEL, "取消", 126, 96, 54, 14, kButton, 0},
});

// This list has no LVS_OWNERDATA, so rows have to be inserted into and deleted from the control
// itself. The close button ends level with the list, at 193 + 14 = 7 + 200 = 207.
constexpr auto kSelfDataEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_SDE_LIST, nullptr, 7, 7, 220, 200, kReport, 0},
    {WC_BUTTON, IDC_SDE_CHOOSE_STOCK, "選擇股票", 234, 7, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDE_EXPORT, "匯出", 234, 28, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDE_IMPORT, "匯入", 234, 45, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDE_ADD, "添加", 234, 66, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_SDE_REMOVE, "移除", 234, 83, 54, 14, kButton, 0},
    {WC_BUTTON, IDOK, "關閉", 234, 193, 54, 14, kOkButton, 0},
});

// The first row serves two kinds of key: the text box with its "..." button, or the date picker
// that occupies the same rectangle as the box. Move or resize one and the other must follow.
// ES_UPPERCASE turns typed letters into capitals, so "ab1" is held as "AB1".
constexpr auto kSelfDataInputItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_SDI_CAPTION, "股票", 7, 9, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_SDI_LABEL, nullptr, 40, 7, 90, 12, kEdit | ES_UPPERCASE, 0},
    {WC_BUTTON, IDC_SDI_PICK, "...", 132, 7, 16, 12, kButton, 0},
    {DATETIMEPICK_CLASS, IDC_SDI_DATE, nullptr, 40, 7, 90, 12, kPicker, 0},
    {WC_STATIC, IDC_STATIC, "數據", 7, 27, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_SDI_VALUE, nullptr, 40, 25, 140, 12, kEdit, 0},
    {WC_BUTTON, IDOK, "確定", 70, 45, 54, 14, kOkButton, 0},
    {WC_BUTTON, IDCANCEL, "取消", 126, 45, 54, 14, kButton, 0},
});

// The list is owner-data, so its row count has to be set again after an entry is added or removed,
// or the display goes stale.
constexpr auto kTxtDataManageItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_TDM_LIST, nullptr, 7, 7, 220, 160, kReport | LVS_OWNERDATA, 0},
    {WC_BUTTON, IDC_TDM_COLLECT, "採集", 234, 7, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_TDM_ADD, "添加", 234, 28, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_TDM_REMOVE, "移除", 234, 45, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_TDM_MODIFY, "修改", 234, 62, 54, 14, kButton, 0},
    {WC_BUTTON, IDC_TDM_AUTO_SAVE, "自動存檔", 234, 132, 54, 10, kCheck, 0},
    {WC_BUTTON, IDOK, "關閉", 234, 153, 54, 14, kOkButton, 0},
});

// Two places are shared: IDC_TDD_RELATIVE_POS lies hidden under IDC_TDD_SEARCH_END, and
// IDC_TDD_LINE_START hidden under IDC_TDD_TO_LINE_END. Of each pair one should be visible at a
// time. The two target radio buttons form one group although a combo box stands between them,
// since only the first has WS_GROUP; the group ends at IDC_TDD_TEST, which has it again. A control
// with WS_GROUP placed between the two would let both be checked.
constexpr auto kTxtDataDefineItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "名稱", 7, 9, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TDD_NAME, nullptr, 60, 7, 160, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "描述", 7, 25, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TDD_DESCRIPTION, nullptr, 60, 23, 160, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "*前導關鍵字", 7, 41, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TDD_KEYWORD, nullptr, 60, 39, 160, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "尋找起始點", 7, 57, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TDD_SEARCH_START, nullptr, 60, 55, 160, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "尋找結束點", 7, 73, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TDD_SEARCH_END, nullptr, 60, 71, 160, 12, kEdit, 0},
    {WC_EDIT, IDC_TDD_RELATIVE_POS, nullptr, 60, 71, 160, 12, WS_BORDER | WS_DISABLED, 0},
    {WC_STATIC, IDC_STATIC, "內容", 7, 89, 50, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TDD_VALUE_TYPE, nullptr, 60, 87, 70, 60, kDropList | WS_DISABLED, 0},
    {WC_STATIC, IDC_TDD_MULTIPLIER_LABEL, "*倍數", 136, 89, 24, 8, kLabel, 0},
    {WC_EDIT, IDC_TDD_MULTIPLIER, nullptr, 162, 87, 58, 12, kEdit, 0},
    {WC_BUTTON, IDC_TDD_LINE_START, "關鍵字處於行首", 7, 105, 80, 10, BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_TDD_TO_LINE_END, "取值到行結束", 7, 105, 80, 10, kCheck, 0},
    {WC_BUTTON, IDC_TDD_TO_SELF_DATA, "自定義數據", 7, 121, 50, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_COMBOBOX, IDC_TDD_SERIES, nullptr, 60, 119, 160, 80, kDropList, 0},
    {WC_BUTTON, IDC_TDD_TO_FINANCE, "財務數據", 7, 137, 50, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_COMBOBOX, IDC_TDD_FINANCE, nullptr, 60, 135, 160, 120, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "(自定義數據可採集給單值數值或單值字符串)", 7, 153, 213, 8, kLabel, 0},
    {WC_BUTTON, IDC_TDD_TEST, "測試", 7, 169, 40, 14, kButton | WS_GROUP, 0},
    {WC_BUTTON, IDC_TDD_TEST_NEXT, "測試下一個", 50, 169, 50, 14, kButton, 0},
    {WC_STATIC, IDC_TDD_RESULT, nullptr, 7, 187, 213, 8, kLabel, 0},
    {WC_BUTTON, IDC_TDD_COLLECT, "採集", 7, 200, 54, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 108, 200, 54, 14, kOkButton, 0},
    {WC_BUTTON, IDCANCEL, "取消", 166, 200, 54, 14, kButton, 0},
});

// Same as kModal but without DS_MODALFRAME; used for the two text-collection windows.
constexpr DWORD kTool = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;

// Entries are told apart by their id: the order here is not that of the item tables above. The
// sizes follow from the outermost items plus a margin of 7, for example 227 x 221 for the
// definition window, whose cancel button ends at 166 + 54 = 220 and 200 + 14 = 214. An item moved
// outward needs a larger size here.
constexpr auto kSelfDataDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_SELF_DATA_IMPORT, "匯入自定義數據", 9, "細明體", 0, 0, 300, 191, kModal, 0, kSelfDataImportItems},
    {IDD_SELF_DATA_MANAGE, "自定義數據管理", 9, "細明體", 0, 0, 415, 230, kModal, 0, kSelfDataManageItems},
    {IDD_SELF_DATA_NEW, "新建自定義數據", 9, "細明體", 0, 0, 187, 117, kModal, 0, kSelfDataNewItems},
    {IDD_SELF_DATA_EDIT, "自定義數據", 9, "細明體", 0, 0, 295, 214, kModal, 0, kSelfDataEditItems},
    {IDD_SELF_DATA_INPUT, "添加自定義數據", 9, "細明體", 0, 0, 187, 66, kModal, 0, kSelfDataInputItems},
    {IDD_TXTDATA_DEFINE, "數據採集內容設定", 9, "細明體", 0, 0, 227, 221, kTool, 0, kTxtDataDefineItems},
    {IDD_TXTDATA_MANAGE, "數據採集管理", 9, "細明體", 0, 0, 295, 174, kTool, 0, kTxtDataManageItems},
});

}  // namespace

// The result views static data, so it stays valid after the call and costs no allocation.
std::span<const tagDIALOG_RES> GetSelfDataDialogs()
{
    // The item tables are reached through the entries returned here, which is why they can stay
    // private to this source file.
    return kSelfDataDialogs;
}
