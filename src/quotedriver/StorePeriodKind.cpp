#include "quotedriver/StorePeriodKind.h"

#include "BaseObject/PeriodKind.h"

int GetStorePeriodKind(int nPeriodKind)
{
    if (nPeriodKind >= PERIOD_DAY && nPeriodKind <= PERIOD_MULTI_DAY)
        return PERIOD_DAY;
    if (nPeriodKind >= PERIOD_MIN5 && nPeriodKind <= PERIOD_MIN60)
        return PERIOD_MIN5;
    return nPeriodKind;
}
