// The template of the back-test evaluation window.
#include <array>

#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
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

constexpr auto kParamOptItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_OPT_LIST, nullptr, 4, 4, 292, 130, WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_OPT_COUNT, nullptr, 4, 142, 150, 10, WS_VISIBLE | SS_LEFT, 0},
    {WC_BUTTON, IDOK, "確定", 196, 139, 48, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 248, 139, 48, 14, kButton, 0},
});

// In list mode the explanation and the three kinds stay hidden.
constexpr auto kOptParamGuideItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_OPT_EXPLAIN, nullptr, 4, 4, 200, 20, SS_LEFT, 0},
    {WC_BUTTON, IDC_OPT_GUIDE_STOCK, "個股優化參數", 4, 26, 80, 10, WS_TABSTOP | BS_AUTORADIOBUTTON | WS_GROUP, 0},
    {WC_BUTTON, IDC_OPT_GUIDE_GLOBAL, "全局優化參數", 4, 38, 80, 10, WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_OPT_GUIDE_MARKET, "全市場優化參數", 4, 50, 80, 10, WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {WC_LISTVIEW, IDC_OPT_LIST, nullptr, 4, 4, 200, 120, WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER, 0},
    {WC_BUTTON, IDC_OPT_SELECT_ALL, "全部選中", 4, 130, 48, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 104, 130, 48, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 156, 130, 48, 14, kButton, 0},
});

// The chart and the list share the left; the axes, sliders and measures stand on the right.
constexpr auto kYhcsItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_YHCS_TAB, nullptr, 4, 2, 120, 14, kVisTab, 0},
    {WC_BUTTON, IDC_YHCS_ZOOM, "劃定優化區", 150, 2, 50, 14, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {WC_BUTTON, IDC_YHCS_REOPTIMISE, "重新優化", 202, 2, 40, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_YHCS_SAVE, "存檔", 244, 2, 30, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {"LINE_CHART_CTRL", IDC_YHCS_CHART, nullptr, 4, 18, 230, 196, WS_VISIBLE, 0},
    {WC_LISTVIEW, IDC_YHCS_LIST, nullptr, 4, 18, 230, 196, kList, 0},
    {WC_STATIC, IDC_YHCS_X_LABEL, "X方向", 238, 20, 30, 8, WS_VISIBLE | SS_LEFT, 0},
    {WC_COMBOBOX, IDC_YHCS_X, nullptr, 270, 18, 56, 100, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_BUTTON, IDC_YHCS_Y_DIRECTION, "Y方向", 238, 36, 32, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_COMBOBOX, IDC_YHCS_Y, nullptr, 270, 34, 56, 100, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_STATIC, IDC_YHCS_SLIDER_LABEL, "參數1", 238, 54, 30, 8, SS_LEFT, 0},
    {TRACKBAR_CLASS, IDC_YHCS_SLIDER, nullptr, 270, 52, 56, 14, WS_TABSTOP, 0},
    {WC_STATIC, IDC_YHCS_SLIDER_LABEL + 1, "參數2", 238, 72, 30, 8, SS_LEFT, 0},
    {TRACKBAR_CLASS, IDC_YHCS_SLIDER + 1, nullptr, 270, 70, 56, 14, WS_TABSTOP, 0},
    {WC_STATIC, IDC_YHCS_SLIDER_LABEL + 2, "參數3", 238, 90, 30, 8, SS_LEFT, 0},
    {TRACKBAR_CLASS, IDC_YHCS_SLIDER + 2, nullptr, 270, 88, 56, 14, WS_TABSTOP, 0},
    {WC_TREEVIEW, IDC_YHCS_MEASURES, nullptr, 238, 108, 88, 106, kVisTab | WS_BORDER | TVS_CHECKBOXES, 0},
});

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr auto kBackTestDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TRADETEST_YHCS, nullptr, 9, "細明體", 0, 0, 330, 216, WS_CHILD | WS_DISABLED | DS_SETFONT | DS_CONTROL, 0, kYhcsItems},
    {IDD_PARAM_OPT, "優化參數", 9, "細明體", 0, 0, 300, 158, kModal, 0, kParamOptItems},
    {IDD_OPT_PARAM_GUIDE, "選擇優化參數指引類型", 9, "細明體", 0, 0, 208, 148, kModal, 0, kOptParamGuideItems},
    {IDD_TRADETEST_EVALUATE, "系統交易評價", 9, "細明體", 0, 0, 327, 283, kResizable | WS_MAXIMIZEBOX, 0,
     kEvaluateItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetBackTestDialogs()
{
    return kBackTestDialogs;
}
