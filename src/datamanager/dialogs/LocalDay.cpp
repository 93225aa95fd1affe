#include "datamanager/dialogs/LocalDay.h"

#include <ctime>

namespace {

time32_t AtLocalTime(time32_t t, int hour, int minute, int second)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return t;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

}  // namespace

time32_t LocalDayStart(time32_t t) { return AtLocalTime(t, 0, 0, 0); }

time32_t LocalDayEnd(time32_t t) { return AtLocalTime(t, 23, 59, 59); }
