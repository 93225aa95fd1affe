#include "history/Timestamp.h"

#include <chrono>
#include <limits>

#include "storage/ChangeStamp.h"

LONGLONG MakeTimestamp(int yyyymmdd, int hhmmss)
{
    using namespace std::chrono;
    // Months and days beyond their range roll over into the next, as the calendar does.
    const int months = yyyymmdd / 10000 * 12 + yyyymmdd / 100 % 100 - 1;
    const int yearOf = months >= 0 ? months / 12 : (months - 11) / 12;
    const auto monthOf = static_cast<unsigned>(months - yearOf * 12 + 1);
    const sys_days first = sys_days(year(yearOf) / month(monthOf) / 1) + days(yyyymmdd % 100 - 1);
    const LONGLONG seconds = first.time_since_epoch().count() * 86400LL + hhmmss / 10000 * 3600LL +
                             hhmmss / 100 % 100 * 60LL + hhmmss % 100;
    return static_cast<LONGLONG>(stg::kEpochStamp) + seconds * static_cast<LONGLONG>(stg::kMicrosecondsPerSecond);
}

time32_t TimestampToTime(LONGLONG stamp)
{
    // Compared before subtracting: a stamp from outside may lie anywhere in 64 bits.
    const auto epoch = static_cast<LONGLONG>(stg::kEpochStamp);
    if (stamp < epoch)
        return 0;
    const LONGLONG seconds = (stamp - epoch) / static_cast<LONGLONG>(stg::kMicrosecondsPerSecond);
    return seconds > std::numeric_limits<time32_t>::max() ? 0 : static_cast<time32_t>(seconds);
}
