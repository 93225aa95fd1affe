/*
 * Runs chart formulas on a runner fetched from CProgramObject at each call, so the results stay in
 * that runner and only the bars loaded for references are kept here. A caller acquires it, runs,
 * reads the lines and draw items, and then releases it. Acquire alone tests the runner for null;
 * the other methods rely on a successful Acquire before them.
 */
#include "chart/DisplayRunner.h"

#include "BaseObject/StkHisData.h"
#include "Wfl/PublishedValues.h"
#include "foundation/ProgramObject.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"

CDisplayRunner::CDisplayRunner() = default;
CDisplayRunner::~CDisplayRunner() = default;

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
    BindReferences(runner, run.refs);
    // The running chart and the chart mode are set for this run alone and taken back before the
    // error code is returned.
    SetRunningChart(run.pOwner);
    runner.SetChartMode(1);
    const int error = runner.Run();
    runner.SetChartMode(0);
    SetRunningChart(nullptr);
    return error;
}

// A reference whose bars cannot be had keeps its slot with bars of no value, so that the formula
// shows nothing for it instead of failing.
void CDisplayRunner::BindReferences(CFncRunner& runner, const std::vector<tagREF_STOCK>& refs)
{
    m_refBars.clear();
    for (tagREF_STOCK ref : refs) {
        if (!ref.pHisData) {
            int leading = -1;
            std::unique_ptr<CStkHisData> bars = ref.spStk ? runner.LoadHisDataLike(ref.spStk, &leading) : nullptr;
            if (!bars) {
                bars = std::make_unique<CStkHisData>(runner.GetBarCount(), runner.GetPeriod());
                leading = -1;
            }
            // The runner is given a bare pointer, so m_refBars owns the loaded bars and holds them
            // until the next run clears it.
            ref.pHisData = bars.get();
            ref.nFirstValid = leading;
            m_refBars.push_back(std::move(bars));
        }
        runner.SetRefStock(ref);
    }
}

int CDisplayRunner::GetDataKinds() const
{
    return Runner()->GetDataKinds();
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
    // Null for a line that is no draw output or whose index lies outside the used records.
    return line.m_bDrawOutput && i >= 0 && i < records.GetUsedCount() ? records.GetItem(i) : nullptr;
}

void CDisplayRunner::Release()
{
    CFncRunner* pRunner = Runner();
    // The code is reset while the runner is still held, since after Release another user may
    // acquire it.
    pRunner->ResetCode();
    pRunner->Release();
}

void CDisplayRunner::ResetCode()
{
    Runner()->ResetCode();
}
