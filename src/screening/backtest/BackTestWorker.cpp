#include "screening/backtest/BackTestWorker.h"

#include <algorithm>
#include <climits>

#include "Wfl/FncRunner.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ProgressDefs.h"
#include "screening/BatchCalc.h"
#include "screening/ScreeningMessages.h"
#include "screening/backtest/BackTestOptions.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"
#include "widgets/WorkerGate.h"

namespace {

constexpr int kReadsBars = 3;  // CFncRunner::HasFuncOfKind: the formula reads history

void Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd != nullptr) ::PostMessage(hWnd, message, wParam, lParam);
}

// Runs every security on its result; false when the run was stopped.
bool RunSecurities(CTradeTestModel& model, const tagTRADETEST_RUN& run, CWorkerGate& gate)
{
    const int count = static_cast<int>(model.m_aStks.size());
    for (int j = 0; j < count; ++j) {
        Post(run.hProgress, PBM_STEPIT, 0, 0);
        model.m_nSecurityIndex = j;
        model.RunSecurity(model.GetEvl(count == 1 ? 0 : j + 1));
        if (model.m_nRunResult == CTradeTestModel::kRunStopped) gate.Stop();
        if (!gate.IsRunning()) return false;
    }
    return true;
}

void StoreCombination(CTradeTestModel& model)
{
    const CTradeTestEvl* overall = model.GetOverallResult();
    if (overall == nullptr) overall = model.GetEvl(0);
    SYSTRADE_EVL_ABS summary;
    if (overall != nullptr) overall->GetSummary(summary);
    std::copy(std::begin(model.m_fRunParams), std::end(model.m_fRunParams), summary.fParams);
    model.m_aOptimisationResults.push_back(summary);
}

void RunCombinations(CTradeTestModel& model, CFncRunner& runner, const tagTRADETEST_RUN& run, CWorkerGate& gate)
{
    model.m_nRunResult = 0;
    const bool optimise = run.bOptimise != 0;
    if (optimise) {
        model.BuildOptimisedList();
        model.m_aOptimisationResults.clear();
    }
    const int combinations = optimise ? model.GetCombinationCount() : 1;
    const long long steps = static_cast<long long>(model.m_aStks.size()) * combinations;
    Post(run.hProgress, PBM_SETRANGE32, 0, static_cast<LPARAM>(std::min<long long>(steps, INT_MAX)));
    Post(run.hProgress, PBM_SETPOS, 0, 0);
    for (int i = 0; i < combinations; ++i) {
        if (optimise) model.GetCombinationValues(model.m_fRunParams, i);
        runner.SetParamValues(kParamValueSlots, model.m_fRunParams);
        model.PrepareRun();
        if (!RunSecurities(model, run, gate)) break;
        gate.Pass();
        model.CombineResults();
        if (optimise) StoreCombination(model);
    }
}

}  // namespace

int BackTestWorker(const tagTRADETEST_RUN& run, CWorkerGate& gate)
{
    CTradeTestModel* model = run.pModel;
    CFncRunner* runner = CProgramObject<CFncRunner, kToolRunner>::Get();
    int reason = kBackTestDone;
    if (model == nullptr || run.spUnit == nullptr)
        reason = kBackTestNoFormula;
    else if (runner == nullptr || !runner->TryAcquire())
        reason = kBackTestBusy;
    if (reason != kBackTestDone) {
        gate.Stop();
        Post(run.hWnd, WM_WORK_DONE, static_cast<WPARAM>(reason), 0);
        return reason;
    }
    BatchCalcRunning().store(true);
    model->m_nTargetPeriod = BackTestTargetPeriod();
    model->m_fTargetProfit = BackTestTargetProfit();
    runner->SetFormula(run.spUnit);
    model->m_pRunner = runner;
    if (runner->HasFuncOfKind(kReadsBars))
        RunCombinations(*model, *runner, run, gate);
    else
        reason = kBackTestNoHistory;
    model->m_bLastRunOptimised = run.bOptimise;
    model->m_pRunner = nullptr;
    runner->SetFormula(nullptr);
    runner->ResetRunState();
    runner->Release();
    BatchCalcRunning().store(false);
    gate.Stop();
    // Last, so that the wizard may start the next run as soon as it hears of the end.
    Post(run.hWnd, WM_WORK_DONE, static_cast<WPARAM>(reason), 0);
    return reason;
}
