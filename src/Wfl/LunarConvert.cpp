/*
 * Converts solar dates to lunar ones by way of a day number that counts from 0 at 1 January of the
 * first table year. SolarToLunar checks the date, gets the number from DaysBetween and passes it
 * to DayNumberToLunar, which takes off whole lunar years and then months using the packed year
 * tables. The solar term is looked up separately by the solar date. Dates outside the tables give
 * zeros.
 */
#include "Wfl/LunarConvert.h"

#include "Wfl/Calendar.h"
#include "Wfl/LunarYearTables.h"

namespace {

constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// The entries of kDaysBefore modulo 7, for example 59 % 7 = 3 for March.
constexpr int kWeekDayShift[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
constexpr int kLastYear = kLunarTableFirstYear + kLunarTableYears - 1;
// Days from 1901-01-01 to the first lunar new year of the tables (1901-02-19).
constexpr int kFirstNewYear = 49;
// Lunar 1900 in the first days of the tables: 1901-01-01 is 11/11, 1901-01-20 is 12/1.
constexpr int kLastInMonth11 = 18;

bool InTables(int y)
{
    return y >= kLunarTableFirstYear && y <= kLastYear;
}

int LeapDaysBefore(int y, int m)
{
    return IsLeapYear(y) && m > 2 ? 1 : 0;
}

// Leap days in the years 1 to c, so callers pass the year before the one they are in.
int DaysThroughYears(int c)
{
    return c / 4 - c / 100 + c / 400;
}

int MonthLength(int word, int bit)
{
    return (word >> bit) & 1 ? 30 : 29;
}

}  // namespace

bool IsLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int GetMonthDays(int y, int m)
{
    if (m < 1 || m > 12) return 0;
    if (m == 2) return IsLeapYear(y) ? 29 : 28;
    return m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31;
}

int GetWeekDay(int y, int m, int d)
{
    const int c = y - 1;
    // A year of 365 days moves the weekday by one, hence c % 7. 1901-01-01 gives (3 + 460 + 0 + 1
    // + 0) % 7 = 2, a Tuesday, so 0 is Sunday. The month must be 1 to 12.
    return (c % 7 + DaysThroughYears(c) + kWeekDayShift[m - 1] + d + LeapDaysBefore(y, m)) % 7;
}

int DaysBetween(int y1, int m1, int d1, int y0, int m0, int d0)
{
    // First date minus second: 1901-02-19 against 1901-01-01 gives 31 + 19 - 1 = 49.
    return 365 * (y1 - y0) + DaysThroughYears(y1 - 1) - DaysThroughYears(y0 - 1) + kDaysBefore[m1 - 1]
           + LeapDaysBefore(y1, m1) + d1 - kDaysBefore[m0 - 1] - LeapDaysBefore(y0, m0) - d0;
}

int GetLeapMonth(int y)
{
    if (!InTables(y)) return 0;
    const int offset = y - kLunarTableFirstYear;
    const int byte = kLunarLeapNibbles[offset / 2];
    // Two years share a byte, the earlier one in the high half; 0 means no leap month.
    return offset % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

int GetLunarMonthDays(int y, int m)
{
    if (y < kLunarTableFirstYear) return 30;
    if (y > kLastYear || m < 1 || m > 12) return 0;
    const int leap = GetLeapMonth(y);
    const int word = kLunarMonthWords[y - kLunarTableFirstYear];
    // Month 1 is bit 15. A leap month takes the bit after its regular month and moves later months
    // down by one: with leap month 4, month 4 is bit 12, its leap month bit 11 and month 5 bit 10.
    const int bit = leap == 0 || m <= leap ? 16 - m : 15 - m;
    const int days = MonthLength(word, bit);
    // The low 16 bits hold the regular month's days, the high 16 the leap month's, so callers must
    // split the value.
    return m == leap ? days | MonthLength(word, bit - 1) << 16 : days;
}

int GetLunarYearDays(int y)
{
    int days = 0;
    for (int m = 1; m <= 12; ++m) {
        const int both = GetLunarMonthDays(y, m);
        days += (both & 0xFFFF) + (both >> 16);
    }
    return days;
}

void DayNumberToLunar(int n, int& ly, int& lm, int& ld)
{
    ly = lm = ld = 0;
    if (n < 0 || n > DaysBetween(kLastYear, 12, 31, kLunarTableFirstYear, 1, 1)) return;
    if (n < kFirstNewYear) {
        ly = kLunarTableFirstYear - 1;
        lm = n <= kLastInMonth11 ? 11 : 12;
        ld = n <= kLastInMonth11 ? n + 11 : n - kLastInMonth11;
        return;
    }
    n -= kFirstNewYear;
    ly = kLunarTableFirstYear;
    // A year past the tables has 0 days and would never end this loop; the range check above
    // prevents getting there.
    for (int days = GetLunarYearDays(ly); n >= days; days = GetLunarYearDays(++ly)) n -= days;
    const int leap = GetLeapMonth(ly);
    for (lm = 1;; ++lm) {
        const int both = GetLunarMonthDays(ly, lm);
        if (n < (both & 0xFFFF)) break;
        n -= both & 0xFFFF;
        // Days of the leap month get the same lm as the regular month, with ld starting again at
        // 1.
        if (lm == leap) {
            if (n < (both >> 16)) break;
            n -= both >> 16;
        }
    }
    ld = n + 1;
}

int GetSolarTerm(int y, int m, int d)
{
    if (!InTables(y) || m < 1 || m > 12) return 0;
    const int b = kSolarTermBytes[(y - kLunarTableFirstYear) * 12 + m - 1];
    // The high half counts back from day 15 and the low half forward: 9 and 6 mean days 6 and 21.
    const int termDay = d < 15 ? 15 - (b >> 4) : 15 + (b & 0x0F);
    if (d != termDay) return 0;
    return d <= 15 ? 2 * m - 1 : 2 * m;
}

int SolarToLunar(int y, int m, int d, int& ly, int& lm, int& ld)
{
    ly = lm = ld = 0;
    // GetMonthDays gives 0 for a bad month, so this also refuses months outside 1 to 12.
    if (!InTables(y) || d < 1 || d > GetMonthDays(y, m)) return 0;
    DayNumberToLunar(DaysBetween(y, m, d, kLunarTableFirstYear, 1, 1), ly, lm, ld);
    return GetSolarTerm(y, m, d);
}

std::string GetLunarYearText(int ly)
{
    return FormatGanZhiYear(ly, false);
}

std::string GetLunarMonthText(int lm, bool bLunar, bool bShort)
{
    return FormatLunarMonth(lm, bLunar, bShort);
}

std::string GetLunarDayText(int ld)
{
    return FormatLunarDay(ld);
}
