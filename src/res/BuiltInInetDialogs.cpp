// The templates of the internet quote client's settings: the receive option page and the
// server dialog.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/InetDialogRes.h"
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
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | DS_SETFONT;

constexpr auto kInetOptionItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_INET_SOURCE_SYSTEM, "系統網路接收", 12, 10, 120, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_INET_SOURCE_HIDDEN, nullptr, 140, 10, 60, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_SOURCE_INET, "天網類網路接收", 12, 24, 120, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_TEXT_FIRST, "天網類網路接收", 7, 40, 316, 84, WS_VISIBLE | WS_GROUP | BS_GROUPBOX, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 1, "請選擇或增加您所在營業部的行情伺服器:", 14, 54, 200, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INET_SERVERS, nullptr, 14, 66, 230, 100, kDropList | WS_GROUP, 0},
    {WC_BUTTON, IDC_INET_ADD, "新增", 252, 52, 60, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_MODIFY, "修改", 252, 70, 60, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_REMOVE, "移除", 252, 88, 60, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_AUTO_CONN, "斷開時自動重連伺服器", 14, 90, 110, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_INET_CYCLE_CONN, "斷開時自動循環連接", 130, 90, 110, 10, kCheck, 0},
    {WC_BUTTON, IDC_INET_USE_PROXY, "使用代理伺服器", 14, 132, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_INET_PROXY_SOCKS5, "Socks5", 14, 148, 50, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_INET_PROXY_SOCKS5 + 1, "Socks4", 70, 148, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_PROXY_SOCKS5 + 2, "Socks4A", 126, 148, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_PROXY_HTTP, "HTTP1.1", 182, 148, 50, 10, kRadio, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 2, "IP位址", 14, 166, 40, 8, kLabel | WS_GROUP, 0},
    {WC_EDIT, IDC_INET_PROXY_IP, nullptr, 56, 164, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 3, "埠", 174, 166, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_PROXY_PORT, nullptr, 196, 164, 40, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 4, "用戶ID", 14, 184, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_PROXY_UID, nullptr, 56, 182, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 5, "密碼", 174, 184, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_PROXY_PWD, nullptr, 196, 182, 80, 12, kEdit | ES_PASSWORD, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 6, "代理伺服器", 120, 132, 60, 8, kLabel, 0},
});

constexpr auto kInetServerItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "接口類型", 10, 12, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INET_SERVER_TYPE, nullptr, 54, 10, 110, 60, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "站點名稱", 10, 30, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_NAME, nullptr, 54, 28, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "IP位址", 10, 48, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_ADDRESS, nullptr, 54, 46, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "埠號", 10, 66, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_PORT, nullptr, 54, 64, 50, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "用戶", 10, 84, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_USER, nullptr, 54, 82, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "密碼", 10, 102, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_PASSWORD, nullptr, 54, 100, 110, 12, kEdit | ES_PASSWORD, 0},
    {WC_BUTTON, IDOK, "確定", 40, 122, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 100, 122, 50, 14, kButton, 0},
});

constexpr auto kInetDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_PAGE_INET_OPTION, "接收", 9, "細明體", 0, 0, 330, 205, kPage, 0, kInetOptionItems},
    {IDD_INET_SERVER, "行情伺服器", 9, "細明體", 0, 0, 174, 143, kModal, 0, kInetServerItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetInetDialogs()
{
    return kInetDialogs;
}
