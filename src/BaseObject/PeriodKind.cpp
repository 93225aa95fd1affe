/*
 * Names a kind from string resources: kind 8 loads string 63118.
 */
#include "BaseObject/PeriodKind.h"

#include "platform/res/ResString.h"

std::string GetPeriodKindName(int kind)
{
    return IsValidPeriodKind(kind) ? LoadResString(kPeriodNameBase + static_cast<unsigned>(kind)) : std::string();
}
