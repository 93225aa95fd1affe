// The calculators' templates: the option calculator's tab row, the single option's fields and the
// position's; the investment calculator's fields and results.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/CalculatorRes.h"
#include "res/OptionCalcRes.h"
#include "res/ProgramResources.h"

namespace {

// Builds the tables for two calculator windows. Row macros generate a field together with its
// caption, and derive the caption's id from the field's id by a fixed offset, so code that knows
// the field can also find what belongs to it. In the option calculator two sets of controls occupy
// the same area, and the tab chosen decides which of them should be visible. The numbers
// themselves are computed elsewhere; here are just the places where they are typed and shown.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// Has no ES_NUMBER, since prices and rates need a decimal point. Letters can therefore be typed as
// well, and the text must be checked when it is read.
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// Here kList is the style of a drop-down combo box, while BuiltInNewsDialogs.cpp uses the same
// name for a list view. The unnamed namespaces keep them apart as long as the files are compiled
// separately.
constexpr DWORD kList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kTool = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT;

// A field's label and unit carry ids (IDC_COC_LABEL, IDC_COC_UNIT more) so that its page can hide them.
#define FIELD(x, y, label, id, unit)                                                          \
    {WC_STATIC, (id) + IDC_COC_LABEL, label, x, (y) + 2, 44, 8, kLabel, 0},                   \
        {WC_EDIT, id, nullptr, (x) + 46, y, 50, 12, kEdit, 0},                                \
        {WC_STATIC, (id) + IDC_COC_UNIT, unit, (x) + 98, (y) + 2, 10, 8, kLabel, 0}

// A strategy's kind, its three strikes and premiums and its quantity, from row y on.
#define STRATEGY_ROWS(y, off)                                                                           \
    {WC_COMBOBOX, IDC_COC_STRATEGY + (off), nullptr, 7, y, 150, 160, kList, 0},                         \
        {WC_STATIC, IDC_COC_QUANTITY + (off) + IDC_COC_LABEL, "數量", 166, (y) + 2, 20, 8, kLabel, 0},                                \
        {WC_EDIT, IDC_COC_QUANTITY + (off), nullptr, 188, y, 30, 12, kEdit, 0},                         \
        {WC_STATIC, IDC_COC_LEG_STRIKE + (off) + IDC_COC_LABEL, "履約價", 7, (y) + 18, 30, 8, kLabel, 0},                               \
        {WC_EDIT, IDC_COC_LEG_STRIKE + (off), nullptr, 40, (y) + 16, 50, 12, kEdit, 0},                 \
        {WC_EDIT, IDC_COC_LEG_STRIKE + (off) + 1, nullptr, 94, (y) + 16, 50, 12, kEdit, 0},             \
        {WC_EDIT, IDC_COC_LEG_STRIKE + (off) + 2, nullptr, 148, (y) + 16, 50, 12, kEdit, 0},            \
        {WC_STATIC, IDC_COC_LEG_PREMIUM + (off) + IDC_COC_LABEL, "權利金", 7, (y) + 34, 30, 8, kLabel, 0},                               \
        {WC_EDIT, IDC_COC_LEG_PREMIUM + (off), nullptr, 40, (y) + 32, 50, 12, kEdit, 0},                \
        {WC_EDIT, IDC_COC_LEG_PREMIUM + (off) + 1, nullptr, 94, (y) + 32, 50, 12, kEdit, 0},            \
        {WC_EDIT, IDC_COC_LEG_PREMIUM + (off) + 2, nullptr, 148, (y) + 32, 50, 12, kEdit, 0}

// Both sets start visible and overlap, such as the contract field and the first strategy box at y
// 24, so the dialog has to hide one set before it is first seen. FIELD(7, 92, ...) gives a label
// at 7, 94, an edit at 53, 92 and a unit at 105, 94. A field without a unit still gets the control
// with empty text, so the same id arithmetic works for each FIELD row. The second strategy repeats
// the first 64 units lower with its ids raised by IDC_COC_SECOND_OFFSET; strikes and premiums take
// three consecutive ids per strategy. New ids must stay clear of these offsets, or two controls
// will answer to one id.
constexpr auto kCalcOptionItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_COC_TAB, nullptr, 4, 4, 252, 14, kVisTab, 0},
    // the single option
    {WC_STATIC, IDC_COC_CONTRACT + IDC_COC_LABEL, "合約代碼", 7, 26, 44, 8, kLabel, 0},
    {WC_EDIT, IDC_COC_CONTRACT, nullptr, 53, 24, 70, 12, kEdit, 0},
    {WC_BUTTON, IDC_COC_FILL, "帶入", 128, 23, 36, 14, kButton, 0},
    {WC_COMBOBOX, IDC_COC_SIDE, nullptr, 7, 42, 50, 60, kList, 0},
    {WC_COMBOBOX, IDC_COC_FORM, nullptr, 62, 42, 50, 60, kList, 0},
    FIELD(7, 60, "標的價格", IDC_COC_UNDERLYING, ""),
    FIELD(7, 76, "履約價", IDC_COC_STRIKE, ""),
    FIELD(7, 92, "剩餘天數", IDC_COC_DAYS, "天"),
    FIELD(7, 108, "利率", IDC_COC_RATE, "%"),
    FIELD(7, 124, "波動率", IDC_COC_VOLATILITY, "%"),
    FIELD(7, 140, "股利率", IDC_COC_DIVIDEND, "%"),
    FIELD(7, 156, "市場價格", IDC_COC_PRICE, ""),
    {WC_BUTTON, IDC_COC_CALC, "計算", 7, 174, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_COC_IMPLIED, "隱含波動率", 62, 174, 56, 14, kButton, 0},
    {WC_STATIC, IDC_COC_RESULT, nullptr, 130, 42, 126, 146, kLabel, 0},
    // the position
    STRATEGY_ROWS(24, 0),
    {WC_BUTTON, IDC_COC_SECOND, "加入第二策略", 7, 74, 80, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    STRATEGY_ROWS(88, IDC_COC_SECOND_OFFSET),
    {WC_STATIC, IDC_COC_STEP + IDC_COC_LABEL, "價格跳動", 7, 140, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_COC_STEP, nullptr, 46, 138, 40, 12, kEdit, 0},
    {WC_BUTTON, IDC_COC_POSITION, "計算損益", 94, 137, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_COC_SHOW, "顯示於圖形", 150, 137, 56, 14, kButton, 0},
    {WC_STATIC, IDC_COC_POSITION_RESULT, nullptr, 7, 156, 249, 40, kLabel, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 206, 198, 50, 14, kButton, 0},
});

// A labelled field or result of the investment calculator.
#define CALC_ROW(x, y, label, cls, id, style)                                        \
    {WC_STATIC, (id) + IDC_CALC_LABEL, label, x, (y) + 2, 54, 8, kLabel, 0},         \
        {cls, id, nullptr, (x) + 56, y, 60, 12, style, 0}

// Results are sunken static texts, not edits: they cannot be typed into, and without WS_TABSTOP
// the Tab key passes over them.
constexpr DWORD kResult = WS_VISIBLE | SS_RIGHT | SS_SUNKEN;

// Inputs stand on the left and the eight results on the right, with rows 16 units apart.
// CALC_ROW(140, 92, ...) puts the caption at 140, 94 and the box at 196, 92. The class and the
// style are separate arguments and must be changed together, because an edit style means something
// else on a static. No button starts the calculation, so the results have to be refreshed from
// another event, such as a change in a field.
constexpr auto kCalculatorItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_CALC_CODE + IDC_CALC_LABEL, "證券代碼", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_CALC_CODE, nullptr, 50, 7, 60, 12, kEdit, 0},
    {WC_BUTTON, IDC_CALC_PICK, "選擇...", 114, 6, 40, 14, kButton, 0},
    {WC_STATIC, IDC_CALC_NAME, nullptr, 160, 9, 100, 8, kLabel, 0},
    CALC_ROW(7, 28, "買進價格", WC_EDIT, IDC_CALC_BUY, kEdit),
    CALC_ROW(7, 44, "賣出價格", WC_EDIT, IDC_CALC_SELL, kEdit),
    CALC_ROW(7, 60, "數量", WC_EDIT, IDC_CALC_QUANTITY, kEdit),
    CALC_ROW(7, 76, "目標報酬率(%)", WC_EDIT, IDC_CALC_TARGET, kEdit),
    CALC_ROW(140, 28, "買進成本", WC_STATIC, IDC_CALC_BUY_COST, kResult),
    CALC_ROW(140, 44, "賣出金額", WC_STATIC, IDC_CALC_SELL_PROCEEDS, kResult),
    CALC_ROW(140, 60, "買進手續費", WC_STATIC, IDC_CALC_BUY_FEE, kResult),
    CALC_ROW(140, 76, "賣出手續費及稅", WC_STATIC, IDC_CALC_SELL_FEE, kResult),
    CALC_ROW(140, 92, "淨損益", WC_STATIC, IDC_CALC_NET, kResult),
    CALC_ROW(140, 108, "報酬率(%)", WC_STATIC, IDC_CALC_RETURN, kResult),
    CALC_ROW(140, 124, "損益平衡價", WC_STATIC, IDC_CALC_BREAK_EVEN, kResult),
    CALC_ROW(140, 140, "目標價格", WC_STATIC, IDC_CALC_TARGET_PRICE, kResult),
    {WC_BUTTON, IDCANCEL, "關閉", 212, 160, 50, 14, kButton, 0},
});

// Both windows can be minimized through kTool. Their heights leave a small margin below the close
// button: it ends at y 212 of 216 in the first and at y 174 of 180 in the second.
constexpr auto kOptionCalcDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_CALC_OPTION, "期權小算盤", 9, "細明體", 0, 0, 260, 216, kTool, 0, kCalcOptionItems},
    {IDD_CALCULATOR, "投資小算盤", 9, "細明體", 0, 0, 268, 180, kTool, 0, kCalculatorItems},
});

}  // namespace

// The table is a compile-time constant, so this may be called even while other files' static
// objects are being initialized. The span refers to the table and copies no template.
std::span<const tagDIALOG_RES> GetOptionCalcDialogs()
{
    return kOptionCalcDialogs;
}
