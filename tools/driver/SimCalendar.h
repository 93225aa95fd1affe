// CSimCalendar: the simulated market's calendar in Taipei time (UTC+8 all year, no daylight
// saving), independent of the machine's time zone: civil dates as yyyymmdd, times of day as
// hhmmss, and the weekdays that trade. Stateless and thread-safe.
#pragma once

#include <cstdint>

class CSimCalendar {
public:
    static constexpr std::int64_t kTaipeiOffset = 8 * 3600;

    // Days since 1970-01-01 of a date, and back.
    static std::int64_t DaysOf(int date);
    static int DateOf(std::int64_t days);
    // 0 Sunday .. 6 Saturday.
    static int Weekday(std::int64_t days);
    static bool IsTradingDay(std::int64_t days) { return Weekday(days) >= 1 && Weekday(days) <= 5; }
    // The trading day on or before, strictly before, and strictly after a date.
    static int TradingDayOnOrBefore(int date);
    static int PreviousTradingDay(int date);
    static int NextTradingDay(int date);
    // Trading days from 2020-01-01 to the date (the date's ordinal; a weekend day shares Friday's).
    static int TradingOrdinal(int date);

    // The UTC time of a Taipei date and time of day, and the date and seconds of day of a time.
    static std::int64_t UtcOf(int date, int hhmmss);
    static void TaipeiOf(std::int64_t utc, int& date, int& secondOfDay);
    static int HhmmssOf(int secondOfDay) { return secondOfDay / 3600 * 10000 + secondOfDay / 60 % 60 * 100 + secondOfDay % 60; }
    static int SecondsOf(int hhmmss) { return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100; }
};
