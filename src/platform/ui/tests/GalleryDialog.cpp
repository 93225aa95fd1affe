// The control gallery's template: one of each control of the layer.
#include <array>

#include "GalleryDialogRes.h"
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

namespace uitest {
namespace {

// Left off controls that should not be a tab stop of their own, such as labels, the group box and
// the second radio button.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;

// Each entry gives class, id, text, x, y, width, height and styles, with positions in dialog
// units. The order matters. WS_GROUP on the first radio button opens a group that the owner-drawn
// button's WS_GROUP ends, so the two radio buttons exclude each other and nothing else. The spin
// button must directly follow the number edit, because UDS_AUTOBUDDY takes the control before it
// as its buddy; UDS_ALIGNRIGHT then places it at that edit's right edge, so its own 0, 0 does not
// matter. A combo box's height includes its dropped list, so the two may overlap here.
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

// The size has to hold the items above: the rightmost end at 293 + 120 = 413 of 420 and the lowest
// at 188 + 14 = 202 of 208. DS_SETFONT makes the font and its size part of the template, and since
// dialog units are measured from the font, changing either one rescales the whole layout. An item
// added outside these bounds would be cut off.
constexpr auto kDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_CONTROL_GALLERY, "控制項一覽", 9, "細明體", 0, 0, 420, 208,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, kGalleryItems},
});

}  // namespace

// Hands out a view of the constant table, not a copy. The table has static storage, so the span
// stays valid for the whole run and the caller has nothing to free.
std::span<const tagDIALOG_RES> GalleryDialogs()
{
    return kDialogs;
}

}  // namespace uitest
