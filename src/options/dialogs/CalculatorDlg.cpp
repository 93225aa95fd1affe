/*
 * Runs the investment calculator window, which recalculates while the user types. Each edit change
 * reads all the number fields silently, and only a complete valid set replaces the figures. Error
 * messages come later, when the focus moves to another control of the window or Enter is pressed.
 * Two flags keep events apart: m_bFilling holds back recalculation while code sets several fields,
 * and m_bRefusing stops the focus changes of a message from raising another.
 */
#include "options/dialogs/CalculatorDlg.h"

#include <cmath>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "foundation/StdStringHelpers.h"
#include "options/dialogs/CalcExpression.h"
#include "platform/sys/ProfileStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/EditDefs.h"
#include "res/CalculatorRes.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr const char* kProfileSection = "Calculator";
constexpr const char* kStockEntry = "Stock";
constexpr const char* kDefaultTarget = "10";  // percent

struct tagFIELD {
    UINT id;
    const char* name;
};
// ReadInputs takes the values by position in this table, so the order must stay buy, sell,
// quantity, target.
constexpr tagFIELD kFields[] = {
    {IDC_CALC_BUY, "買進價格"}, {IDC_CALC_SELL, "賣出價格"}, {IDC_CALC_QUANTITY, "數量"}, {IDC_CALC_TARGET, "目標報酬率"}};

std::unique_ptr<CCalculatorDlg>& Instance()
{
    static std::unique_ptr<CCalculatorDlg> instance;
    return instance;
}

const char* FieldName(UINT id)
{
    for (const tagFIELD& field : kFields)
        if (field.id == id) return field.name;
    return "";
}

// What a field's value must be, beside evaluating; empty when it is.
std::string RangeError(UINT id, double value)
{
    switch (id) {
    case IDC_CALC_BUY:
    case IDC_CALC_SELL:
        return value > 0 ? std::string() : std::string(FieldName(id)) + "必須大於 0";
    case IDC_CALC_QUANTITY:
        // Only whole numbers within the limit pass, which makes the later cast to int exact.
        return value >= 1 && value <= CTradeCalc::kMaxQuantity && value == std::floor(value)
                   ? std::string()
                   : FormatStdString("數量必須是 1 到 %d 的整數", CTradeCalc::kMaxQuantity);
    default:
        // The target is the one field left here. It is a percentage, so -100 already means getting
        // nothing back.
        return value > -100 ? std::string() : std::string("目標報酬率必須大於 -100");
    }
}

std::string Money(double v) { return std::isfinite(v) ? FormatStdString("%.2f", v) : std::string("--"); }

}  // namespace

BEGIN_MESSAGE_MAP(CCalculatorDlg, CModelessDialog)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_CALC_FIRST_FIELD, IDC_CALC_LAST_FIELD, OnFieldChange)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_CALC_FIRST_FIELD, IDC_CALC_LAST_FIELD, OnFieldKillFocus)
    ON_EN_KILLFOCUS(IDC_CALC_CODE, OnCodeKillFocus)
    ON_BN_CLICKED(IDC_CALC_PICK, OnPick)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CCalculatorDlg::CCalculatorDlg(CWnd* pParent) : CModelessDialog(IDD_CALCULATOR, 0, pParent) {}

// Done here and not in the base destructor, so that WM_DESTROY still reaches OnDestroy and the
// fields are saved.
CCalculatorDlg::~CCalculatorDlg() { DestroyModeless(); }

CCalculatorDlg* CCalculatorDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CCalculatorDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CCalculatorDlg>(pParent);
    // A failed creation keeps the object, and the next call tries again.
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CCalculatorDlg* CCalculatorDlg::GetInstance() { return Instance().get(); }

void CCalculatorDlg::ReleaseInstance() { Instance().reset(); }

BOOL CCalculatorDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    LoadFields();
    return TRUE;
}

void CCalculatorDlg::LoadFields()
{
    // Setting an edit's text sends EN_CHANGE, which would recalculate from a half-filled form; the
    // flag holds that back until the end.
    m_bFilling = true;
    const CStkData* store = GetStkData();
    const std::string label = GetProfileString(kProfileSection, kStockEntry);
    // The security is set before the fields because DefaultQuantity below is asked of m_calc. A
    // label the store does not know leaves no security.
    m_calc.SetStock(store && !label.empty() ? store->FindStkById(label) : StkHandle());
    SetDlgItemText(IDC_CALC_CODE, GetStock() ? GetStock()->GetCode().c_str() : "");
    ShowStockName();
    for (const tagFIELD& field : kFields) {
        // Prices stay empty until a security gives them.
        const std::string def = field.id == IDC_CALC_QUANTITY ? std::to_string(m_calc.DefaultQuantity())
                                : field.id == IDC_CALC_TARGET ? kDefaultTarget
                                                              : std::string();
        // A saved text wins over the default, even when it is no valid expression.
        SetDlgItemText(field.id, GetProfileString(kProfileSection, std::to_string(field.id), def).c_str());
    }
    m_bFilling = false;
    // Recalc returns at once while the flag is set, so it must follow the reset.
    Recalc();
}

void CCalculatorDlg::SaveFields()
{
    // The label is saved, not the displayed code, because LoadFields looks the security up by id.
    WriteProfileString(kProfileSection, kStockEntry, GetStock() ? GetStock()->GetStkLabel() : std::string());
    for (const tagFIELD& field : kFields) {
        std::string text;
        GetDlgItemText(field.id, text);
        WriteProfileString(kProfileSection, std::to_string(field.id), text);
    }
}

void CCalculatorDlg::OnDestroy()
{
    // The child controls still exist during WM_DESTROY, so their texts can be read.
    SaveFields();
    Default();
}

void CCalculatorDlg::SetStock(const StkHandle& stk)
{
    if (!stk) return;
    // This must precede PriceText, which formats with the security held by m_calc.
    m_calc.SetStock(stk);
    m_bFilling = true;
    SetDlgItemText(IDC_CALC_CODE, stk->GetCode().c_str());
    ShowStockName();
    // Both prices start equal, replacing whatever was typed.
    const std::string price = PriceText(stk->GetCurPrice());
    SetDlgItemText(IDC_CALC_BUY, price.c_str());
    SetDlgItemText(IDC_CALC_SELL, price.c_str());
    SetDlgItemText(IDC_CALC_QUANTITY, std::to_string(m_calc.DefaultQuantity()).c_str());
    m_bFilling = false;
    Recalc();
}

void CCalculatorDlg::ShowStockName() { SetDlgItemText(IDC_CALC_NAME, GetStock() ? GetStock()->GetName().c_str() : ""); }

std::string CCalculatorDlg::PriceText(double price) const
{
    if (!std::isfinite(price)) return "--";
    return GetStock() ? GetStock()->FormatPrice(static_cast<float>(price), 0) : FormatStdString("%.2f", price);
}

bool CCalculatorDlg::ReadField(UINT id, double& value, std::string& error) const
{
    std::string text;
    GetDlgItemText(static_cast<int>(id), text);
    if (!EvaluateCalcExpression(text, value)) {
        error = std::string("運算式錯誤: ") + FieldName(id);
        return false;
    }
    // An out-of-range value is left in the output although the result is false; callers use it
    // only on true.
    error = RangeError(id, value);
    return error.empty();
}

bool CCalculatorDlg::ReadInputs(tagTRADE_INPUTS& in) const
{
    double values[std::size(kFields)] = {};
    std::string error;
    for (size_t i = 0; i < std::size(kFields); ++i)
        if (!ReadField(kFields[i].id, values[i], error)) return false;
    in.fBuyPrice = values[0];
    in.fSellPrice = values[1];
    in.nQuantity = static_cast<int>(values[2]);
    in.fTargetReturn = values[3];
    return true;
}

void CCalculatorDlg::Recalc()
{
    tagTRADE_INPUTS in;
    // Half-typed text is normal here, so there is no message: at "35.5*" the old figures stay, and
    // at "35.5*2" they follow again.
    if (m_bFilling || !ReadInputs(in)) return;
    m_figures = m_calc.Calc(in);
    ShowFigures();
}

void CCalculatorDlg::ShowFigures()
{
    const tagTRADE_FIGURES& f = m_figures;
    // Amounts and the return get two decimals; the two prices use the security's own price format.
    const std::pair<UINT, std::string> texts[] = {
        {IDC_CALC_BUY_COST, Money(f.fBuyCost)},       {IDC_CALC_SELL_PROCEEDS, Money(f.fSellProceeds)},
        {IDC_CALC_BUY_FEE, Money(f.fBuyFee)},         {IDC_CALC_SELL_FEE, Money(f.fSellFee)},
        {IDC_CALC_NET, Money(f.fNetProfit)},          {IDC_CALC_RETURN, Money(f.fReturn)},
        {IDC_CALC_BREAK_EVEN, PriceText(f.fBreakEven)}, {IDC_CALC_TARGET_PRICE, PriceText(f.fTargetPrice)}};
    for (const auto& [id, text] : texts) SetDlgItemText(id, text.c_str());
}

void CCalculatorDlg::OnFieldChange(UINT) { Recalc(); }

void CCalculatorDlg::Refuse(UINT id, const std::string& message)
{
    // Both the message box and SetFocus move the focus, and the kill-focus handlers would
    // otherwise check again and show a second message.
    m_bRefusing = true;
    AfxMessageBox(message);
    if (CWnd* field = GetDlgItem(static_cast<int>(id))) field->SetFocus();
    m_bRefusing = false;
}

bool CCalculatorDlg::CheckField(UINT id)
{
    double value = 0;
    std::string error;
    if (ReadField(id, value, error)) return true;
    Refuse(id, error);
    return false;
}

bool CCalculatorDlg::CheckFields()
{
    // Stopping at the first bad field gives one message and leaves the focus there.
    for (const tagFIELD& field : kFields)
        if (!CheckField(field.id)) return false;
    return true;
}

bool CCalculatorDlg::FocusStaysInside() const
{
    const CWnd* focus = CWnd::GetFocus();
    // Focus is null when a window of another thread has it, so switching to another program raises
    // no message. Leaving for the IDCANCEL button raises none either, so an unfinished field does
    // not block closing.
    return focus && IsChild(focus) && focus->GetDlgCtrlID() != IDCANCEL;
}

void CCalculatorDlg::OnFieldKillFocus(UINT nID)
{
    if (!m_bRefusing && FocusStaysInside()) CheckField(nID);
}

bool CCalculatorDlg::TakeTypedCode()
{
    std::string code;
    GetDlgItemText(IDC_CALC_CODE, code);
    // An unchanged code must not reach SetStock, which would overwrite the typed prices and
    // quantity.
    if (code.empty() || (GetStock() && code == GetStock()->GetCode())) {
        // Clearing the code keeps the security shown.
        SetDlgItemText(IDC_CALC_CODE, GetStock() ? GetStock()->GetCode().c_str() : "");
        return true;
    }
    const CStkData* store = GetStkData();
    // The text is tried as a code first, then as an id.
    StkHandle stk = store ? store->FindStk(code, false) : StkHandle();
    if (!stk && store) stk = store->FindStkById(code);
    if (!stk) {
        Refuse(IDC_CALC_CODE, "找不到證券: " + code);
        return false;
    }
    SetStock(stk);
    return true;
}

void CCalculatorDlg::OnCodeKillFocus()
{
    if (!m_bRefusing && FocusStaysInside()) TakeTypedCode();
}

void CCalculatorDlg::OnOK()
{
    const CWnd* focus = CWnd::GetFocus();
    // Enter does not move the focus, so a code being typed has not been taken yet. It comes before
    // the field check because a new security replaces the prices and the quantity.
    if (focus && focus->GetDlgCtrlID() == static_cast<int>(IDC_CALC_CODE) && !TakeTypedCode()) return;
    if (CheckFields()) Recalc();
}

void CCalculatorDlg::OnPick()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() == IDOK) SetStock(picker.GetSelectedStock());
}
