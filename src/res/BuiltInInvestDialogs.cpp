// The templates of the account book's dialogs: the account's properties with its pie and the
// transaction sheet, whose edits take their labels from the page shown.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/InvestDialogRes.h"
#include "res/ProgramResources.h"

namespace {

// Describes the four account dialogs as constant tables and returns them through one accessor.
// Macros expand repeated caption-and-value rows into plain items, so the finished arrays hold no
// trace of them and the dialog code sees ordinary control ids. Captions are fixed here, while
// figures, notes, list rows and some labels start empty and are written at run time. Ids need to
// be unique within one dialog, not across the file: IDC_INV_NAME appears in both the property
// dialog and the transaction sheet.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// Right alignment makes the ends of the amounts line up down the column when their lengths differ.
constexpr DWORD kFigure = WS_VISIBLE | SS_RIGHT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kDate = kVisTab | DTS_SHORTDATEFORMAT;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;

// A summary row: its caption and the figure the dialog writes.
#define FIGURE(row, caption, id)                                               \
    {WC_STATIC, IDC_STATIC, caption, 180, 9 + (row) * 11, 44, 8, kLabel, 0}, \
        {WC_STATIC, id, nullptr, 226, 9 + (row) * 11, 90, 8, kFigure, 0}

// Each FIGURE line adds two items, a caption and a value 11 units below the row before it. Rows 1
// to 10 use the literal ids 1931 + row: row 5 is id 1936, with its text at y 9 + 55 = 64. Keep row
// and id in step when inserting a line, or a figure appears beside the wrong caption. The pie's
// window class must be registered before the dialog is created, because an unknown class makes
// creation fail. The margin field takes typed digits but no decimal point, so 12.5 cannot be
// typed.
constexpr auto kInvesterPropertyItems = std::to_array<tagDLGITEM_RES>({
    {"PIE_CHART_CTRL", IDC_INV_PIE, nullptr, 7, 7, 166, 122, WS_VISIBLE, 0},
    {WC_BUTTON, IDC_INV_PIE_MODE, "總資產分佈", 7, 134, 56, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_INV_PIE_MODE + 1, "投資分佈", 66, 134, 50, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_INV_PIE_MODE + 2, "市值分佈", 119, 134, 50, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    FIGURE(0, "帳戶名稱", IDC_INV_NAME),
    FIGURE(1, "投入資金", 1932),
    FIGURE(2, "投資成本", 1933),
    FIGURE(3, "股票市值", 1934),
    FIGURE(4, "現金餘額", 1935),
    FIGURE(5, "資產總值", 1936),
    FIGURE(6, "持股品種", 1937),
    FIGURE(7, "歷史盈虧", 1938),
    FIGURE(8, "歷史盈率", 1939),
    FIGURE(9, "浮動盈虧", 1940),
    FIGURE(10, "浮動盈率", 1941),
    FIGURE(11, "總盈虧", IDC_INV_TOTAL_PROFIT),
    {WC_STATIC, IDC_STATIC, "帳戶類型", 7, 154, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INV_KIND, nullptr, 44, 152, 60, 60, kDropList | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "幣種", 112, 154, 20, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INV_CURRENCY, nullptr, 134, 152, 50, 80, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "保證金比例(%)", 192, 154, 56, 8, kLabel, 0},
    {WC_EDIT, IDC_INV_MARGIN, nullptr, 250, 152, 30, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "創建日期", 7, 172, 34, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_INV_CREATED, nullptr, 44, 170, 140, 13, kDate, 0},
    {WC_BUTTON, IDC_INV_HIDE_CLOSED, "匯總中不含已空倉股票", 192, 171, 120, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_STATIC, "備註", 7, 190, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_INV_REMARK, nullptr, 44, 188, 272, 12, kEdit, 0},
    {WC_BUTTON, IDOK, "確定", 212, 208, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 266, 208, 50, 14, kButton, 0},
});

// An edit of the sheet with the label its page names.
#define ROLE_EDIT(x, y, labelId, id)                                         \
    {WC_STATIC, labelId, nullptr, x, (y) + 2, 40, 8, kLabel, 0},         \
        {WC_EDIT, id, nullptr, (x) + 42, y, 60, 12, kEdit, 0}

// One set of fields serves the tabs; the tab control is just a 14-high strip and does not contain
// them. ROLE_EDIT(126, 98, ...) puts an empty label at 126, 100 and its edit at 168, 98, so the
// label shows nothing until the page code sets it. The spare label and edit start hidden and
// overlap the hint line, at y 134 to 146 against 138 to 146, so hide the hint before showing them.
// The list box starts hidden with zero size and needs both a size and a show call.
constexpr auto kInvestInputItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_INV_TABS, nullptr, 4, 4, 240, 14, kVisTab, 0},
    {WC_STATIC, IDC_STATIC, "日期", 10, 28, 40, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_INV_DATE, nullptr, 52, 26, 110, 13, kDate | WS_GROUP, 0},
    {WC_STATIC, IDC_INV_MARKET_LABEL, "市場", 10, 46, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INV_MARKET, nullptr, 52, 44, 70, 120, kDropList, 0},
    {WC_BUTTON, IDC_INV_KEYBOARD, "鍵", 126, 43, 18, 14, kButton, 0},
    {WC_BUTTON, IDC_INV_PICK, "選擇股票", 148, 43, 46, 14, kButton, 0},
    {WC_STATIC, IDC_INV_CODE_LABEL, "代碼", 10, 64, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INV_CODE, nullptr, 52, 62, 50, 12, kEdit, 0},
    {WC_STATIC, IDC_INV_NAME_LABEL, "名稱", 110, 64, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_INV_NAME, nullptr, 132, 64, 100, 8, kLabel, 0},
    {WC_STATIC, IDC_INV_DIRECTION_LABEL, "類型", 10, 82, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INV_DIRECTION, nullptr, 52, 80, 50, 60, kDropList, 0},
    ROLE_EDIT(10, 98, IDC_INV_PRICE_LABEL, IDC_INV_PRICE),
    ROLE_EDIT(126, 98, IDC_INV_QUANTITY_LABEL, IDC_INV_QUANTITY),
    ROLE_EDIT(10, 116, IDC_INV_TOTAL_LABEL, IDC_INV_TOTAL),
    ROLE_EDIT(126, 116, IDC_INV_FEE_LABEL, IDC_INV_FEE),
    {WC_STATIC, IDC_INV_SPARE_LABEL, "手續費", 10, 136, 40, 8, SS_LEFT, 0},
    {WC_EDIT, IDC_INV_SPARE, nullptr, 52, 134, 60, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_LISTBOX, IDC_INV_LIST, nullptr, 0, 0, 0, 0, WS_BORDER | LBS_NOINTEGRALHEIGHT, 0},
    {WC_STATIC, IDC_INV_HINT, nullptr, 10, 138, 230, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 140, 154, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 194, 154, 50, 14, kButton, 0},
});

// The note line has its own id and no text, so it stays blank until the dialog writes to it. The
// account list's height of 100 is for the opened list, which is why it may reach past the password
// row and the buttons.
constexpr auto kInvestPwdItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "帳戶名稱", 10, 12, 36, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_PWD_ACCOUNT, nullptr, 50, 10, 110, 100, kDropList | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "密碼", 10, 30, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_PWD_PASSWORD, nullptr, 50, 28, 110, 12, kEdit | ES_PASSWORD, 0},
    {WC_STATIC, IDC_PWD_NOTE, nullptr, 10, 46, 150, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 56, 60, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 110, 60, 50, 14, kButton, 0},
});

// Close has the id IDCANCEL and is also the default button, so Enter and Esc lead to the same
// command and no IDOK comes from a button here. Its WS_GROUP flag ends the radio pair above it.
// The report list has no columns in the template; they must be added before rows can show.
constexpr auto kInvestRiskItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_RISK_LIST, nullptr, 7, 7, 386, 150, kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_RISK_SUMMARY, nullptr, 7, 161, 250, 33, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "分析方式", 262, 160, 131, 30, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_RISK_FROM_LAST, "從最近一次交易開始", 268, 170, 120, 9, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RISK_FROM_FIRST, "從初次買入開始", 268, 180, 120, 9, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 343, 196, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
});

// The item field accepts arrays of different lengths because it refers to them instead of holding
// them, so the arrays must be defined above this table. The size in a row is separate from the
// items: a control added below the present buttons also needs a greater height here.
constexpr auto kInvestDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_INVEST_INPUT, "投資項目", 9, "細明體", 0, 0, 250, 174, kModal, 0, kInvestInputItems},
    {IDD_INVESTER_PROPERTY, "帳戶內容", 9, "細明體", 0, 0, 324, 228, kModal, 0, kInvesterPropertyItems},
    {IDD_INVEST_PWD, "選擇投資帳戶", 9, "細明體", 0, 0, 170, 80, kModal, 0, kInvestPwdItems},
    {IDD_INVEST_RISK, "風險控制", 9, "細明體", 0, 0, 400, 216, kModal, 0, kInvestRiskItems},
});

}  // namespace

// The rest of the file is in an unnamed namespace, so this is the way in for other code. The span
// takes its length from the table, and a new row needs no count changed.
std::span<const tagDIALOG_RES> GetInvestDialogs()
{
    return kInvestDialogs;
}
