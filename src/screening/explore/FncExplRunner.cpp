/*
 * Runs the formulas of a screening condition through one borrowed interpreter. The run units are
 * made beforehand and found by the formula's address. A run binds unit, values and stock, hands
 * over the bars, runs, and detaches the bars; the results stay in the interpreter, where GetOutput
 * reads them.
 */
#include "screening/explore/FncExplRunner.h"

#include <algorithm>

#include "BaseObject/StkHisData.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RunErrors.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionGroup.h"

// Two conditions on the same formula share one unit, since a formula already in the map is
// skipped; so are null groups and conditions without a formula.
CFncExplRunner::Units CFncExplRunner::MakeUnits(const CCombineCondition& condition)
{
    Units units;
    for (int g = 0; g < condition.GetSize(); ++g) {
        const CConditionGroup* group = condition.GetGroup(g);
        for (int i = 0; group && i < group->GetSize(); ++i)
            if (const CCondition* c = group->GetCondition(i); c && c->m_pFormula && !units.count(c->m_pFormula))
                units[c->m_pFormula] = MakeRunUnit(*c->m_pFormula);
    }
    return units;
}

bool CFncExplRunner::Bind(const CFormula& formula, int nParams, const float* pParams, const std::shared_ptr<CStk>& spStk)
{
    const auto unit = m_units.find(&formula);
    if (unit == m_units.end())
        return false;
    // ReadsBars may have switched the interpreter to another unit since the last run, so the
    // current one is compared each time.
    if (m_runner.GetFormula() != unit->second.get())
        m_runner.SetFormula(unit->second);
    m_runner.SetParamValues(nParams, pParams);
    m_runner.SetStock(spStk);
    return true;
}

int CFncExplRunner::RunFormula(const CFormula& formula, int nParams, const float* pParams,
                               const std::shared_ptr<CStk>& spStk, const CStkHisData* pHisData)
{
    // The outputs of a whole run start at the first bar; an offset left by an earlier tail run
    // would shift them.
    m_nFirstBar = 0;
    if (!Bind(formula, nParams, pParams, spStk))
        return RUN_ERR_BAD_CODE;
    m_runner.SetHisData(pHisData);
    const int error = m_runner.Run();
    m_runner.SetHisData(nullptr);  // the bars are the engine's
    return error;
}

int CFncExplRunner::RunFormulaTail(const CFormula& formula, int nParams, const float* pParams,
                                   const std::shared_ptr<CStk>& spStk, const CStkHisData* pHisData, int nLast, int nBars)
{
    // Without bars, or with nLast outside them, no tail can be cut, so this becomes a whole run.
    if (!pHisData || nLast < 0 || nLast >= pHisData->GetCount())
        return RunFormula(formula, nParams, pParams, spStk, pHisData);
    if (!Bind(formula, nParams, pParams, spStk))
        return RUN_ERR_BAD_CODE;
    // With nLast 99 and nBars 30 the run covers bars 70 to 99; with nLast 9 the start would be
    // -20, so it becomes 0 and just 10 bars run.
    m_nFirstBar = std::max(nLast + 1 - nBars, 0);
    // Moved by the same offset as the bars, so both arrays stay in step.
    const tagHISDATA_EXT* ext = pHisData->HasExtData() ? pHisData->GetExtData() + m_nFirstBar : nullptr;
    m_runner.SetBars(pHisData->GetKind(), pHisData->GetData() + m_nFirstBar, nLast + 1 - m_nFirstBar, ext,
                     pHisData->GetSplitFlags());
    const int error = m_runner.Run();
    m_runner.SetHisData(nullptr);
    return error;
}

int CFncExplRunner::GetOutputCount() const
{
    return m_runner.GetResultCount();
}

const CDataArray* CFncExplRunner::GetOutput(int i) const
{
    const CFncResultItem& line = m_runner.GetResult(i);
    return line.m_bDrawOutput ? nullptr : line.m_pData;
}

bool CFncExplRunner::ReadsBars(const CFormula& formula)
{
    if (const auto known = m_readsBars.find(&formula); known != m_readsBars.end())
        return known->second;
    const auto unit = m_units.find(&formula);
    // A formula without a unit counts as reading bars, and that answer is remembered too.
    bool reads = true;
    if (unit != m_units.end()) {
        m_runner.SetFormula(unit->second);
        reads = m_runner.HasFuncOfKind(3);
    }
    m_readsBars[&formula] = reads;
    return reads;
}

std::unique_ptr<CStkHisData> CFncExplRunner::LoadBars(const std::shared_ptr<CStk>& spStk, int nPeriod, int nSplitMode,
                                                      time32_t tEnd)
{
    CFncDataProvider* data = m_runner.GetDataProvider();
    return data && spStk ? data->GetPeriodData(spStk, nPeriod, nSplitMode, tEnd, 0) : nullptr;
}
