/*
 * Turns clock texts into times of day by splitting at the separator and counting the parts; a
 * range is two clock times parsed by the same function.
 */
#include "BaseObject/ClockText.h"

#include <cstdlib>
#include <vector>

#include "foundation/TextHelpers.h"

TimeOfDay ParseClockTime(const std::string& text)
{
    std::vector<std::string> parts;
    SplitString(text, parts, ":");
    // Hours and minutes are not range-checked: "25:70" gives 26 hours 10 minutes.
    if (parts.size() == 2)
        return std::chrono::hours{std::atoi(parts[0].c_str())} + std::chrono::minutes{std::atoi(parts[1].c_str())};
    if (parts.size() == 1)
        return std::chrono::hours{std::atoi(parts[0].c_str())};
    return TimeOfDay::zero();
}

std::pair<TimeOfDay, TimeOfDay> ParseClockRange(const std::string& text)
{
    std::vector<std::string> parts;
    SplitString(text, parts, "-");
    if (parts.size() == 2)
        return {ParseClockTime(parts[0]), ParseClockTime(parts[1])};
    return {TimeOfDay::zero(), TimeOfDay::zero()};
}
