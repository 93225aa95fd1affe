/*
 * Does day arithmetic on local calendar fields, with a plain fallback when a time cannot be
 * converted.
 */
#include "datamanager/dialogs/DownloadDays.h"

#include <ctime>

namespace download_days {

time32_t Midnight(time32_t t)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return t;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

time32_t AddDays(time32_t t, int n)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return t + n * kDay;
    // The day may run past the month's end and is normalised on conversion: 31 January plus 1
    // becomes 1 February. A tm_isdst of -1 has daylight saving worked out for the new date, so the
    // hour stays the same.
    tm.tm_mday += n;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

int WeekDay(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? tm.tm_wday : 0;
}

bool IsWeekday(time32_t t)
{
    const int day = WeekDay(t);
    return day != 0 && day != 6;
}

std::string BaseName(time32_t t)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return {};
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y%m%d", &tm);
    return text;
}

}  // namespace download_days
