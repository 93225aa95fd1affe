// Times at the granularity of a chart cycle (the period kind of a bar series: 1 trend, 2 tick,
// 3..7 minutes, 8 day, 9 week, 10 month, 11 year, 12..14 multi-day, -minute, -second; the
// comparison also knows 15 quarter, 16 half-year and 20..24, which compare like the day), and
// the integer and text date forms of files and dialogs. Times are 32-bit UTC seconds; calendar
// fields are local. Stateless and thread-safe.
#pragma once

#include <string>

#include "platform/base/Clock.h"

// 0 when a and b fall in the same period of the cycle, else -1 when a is earlier and 1 when
// not. A bare time of day (86400 or less) sorts before any date. dayByEpoch compares days as
// whole UTC days since 1970 instead of local calendar days.
int CompareTimeInCycle(time32_t a, time32_t b, int cycle, int dayByEpoch);

// Binary search of records (their first 32 bits a time, `stride` bytes apart) sorted by time:
// the index of the record in t's period; otherwise -1 with exactOnly, else the neighbour
// before t with takeEarlier, or the one after it without (-1 when there is none).
int FindTimeIndex(int cycle, const void* records, int stride, int count, time32_t t, int takeEarlier,
                  int exactOnly);

// Orders cycle codes from the finest to the coarsest: -1, 0 or 1.
int CompareCycleType(int a, int b);

// yyyymmdd of the local date with fullYear, else (year - 1900) * 10000 + mmdd; 0 when the
// time does not break down.
int TimeToDateInt(time32_t t, int fullYear);
// 00:00:00 local standard time of the date; the current time when its year counted from 1900
// is below 70; -1 when it does not convert.
time32_t DateIntToTime(int date, int fullYear);

// 00:00:00 of a date written y-m-d, y/m/d or as a date integer; -1 when invalid.
time32_t ParseDateText(const std::string& text);
// A date and optional clock time with free separators ("20070315", "2007-3-15 9:30:05"),
// read as wall-clock time zoneMinutes east of UTC (above 1440: the local zone); 0 when invalid.
time32_t ParseDateTimeZone(const char* text, int zoneMinutes);

// "hh:mm:ss:" (with the trailing colon the log lines carry).
std::string FormatTimeOfDay(int hhmmss);
// The local time of t through a strftime format ("%Y/%m/%d"); empty when t does not break down.
std::string FormatLocalTime(time32_t t, const char* format);
