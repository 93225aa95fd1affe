/*
 * Turns yyyymmdd dates into day numbers counted from 1970-01-01 and back, and builds weekdays,
 * trading days and UTC times on those numbers. A trading day here is simply a Monday to Friday;
 * holidays are not known. DaysOf does not check its date, so callers must pass real ones.
 */
#include "SimCalendar.h"

namespace {

constexpr std::int64_t kOrdinalBase = 18262;  // 2020-01-01, a Wednesday

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division cuts toward zero; taking 1 off an inexact negative quotient gives the floor: -1
    // by 7 gives -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Weekdays among the days [0, n) counted from a Monday.
std::int64_t WeekdaysFromMonday(std::int64_t n)
{
    const std::int64_t weeks = FloorDiv(n, 7);
    const std::int64_t rest = n - weeks * 7;
    return weeks * 5 + (rest < 5 ? rest : 5);
}

}  // namespace

// Civil-date arithmetic on the proleptic Gregorian calendar (eras of 400 years).
std::int64_t CSimCalendar::DaysOf(int date)
{
    std::int64_t y = date / 10000;
    const unsigned m = static_cast<unsigned>(date / 100 % 100);
    const unsigned d = static_cast<unsigned>(date % 100);
    // Years are counted from March so that a leap day comes last: 20200101 falls in year 2019, as
    // its day 306, and ends as day 18262.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

int CSimCalendar::DateOf(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
    return static_cast<int>(y * 10000 + m * 100 + d);
}

int CSimCalendar::Weekday(std::int64_t days)
{
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

int CSimCalendar::TradingDayOnOrBefore(int date)
{
    std::int64_t days = DaysOf(date);
    while (!IsTradingDay(days))
        --days;
    return DateOf(days);
}

int CSimCalendar::PreviousTradingDay(int date)
{
    return TradingDayOnOrBefore(DateOf(DaysOf(date) - 1));
}

int CSimCalendar::NextTradingDay(int date)
{
    std::int64_t days = DaysOf(date) + 1;
    while (!IsTradingDay(days))
        ++days;
    return DateOf(days);
}

int CSimCalendar::TradingOrdinal(int date)
{
    const std::int64_t days = DaysOf(TradingDayOnOrBefore(date));
    // 2019-12-30 is the Monday before the base.
    const std::int64_t monday = kOrdinalBase - 2;
    // Counting whole weeks avoids walking the days: 2020-01-06 lies 7 days after that Monday, so
    // its ordinal is 5 - 2 = 3. Dates before the base give negative ordinals.
    return static_cast<int>(WeekdaysFromMonday(days - monday) - WeekdaysFromMonday(kOrdinalBase - monday));
}

std::int64_t CSimCalendar::UtcOf(int date, int hhmmss)
{
    return DaysOf(date) * 86400 + SecondsOf(hhmmss) - kTaipeiOffset;
}

void CSimCalendar::TaipeiOf(std::int64_t utc, int& date, int& secondOfDay)
{
    const std::int64_t local = utc + kTaipeiOffset;
    // Floor division keeps the second of day within 0 to 86399 for times before 1970 too.
    const std::int64_t days = FloorDiv(local, 86400);
    date = DateOf(days);
    secondOfDay = static_cast<int>(local - days * 86400);
}
