/*
 * One switch without state of its own; only the multi-minute case looks beyond its argument and
 * asks GetCustomPeriods again on each call.
 */
#include "quotedriver/StorePeriodKind.h"

#include "BaseObject/PeriodKind.h"
#include "foundation/CycleHelpers.h"

int GetStorePeriodKind(int nPeriodKind)
{
    switch (nPeriodKind) {
    case PERIOD_DAY:
    case PERIOD_WEEK:
    case PERIOD_MONTH:
    case PERIOD_YEAR:
    case PERIOD_MULTI_DAY: return PERIOD_DAY;
    case PERIOD_MIN5:
    case PERIOD_MIN15:
    case PERIOD_MIN30:
    case PERIOD_MIN60: return PERIOD_MIN5;
    case PERIOD_MIN1: return PERIOD_MIN1;
    case PERIOD_TREND:
    case PERIOD_TICK:
    case PERIOD_MULTI_SEC: return PERIOD_TICK;
    case PERIOD_MULTI_MIN: {
        // Whole five-minute bars where they fit the count, one-minute bars otherwise.
        const tagCUSTOM_PERIODS periods = GetCustomPeriods();
        // A count of 15 gives five-minute bars and 7 gives one-minute bars, unless the unit is 1,
        // which gives five-minute bars for any count.
        return periods.nMultiMinCount % 5 == 0 || periods.nMultiMinUnit == 1 ? PERIOD_MIN5 : PERIOD_MIN1;
    }
    default: return PERIOD_DAY;
    }
}
