// The templates of the data manager's dialogs: the custom index editor.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/SpinButtonDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/DataManagerDialogRes.h"
#include "res/ProgramResources.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kMemberList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;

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

constexpr auto kDataManagerDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_CUSTOM_INDEX, "自定義指數", 9, "細明體", 0, 0, 313, 262, kModal, 0, kCustomIndexItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetDataManagerDialogs()
{
    return kDataManagerDialogs;
}
