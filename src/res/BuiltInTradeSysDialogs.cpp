// The templates of the signal-price, report and trade-detail windows.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/ProgramResources.h"
#include "res/TradeSysDialogRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;

constexpr auto kSignalPriceItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "品種:", 7, 9, 24, 8, kLabel, 0},
    {WC_STATIC, IDC_SIGPRICE_STOCK, nullptr, 33, 9, 70, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "週期:", 107, 9, 24, 8, kLabel, 0},
    {WC_STATIC, IDC_SIGPRICE_PERIOD, nullptr, 133, 9, 60, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "交易系統:", 7, 23, 38, 8, kLabel, 0},
    {WC_STATIC, IDC_SIGPRICE_SYSTEM, nullptr, 47, 23, 146, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "預測:", 7, 39, 24, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SIGPRICE_FORECAST, nullptr, 33, 37, 60, 40, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "前收盤漲跌幅", 7, 56, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_SIGPRICE_RANGE, nullptr, 59, 54, 30, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "%", 91, 56, 8, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "最小變動價位", 103, 56, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_SIGPRICE_STEP, nullptr, 155, 54, 38, 12, kEdit, 0},
    {WC_EDIT, IDC_SIGPRICE_RESULT, nullptr, 7, 72, 186, 60,
     kVisTab | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 0},
    {PROGRESS_CLASS, IDC_SIGPRICE_PROGRESS, nullptr, 7, 138, 186, 8, WS_BORDER, 0},
    {WC_BUTTON, IDC_SIGPRICE_TAKE_VIEW, "取當前畫面", 7, 152, 50, 14, kVisTab & ~WS_VISIBLE, 0},
    {WC_BUTTON, IDC_SIGPRICE_COMPUTE, "計算", 89, 152, 50, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "關閉", 143, 152, 50, 14, kButton, 0},
});

constexpr auto kReportItems = std::to_array<tagDLGITEM_RES>({
    {WC_EDIT, IDC_TRADE_REPORT_TEXT, nullptr, 1, 1, 318, 200,
     kVisTab | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 264, 206, 50, 14, kButton, 0},
});

constexpr auto kDetailItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_TRADE_DETAIL_LIST, nullptr, 4, 4, 392, 180,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_TRADE_DETAIL_SUMMARY, nullptr, 4, 190, 280, 8, kLabel, 0},
    {WC_BUTTON, IDC_TRADE_DETAIL_COPY, "複製", 290, 186, 50, 14, kButton, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 346, 186, 50, 14, kButton, 0},
});

constexpr auto kTradeSysDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TRADE_SIGNAL_PRICE, "計算交易信號出現的價位", 9, "細明體", 0, 0, 200, 172,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0, kSignalPriceItems},
    {IDD_TRADE_DETAIL, "交易詳情報告", 9, "細明體", 0, 0, 400, 204,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0, kDetailItems},
    {IDD_TRADE_REPORT, "交易測試報告", 9, "細明體", 0, 0, 320, 226,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT, 0, kReportItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetTradeSysDialogs()
{
    return kTradeSysDialogs;
}
