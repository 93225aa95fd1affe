/*
 * Runs the back-test wizard: one modeless window that leads through the setting pages, the report
 * and the results page, all working on one shared model. Moving between steps goes through
 * ValidateStep, which saves the page being left where that is needed, and then GoToStep, which
 * activates the next page. OnInitDialog creates the pages and hands them the model before anything
 * is exchanged with them. m_nStep is the state that the buttons, the tabs and the running look are
 * derived from.
 */
#include "screening/backtest/dialogs/TradeTestDlg.h"

#include "formulas/Formula.h"
#include "formulas/TradeSystem.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/BackTestDialogRes.h"
#include "screening/ConditionKind.h"
#include "screening/ScreeningMessages.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/TradeTestCsszPage.h"
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"
#include "screening/backtest/dialogs/TradeTestJctjPage.h"
#include "screening/backtest/dialogs/TradeTestJyffPage.h"
#include "screening/backtest/dialogs/TradeTestJyfsPage.h"
#include "screening/backtest/dialogs/TradeTestPctjPage.h"
#include "screening/backtest/dialogs/TradeTestScmxPage.h"
#include "screening/backtest/dialogs/TradeTestYhcsPage.h"

namespace {

// One tab per setting step, with the step number as index. kStepPages has one entry more, the
// results page, which has no tab.
constexpr const char* kTabTexts[] = {"建倉條件", "建倉規則", "交易方式", "平倉止損", "市場模型", "設定報告"};
// The page of each step, and the order pages are added and saved in.
constexpr UINT kStepPages[] = {IDD_TRADETEST_JYFF, IDD_TRADETEST_JCTJ, IDD_TRADETEST_JYFS, IDD_TRADETEST_PCTJ,
                               IDD_TRADETEST_SCMX, IDD_TRADETEST_CSSZ, IDD_TRADETEST_YHCS};

// Holds the single wizard, or null before the first Open and after ReleaseInstance. Callers get a
// reference to the pointer itself, so they can fill or reset it.
std::unique_ptr<CTradeTestDlg>& Instance()
{
    static std::unique_ptr<CTradeTestDlg> dlg;
    return dlg;
}

std::unique_ptr<CTradeTestEvaluateDlg>& EvaluationInstance()
{
    static std::unique_ptr<CTradeTestEvaluateDlg> dlg;
    return dlg;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeTestDlg, CStackedDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TT_TAB, OnTabChange)
    ON_BN_CLICKED(IDC_TT_PREV, OnPrevStep)
    ON_BN_CLICKED(IDC_TT_NEXT, OnNextStep)
    ON_BN_CLICKED(IDC_TT_START, OnStartClicked)
    ON_BN_CLICKED(IDC_TT_SAVE, OnSaveModel)
    ON_BN_CLICKED(IDC_TT_LOAD, OnLoadModel)
    ON_MESSAGE(WM_ENABLE_START, OnEnableStart)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
    ON_MESSAGE(WM_WORK_PROGRESS, OnWorkProgress)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CTradeTestDlg::CTradeTestDlg(CWnd* pParent)
    : CStackedDialog(IDC_TT_PAGE_PLACE, IDD_TRADETEST, 0, pParent), m_spModel(std::make_shared<CTradeTestModel>()),
      m_strModelPath(CTradeTestModel::GetDefaultPath())
{
}

CTradeTestDlg::~CTradeTestDlg()
{
    // Stops the worker while the members still exist.
    StopWorker();
}

CTradeTestDlg* CTradeTestDlg::Get() { return Instance().get(); }

CTradeTestDlg* CTradeTestDlg::Open(CWnd* pParent)
{
    // The object outlives its window: opening again after a close creates only a new window, and
    // the model with its settings is still there. If the window can't be created, the object stays
    // for the next attempt.
    if (!Instance()) Instance() = std::make_unique<CTradeTestDlg>(pParent);
    CTradeTestDlg* dlg = Instance().get();
    if (!::IsWindow(dlg->m_hWnd) && !dlg->CreateModeless(TRUE)) return nullptr;
    dlg->ShowWindow(SW_RESTORE);
    return dlg;
}

void CTradeTestDlg::ReleaseInstance()
{
    // The wizard goes first; its destructor stops the worker before the evaluation window is
    // destroyed.
    Instance().reset();
    EvaluationInstance().reset();
}

CTradeTestEvaluateDlg& CTradeTestDlg::Evaluation()
{
    if (!EvaluationInstance()) EvaluationInstance() = std::make_unique<CTradeTestEvaluateDlg>(AfxGetMainWnd());
    return *EvaluationInstance();
}

void CTradeTestDlg::DoDataExchange(CDataExchange* pDX)
{
    CStackedDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TT_TAB, m_tab);
}

BOOL CTradeTestDlg::OnInitDialog()
{
    // The default file is read once per wizard: reopening shows the last settings.
    if (!m_bDefaultLoaded) {
        // Loaded before the pages are filled below, so that they show the file's settings.
        m_spModel->LoadDefault();
        m_bDefaultLoaded = TRUE;
    }
    CStackedDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_TRADETEST_EVALUATE), TRUE);
    if (CWnd* label = GetDlgItem(IDC_TT_OPT_LABEL)) label->ShowWindow(SW_HIDE);
    for (int i = 0; i < static_cast<int>(std::size(kTabTexts)); ++i) m_tab.InsertItem(i, kTabTexts[i]);
    m_tab.SetCurSel(0);
    for (const UINT id : kStepPages) AddPage(id);
    // ExchangeModel works through the page's model pointer, so every page gets it before
    // ExchangeAllPages. The lists of the second page are filled before that call as well.
    for (int step = 0; step < kResultsStep; ++step)
        if (CTradeTestModelPage* page = SettingPage(step)) page->SetModel(m_spModel.get());
    if (m_pYhcs != nullptr) m_pYhcs->SetHost(this);
    if (m_pJctj != nullptr) m_pJctj->FillLists();
    ExchangeAllPages(FALSE);
    // ShowRunning reads the step to decide on the buttons' texts and states, so it has to be set
    // first.
    m_nStep = 0;
    SetActivePage(IDD_TRADETEST_JYFF);
    // A new window hears nothing from a worker of the old one.
    m_bRunning = FALSE;
    m_bAwaitingEnd = FALSE;
    ShowRunning(FALSE);
    return TRUE;
}

// Makes the page for a dialog id and also keeps it in a member of its own type, through which the
// step methods call it directly. An unknown id gives null.
CStackedPage* CTradeTestDlg::CreatePage(UINT nPageID)
{
    switch (nPageID) {
    case IDD_TRADETEST_JYFF: return m_pJyff = new CTradeTestJyffPage(this);
    case IDD_TRADETEST_JCTJ: return m_pJctj = new CTradeTestJctjPage(this);
    case IDD_TRADETEST_JYFS: return m_pJyfs = new CTradeTestJyfsPage(this);
    case IDD_TRADETEST_PCTJ: return m_pPctj = new CTradeTestPctjPage(this);
    case IDD_TRADETEST_SCMX: return m_pScmx = new CTradeTestScmxPage(this);
    case IDD_TRADETEST_CSSZ: return m_pCssz = new CTradeTestCsszPage(this);
    case IDD_TRADETEST_YHCS: return m_pYhcs = new CTradeTestYhcsPage(this);
    default: return nullptr;
    }
}

// Gives the page of steps 0 to 5 as its model interface, in the order of the tabs. The results
// page is not in the table, so its step, like any other number out of range, gives null.
CTradeTestModelPage* CTradeTestDlg::SettingPage(int step) const
{
    CTradeTestModelPage* pages[] = {m_pJyff, m_pJctj, m_pJyfs, m_pPctj, m_pScmx, m_pCssz};
    return step >= 0 && step < static_cast<int>(std::size(pages)) ? pages[step] : nullptr;
}

BOOL CTradeTestDlg::OnPageChanged(UINT nPageID, BOOL bActivated)
{
    // While a run is on, the buttons stay as ShowRunning set them.
    if (bActivated && !m_bRunning) {
        if (CWnd* prev = GetDlgItem(IDC_TT_PREV)) prev->EnableWindow(nPageID != IDD_TRADETEST_JYFF);
        if (CWnd* next = GetDlgItem(IDC_TT_NEXT))
            next->EnableWindow(nPageID != IDD_TRADETEST_CSSZ && nPageID != IDD_TRADETEST_YHCS);
    }
    return TRUE;
}

// Saving stops at the first page that refuses, so the pages after it are not stored. When showing,
// a page's result is ignored and all pages are refreshed.
BOOL CTradeTestDlg::ExchangeAllPages(BOOL bSave)
{
    for (int step = 0; step < kResultsStep; ++step) {
        CTradeTestModelPage* page = SettingPage(step);
        if (page != nullptr && !page->ExchangeModel(bSave) && bSave) return FALSE;
    }
    return TRUE;
}

// Saves the page being left for steps 0, 3 and 4, and FALSE keeps the user there. Other steps pass
// without saving here; their input reaches the model when GoToStep opens the report.
BOOL CTradeTestDlg::ValidateStep()
{
    switch (m_nStep) {
    case 3: return m_pPctj->ExchangeModel(TRUE);
    case 4: return m_pScmx->ExchangeModel(TRUE);
    case 0: break;
    default: return TRUE;
    }
    CTradeTestModel& model = *m_spModel;
    // Remembered before the first page saves, because a changed kind of condition resets settings
    // on later pages.
    const int kind = model.m_Condition.m_nKind;
    if (!m_pJyff->ExchangeModel(TRUE)) return FALSE;
    m_pJctj->ShowConditionText();
    if (model.m_Condition.m_nKind != kind) {
        m_pJyfs->ExchangeModel(FALSE);
        const auto* system = model.m_Condition.m_nKind == COND_TRADESYSTEM
                                 ? dynamic_cast<const CTradeSystem*>(model.m_Condition.m_pFormula)
                                 : nullptr;
        // A trade system brings its own stops, which replace those in the model. For other kinds
        // two stop settings are switched on instead. Either way the stop page is shown anew, or
        // saving it later would write its old contents back over them.
        if (system != nullptr) {
            model.m_Stops.Copy(system->m_StopSet);
        } else if (model.m_Condition.m_nKind != COND_TRADESYSTEM) {
            model.m_Stops.m_nReserved1 = 1;  // target period
            model.m_Stops.m_bTakeProfit = 1;
        }
        m_pPctj->ExchangeModel(FALSE);
    }
    return TRUE;
}

void CTradeTestDlg::GoToStep(int step)
{
    m_nStep = step;
    if (step == kReportStep) {
        ExchangeAllPages(TRUE);  // a failing page tells why; the report still shows
        m_pCssz->ExchangeModel(FALSE);
    }
    // The results step has no tab to select. SetCurSel sends no TCN_SELCHANGE, so this does not
    // call OnTabChange again.
    if (step < kResultsStep) m_tab.SetCurSel(step);
    SetActivePage(kStepPages[step]);
}

void CTradeTestDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The tab control has already switched when this notice arrives. If the page refuses, the
    // selection is therefore set back to the current step.
    if (ValidateStep())
        GoToStep(m_tab.GetCurSel());
    else
        m_tab.SetCurSel(m_nStep);
}

void CTradeTestDlg::OnPrevStep()
{
    if (!ValidateStep() || m_nStep <= 0) return;
    // The tabs are brought back before the step changes. From the results the way leads to the
    // report, which GoToStep rebuilds from all pages.
    if (m_nStep == kResultsStep) ShowResultsLook(FALSE);
    GoToStep(m_nStep - 1);
}

void CTradeTestDlg::OnNextStep()
{
    // The report is the last step this button reaches.
    if (!ValidateStep() || m_nStep >= kReportStep) return;
    GoToStep(m_nStep + 1);
}

// Step 6 stands in place of the tabs: its label, "詳情" to start and "<返回" to leave it.
void CTradeTestDlg::ShowResultsLook(BOOL on)
{
    if (CWnd* label = GetDlgItem(IDC_TT_OPT_LABEL)) label->ShowWindow(on ? SW_SHOW : SW_HIDE);
    m_tab.ShowWindow(on ? SW_HIDE : SW_SHOW);
    SetDlgItemText(IDC_TT_START, on ? "詳情" : "開始");
    // The text for going back to the settings appears only after an optimising run; otherwise the
    // button keeps its usual text.
    SetDlgItemText(IDC_TT_PREV, on && m_bOptimisingRun ? "<返回" : "<上一步");
}

// Switches the buttons between a running test and a resting wizard. During a run the start button
// becomes the stop button, and stepping, loading, saving and the tabs are withheld, so the
// settings can't be changed from there.
void CTradeTestDlg::ShowRunning(BOOL on)
{
    SetDlgItemText(IDC_TT_START, on ? "中止" : (m_nStep == kResultsStep ? "詳情" : "開始"));
    if (CWnd* prev = GetDlgItem(IDC_TT_PREV)) prev->EnableWindow(!on && m_nStep != 0);
    if (CWnd* next = GetDlgItem(IDC_TT_NEXT)) next->EnableWindow(!on && m_nStep < kReportStep);
    for (const int id : {IDC_TT_LOAD, IDC_TT_SAVE})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(on ? SW_HIDE : SW_SHOW);
    // In the results step ShowResultsLook has hidden the tabs, and the end of a run must not bring
    // them back.
    if (m_nStep != kResultsStep) m_tab.ShowWindow(on ? SW_HIDE : SW_SHOW);
    if (CWnd* bar = GetDlgItem(IDC_TT_PROGRESS)) bar->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

LRESULT CTradeTestDlg::OnEnableStart(WPARAM wParam, LPARAM)
{
    if (CWnd* start = GetDlgItem(IDC_TT_START)) start->EnableWindow(wParam != 0 ? TRUE : FALSE);
    return 1;
}

LRESULT CTradeTestDlg::OnWorkProgress(WPARAM, LPARAM) { return 0; }

void CTradeTestDlg::OnCancel()
{
    // The worker is stopped before the window closes, as it reports to this window by messages.
    StopWorker();
    m_bRunning = FALSE;
    CStackedDialog::OnCancel();
}

void CTradeTestDlg::OnClose()
{
    // With a run on, the window closes only if RequestStop agrees; otherwise it stays open and the
    // run goes on being shown. The base class's OnCancel is called directly, which passes by the
    // StopWorker call above.
    if (!m_bRunning || RequestStop()) CStackedDialog::OnCancel();
}
