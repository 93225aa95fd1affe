/*
 * Turns a screening run into a chart run and reads the results back from the same runner.
 */
#include "chart/ChartExplRunner.h"

#include "chart/ChartRunner.h"

int CChartExplRunner::RunFormula(const CFormula& formula, int nParams, const float* pParams,
                                 const std::shared_ptr<CStk>& spStk, const CStkHisData* pHisData)
{
    tagCHART_RUN run;
    run.spStk = spStk;
    run.pHisData = pHisData;
    run.pFormula = &formula;
    run.nParams = nParams;
    run.pParams = pParams;
    run.pOwner = m_pOwner;
    return m_runner.Run(run);
}

int CChartExplRunner::GetOutputCount() const
{
    return m_runner.GetLineCount();
}

const CDataArray* CChartExplRunner::GetOutput(int i) const
{
    const CFncResultItem& line = m_runner.GetLine(i);
    // A drawing line yields null in place of data, so callers must check each output.
    return line.m_bDrawOutput ? nullptr : line.m_pData;
}
