// The templates of the broker's dialogs: the fee table's and the trading login.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/BrokerDialogRes.h"
#include "res/ProgramResources.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kFeeList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr auto kCommissionItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "外幣匯率", 7, 7, 60, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "美元：", 7, 22, 26, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_USD_RATE, nullptr, 34, 20, 50, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "港幣：", 96, 22, 26, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_HKD_RATE, nullptr, 123, 20, 50, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "券種費率", 7, 42, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_FEE_LIST, nullptr, 7, 53, 330, 130, kFeeList, 0},
    {WC_BUTTON, IDC_FEE_ADD, "新增", 343, 53, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_FEE_MODIFY, "修改", 343, 71, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_FEE_REMOVE, "移除", 343, 89, 50, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 287, 190, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 343, 190, 50, 14, kButton, 0},
});

// A label and its edit on one row, with the unit after the edit.
#define FEE_ROW(y, label, id, unit)                                                                \
    {WC_STATIC, IDC_STATIC, label, 7, (y) + 2, 50, 8, kLabel, 0},                                  \
        {WC_EDIT, id, nullptr, 60, y, 60, 12, kEdit, 0},                                           \
        {WC_STATIC, IDC_STATIC, unit, 124, (y) + 2, 40, 8, kLabel, 0}

constexpr auto kCommissionInputItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "分類簡稱", 7, 9, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_NAME, nullptr, 60, 7, 104, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "市場", 7, 27, 50, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_FEE_MARKET, nullptr, 60, 25, 104, 100, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "代碼長度", 7, 45, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_CODE_LENGTH, nullptr, 60, 43, 30, 12, kEdit | ES_READONLY, 0},
    {WC_STATIC, IDC_STATIC, "特徵代碼", 7, 63, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_PREFIX, nullptr, 60, 61, 60, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "買賣方向", 7, 81, 50, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_FEE_DIRECTION, nullptr, 60, 79, 60, 60, kDropList, 0},
    FEE_ROW(99, "交易稅", IDC_FEE_TAX, "%"),
    FEE_ROW(117, "手續費", IDC_FEE_COMMISSION, "%"),
    FEE_ROW(135, "最低手續費", IDC_FEE_MIN_COMMISSION, "元"),
    FEE_ROW(153, "過戶費", IDC_FEE_TRANSFER, "% 股數"),
    FEE_ROW(171, "附加費", IDC_FEE_SURCHARGE, "元"),
    {WC_BUTTON, IDOK, "確定", 58, 194, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 114, 194, 50, 14, kButton, 0},
});

#undef FEE_ROW

constexpr auto kLoginItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "營業部", 10, 12, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_LOGIN_SERVER, nullptr, 44, 10, 120, 100, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "客戶號", 10, 30, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_LOGIN_CLIENT_ID, nullptr, 44, 28, 120, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "密碼", 10, 48, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_LOGIN_PASSWORD, nullptr, 44, 46, 120, 12, kEdit | ES_PASSWORD, 0},
    {WC_BUTTON, IDC_LOGIN_REMEMBER, "記住客戶號", 44, 64, 70, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_LOGIN_LINK_ICON, "#487", 148, 62, 16, 16, WS_VISIBLE | SS_ICON, 0},
    {WC_BUTTON, IDOK, "確定", 10, 84, 48, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 63, 84, 48, 14, kButton, 0},
    {WC_BUTTON, IDC_LOGIN_PROXY, "代理設定", 116, 84, 48, 14, kButton, 0},
    {WC_BUTTON, IDC_LOGIN_SIGN_UP, "模擬註冊", 116, 102, 48, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
});

constexpr auto kBrokerDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_COMMISSION, "設定選項、費率", 9, "細明體", 0, 0, 400, 211, kModal, 0, kCommissionItems},
    {IDD_COMMISSION_INPUT, "券種費率", 9, "細明體", 0, 0, 171, 215, kModal, 0, kCommissionInputItems},
    {IDD_LOGIN, kLoginCaption, 12, "細明體", 0, 0, 174, 106, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0,
     kLoginItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetBrokerDialogs()
{
    return kBrokerDialogs;
}
