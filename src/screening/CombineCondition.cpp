#include "screening/CombineCondition.h"

#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"

void CCombineCondition::SetFormula(CFormula* pFormula, int nPeriodKind)
{
    m_groups.clear();
    CCondition condition;
    condition.SetFormula(pFormula, nPeriodKind);
    if (pFormula && pFormula->m_nType == FML_TRADESYSTEM)
        condition.m_CondParam.m_nLine = 0;
    if (pFormula && pFormula->m_nType != FML_INDICATOR)
        condition.m_CondParam.m_nCompare = -1;
    m_nKind = condition.m_nKind;
    m_groups.push_back({condition});
}

CCondition* CCombineCondition::GetFirstCondition()
{
    return m_groups.empty() || m_groups.front().empty() ? nullptr : &m_groups.front().front();
}

const CCondition* CCombineCondition::GetFirstCondition() const
{
    return m_groups.empty() || m_groups.front().empty() ? nullptr : &m_groups.front().front();
}
