#include "options/CalcMcParam.h"

const std::vector<int>& CCalcMcParam::PeriodsOf(int mode) const
{
    static const std::vector<int> none;
    return mode == 1 ? m_aPeriods1 : mode == 2 ? m_aPeriods2 : none;
}
