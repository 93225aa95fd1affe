// The program's own dialog templates.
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
#include "platform/ui/ScrollBarDefs.h"
#include "platform/ui/SliderDefs.h"
#include "platform/ui/SpinButtonDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/DialogRes.h"
#include "res/GalleryDialogRes.h"
#include "res/SplitDialogRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;

constexpr auto kGalleryItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_GAL_GROUP, "按鈕", 7, 4, 130, 84, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_GAL_PUSH, "按鈕", 14, 16, 54, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_GAL_DEFPUSH, "預設按鈕", 74, 16, 56, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDC_GAL_CHECK, "核取", 14, 35, 54, 10, kVisTab | BS_CHECKBOX, 0},
    {WC_BUTTON, IDC_GAL_AUTOCHECK, "自動核取", 74, 35, 56, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_GAL_RADIO1, "選項一", 14, 49, 54, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_GAL_RADIO2, "選項二", 74, 49, 56, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_GAL_OWNERDRAW, "自繪按鈕", 14, 64, 116, 16, kVisTab | WS_GROUP | BS_OWNERDRAW, 0},

    {WC_STATIC, IDC_STATIC, "單行:", 7, 96, 34, 8, WS_VISIBLE | SS_LEFT, 0},
    {WC_EDIT, IDC_GAL_EDIT, "文字", 44, 94, 93, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "密碼:", 7, 112, 34, 8, WS_VISIBLE | SS_LEFT, 0},
    {WC_EDIT, IDC_GAL_PASSWORD, "secret", 44, 110, 93, 12, kVisTab | WS_BORDER | ES_PASSWORD, 0},
    {WC_STATIC, IDC_STATIC, "唯讀:", 7, 128, 34, 8, WS_VISIBLE | SS_LEFT, 0},
    {WC_EDIT, IDC_GAL_READONLY, "不能改", 44, 126, 93, 12, kVisTab | WS_BORDER | ES_READONLY, 0},
    {WC_STATIC, IDC_STATIC, "數字:", 7, 144, 34, 8, WS_VISIBLE | SS_LEFT, 0},
    {WC_EDIT, IDC_GAL_NUMBER, "5", 44, 142, 93, 12, kVisTab | WS_BORDER | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_GAL_SPIN, nullptr, 0, 0, 10, 12,
     WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0},
    {WC_EDIT, IDC_GAL_MULTILINE, "第一行\r\n第二行", 7, 160, 130, 42,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0},

    {WC_LISTBOX, IDC_GAL_LISTBOX, nullptr, 145, 4, 64, 62, kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0},
    {WC_COMBOBOX, IDC_GAL_COMBO, nullptr, 215, 4, 70, 60, kVisTab | CBS_DROPDOWN | WS_VSCROLL, 0},
    {WC_COMBOBOX, IDC_GAL_COMBOLIST, nullptr, 215, 22, 70, 60, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_LISTVIEW, IDC_GAL_LIST, nullptr, 145, 70, 140, 66,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
    {WC_TREEVIEW, IDC_GAL_TREE, nullptr, 145, 140, 140, 62,
     kVisTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},

    {WC_TABCONTROL, IDC_GAL_TAB, nullptr, 293, 4, 120, 40, kVisTab, 0},
    {PROGRESS_CLASS, IDC_GAL_PROGRESS, nullptr, 293, 50, 120, 9, WS_VISIBLE | WS_BORDER | PBS_SMOOTH, 0},
    {TRACKBAR_CLASS, IDC_GAL_SLIDER, nullptr, 293, 63, 120, 16, kVisTab | TBS_AUTOTICKS, 0},
    {DATETIMEPICK_CLASS, IDC_GAL_DATETIME, nullptr, 293, 83, 120, 14, kVisTab | DTS_LONGDATEFORMAT, 0},
    {RICHEDIT_CLASS, IDC_GAL_RICHEDIT, nullptr, 293, 101, 120, 44,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0},
    {WC_STATIC, IDC_GAL_ICON, nullptr, 293, 150, 20, 20, WS_VISIBLE | SS_ICON, 0},
    {WC_STATIC, IDC_GAL_FRAME, nullptr, 318, 150, 40, 20, WS_VISIBLE | SS_ETCHEDFRAME, 0},
    {WC_STATIC, IDC_GAL_TEXT, "靜態文字", 363, 156, 50, 8, WS_VISIBLE | SS_CENTER, 0},
    {WC_SCROLLBAR, IDC_GAL_SCROLLBAR, nullptr, 293, 174, 120, 10, WS_VISIBLE | SBS_HORZ, 0},

    {WC_BUTTON, IDOK, "確定", 307, 188, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 363, 188, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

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
    {IDD_CONTROL_GALLERY, "控制項一覽", 9, "細明體", 0, 0, 420, 208,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, kGalleryItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetBuiltInDialogs()
{
    return kDialogs;
}
