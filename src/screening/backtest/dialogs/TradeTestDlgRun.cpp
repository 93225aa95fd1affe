// The wizard's runs, their end and its files.
#include <algorithm>

#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/CommonDialogDefs.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ProgressDefs.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/BackTestWorker.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/TradeTestDlg.h"
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"
#include "screening/backtest/dialogs/TradeTestYhcsPage.h"
#include "widgets/WorkerGate.h"

namespace {

constexpr UINT IDS_NO_HISTORY = 65125;  // "該指標與歷史行情數據無關,不能用於計算"
constexpr const char* kRunnerBusy = "另一個選股或測試正在執行,請稍後再試";
constexpr const char* kNoFormula = "請設定合理條件";
constexpr const char* kAskStop = "是否中止測試?";
constexpr const char* kNoResult = "沒有得到計算結果";
constexpr const char* kModelFilter = "交易測試平台設定檔案(*.TTM)|*.TTM|所有檔案(*.*)|*.*||";
// These results-page buttons are hidden when an optimisation starts and shown again once
// OnWorkDone has filled the page.
constexpr int kYhcsButtons[] = {IDC_YHCS_ZOOM, IDC_YHCS_REOPTIMISE, IDC_YHCS_SAVE};

}  // namespace

void CTradeTestDlg::OnStartClicked() { OnStart(0); }

// The one entry for starting and stopping: during a run it only asks about stopping, on the
// results step it tests the chosen combination, and elsewhere it starts from the settings pages.
void CTradeTestDlg::OnStart(int nDetail)
{
    if (m_bRunning) {
        RequestStop();
        return;
    }
    if (m_nStep == kResultsStep && m_pYhcs != nullptr) {
        m_pYhcs->ChooseCombination();
        // The chosen combination goes into the run parameters only, so the condition keeps its own
        // values. ChooseCombination must come first, because GetParams is read straight after it.
        std::copy_n(m_pYhcs->GetParams(), kParamValueSlots, m_spModel->m_fRunParams);
        StartRun(TRUE);
        return;
    }
    StartRun(nDetail != 0 ? TRUE : FALSE);
}

// With bDetails set, the pages are not read back and the model's run parameters are used as they
// stand. Otherwise a page that refuses its input ends the start here.
void CTradeTestDlg::StartRun(BOOL bDetails)
{
    // A stopped worker may still use the model until it reports its end.
    if (m_bRunning || IsLastRunPending()) return;
    // The evaluation window keeps plain pointers into the model it shows, which may be the one the
    // worker is about to use, so it is closed before the run.
    CTradeTestEvaluateDlg* evaluation = &Evaluation();
    if (::IsWindow(evaluation->m_hWnd)) evaluation->DestroyModeless();
    if (!bDetails && !ExchangeAllPages(TRUE)) return;
    CTradeTestModel& model = *m_spModel;
    // With m_bOptimise at 1, a start with bDetails FALSE optimises, while one with bDetails TRUE
    // is a single test although the setting stays 1.
    const BOOL optimise = model.m_bOptimise != 0 && !bDetails ? TRUE : FALSE;
    m_bOptimisingRun = optimise;
    tagTRADETEST_RUN run;
    // This plain pointer stays valid because the worker's lambda below also holds a shared pointer
    // to the model.
    run.pModel = m_spModel.get();
    if (const CFormula* formula = model.m_Condition.m_pFormula) run.spUnit = MakeRunUnit(*formula);
    run.bOptimise = optimise;
    run.hWnd = GetSafeHwnd();
    CWnd* bar = GetDlgItem(IDC_TT_PROGRESS);
    run.hProgress = bar != nullptr ? bar->GetSafeHwnd() : nullptr;
    if (bar != nullptr) bar->SendMessage(PBM_SETPOS, 0, 0);
    if (optimise && m_pYhcs != nullptr) {
        m_pYhcs->Bind(m_spModel.get());
        m_pYhcs->PrepareRun();
        GoToStep(kResultsStep);
        ShowResultsLook(TRUE);
        for (const int id : kYhcsButtons)
            if (CWnd* item = m_pYhcs->GetDlgItem(id)) item->ShowWindow(SW_HIDE);
    }
    // The flag is set after BackTestWorker returns, which can be later than the handling of its
    // end message. IsLastRunPending therefore checks both m_bAwaitingEnd and this flag before a
    // new run may start.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const BOOL started = StartWorker(
        [model = m_spModel, run, ended](CWorkerGate& gate) {
            BackTestWorker(run, gate);
            ended->store(true);
        },
        THREAD_PRIORITY_IDLE);
    // The running state is set only after a successful start; otherwise the wizard would wait for
    // an end that never comes.
    if (!started) return;
    m_spRunEnded = ended;
    m_bRunning = TRUE;
    m_bAwaitingEnd = TRUE;
    ShowRunning(TRUE);
}

// Returns FALSE only when the user chooses to go on. No gate means no worker to stop, which counts
// as TRUE.
BOOL CTradeTestDlg::RequestStop()
{
    CWorkerGate* gate = GetWorkerGate();
    if (gate == nullptr) return TRUE;
    // The worker is held while the question is open, so a "no" must open the gate again.
    gate->Hold();
    if (AfxMessageBox(kAskStop, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        gate->Open();
        return FALSE;
    }
    LetWorkerEnd();
    // m_bAwaitingEnd stays TRUE here: the wizard looks idle, but StartRun refuses until OnWorkDone
    // has handled the worker's end.
    m_bRunning = FALSE;
    ShowRunning(FALSE);
    AfxMessageBox(kNoResult, MB_OK);
    return TRUE;
}

LRESULT CTradeTestDlg::OnWorkDone(WPARAM wParam, LPARAM)
{
    StopWorker();
    m_bRunning = FALSE;
    m_bAwaitingEnd = FALSE;
    ShowRunning(FALSE);
    ShowWindow(SW_RESTORE);
    const int reason = static_cast<int>(wParam);
    if (reason != kBackTestDone) {
        ReportEnd(reason);
        return 0;
    }
    // This tests the setting, not the kind of run. A detailed test of one combination keeps the
    // results look, leaves the results page as filled before, and opens the evaluation below.
    if (m_spModel->m_bOptimise != 0) {
        ShowResultsLook(TRUE);
        if (m_bOptimisingRun && m_pYhcs != nullptr) {
            m_pYhcs->ShowResults();
            for (const int id : kYhcsButtons)
                if (CWnd* item = m_pYhcs->GetDlgItem(id)) item->ShowWindow(SW_SHOW);
        }
    }
    if (!m_bOptimisingRun) ShowEvaluation();
    return 0;
}

// A worker that could not run says why; the wizard is idle again either way.
void CTradeTestDlg::ReportEnd(int reason)
{
    switch (reason) {
    case kBackTestBusy: AfxMessageBox(kRunnerBusy, MB_OK); break;
    case kBackTestNoFormula: AfxMessageBox(kNoFormula, MB_OK); break;
    case kBackTestNoHistory: AfxMessageBox(LoadStringEx(IDS_NO_HISTORY), MB_OK); break;
    // Other reasons show nothing; a stop by the user was already announced in RequestStop.
    default: break;
    }
}

void CTradeTestDlg::ShowEvaluation()
{
    CTradeTestEvaluateDlg& evaluation = Evaluation();
    evaluation.SetModel(m_spModel.get());
    evaluation.ShowWindow(SW_SHOW);
}

int CTradeTestDlg::OpenOptimisationFile(const std::string& path)
{
    CTradeTestModel& model = *m_spModel;
    // Loading replaces data in the shared model, so it is refused while a worker may still use it.
    // The file is read before the window is made, so a failed load opens nothing.
    if (m_bRunning || IsLastRunPending() || model.LoadOptimisation(path) != 1) return 0;
    if (!::IsWindow(m_hWnd) && !CreateModeless(TRUE)) return 0;
    m_bOptimisingRun = TRUE;
    ExchangeAllPages(FALSE);
    model.m_bOptimise = 1;
    model.m_bLastRunOptimised = 1;
    // From here the loaded file is treated like a finished optimisation: the list is built before
    // the results page is bound and filled.
    model.BuildOptimisedList();
    GoToStep(kResultsStep);
    ShowResultsLook(TRUE);
    if (m_pYhcs != nullptr) {
        m_pYhcs->Bind(m_spModel.get());
        m_pYhcs->ShowResults();
    }
    ShowWindow(SW_RESTORE);
    return 1;
}

int CTradeTestDlg::SaveModelTo(const std::string& path)
{
    // The pages are read into the model first; if one refuses, neither the path nor the file is
    // touched.
    if (!ExchangeAllPages(TRUE)) return 0;
    m_strModelPath = path;
    return m_spModel->Save(path);
}

int CTradeTestDlg::LoadModelFrom(const std::string& path)
{
    if (m_spModel->Load(path) != 1) return 0;
    // The path changes only after a successful load, and then the pages are refilled from the
    // model.
    m_strModelPath = path;
    ExchangeAllPages(FALSE);
    GoToStep(0);
    return 1;
}

void CTradeTestDlg::OnSaveModel()
{
    // Invalid input is refused before a file name is asked for.
    if (!ExchangeAllPages(TRUE)) return;
    CFileDialog dialog(FALSE, "TTM", m_strModelPath.c_str(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                       kModelFilter);
    if (dialog.DoModal() != IDOK) return;
    m_strModelPath = dialog.GetPathName();
    m_spModel->Save(m_strModelPath);
}

void CTradeTestDlg::OnLoadModel()
{
    CFileDialog dialog(TRUE, "TTM", m_strModelPath.c_str(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       kModelFilter);
    if (dialog.DoModal() == IDOK) LoadModelFrom(dialog.GetPathName());
}
