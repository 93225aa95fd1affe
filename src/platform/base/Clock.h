// Clocks and calendar helpers: monotonic ticks, SYSTEMTIME, the time-zone offset and 32-bit
// time_t conversions (Windows semantics: times before 1970 or after 2038 do not convert).
// Thread-safe. Tests may replace the tick and wall-clock sources.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/base/WinTypes.h"

using time32_t = std::int32_t;

// Milliseconds since an arbitrary start, monotonic; the 32-bit form wraps after 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

void GetLocalTime(SYSTEMTIME* st);
void GetSystemTime(SYSTEMTIME* st);

// Minutes to add to local standard time to get UTC (-480 at UTC+8), as TZ sets it.
LONG GetTimeZoneBias();
// Whole hours east of UTC: -GetTimeZoneBias() / 60 (8 at UTC+8).
int GetTimeZoneHours();

time32_t Time32Now();
// Broken-down local or UTC time of a 32-bit time; false when t is negative.
bool LocalTime32(time32_t t, std::tm* out);
bool GmTime32(time32_t t, std::tm* out);
// mktime / timegm into 32 bits: normalises *tm; -1 when the time falls outside 1970..2038.
time32_t MkTime32(std::tm* tm);
time32_t MkGmTime32(std::tm* tm);

// Test seams: null restores the real clock.
using TickSource = ULONGLONG (*)();        // milliseconds, monotonic
using WallClockSource = LONGLONG (*)();    // milliseconds since 1970-01-01 UTC
void SetTickSource(TickSource source);
void SetWallClockSource(WallClockSource source);
