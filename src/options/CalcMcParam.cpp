/*
 * Looks up cost distribution settings and answers a missing set, an unknown mode or an
 * out-of-range kind with a fallback.
 */
#include "options/CalcMcParam.h"

#include <algorithm>

#include "foundation/ProgramObject.h"

const CCalcMcParam& CCalcMcParam::Current()
{
    static const CCalcMcParam defaults;
    const CCalcMcParam* settings = CProgramObject<CCalcMcParam>::Get();
    return settings ? *settings : defaults;
}

const std::vector<int>& CCalcMcParam::PeriodsOf(int mode) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<int> none;
    return mode == 1 ? m_aPeriods1 : mode == 2 ? m_aPeriods2 : none;
}

int CCalcMcParam::CounterClockwiseBars(int periodKind) const
{
    if (periodKind < 0 || periodKind >= kPeriodKinds)
        return 1;
    return std::max(1, m_aCounterClockwise[static_cast<size_t>(periodKind)]);
}
