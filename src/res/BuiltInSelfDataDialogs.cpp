// The templates of the self-defined data's dialogs: the text import.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/ProgramResources.h"
#include "res/SelfDataDialogRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kPreview = WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL
                           | WS_VSCROLL | WS_HSCROLL;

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

constexpr auto kSelfDataDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_SELF_DATA_IMPORT, "匯入自定義數據", 9, "細明體", 0, 0, 300, 191, kModal, 0, kSelfDataImportItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetSelfDataDialogs()
{
    return kSelfDataDialogs;
}
