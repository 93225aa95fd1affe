// A wall clock for one test: installed on construction, the real one back on destruction; it
// stands at the local time last set. One at a time per process.
#pragma once

#include <atomic>
#include <ctime>

#include "platform/base/Clock.h"

// A local wall-clock time (the tests run at UTC+8).
inline time32_t LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

class CFixedClock {
public:
    CFixedClock() { SetWallClockSource(Now); }
    explicit CFixedClock(time32_t t) : CFixedClock() { Set(t); }
    ~CFixedClock() { SetWallClockSource(nullptr); }
    CFixedClock(const CFixedClock&) = delete;
    CFixedClock& operator=(const CFixedClock&) = delete;

    void Set(time32_t t) { NowMs().store(static_cast<LONGLONG>(t) * 1000); }
    void Advance(int seconds) { NowMs() += static_cast<LONGLONG>(seconds) * 1000; }
    void SetLocal(int year, int month, int day, int hour, int minute, int second)
    {
        Set(LocalTime(year, month, day, hour, minute, second));
    }

private:
    static std::atomic<LONGLONG>& NowMs()
    {
        static std::atomic<LONGLONG> now{0};
        return now;
    }
    static LONGLONG Now() { return NowMs().load(); }
};
