// The template of the back-test evaluation window.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/BackTestDialogRes.h"
#include "res/ProgramResources.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT;
constexpr DWORD kList = WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;

// The chart, the report and the trade list share the area under the tabs; the window shows one.
constexpr auto kEvaluateItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_EVL_TAB, nullptr, 4, 4, 230, 14, kVisTab, 0},
    {WC_BUTTON, IDC_EVL_SAVE_PARAMS, "存參數", 196, 4, 40, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_EVL_COPY, "複製", 240, 4, 40, 14, kButton, 0},
    {WC_BUTTON, IDC_EVL_SAVE_RESULTS, "存結果", 283, 4, 40, 14, kButton, 0},
    {"LINE_CHART_CTRL", IDC_EVL_CHART, nullptr, 4, 20, 319, 190, 0, 0},
    {RICHEDIT_CLASS, IDC_EVL_REPORT, nullptr, 4, 20, 319, 190,
     WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0},
    {WC_LISTVIEW, IDC_EVL_TRADES, nullptr, 4, 20, 319, 190, kList, 0},
    {WC_LISTVIEW, IDC_EVL_SECURITIES, nullptr, 4, 213, 319, 66, WS_VISIBLE | kList | LVS_SINGLESEL, 0},
});

constexpr auto kBackTestDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TRADETEST_EVALUATE, "系統交易評價", 9, "細明體", 0, 0, 327, 283, kResizable | WS_MAXIMIZEBOX, 0,
     kEvaluateItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetBackTestDialogs()
{
    return kBackTestDialogs;
}
