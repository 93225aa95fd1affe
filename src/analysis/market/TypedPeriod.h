// Typed period texts: what the keyboard wizard makes of a text such as "5DAY", "M15", "H2" or
// "S30" when the user confirms it with no row chosen. Stateless.
#pragma once

#include <string_view>

#include "platform/base/WinTypes.h"

struct tagMULTIDAY_OPTION;

// The chart period command of a period kind (PeriodKind.h).
constexpr UINT PeriodCommand(int kind)
{
    return 32870 + static_cast<UINT>(kind);
}

// The period command the text stands for (case ignored), 0 for none. A multi-day, multi-minute
// or multi-second command first writes its count (and calendar, kind and units) into multi,
// which is left alone otherwise.
UINT ReadTypedPeriod(std::string_view text, tagMULTIDAY_OPTION& multi);
