// The program's own dialog templates.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/ProgramResources.h"
#include "res/SplitDialogRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kNumberEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kKindCombo = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;

constexpr auto kSplitEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "除權時間:", 7, 9, 60, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_DATE, nullptr, 70, 7, 90, 14, kVisTab | WS_GROUP | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "股票股利", 7, 29, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_BONUS, nullptr, 70, 27, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 164, 29, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "現金股利", 7, 45, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_CASH, nullptr, 70, 43, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 164, 45, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "員工紅利配股率", 7, 61, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_EMPLOYEE, nullptr, 70, 59, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 164, 61, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "認購價", 7, 77, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_PRICE, nullptr, 70, 75, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 164, 77, 20, 8, kLabel, 0},
    {WC_BUTTON, IDC_SPLIT_GUESS, "猜測除權", 7, 100, 56, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 78, 100, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 134, 100, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr auto kSplitExtItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_SPLIT_MODE_PIVOT, "個性還權", 7, 7, 80, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SPLIT_MODE_RANGES, "任意還權", 7, 42, 80, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_DATE, nullptr, 20, 21, 80, 14, kVisTab | WS_GROUP | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "之前向前還權,之後向後還權", 104, 24, 120, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "從上市日開始", 20, 58, 52, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SPLIT_KIND1, nullptr, 74, 56, 58, 60, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "到", 136, 58, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_TIME2, nullptr, 148, 55, 76, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "然後", 20, 76, 52, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SPLIT_KIND2, nullptr, 74, 74, 58, 60, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "到", 136, 76, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_TIME3, nullptr, 148, 73, 76, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "最後", 20, 94, 52, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SPLIT_KIND3, nullptr, 74, 92, 58, 60, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "到當日", 136, 94, 40, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 118, 114, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 174, 114, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr auto kDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_SPLIT_EDIT, "除權數據", 9, "細明體", 0, 0, 192, 122, kModalStyle, 0, kSplitEditItems},
    {IDD_SPLIT_EXT, "高級還權", 9, "細明體", 0, 0, 232, 136, kModalStyle, 0, kSplitExtItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetProgramDialogs()
{
    return kDialogs;
}
