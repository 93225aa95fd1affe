#include "alerts/AlertCondition.h"

IMPLEMENT_SERIAL(CAlertCondition, CBaseObject, 1)

CAlertCondition::CAlertCondition(int kind, std::string name) : m_strName(std::move(name)), m_nKind(kind)
{
}

void CAlertCondition::AddStock(const StkHandle& stk)
{
    if (stk)
        m_stks.push_back(stk);
}
