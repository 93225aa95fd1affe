/*
 * Turns the local clock time into whole seconds since 1970 and adds them, as microseconds, to
 * kEpochStamp.
 */
#include "storage/ChangeStamp.h"

#include <chrono>

#include "platform/base/Clock.h"

namespace stg {

ULONGLONG CurrentChangeStamp()
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    using namespace std::chrono;
    const sys_days day = year{st.wYear} / month{st.wMonth} / static_cast<unsigned>(st.wDay);
    // Milliseconds are left out, so calls within one second return equal stamps.
    const auto seconds = day.time_since_epoch() + hours{st.wHour} + minutes{st.wMinute} + std::chrono::seconds{st.wSecond};
    return kEpochStamp + static_cast<ULONGLONG>(duration_cast<std::chrono::seconds>(seconds).count()) * kMicrosecondsPerSecond;
}

}  // namespace stg
