#include "alerts/Alert.h"

#include "foundation/CycleHelpers.h"

IMPLEMENT_SERIAL(CAlert, CBaseArray, 1)

int CAlert::AddTrendLineAlert(CDrawObject* line, const StkHandle& stk, int period)
{
    auto* condition = new CAlertCondition(ALERT_TREND_LINE, kTrendLinePrefix + GetCycleName(period, 1, 0, 0));
    condition->m_nPeriod = period;
    condition->m_pLine = line;
    condition->DeleteAllStocks();
    condition->AddStock(stk);
    Add(condition);
    return 1;
}

void CAlert::DetachTrendLines(const std::function<bool(const CDrawObject*)>& belongs)
{
    for (int i = 0; i < GetSize(); ++i) {
        CAlertCondition* condition = GetCondition(i);
        if (condition != nullptr && condition->m_nKind == ALERT_TREND_LINE && condition->m_pLine != nullptr &&
            (!belongs || belongs(condition->m_pLine)))
            condition->m_pLine = nullptr;
    }
}

int CAlert::RemoveTrendLineAlert(const CDrawObject* line)
{
    int removed = 0;
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CAlertCondition* condition = GetCondition(i);
        if (line != nullptr && condition != nullptr && condition->m_nKind == ALERT_TREND_LINE && condition->m_pLine == line) {
            DeleteAt(i);
            ++removed;
        }
    }
    if (removed > 0)
        m_bModified = 1;
    return removed;
}

BOOL CAlert::DeleteTrendLineAlerts()
{
    DetachTrendLines();
    if (m_bWatching)
        return FALSE;
    for (int i = GetSize() - 1; i >= 0; --i)
        if (const CAlertCondition* condition = GetCondition(i); condition != nullptr && condition->m_nKind == ALERT_TREND_LINE)
            DeleteAt(i);
    return TRUE;
}

int CAlert::GetTrendLineAlertCount() const
{
    int count = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (const CAlertCondition* condition = GetCondition(i); condition != nullptr && condition->m_nKind == ALERT_TREND_LINE)
            ++count;
    return count;
}
