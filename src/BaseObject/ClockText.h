// Clock times and ranges as market configuration files write them: "h:m", "h" and "h:m-h:m".
#pragma once

#include <string>
#include <utility>

#include "BaseObject/SessionTime.h"

// "h:m" or "h"; anything else is 0:00.
TimeOfDay ParseClockTime(const std::string& text);
// "h:m-h:m"; anything else is two zero times.
std::pair<TimeOfDay, TimeOfDay> ParseClockRange(const std::string& text);
