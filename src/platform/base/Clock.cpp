/*
 * Supplies tick counts, the current date and time, and conversions between 32-bit times and
 * calendar fields. Current-time calls go through WallMilliseconds and tick calls through
 * GetTickCount64, so one replaced source changes all the functions built on it. The zone functions
 * and the conversions do not consult these sources.
 */
#include "platform/base/Clock.h"

#include <atomic>
#include <limits>
#include <mutex>

namespace {

// Atomic because a source may be swapped while other threads read the clock; null selects the
// system clock.
std::atomic<TickSource> g_tickSource{nullptr};
std::atomic<WallClockSource> g_wallClockSource{nullptr};

ULONGLONG MonotonicMilliseconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<ULONGLONG>(ts.tv_sec) * 1000 + static_cast<ULONGLONG>(ts.tv_nsec / 1000000);
}

LONGLONG WallMilliseconds()
{
    if (const WallClockSource source = g_wallClockSource.load()) return source();
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<LONGLONG>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void ToSystemTime(const std::tm& tm, int milliseconds, SYSTEMTIME* st)
{
    st->wYear = static_cast<WORD>(tm.tm_year + 1900);
    st->wMonth = static_cast<WORD>(tm.tm_mon + 1);
    st->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    st->wDay = static_cast<WORD>(tm.tm_mday);
    st->wHour = static_cast<WORD>(tm.tm_hour);
    st->wMinute = static_cast<WORD>(tm.tm_min);
    st->wSecond = static_cast<WORD>(tm.tm_sec);
    st->wMilliseconds = static_cast<WORD>(milliseconds);
}

void WallTime(SYSTEMTIME* st, bool local)
{
    // Seconds and milliseconds come from a single reading, so they cannot fall on either side of a
    // second's change.
    const LONGLONG ms = WallMilliseconds();
    const time_t seconds = static_cast<time_t>(ms / 1000);
    std::tm tm{};
    if (local) {
        localtime_r(&seconds, &tm);
    } else {
        gmtime_r(&seconds, &tm);
    }
    ToSystemTime(tm, static_cast<int>(ms % 1000), st);
}

time32_t To32(time_t t)
{
    // A failed mktime or timegm already returns -1 and passes through as -1, so callers have one
    // failure value to test.
    return (t < 0 || t > std::numeric_limits<time32_t>::max()) ? -1 : static_cast<time32_t>(t);
}

}  // namespace

DWORD GetTickCount()
{
    // Keeps the low 32 bits: 4294967296 ms becomes 0.
    return static_cast<DWORD>(GetTickCount64());
}

ULONGLONG GetTickCount64()
{
    if (const TickSource source = g_tickSource.load()) return source();
    return MonotonicMilliseconds();
}

void GetLocalTime(SYSTEMTIME* st)
{
    WallTime(st, true);
}

void GetSystemTime(SYSTEMTIME* st)
{
    WallTime(st, false);
}

LONG GetTimeZoneBias()
{
    static std::mutex lock;  // tzset writes the C library's zone globals
    std::lock_guard guard(lock);
    tzset();
    // The C library's timezone counts seconds west of UTC: -28800 / 60 is -480 at UTC+8.
    return static_cast<LONG>(timezone / 60);
}

int GetTimeZoneHours()
{
    // Division drops part hours: a bias of -330, at UTC+5:30, gives 5.
    return -(GetTimeZoneBias() / 60);
}

time32_t Time32Now()
{
    return To32(static_cast<time_t>(WallMilliseconds() / 1000));
}

bool LocalTime32(time32_t t, std::tm* out)
{
    const time_t tt = t;
    return t >= 0 && localtime_r(&tt, out) != nullptr;
}

bool GmTime32(time32_t t, std::tm* out)
{
    const time_t tt = t;
    return t >= 0 && gmtime_r(&tt, out) != nullptr;
}

time32_t MkTime32(std::tm* tm)
{
    // Reads the fields as local time, where MkGmTime32 takes them as UTC.
    return To32(mktime(tm));
}

time32_t MkGmTime32(std::tm* tm)
{
    return To32(timegm(tm));
}

void SetTickSource(TickSource source)
{
    g_tickSource.store(source);
}

void SetWallClockSource(WallClockSource source)
{
    g_wallClockSource.store(source);
}
