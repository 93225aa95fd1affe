/*
 * Runs the two-page option calculator window. Button handlers read the edits into plain structs,
 * refuse the first bad value with a message box, hand the structs to the pricing or position
 * member and print the result as text. Both pages draw on the same market inputs. The position
 * member's address is lent to a chart's information panel, so it is taken back before the position
 * is rebuilt, when the window is destroyed and before the object dies. Field texts go to the
 * profile on destruction and come back on initialisation.
 */
#include "options/dialogs/CalcOptionDlg.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "options/dialogs/OptionChainCalc.h"
#include "options/dialogs/OptionPricingModel.h"
#include "platform/res/ResString.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/sys/UiService.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/WinApp.h"
#include "res/OptionCalcRes.h"

namespace {

// Entries below this section are named by the decimal control id, so renumbering a control loses
// its saved value.
constexpr const char* kProfileSection = "CalcOption";
const COptionPricingModel kModel;

// The pointer is empty until Open fills it, and ReleaseInstance empties it again.
std::unique_ptr<CCalcOptionDlg>& Instance()
{
    static std::unique_ptr<CCalcOptionDlg> instance;
    return instance;
}

// Every edit the profile keeps, and the lists by their selection.
std::vector<UINT> KeptEdits()
{
    std::vector<UINT> ids = {IDC_COC_CONTRACT, IDC_COC_UNDERLYING, IDC_COC_STRIKE, IDC_COC_DAYS, IDC_COC_RATE,
                             IDC_COC_VOLATILITY, IDC_COC_DIVIDEND, IDC_COC_PRICE, IDC_COC_STEP};
    // Both strategies have the same controls, a fixed offset apart. The loop takes in each id from
    // the first leg strike to the quantity, so a control added between them is kept too.
    for (UINT offset : {0u, IDC_COC_SECOND_OFFSET})
        for (UINT id = IDC_COC_LEG_STRIKE; id <= IDC_COC_QUANTITY; ++id) ids.push_back(id + offset);
    return ids;
}

// These are saved as selection indexes, so reordering a list's items changes what an old profile
// entry selects.
constexpr UINT kKeptLists[] = {IDC_COC_SIDE, IDC_COC_FORM, IDC_COC_STRATEGY, IDC_COC_STRATEGY + IDC_COC_SECOND_OFFSET};

// Infinity and NaN become "--"; Figure(12.5, 4) gives "12.5000".
std::string Figure(double v, int decimals)
{
    return std::isfinite(v) ? FormatStdString("%.*f", decimals, v) : std::string("--");
}

}  // namespace

BEGIN_MESSAGE_MAP(CCalcOptionDlg, CModelessDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_COC_TAB, OnTabSelChange)
    ON_BN_CLICKED(IDC_COC_FILL, OnFill)
    ON_BN_CLICKED(IDC_COC_CALC, OnCalc)
    ON_BN_CLICKED(IDC_COC_IMPLIED, OnImplied)
    ON_BN_CLICKED(IDC_COC_POSITION, OnPosition)
    ON_BN_CLICKED(IDC_COC_SHOW, OnShow)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CCalcOptionDlg::CCalcOptionDlg(CWnd* pParent)
    : CModelessDialog(IDD_CALC_OPTION, 0, pParent), m_calc(kModel), m_position(kModel)
{
}

CCalcOptionDlg::~CCalcOptionDlg()
{
    // The panel holds the address of m_position, so it has to let go while that member still
    // exists. Destroying the window in this destructor, not in the base's, lets WM_DESTROY still
    // reach OnDestroy, which saves the fields.
    Detach();
    DestroyModeless();
}

CCalcOptionDlg* CCalcOptionDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CCalcOptionDlg>& instance = Instance();
    // pParent counts only when the object is made; later calls reuse the object with its last
    // results.
    if (!instance) instance = std::make_unique<CCalcOptionDlg>(pParent);
    // On failure the object stays without a window, and the next call tries again.
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CCalcOptionDlg* CCalcOptionDlg::GetInstance() { return Instance().get(); }

// reset() empties the pointer before it deletes the object, so GetInstance already returns null
// while the destructor runs.
void CCalcOptionDlg::ReleaseInstance() { Instance().reset(); }

void CCalcOptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COC_TAB, m_tab);
}

BOOL CCalcOptionDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds m_tab to its control; the tabs can be
    // inserted only after it.
    CModelessDialog::OnInitDialog();
    m_tab.InsertItem(PAGE_SINGLE, "單一期權");
    m_tab.InsertItem(PAGE_POSITION, "部位損益");
    // The insertion order carries meaning: ReadInputs takes index 1 as a put here and as futures
    // in the next list.
    for (const char* side : {"Call", "Put"}) SendDlgItemMessage(IDC_COC_SIDE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(side));
    for (const char* form : {"現貨", "期貨"}) SendDlgItemMessage(IDC_COC_FORM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(form));
    for (UINT offset : {0u, IDC_COC_SECOND_OFFSET})
        for (int kind = 0; kind < COptCalc::kStrategyKinds; ++kind) {
            // The names are consecutive string resources, added in kind order, so a list index is
            // the strategy kind itself.
            const std::string name = LoadResString(COptCalc::kStrategyNameBase + static_cast<UINT>(kind));
            SendDlgItemMessage(IDC_COC_STRATEGY + offset, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
    // The lists must be filled by now, because a selection cannot be set in an empty list.
    LoadFields();
    ShowPage(m_nPage);
    return TRUE;
}

void CCalcOptionDlg::LoadFields()
{
    const std::vector<std::pair<UINT, const char*>> defaults = {
        {IDC_COC_DAYS, "30"}, {IDC_COC_RATE, "1.5"}, {IDC_COC_VOLATILITY, "20"}, {IDC_COC_DIVIDEND, "0"},
        {IDC_COC_STEP, "1"},  {IDC_COC_QUANTITY, "1"}, {IDC_COC_QUANTITY + IDC_COC_SECOND_OFFSET, "1"}};
    for (UINT id : KeptEdits()) {
        std::string def;
        // A field without an entry in the table starts empty, such as the strike.
        for (const auto& [field, text] : defaults)
            if (field == id) def = text;
        SetDlgItemText(id, GetProfileString(kProfileSection, std::to_string(id), def).c_str());
    }
    // Text that is no number reads as 0, the first item. A list saved without a selection holds
    // "-1", which clears the selection again.
    for (UINT id : kKeptLists)
        SendDlgItemMessage(id, CB_SETCURSEL, std::atoi(GetProfileString(kProfileSection, std::to_string(id), "0").c_str()));
}

void CCalcOptionDlg::SaveFields()
{
    // The text is stored as typed, valid or not, so the user finds it unchanged next time.
    for (UINT id : KeptEdits()) {
        std::string text;
        GetDlgItemText(id, text);
        WriteProfileString(kProfileSection, std::to_string(id), text);
    }
    for (UINT id : kKeptLists)
        WriteProfileString(kProfileSection, std::to_string(id), std::to_string(SendDlgItemMessage(id, CB_GETCURSEL)));
}

void CCalcOptionDlg::OnDestroy()
{
    // WM_DESTROY arrives before the child controls are destroyed, so their texts can still be read
    // here. The position is detached as well, since the object can outlive its window.
    SaveFields();
    Detach();
    Default();
}

void CCalcOptionDlg::ShowPage(int page)
{
    // Whatever is not PAGE_POSITION counts as the first page, including the -1 of a tab control
    // without a selection.
    m_nPage = page == PAGE_POSITION ? PAGE_POSITION : PAGE_SINGLE;
    // Setting the selection by code sends no TCN_SELCHANGE, so this does not call back into
    // ShowPage.
    if (::IsWindow(m_tab.GetSafeHwnd())) m_tab.SetCurSel(m_nPage);
    for (UINT id = IDC_COC_FIRST; id <= IDC_COC_LAST; ++id) {
        CWnd* item = GetDlgItem(static_cast<int>(id));
        if (!item) continue;
        // The last two digits of an id decide its page: below IDC_COC_PAGE_SPLIT it belongs to the
        // first. New controls must be numbered accordingly; ids without a control are skipped
        // above.
        const bool single = id % 100 < IDC_COC_PAGE_SPLIT;
        item->ShowWindow(single == (m_nPage == PAGE_SINGLE) ? SW_SHOW : SW_HIDE);
    }
}

void CCalcOptionDlg::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    ShowPage(m_tab.GetCurSel());
    *pResult = 0;
}

double CCalcOptionDlg::ReadNumber(UINT id) const
{
    std::string text;
    GetDlgItemText(static_cast<int>(id), text);
    const std::string& s = text;
    char* end = nullptr;
    // strtod also accepts "inf" and "nan", so callers must still test for a finite value or a
    // range.
    const double v = std::strtod(s.c_str(), &end);
    // Nothing or trailing letters is no number: the range check names the field.
    while (end && *end == ' ') ++end;
    // "30 " gives 30, while an empty text and "30d" give NaN, which fails the callers' range
    // checks.
    return end && end != s.c_str() && *end == '\0' ? v : std::nan("");
}

void CCalcOptionDlg::Refuse(const std::string& message) { AfxMessageBox(message); }

bool CCalcOptionDlg::ReadInputs(tagOPTION_INPUTS& in)
{
    // With nothing selected the index is -1, which reads as a call, and on the next line as not
    // futures.
    in.bPut = SendDlgItemMessage(IDC_COC_SIDE, CB_GETCURSEL) == 1;
    in.bFutures = SendDlgItemMessage(IDC_COC_FORM, CB_GETCURSEL) == 1;
    in.fUnderlying = ReadNumber(IDC_COC_UNDERLYING);
    in.fStrike = ReadNumber(IDC_COC_STRIKE);
    const double days = ReadNumber(IDC_COC_DAYS);
    // Only whole days within a million either way are converted: 30 stays 30, while 30.5 and NaN
    // become -1. The bound comes before the cast because converting a double outside the range of
    // int is undefined.
    in.nDays = std::isfinite(days) && days == std::floor(days) && std::fabs(days) <= 1e6 ? static_cast<int>(days) : -1;
    in.fRate = ReadNumber(IDC_COC_RATE);
    in.fVolatility = ReadNumber(IDC_COC_VOLATILITY);
    in.fDividend = ReadNumber(IDC_COC_DIVIDEND);
    // An empty text means the inputs are accepted; otherwise it is the message shown.
    const std::string error = COptionPriceCalc::Validate(in);
    if (error.empty()) return true;
    Refuse(error);
    return false;
}

void CCalcOptionDlg::OnCalc()
{
    tagOPTION_INPUTS in;
    if (!ReadInputs(in)) return;
    // Only m_figures is replaced. The last implied volatility stays and is printed again beside
    // the new figures.
    m_figures = m_calc.Price(in);
    ShowFigures();
}

void CCalcOptionDlg::OnImplied()
{
    tagOPTION_INPUTS in;
    // The fields of the first page must pass Validate here too, before the market price is looked
    // at.
    if (!ReadInputs(in)) return;
    const double price = ReadNumber(IDC_COC_PRICE);
    if (!std::isfinite(price) || price <= 0.0) {
        Refuse("市場價格必須大於 0");
        return;
    }
    // The figures of the last pricing are kept; only the implied volatility changes.
    m_fImplied = m_calc.ImpliedVolatility(in, price);
    ShowFigures();
}

void CCalcOptionDlg::ShowFigures()
{
    const tagOPTION_FIGURES& f = m_figures;
    // One control shows the whole block, so both results are rebuilt together, whichever button
    // was pressed.
    const std::string text = "理論價格  " + Figure(f.fValue, 4) + "\nDelta     " + Figure(f.fDelta, 6) +
                             "\nGamma     " + Figure(f.fGamma, 6) + "\nTheta     " + Figure(f.fTheta, 6) +
                             "\nVega      " + Figure(f.fVega, 6) + "\nRho       " + Figure(f.fRho, 6) +
                             "\n內含價值  " + Figure(f.fIntrinsic, 4) + "\n時間價值  " + Figure(f.fTimeValue, 4) +
                             "\n\n隱含波動率 " + Figure(m_fImplied, 2) + " %";
    SetDlgItemText(IDC_COC_RESULT, text.c_str());
}

bool CCalcOptionDlg::FillFromContract(const CStk& contract)
{
    COptionChainCalc* chain = CProgramObject<COptionChainCalc>::Get();
    tagOPTION_INPUTS in;
    // The chain leaves the volatility alone when it knows none for the contract, so the typed one
    // is put in first and survives.
    in.fVolatility = ReadNumber(IDC_COC_VOLATILITY);
    // Nothing has been written to the dialog yet, so returning false leaves the fields as they
    // were.
    if (!chain || !chain->GetContractInputs(contract, in)) return false;
    SendDlgItemMessage(IDC_COC_SIDE, CB_SETCURSEL, in.bPut ? 1 : 0);
    SendDlgItemMessage(IDC_COC_FORM, CB_SETCURSEL, in.bFutures ? 1 : 0);
    // Later calculations read these rounded texts back, not the chain's numbers: an underlying of
    // 18123.456 is priced as 18123.46.
    const std::pair<UINT, std::string> fields[] = {
        {IDC_COC_UNDERLYING, Figure(in.fUnderlying, 2)}, {IDC_COC_STRIKE, Figure(in.fStrike, 0)},
        {IDC_COC_DAYS, std::to_string(in.nDays)},        {IDC_COC_RATE, Figure(in.fRate, 4)},
        {IDC_COC_VOLATILITY, Figure(in.fVolatility, 4)}, {IDC_COC_DIVIDEND, Figure(in.fDividend, 4)}};
    for (const auto& [id, text] : fields) SetDlgItemText(id, text.c_str());
    SetDlgItemText(IDC_COC_CONTRACT, contract.GetCode().c_str());
    return true;
}

void CCalcOptionDlg::PickContract(const CStk& contract)
{
    ShowPage(PAGE_SINGLE);
    // OnCalc reads the edits that were just filled, so the fill has to come first.
    if (FillFromContract(contract)) OnCalc();
    else Refuse("找不到可計算的期權合約: " + contract.GetCode());
}

void CCalcOptionDlg::OnFill()
{
    std::string text;
    GetDlgItemText(IDC_COC_CONTRACT, text);
    const std::string& code = text;
    const CStkData* store = GetStkData();
    // The text is tried as a code first and as an id only when that finds nothing. An empty text
    // or a missing store ends in the same message as a contract the chain cannot price. Unlike
    // PickContract, this fills the fields without pricing them.
    StkHandle stk = store && !code.empty() ? store->FindStk(code, false) : StkHandle();
    if (!stk && store && !code.empty()) stk = store->FindStkById(code);
    if (!stk || !FillFromContract(*stk)) Refuse("找不到可計算的期權合約: " + code);
}

bool CCalcOptionDlg::ReadStrategy(UINT offset, tagOPTION_STRATEGY& strategy)
{
    strategy.nKind = static_cast<int>(SendDlgItemMessage(IDC_COC_STRATEGY + offset, CB_GETCURSEL));
    // An empty selection (-1) falls back to kind 0.
    if (strategy.nKind < 0 || strategy.nKind >= COptCalc::kStrategyKinds) strategy.nKind = 0;
    const double quantity = ReadNumber(IDC_COC_QUANTITY + offset);
    // The condition is a negated "all hold", so the NaN of an unreadable text is refused as well.
    // 2 passes and 2.5 fails the floor test.
    if (!(quantity >= 1 && quantity <= COptionPosition::kMaxQuantity && quantity == std::floor(quantity))) {
        Refuse("數量必須在 1 到 9999 之間");
        return false;
    }
    strategy.nQuantity = static_cast<int>(quantity);
    // Only the strikes and premiums the kind's legs use are read.
    for (const auto& [ks, kp] : COptionPosition::LegFields(strategy.nKind)) {
        // ks and kp count from the first strike and premium edit of this strategy, whose ids must
        // therefore be consecutive.
        const double strike = ReadNumber(IDC_COC_LEG_STRIKE + offset + ks);
        const double premium = ReadNumber(IDC_COC_LEG_PREMIUM + offset + kp);
        if (!std::isfinite(strike) || strike <= 0.0) {
            Refuse("履約價必須大於 0");
            return false;
        }
        if (!std::isfinite(premium) || premium < 0.0) {
            Refuse("權利金不可小於 0");
            return false;
        }
        // On a refusal the struct may be partly filled; the caller then drops it.
        strategy.fStrike[ks] = static_cast<float>(strike);
        strategy.fPremium[kp] = static_cast<float>(premium);
    }
    return true;
}

void CCalcOptionDlg::OnPosition()
{
    tagOPTION_INPUTS in;
    tagOPTION_STRATEGY first, second;
    const bool hasSecond = IsDlgButtonChecked(IDC_COC_SECOND) == BST_CHECKED;
    // The chain stops at the first refusal, so the user sees one message. The second strategy is
    // read only when its box is ticked.
    if (!ReadInputs(in) || !ReadStrategy(0, first) || (hasSecond && !ReadStrategy(IDC_COC_SECOND_OFFSET, second)))
        return;
    // This is the last check before anything changes, so a refused field leaves the previous
    // position in place and on its chart.
    const double step = ReadNumber(IDC_COC_STEP);
    if (!std::isfinite(step) || step <= 0.0 || step > 10000.0) {
        Refuse("價格跳動必須大於 0");
        return;
    }
    // A new position is not the one the chart shows.
    Detach();
    m_position.Set(first, hasSecond ? &second : nullptr, {in.bFutures, in.fRate, in.fVolatility, in.fDividend}, in.nDays,
                   static_cast<float>(step));
    m_bHasPosition = true;
    ShowPosition();
}

void CCalcOptionDlg::ShowPosition()
{
    const COptionPosition& p = m_position;
    // A break-even that is zero, negative or NaN prints as "--".
    auto point = [](float v) { return v > 0.0f ? Figure(v, 2) : std::string("--"); };
    const std::string text = "結算損平點  " + point(p.m_fSettleBreakEven) + "  " + point(p.m_fSettleBreakEven2) +
                             "\n當日損平點  " + point(p.m_fTodayBreakEven);
    SetDlgItemText(IDC_COC_POSITION_RESULT, text.c_str());
}

// Null when the main window is no MDI frame, no child is active or the active view is not a chart.
CStkChartView* CCalcOptionDlg::FindActiveChartView() const
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CStkChartView*>(child->GetActiveView()) : nullptr;
}

void CCalcOptionDlg::OnShow()
{
    // A position that already exists is shown as it was built; edits made since then count only
    // after OnPosition runs again.
    if (!m_bHasPosition) OnPosition();
    // Still none means a field was refused and the user has already been told.
    if (!m_bHasPosition) return;
    CStkChartView* view = FindActiveChartView();
    CStkInfoPanel* panel = view ? view->GetInfoPanel() : nullptr;
    if (!panel) {
        Refuse("請先開啟一個顯示資訊面板的圖形視窗");
        return;
    }
    // Taking it off the earlier chart first keeps the position on one panel at a time.
    Detach();
    panel->AttachOptionStrategy(&m_position, this);
    panel->SetPage(CStkInfoPanel::PAGE_SPECIAL, TRUE);
    // The window handle is kept, not the view pointer, so that Detach can test whether the view
    // still exists.
    m_hChartView = view->GetSafeHwnd();
}

void CCalcOptionDlg::Detach()
{
    const HWND shown = m_hChartView;
    // Clearing the handle first makes a repeated call do nothing.
    m_hChartView = nullptr;
    // The chart may have closed since; only a live view's panel is touched.
    auto* view = shown && ::IsWindow(shown) ? dynamic_cast<CStkChartView*>(CWnd::FromHandlePermanent(shown)) : nullptr;
    CStkInfoPanel* panel = view ? view->GetInfoPanel() : nullptr;
    // The panel may have been given another position since; that one must stay.
    if (!panel || panel->m_pOptCalc != &m_position) return;
    panel->AttachOptionStrategy(nullptr, nullptr);
    panel->SetPage(panel->m_nPage, TRUE);
}
