/*
 * Binds the job's formula to the shared runner once, evaluates it for one security after another
 * and writes the results straight into the securities' sort slot. The runner is held from the
 * first check to the release at the end, and the view and the wait dialog learn of progress
 * through posted messages.
 */
#include "quotelist/IndicatorSortWorker.h"

#include <cfloat>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/FncRunner.h"
#include "foundation/CycleHelpers.h"
#include "platform/sys/MessageApi.h"
#include "quotelist/EvalFormulaForStock.h"
#include "quotelist/QuoteListMessages.h"
#include "widgets/WorkerGate.h"

namespace {

// The period multiple the settings give the custom periods; 0 for the others.
int PeriodMultiple(int period)
{
    const tagCUSTOM_PERIODS custom = GetCustomPeriods();
    switch (period) {
    case PERIOD_MULTI_DAY: return custom.nMultiDayCount;
    case PERIOD_MULTI_MIN: return custom.nMultiMinCount;
    case PERIOD_MULTI_SEC: return custom.nMultiSecCount;
    default: return 0;
    }
}

void BindFormula(const tagCALC_JOB& job, CFncRunner& runner, bool& history)
{
    runner.SetFormula(job.spUnit);
    runner.SetParamValues(job.nParamCount, job.fParams);
    if (job.tDate != 0) runner.SetBatchMode(0);
    // Asked after SetFormula, because the answer depends on the formula just bound. With history
    // the evaluation loads bars per security; without it the period is given to the runner here.
    history = runner.HasFuncOfKind(3);
    if (!history) {
        const int multiple = PeriodMultiple(job.nPeriod);
        runner.SetContext(multiple, GetCycleName(job.nPeriod, 1, 0, multiple));
    }
}

}  // namespace

int IndicatorSortWorker(const tagCALC_JOB& job, CWorkerGate& gate, CFncRunner& runner)
{
    // The acquire comes last, so a job refused for its slot or missing formula does not take the
    // runner.
    if (job.nSlot < 0 || job.nSlot >= kStkSortSlots || job.spUnit == nullptr || !runner.TryAcquire()) {
        ::PostMessage(job.hView, WM_CALC_DONE, 1, 0);
        return 0;
    }
    for (const StkHandle& stk : job.resetStks)
        if (stk) stk->SetSortValue(job.nSlot, FLT_MIN);
    ::PostMessage(job.hView, WM_STK_DATA_CHANGED, 0, 0);
    bool history = false;
    BindFormula(job, runner, history);
    const time32_t date = job.tDate != 0 ? MakeTradeDayEndTime(job.tDate, kNoZoneShift) : 0;
    for (size_t i = 0; i < job.stocks.size(); ++i) {
        const StkHandle& stk = job.stocks[i];
        float value = FLT_MIN;
        // The marker is put back on failure, so no earlier value stays in the slot.
        if (stk && EvalFormulaForStock(runner, stk, value, history, job.nPeriod, job.nLine, date) == 0) value = FLT_MIN;
        if (stk) stk->SetSortValue(job.nSlot, value);
        ::PostMessage(job.hWait, WM_CALC_PROGRESS, 0, static_cast<LPARAM>(i));
        if (!gate.IsRunning()) break;
    }
    // The runner is unbound and reset while still held, before another worker can acquire it.
    runner.SetFormula(nullptr);
    runner.ResetRunState();
    runner.Release();
    if (gate.IsRunning()) ::PostMessage(job.hView, WM_CALC_DONE, 0, 0);
    return 0;
}
