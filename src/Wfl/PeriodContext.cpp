/*
 * Picks the one configured length that applies to a period kind, by plain lookup.
 */
#include "Wfl/PeriodContext.h"

int GetPeriodContextValue(int periodKind, const tagPERIOD_LENGTHS& lengths)
{
    switch (periodKind) {
    case 12: return lengths.nMultiDay;
    case 13: return lengths.nMultiMin;
    case 14: return lengths.nMultiSec;
    default: return 0;
    }
}
