#include "chart/DisplayRunner.h"

#include "Wfl/PublishedValues.h"
#include "foundation/ProgramObject.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"

CFncRunner* CDisplayRunner::Runner()
{
    return CProgramObject<CFncRunner, kChartRunner>::Get();
}

bool CDisplayRunner::Acquire()
{
    CFncRunner* pRunner = Runner();
    return pRunner && pRunner->TryAcquire();
}

int CDisplayRunner::Run(const tagCHART_RUN& run)
{
    CFncRunner& runner = *Runner();
    runner.SetStock(run.spStk);
    runner.SetHisData(run.pHisData);
    runner.SetContext(run.nContextValue, run.strContextName);
    runner.SetFormula(MakeRunUnit(*run.pFormula));
    runner.SetParamValues(run.nParams, run.pParams);
    for (const tagREF_STOCK& ref : run.refs)
        runner.SetRefStock(ref);
    SetRunningChart(run.pOwner);
    runner.SetChartMode(1);
    const int error = runner.Run();
    runner.SetChartMode(0);
    SetRunningChart(nullptr);
    return error;
}

int CDisplayRunner::GetCrossMask() const
{
    return Runner()->GetCrossMask();
}

int CDisplayRunner::GetLineCount() const
{
    return Runner()->GetResultCount();
}

const CFncResultItem& CDisplayRunner::GetLine(int i) const
{
    return Runner()->GetResult(i);
}

const CFncDrawItem* CDisplayRunner::GetDrawItem(const CFncResultItem& line) const
{
    const CFncDrawArray& records = Runner()->GetDrawList();
    const int i = line.m_nDrawIndex;
    return line.m_bDrawOutput && i >= 0 && i < records.GetUsedCount() ? records.GetItem(i) : nullptr;
}

void CDisplayRunner::Release()
{
    CFncRunner* pRunner = Runner();
    pRunner->ResetCode();
    pRunner->Release();
}

void CDisplayRunner::ResetCode()
{
    Runner()->ResetCode();
}
