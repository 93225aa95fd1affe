// Change stamps: the local wall-clock time as the stored 64-bit microsecond count, whole seconds.
#pragma once

#include "platform/base/WinTypes.h"

namespace stg {

constexpr ULONGLONG kEpochStamp = 210866803200000000ull;  // 1970-01-01 00:00:00
constexpr ULONGLONG kMicrosecondsPerSecond = 1000000;

// Reads the base layer's wall clock, so tests can fix it.
ULONGLONG CurrentChangeStamp();

}  // namespace stg
