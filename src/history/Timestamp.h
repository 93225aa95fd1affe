// The program's 64-bit time stamps of dates and times: the wall-clock date and time read as UTC,
// in microseconds from the storage engine's stamp of 1970-01-01 (the keys of the tick and bar
// tables, the minute slots of the trading sessions, the custom indices' ticks). Stateless and
// thread-safe.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

// yyyymmdd and hhmmss; out-of-range fields are normalised as the calendar does.
LONGLONG MakeTimestamp(int yyyymmdd, int hhmmss);
// The inverse: the wall-clock seconds of a stamp read as UTC; 0 (no time) for a stamp before
// 1970 or beyond what a time32_t holds.
time32_t TimestampToTime(LONGLONG stamp);
