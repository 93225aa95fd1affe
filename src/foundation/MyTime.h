// CMyTime: a point in time (seconds since 1970 UTC) whose local calendar fields can be set one
// at a time or parsed from "y-m-d h:m:s". A value type; thread-safe as an int is. Only times
// the 32-bit local-time conversions hold (1970 to 2038) can be built.
#pragma once

#include <ctime>
#include <string>

#include "platform/base/WinTypes.h"

class CMyTime {
public:
    CMyTime();  // the current time
    explicit CMyTime(LONGLONG time) : m_time(time) {}
    CMyTime(const CMyTime&) = default;
    CMyTime& operator=(const CMyTime&) = default;
    virtual ~CMyTime() = default;

    LONGLONG GetTime() const { return m_time; }

    // Rebuild the time from its local fields with one replaced (the daylight flag left to the
    // C library; out-of-range fields roll over). False, the time unchanged, when the result
    // cannot be represented.
    bool SetYear(int year);
    bool SetMonth(int month);
    bool SetDay(int day);
    bool SetHour(int hour);
    bool SetMinute(int minute);
    bool SetSecond(int second);

    // "year-month-day hour:minute:second"; a part whose leading delimiter is missing is 0, the
    // last part present runs to the end of the text (so "2024-03-15" is that midnight).
    bool ParseTime(const std::string& text);

private:
    bool SetField(int std::tm::*field, int value);
    bool Rebuild(std::tm tm);

    LONGLONG m_time;
};
