#include "screening/ExplSeries.h"

#include <algorithm>

#include "BaseObject/StkHisData.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "screening/ExplRunner.h"
#include "screening/SignalMarks.h"

CExplSeries::CExplSeries(const CCombineCondition& condition) : m_condition(condition)
{
    m_strName = condition.m_strName;
    m_nMode = condition.m_nKind;
}

int CExplSeries::Run(CExplRunner& runner)
{
    m_marks.clear();
    const CCondition* pCondition = m_condition.GetFirstCondition();
    if (!pCondition || !pCondition->m_pFormula || !m_pHisData || m_pHisData->IsEmpty() ||
        pCondition->m_nKind < FML_EXPLORATION || pCondition->m_nKind > FML_CANDLESFORM)
        return -1;
    const int count = m_pHisData->GetCount();
    m_marks.assign(static_cast<size_t>(count), 0);
    const int start = m_tStart > 0 ? m_pHisData->FindTime(m_tStart, FALSE, FALSE) : 0;
    const int end = m_tEnd > 0 ? m_pHisData->FindTime(m_tEnd, TRUE, FALSE) : count - 1;
    if (start < 0 || end < start)
        return 0;
    const CFormula& formula = *pCondition->m_pFormula;
    const int error = runner.RunFormula(formula, pCondition->m_nParamCount, pCondition->m_fParams, m_spStk, m_pHisData);
    if (error != 0)
        return error;
    const int selector = pCondition->m_CondParam.m_nLine;
    const bool oneLine = pCondition->m_nKind == FML_EXPLORATION || (pCondition->m_nKind == FML_TRADESYSTEM && selector > 0);
    const int firstLine = pCondition->m_nKind == FML_TRADESYSTEM && selector > 0 ? selector - 1 : 0;
    const int lines = oneLine ? std::min(firstLine + 1, runner.GetOutputCount()) : runner.GetOutputCount();
    for (int i = firstLine; i < lines; ++i)
        MarkSignalBars(m_marks.data(), runner.GetOutput(i), start, end, 0, 0);
    return 0;
}

void CExplSeries::Evaluate()
{
    if (!m_pResults)
        return;
    const int count = static_cast<int>(m_marks.size());
    for (int i = std::max(m_nFirst, 0); i <= m_nLast; ++i)
        m_pResults[i] = i < count ? m_marks[static_cast<size_t>(i)] : 0;
}
