// CChartExplRunner: a screening engine's runner over the chart's display runner, which the caller
// has taken (Acquire) for as long as this object is used. SYSPARAM reads the chart owner's values.
#pragma once

#include "screening/ExplRunner.h"

class CChartRunner;

class CChartExplRunner : public CExplRunner {
public:
    CChartExplRunner(CChartRunner& runner, const void* pOwner) : m_runner(runner), m_pOwner(pOwner) {}

    int RunFormula(const CFormula& formula, int nParams, const float* pParams, const std::shared_ptr<CStk>& spStk,
                   const CStkHisData* pHisData) override;
    int GetOutputCount() const override;
    const CDataArray* GetOutput(int i) const override;

private:
    CChartRunner& m_runner;
    const void* m_pOwner;
};
