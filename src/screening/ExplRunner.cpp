/*
 * Defaults for a runner that overrides only the pure virtual calls.
 */
#include "screening/ExplRunner.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"

int CExplRunner::RunFormulaTail(const CFormula& formula, int nParams, const float* pParams,
                                const std::shared_ptr<CStk>& spStk, const CStkHisData* pHisData, int, int)
{
    // The bar range is dropped and the whole series computed, which fits GetFirstBar's default of
    // 0: output index and bar index are then the same.
    return RunFormula(formula, nParams, pParams, spStk, pHisData);
}

bool CExplRunner::ReadsBars(const CFormula&)
{
    return true;
}

std::unique_ptr<CStkHisData> CExplRunner::LoadBars(const std::shared_ptr<CStk>& spStk, int nPeriod, int nSplitMode,
                                                   time32_t tEnd)
{
    return spStk ? spStk->GetPeriodData(nPeriod, 0, nSplitMode, tEnd) : nullptr;
}
