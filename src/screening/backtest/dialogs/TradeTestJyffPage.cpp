/*
 * Lets the user pick the formula and signal that drive the back-test and hands the resulting
 * condition to the model. Each new selection updates the future-data mark and tells the wizard
 * whether it may start. Saving first checks that the condition is complete and that its formula
 * reads bars, and only then changes the model. A trading system also brings its own four price
 * rules and switches the model to two-way trading.
 */
#include "screening/backtest/dialogs/TradeTestJyffPage.h"

#include <algorithm>
#include <memory>

#include "Wfl/FncRunner.h"
#include "formulas/FormulaCompile.h"
#include "formulas/TradeSystem.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/UiService.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "res/BackTestDialogRes.h"
#include "res/FormulaDialogRes.h"
#include "screening/ConditionKind.h"
#include "screening/ScreeningMessages.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

constexpr int kFormulaKinds = 16;  // the tree of indicator, screening and trading-system formulas
constexpr int kFutureData = 1;     // CFncRunner::HasFuncOfKind
constexpr int kReadsBars = 3;
constexpr const char* kBadCondition = "請設定合理條件";
constexpr const char* kNoHistory = "該指標與歷史行情數據無關,不能用於計算";
constexpr const char* kTitle = "程式化交易測評 - ";

// Binds the formula to the formula dialogs' runner (one of its own where the program has none).
bool FormulaHasFunc(const CFormula& formula, int kind)
{
    // The temporary runner lives only for this call and only when the program has no shared one.
    std::unique_ptr<CFncRunner> own;
    CFncRunner* runner = CProgramObject<CFncRunner, kChartRunner>::Get();
    if (runner == nullptr) {
        own = std::make_unique<CFncRunner>(0);
        runner = own.get();
    }
    runner->SetFormula(MakeRunUnit(formula));
    const bool has = runner->HasFuncOfKind(kind);
    // The runner must not stay bound to the formula after the question is answered. A shared
    // runner is therefore left without a formula, whatever it was bound to before.
    runner->SetFormula(nullptr);
    return has;
}

// Of the control itself: the page may not be shown yet.
bool IsUsable(const CWnd* item)
{
    // The style bit belongs to the control alone. IsWindowVisible would also look at the parents
    // and report false while the page is still hidden.
    return item != nullptr && (item->GetStyle() & WS_VISIBLE) != 0 && item->IsWindowEnabled();
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeTestJyffPage, CSeleFormulaDlg)
    ON_MESSAGE(WM_FORMULA_SELECTED, OnFormulaSelected)
    ON_CBN_SELCHANGE(IDC_SELE_LINE, OnSelChangeSignal)
    ON_BN_CLICKED(IDC_TT_GUIDE, OnParamGuide)
END_MESSAGE_MAP()

CTradeTestJyffPage::CTradeTestJyffPage(CWnd* pParent) : CSeleFormulaDlg(IDD_TRADETEST_JYFF, pParent)
{
    SetKindFilter(kFormulaKinds, 0);
}

BOOL CTradeTestJyffPage::OnInitDialog()
{
    // The mask is set first so that the base class initialises the dialog with it already in
    // place.
    SetKindMask(CConditionChoice::kBackTestMode);
    CSeleFormulaDlg::OnInitDialog();
    if (CWnd* mark = GetDlgItem(IDC_TT_FUTURE))
        mark->Invalidate();
    UpdateStartButton();
    return TRUE;
}

LRESULT CTradeTestJyffPage::OnFormulaSelected(WPARAM wParam, LPARAM lParam)
{
    // The base class handles the selection first; the mark and the Start state are worked out
    // afterwards.
    CSeleFormulaDlg::OnFormulaSelected(wParam, lParam);
    ShowFutureMark();
    UpdateStartButton();
    return 0;
}

void CTradeTestJyffPage::ShowFutureMark()
{
    CWnd* mark = GetDlgItem(IDC_TT_FUTURE);
    const CFormula* formula = GetSelectedFormula();
    // Without a selected formula the mark keeps its last state.
    if (mark != nullptr && formula != nullptr)
        mark->ShowWindow(FormulaHasFunc(*formula, kFutureData) ? SW_SHOW : SW_HIDE);
}

void CTradeTestJyffPage::OnSelChangeSignal() { UpdateStartButton(); }

void CTradeTestJyffPage::UpdateStartButton()
{
    CWnd* owner = GetParent();
    const auto* list = static_cast<const CComboBox*>(GetDlgItem(IDC_SELE_LINE));
    if (owner == nullptr || list == nullptr)
        return;
    const bool usable = IsUsable(list);
    // A list that can be used but has no choice blocks Start, since a signal is still to be
    // picked. A hidden or disabled list without a choice asks nothing of the user, so Start is
    // allowed. A choice in a usable list allows it too; a choice in an unusable list sends
    // nothing.
    if (list->GetCurSel() < 0)
        owner->SendMessage(WM_ENABLE_START, usable ? 0 : 1, 0);
    else if (usable)
        owner->SendMessage(WM_ENABLE_START, 1, 0);
}

void CTradeTestJyffPage::OnParamGuide()
{
    if (m_pModel != nullptr)
        m_pModel->ShowParamGuide(this);
}

BOOL CTradeTestJyffPage::ExchangeModel(BOOL bSave)
{
    if (!bSave) {
        ShowCondition(m_pModel->m_Condition);
        ShowFutureMark();
        UpdateStartButton();
        return TRUE;
    }
    if (!SaveCondition(false)) {
        AfxMessageBox(kBadCondition, MB_OK);
        return FALSE;
    }
    const CCondition& condition = GetCondition();
    // A formula that calls no bar-reading function has nothing to test against history and is
    // refused, with the model still unchanged.
    if (condition.m_pFormula == nullptr || !FormulaHasFunc(*condition.m_pFormula, kReadsBars)) {
        AfxMessageBox(kNoHistory, MB_OK);
        return FALSE;
    }
    CTradeTestModel& model = *m_pModel;
    model.m_Condition = condition;
    std::copy(std::begin(condition.m_fParams), std::end(condition.m_fParams), model.m_fRunParams);
    // The cast is tried only for the trading-system kind, and its null result sends other formulas
    // down the one-way path.
    const auto* system = condition.m_nKind == COND_TRADESYSTEM ? dynamic_cast<const CTradeSystem*>(condition.m_pFormula)
                                                                : nullptr;
    model.m_bOneWay = system != nullptr ? 0 : 1;
    if (system != nullptr) {
        // The rules are ordered long entry, long exit, short entry, short exit. For other formulas
        // the model's prices stay as they were.
        model.m_nLongEntryPrice = system->m_nPriceRule[0];
        model.m_nLongExitPrice = system->m_nPriceRule[1];
        model.m_nShortEntryPrice = system->m_nPriceRule[2];
        model.m_nShortExitPrice = system->m_nPriceRule[3];
    }
    if (CWnd* wizard = GetParent())
        wizard->SetWindowText((kTitle + condition.GetDescription(TRUE, TRUE)).c_str());
    return TRUE;
}
