/*
 * The base engine selects no security and ignores conditions; it only filters and keeps the list
 * of securities for deriving engines.
 */
#include "screening/Expl.h"

#include "BaseObject/Stk.h"

int CExpl::RunStock()
{
    return 0;
}

void CExpl::SetCondition(const CCombineCondition&) {}

void CExpl::SortConditions() {}

void CExpl::SetStocks(const std::vector<std::shared_ptr<CStk>>& stocks)
{
    m_stocks.clear();
    for (const auto& stk : stocks)
        if (stk && (stk->GetReport().time != 0 || !stk->HasClassBinding()))
            m_stocks.push_back(stk);
}
