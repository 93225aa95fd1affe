// The calendar of the after-hours download list: local days as 32-bit times of their midnight.
#pragma once

#include <string>

#include "platform/base/Clock.h"

namespace download_days {

constexpr time32_t kDay = 24 * 60 * 60;

// Midnight of t's local date.
time32_t Midnight(time32_t t);
// The same hour of the day n days later (n may be negative), by the calendar.
time32_t AddDays(time32_t t, int n);
// 0 Sunday to 6 Saturday.
int WeekDay(time32_t t);
bool IsWeekday(time32_t t);
// "%Y%m%d", the base name of a dated package.
std::string BaseName(time32_t t);

}  // namespace download_days
