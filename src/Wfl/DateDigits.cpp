/*
 * Turns a digit string into a local time, letting its length choose the fields. A day of 0, which
 * the five- and six-digit forms leave in place, takes the month-end path; other days are checked
 * and converted directly. Both paths end in LocalMidnight, and failures return 0.
 */
#include "Wfl/DateDigits.h"

#include <ctime>

#include "platform/base/Clock.h"

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2034;

int Number(const std::string& text, size_t at, size_t length)
{
    return std::stoi(text.substr(at, length));
}

// 00:00 local on year-month-day (the day may be 0: the day before the first); -1 when the
// result lies outside what a 32-bit time holds.
int LocalMidnight(int year, int month, int day, std::tm* normalised)
{
    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // A negative flag leaves it to the conversion to decide whether daylight saving applies on
    // that date.
    tm.tm_isdst = -1;
    const time32_t t = MkTime32(&tm);
    if (normalised)
        *normalised = tm;
    return t;
}

int LastDayOfMonth(int year, int month)
{
    if (month + 1 > 13)
        return 0;
    // Day 0 of the next month is the last day of this one: 202402 asks for 0 March 2024 and gets
    // 29 February.
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    if (nextYear < kFirstYear || nextYear > kLastYear)
        return 0;
    const int t = LocalMidnight(nextYear, nextMonth, 0, nullptr);
    return t < 0 ? 0 : t;
}

} // namespace

int ParseDateDigits(const std::string& digits)
{
    for (char c : digits)
        if (c < '0' || c > '9')
            return 0;
    int year = 0, month = 0, day = 0;
    switch (digits.size()) {
    case 5:
        year = Number(digits, 0, 4);
        // 20242 gives month 6, so 30 June 2024.
        month = 3 * Number(digits, 4, 1);
        break;
    case 6:
        year = Number(digits, 0, 4);
        month = Number(digits, 4, 2);
        break;
    case 8:
        year = Number(digits, 0, 4);
        month = Number(digits, 4, 2);
        day = Number(digits, 6, 2);
        break;
    default:
        return 0;
    }
    if (day == 0)
        return LastDayOfMonth(year, month);
    if (month < 1 || month > 12 || year < kFirstYear || year > kLastYear || day > 31)
        return 0;
    // The conversion rolls over days a month lacks: 20230230 becomes 2 March, so the day no longer
    // matches and the result is 0.
    std::tm tm = {};
    const int t = LocalMidnight(year, month, day, &tm);
    return t >= 0 && tm.tm_mday == day && tm.tm_mon == month - 1 ? t : 0;
}
