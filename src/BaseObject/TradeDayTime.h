// The start and end of a market's trading day for a time, and a security's trading date and
// first open. Times are 32-bit UTC; the calendar is local. Stateless and thread-safe.
#pragma once

#include "platform/base/Clock.h"

class CStk;
struct tagTRADE_TIME;

// No time-zone shift in MakeTradeDayTime and MakeTradeDayEndTime.
constexpr int kNoZoneShift = -24;

// 00:00 of t's date, moved by (computer's zone - zone) hours when zone lies in -12..12, kept
// within a day of t, and a day earlier when the hours cross midnight and t lies before their open.
time32_t MakeTradeDayTime(time32_t t, const tagTRADE_TIME* hours, int zone, int computerZone = GetTimeZoneHours());
// The same from 23:59:59 of t's date, without the midnight rule.
time32_t MakeTradeDayEndTime(time32_t t, int zone, int computerZone = GetTimeZoneHours());

// Midnight of the security's trading date: its market's for a security without a class
// binding, else that of its own trading hours; 0 without either.
time32_t GetStkTradeDate(const CStk& stk);
// The first open of that trading date; 0 without trading hours.
time32_t GetStkFirstOpenTime(const CStk& stk);
