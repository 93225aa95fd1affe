/*
 * Shows the model's settings as a report with marked passages and starts the optimisation set-up
 * from it. OnOptimise fills the model's ranges from the formula when optimisation is off, lets
 * CParamOptDlg edit them, and on OK has ExchangeModel rebuild the report. The page works directly
 * on the model behind m_pModel, so SetModel has to come before any of its methods that use the
 * model.
 */
#include "screening/backtest/dialogs/TradeTestCsszPage.h"

#include <algorithm>
#include <cmath>

#include "formulas/Formula.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/BackTestDialogRes.h"
#include "screening/ConditionKind.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/TradeTestTexts.h"
#include "screening/backtest/dialogs/ParamOptDlg.h"

namespace {

constexpr int kSteps = 5;  // a range of a formula without its own steps is cut in five

}  // namespace

BEGIN_MESSAGE_MAP(CTradeTestCsszPage, CStackedPage)
    ON_BN_CLICKED(IDC_TT_OPTIMISE, OnOptimise)
    ON_BN_CLICKED(IDC_TT_SAVE_DEFAULT, OnSaveDefault)
END_MESSAGE_MAP()

CTradeTestCsszPage::CTradeTestCsszPage(CWnd* pParent) : CStackedPage(IDD_TRADETEST_CSSZ, pParent) {}

void CTradeTestCsszPage::DoDataExchange(CDataExchange* pDX)
{
    CStackedPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TT_REPORT, m_report);
}

BOOL CTradeTestCsszPage::ExchangeModel(BOOL bSave)
{
    // The page has no input of its own, so there is nothing to store.
    if (bSave) return TRUE;
    CTradeTestModel& model = *m_pModel;
    model.m_bLastRunOptimised = model.m_bOptimise;
    m_report.SetFocus();
    std::string text;
    std::vector<CHARRANGE> ranges;
    FormatSettingsReport(model, text, ranges);
    m_report.SetWindowText(text.c_str());
    // The control keeps its ranges in a fixed array. Passages beyond kMaxRanges still appear in
    // the text but are not marked.
    m_report.m_nRangeCount = static_cast<int>(std::min<size_t>(ranges.size(), CRptEditCtrl::kMaxRanges));
    std::copy_n(ranges.begin(), m_report.m_nRangeCount, m_report.m_ranges);
    m_report.MarkRanges();
    SetDlgItemText(IDC_TT_OPTIMISE, model.m_bOptimise != 0 ? "√ 優化參數" : "× 優化參數");
    return TRUE;
}

void CTradeTestCsszPage::PrepareRanges()
{
    CTradeTestModel& model = *m_pModel;
    const CFormula* formula = model.m_Condition.m_pFormula;
    if (formula == nullptr) return;
    const bool ownSteps = model.m_Condition.m_nKind == COND_TRADESYSTEM;
    const int count = std::min<int>(formula->m_nParamCount, kParamValueSlots);
    for (int i = 0; i < count; ++i) {
        const tagFML_PARAM& param = formula->m_aParam[i];
        tagPARAM_RANGE& range = model.m_Ranges[i];
        model.m_bOptimiseFlags[i] = 0;
        range.fValue = model.m_Condition.m_fParams[i];
        range.fMin = param.fMin;
        range.fMax = param.fMax;
        // A trade system's parameters bring their own step; for other kinds the range is cut in
        // five. From 0 to 100 this gives 20.
        range.fStep = ownSteps ? param.fStep : (param.fMax - param.fMin) / kSteps;
        // Steps above 1 are rounded down to whole numbers: 1 to 20 gives 3.8 and so 3. Smaller
        // ones stay as they are, since 0.2 would become 0 and a step of 0 yields no runs.
        if (!ownSteps && range.fStep > 1) range.fStep = std::floor(range.fStep);
    }
}

void CTradeTestCsszPage::OnOptimise()
{
    CTradeTestModel& model = *m_pModel;
    if (model.m_Condition.m_nKind == COND_COMBINED) return;
    // Only done while optimisation is off. Once it is on, the ticks and ranges the user chose
    // earlier are shown again, where PrepareRanges would clear them.
    if (model.m_bOptimise == 0) PrepareRanges();
    CParamOptDlg ranges(this);
    ranges.SetModel(&model);
    if (ranges.DoModal() == IDOK) ExchangeModel(FALSE);
}

void CTradeTestCsszPage::OnSaveDefault()
{
    if (AfxMessageBox("是否將當前設定存檔為默認設定?", MB_YESNO | MB_ICONQUESTION) == IDYES) m_pModel->SaveDefault();
}
