/*
 * Converts between packed integer dates and clock times, chrono calendar types and 32-bit local
 * time, taking the packed forms apart by division and remainder; the date-time functions are built
 * from the simpler conversions.
 */
#include "BaseObject/SessionTime.h"

#include <ctime>

using namespace std::chrono;

time32_t MakeTime(int yyyymmdd, int hhmmss)
{
    std::tm tm{};
    tm.tm_year = yyyymmdd / 10000 - 1900;
    tm.tm_mon = yyyymmdd / 100 % 100 - 1;
    tm.tm_mday = yyyymmdd % 100;
    tm.tm_hour = hhmmss / 10000;
    tm.tm_min = hhmmss / 100 % 100;
    tm.tm_sec = hhmmss % 100;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

int YmdFromDate(const TradeDate& date)
{
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100
           + static_cast<int>(static_cast<unsigned>(date.day()));
}

// Nothing is checked here: 20240230 becomes a date whose ok() is false, which WeekdayOfYmd tests.
TradeDate DateFromYmd(int yyyymmdd)
{
    return TradeDate{year{yyyymmdd / 10000}, month{static_cast<unsigned>(yyyymmdd / 100 % 100)},
                     day{static_cast<unsigned>(yyyymmdd % 100)}};
}

TimeOfDay TimeFromHhmmss(int hhmmss)
{
    return hours{hhmmss / 10000} + minutes{hhmmss / 100 % 100} + seconds{hhmmss % 100};
}

// Seconds are dropped and hours do not wrap at 24: 25 h 30 min gives 2530.
int HhmmFromDuration(TimeOfDay duration)
{
    return static_cast<int>(duration_cast<hours>(duration).count() * 100
                            + duration_cast<minutes>(duration).count() % 60);
}

TradeDateTime MakeDateTime(int yyyymmdd, TimeOfDay timeOfDay)
{
    return local_days{DateFromYmd(yyyymmdd)} + timeOfDay;
}

int YmdOfDateTime(TradeDateTime t)
{
    return YmdFromDate(TradeDate{floor<days>(t)});
}

TimeOfDay TimeOfDayOf(TradeDateTime t)
{
    return t - floor<days>(t);
}

time32_t DateTimeToTime(TradeDateTime t)
{
    // 13:30:05 is 48605 seconds: 13, 810 % 60 = 30 and 5 make 133005.
    const auto clock = TimeOfDayOf(t).count();
    return MakeTime(YmdOfDateTime(t), static_cast<int>(clock / 3600 * 10000 + clock / 60 % 60 * 100 + clock % 60));
}

int WeekdayOfYmd(int yyyymmdd)
{
    const TradeDate date = DateFromYmd(yyyymmdd);
    return date.ok() ? static_cast<int>(weekday{sys_days{date}}.c_encoding()) : -1;
}

bool TimeInSpan(TimeOfDay t, TimeOfDay open, TimeOfDay close)
{
    // Equality comes first, since the last test would find such a span empty.
    if (open == close)
        return true;
    // 15:00 to 05:00 holds 20:00 and 05:00 but not 15:00.
    if (open > close)
        return (open < t && t < kOneDay) || (TimeOfDay::zero() <= t && t <= close);
    return open < t && t <= close;
}
