// The templates of the order settings sheet's pages.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/ProgramResources.h"
#include "res/TrustSettingRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;

constexpr auto kGenItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "止損止贏追單指令發送", 7, 4, 140, 26, kGroup, 0},
    {WC_BUTTON, IDC_TSG_SEND_WITHOUT_CONFIRM, "不經用戶確認直接發出", 14, 15, 128, 10, kCheck, 0},
    {WC_BUTTON, IDC_STATIC, "來自指標公式的下單函數", 153, 4, 140, 26, kGroup, 0},
    {WC_BUTTON, IDC_TSG_FNC_SEND_WITHOUT_CONFIRM, "不經用戶確認直接發出", 160, 15, 128, 10, kCheck, 0},
    {WC_BUTTON, IDC_STATIC, "預下單", 7, 33, 286, 38, kGroup, 0},
    {WC_BUTTON, IDC_TSG_AUTO_DEL_PRE_WT, "送出委託後移除下單匣內的委託", 14, 44, 200, 10, kCheck, 0},
    {WC_BUTTON, IDC_TSG_AUTO_RESET_WT_BAR, "委託新增到下單匣後復位委託條件", 14, 57, 200, 10, kCheck, 0},
    {WC_BUTTON, IDC_STATIC, "下單界面", 7, 74, 140, 26, kGroup, 0},
    {WC_BUTTON, IDC_TSG_AUTO_PRICE, "下單欄價格跟隨買一賣一", 14, 85, 128, 10, kCheck, 0},
    {WC_BUTTON, IDC_STATIC, "預警自動下單", 153, 74, 140, 26, kGroup, 0},
    {WC_STATIC, IDC_STATIC, "預警總是下到第", 160, 86, 58, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TSG_ALERT_CLIENT, nullptr, 219, 84, 30, 60, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "個帳戶", 252, 86, 30, 8, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "一鍵下單", 7, 103, 286, 52, kGroup, 0},
    {WC_STATIC, IDC_STATIC, "張數", 14, 116, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_TSG_ONE_KEY_LOTS, nullptr, 36, 114, 40, 12, kEdit | ES_NUMBER, 0},
    {WC_BUTTON, IDC_TSG_ACCEL_OVERRIDE, "省略CTRL+ALT(原F1等熱鍵功能失效)", 14, 131, 140, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "提示:快捷鍵為CTL+ALT+Fn\r\n買開F1 ，賣平F2\r\n賣開F11，買平F12", 160, 112, 128, 40, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "交易函數提醒聲音", 7, 158, 286, 26, kGroup, 0},
    {WC_EDIT, IDC_TSG_ALERT_SOUND, nullptr, 14, 168, 250, 12, kEdit, 0},
    {WC_BUTTON, IDC_TSG_BROWSE_ALERT_SOUND, "...", 268, 168, 20, 12, kButton, 0},
    {WC_BUTTON, IDC_STATIC, "成交提醒聲音", 7, 187, 286, 26, kGroup, 0},
    {WC_EDIT, IDC_TSG_CJ_SOUND, nullptr, 14, 197, 250, 12, kEdit, 0},
    {WC_BUTTON, IDC_TSG_BROWSE_CJ_SOUND, "...", 268, 197, 20, 12, kButton, 0},
    {WC_BUTTON, IDC_STATIC, "價位", 299, 4, 150, 209, kGroup, 0},
    {WC_LISTVIEW, IDC_TSG_PRICE_STEPS, nullptr, 305, 15, 138, 170, kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 0},
    {WC_STATIC, IDC_STATIC, "注:價位配置僅供檢查，如果有誤請聯繫期貨公司", 305, 188, 138, 20, kLabel, 0},
});

constexpr auto kPassItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "密碼類別", 20, 22, 50, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TSP_KIND, nullptr, 75, 20, 90, 60, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "舊密碼", 20, 42, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TSP_OLD, nullptr, 75, 40, 90, 12, kEdit | ES_PASSWORD, 0},
    {WC_STATIC, IDC_STATIC, "新密碼", 20, 62, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TSP_NEW, nullptr, 75, 60, 90, 12, kEdit | ES_PASSWORD, 0},
    {WC_STATIC, IDC_STATIC, "確認新密碼", 20, 82, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TSP_REPEAT, nullptr, 75, 80, 90, 12, kEdit | ES_PASSWORD, 0},
    {WC_BUTTON, IDC_TSP_CONFIRM, "確認", 115, 102, 50, 14, kButton, 0},
});

constexpr DWORD kRadio = kVisTab | BS_AUTORADIOBUTTON;

constexpr auto kContractItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "默認下單張數", 7, 9, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_TS_DEFAULT_LOTS, nullptr, 60, 7, 40, 12, kEdit | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "填-1吃買一賣一量", 104, 9, 80, 8, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "止損止贏預設定價", 7, 24, 240, 50, kGroup, 0},
    {WC_BUTTON, IDC_TS_LOSS_BY_PERCENT, "止損價差百分之", 14, 36, 70, 10, kRadio | WS_GROUP, 0},
    {WC_EDIT, IDC_TS_LOSS_PERCENT, nullptr, 86, 35, 36, 12, kEdit, 0},
    {WC_BUTTON, IDC_TS_LOSS_BY_STEPS, "止損價差", 128, 36, 40, 10, kRadio, 0},
    {WC_EDIT, IDC_TS_LOSS_STEPS, nullptr, 170, 35, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "個價位", 204, 37, 28, 8, kLabel, 0},
    {WC_BUTTON, IDC_TS_PROFIT_BY_PERCENT, "止贏價差百分之", 14, 56, 70, 10, kRadio | WS_GROUP, 0},
    {WC_EDIT, IDC_TS_PROFIT_PERCENT, nullptr, 86, 55, 36, 12, kEdit, 0},
    {WC_BUTTON, IDC_TS_PROFIT_BY_STEPS, "止贏價差", 128, 56, 40, 10, kRadio, 0},
    {WC_EDIT, IDC_TS_PROFIT_STEPS, nullptr, 170, 55, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "個價位", 204, 57, 28, 8, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "市價、止損止盈平倉與追單方式", 7, 80, 240, 44, kGroup | WS_GROUP, 0},
    {WC_BUTTON, IDC_TS_CLOSE_REVERSE, "反向", 14, 92, 30, 10, kRadio | WS_GROUP, 0},
    {WC_EDIT, IDC_TS_CLOSE_STEPS, nullptr, 46, 91, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "個價位發出", 80, 93, 44, 8, kLabel, 0},
    {WC_BUTTON, IDC_TS_CLOSE_BEST, "買一賣一價發出", 14, 108, 70, 10, kRadio, 0},
    {WC_BUTTON, IDC_TS_CLOSE_LIMIT, "市價(反向漲跌停價發出)", 90, 108, 100, 10, kRadio & ~WS_VISIBLE, 0},
    {WC_LISTBOX, IDC_TS_CONTRACTS, nullptr, 254, 7, 80, 131, kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_GROUP, 0},
    {WC_LISTVIEW, IDC_TS_CONFIGS, nullptr, 7, 142, 390, 60,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_TS_REMOVE, "移除", 403, 142, 46, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "提示:雙擊合約列表,設定對應合約,沒有設定的將取默認參數", 7, 206, 300, 8, kLabel, 0},
});

constexpr auto kTrustSettingDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TRUST_SETTING, "合約個性設定", 9, "細明體", 0, 0, 456, 218, kPage, 0, kContractItems},
    {IDD_TRUST_SETTING_GEN, "通用設定", 9, "細明體", 0, 0, 456, 218, kPage, 0, kGenItems},
    {IDD_TRUST_SETTING_PASS, "修改密碼", 9, "細明體", 0, 0, 456, 218, kPage, 0, kPassItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetTrustSettingDialogs()
{
    return kTrustSettingDialogs;
}
