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
