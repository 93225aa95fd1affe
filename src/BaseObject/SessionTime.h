// Calendar types and small conversions of the trading schedules: a trading date, a time of day
// (a duration that may be negative or pass 24 hours) and a wall-clock date-time without a zone.
// Dates as integers are yyyymmdd, clock times hhmmss or hhmm. Stateless and thread-safe.
#pragma once

#include <chrono>

#include "platform/base/Clock.h"

using TimeOfDay = std::chrono::seconds;
using TradeDate = std::chrono::year_month_day;
using TradeDateTime = std::chrono::local_seconds;

constexpr TimeOfDay kOneDay = std::chrono::hours(24);

// Local time (the C library's zone, daylight flag left to it) of the date and clock time;
// -1 when it cannot be represented in 32 bits.
time32_t MakeTime(int yyyymmdd, int hhmmss);

int YmdFromDate(const TradeDate& date);
TradeDate DateFromYmd(int yyyymmdd);
TimeOfDay TimeFromHhmmss(int hhmmss);
// Whole hours * 100 + minutes.
int HhmmFromDuration(TimeOfDay duration);

TradeDateTime MakeDateTime(int yyyymmdd, TimeOfDay timeOfDay);
int YmdOfDateTime(TradeDateTime t);
TimeOfDay TimeOfDayOf(TradeDateTime t);
// The local time_t of a wall-clock date-time (MakeTime of its date and clock time).
time32_t DateTimeToTime(TradeDateTime t);
// 0 Sunday .. 6 Saturday; -1 for a date that does not exist.
int WeekdayOfYmd(int yyyymmdd);

// Spans of times of day are open at the start and closed at the end; open after close wraps
// over midnight, open equal to close is the whole day.
bool TimeInSpan(TimeOfDay t, TimeOfDay open, TimeOfDay close);
