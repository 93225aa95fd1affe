/*
 * Moves a chart's start date by a number of days, weeks or months and formats the result.
 * GannDateAfter turns the 32-bit time into a local calendar date first, then hands months to one
 * helper and days and weeks to the other. Any unit other than months or weeks counts as days.
 */
#include "analysis/market/GannDate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "analysis/market/GannParams.h"

namespace {

constexpr int kLastYear = 2037;
// The calendar's reach either way: days beyond it stop at its ends.
constexpr long long kMaxDays = 3'000'000;

tagGANN_DATE StartDate(time32_t start)
{
    std::tm tm{};
    if (!LocalTime32(start, &tm)) return {1970, 1, 1};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

tagGANN_DATE AddDays(const tagGANN_DATE& from, long long days)
{
    using namespace std::chrono;
    // Needs a real calendar date, which StartDate supplies. The clamp, some 8,200 years either
    // way, keeps the sum within the years std::chrono can hold.
    const sys_days start{year{from.nYear} / month{unsigned(from.nMonth)} / day{unsigned(from.nDay)}};
    const year_month_day to{start + std::chrono::days{std::clamp(days, -kMaxDays, kMaxDays)}};
    return {int(to.year()), int(unsigned(to.month())), int(unsigned(to.day()))};
}

tagGANN_DATE AddMonths(const tagGANN_DATE& from, long long months)
{
    // Counts months from year 0 with January as 0, so the year carries by itself: 2024-01-31 plus
    // 1 gives 24289, which is year 2024, remainder 1, February, cut to the 28th even in a leap
    // year. The floor at 0 keeps the remainder from going negative.
    const long long total = std::max(from.nYear * 12LL + from.nMonth - 1 + months, 0LL);
    // Only the year is held at 2037; the month still comes from the uncapped total. The day is the
    // start date's own, so January 31 plus two months is March 31 again.
    tagGANN_DATE to{int(std::min<long long>(total / 12, kLastYear)), int(total % 12) + 1, from.nDay};
    if (to.nMonth == 2) to.nDay = std::min(to.nDay, 28);
    if (to.nMonth == 4 || to.nMonth == 6 || to.nMonth == 9 || to.nMonth == 11) to.nDay = std::min(to.nDay, 30);
    return to;
}

}  // namespace

tagGANN_DATE GannDateAfter(time32_t start, long long units, int unit)
{
    const tagGANN_DATE from = StartDate(start);
    if (unit == GANN_MONTHS) return AddMonths(from, units);
    return AddDays(from, unit == GANN_WEEKS ? units * 7 : units);
}

std::string GannDateLabel(const tagGANN_DATE& date, int unit)
{
    char text[32];
    // The remainder of a negative year is negative in C++; adding 100 brings it back to 0 to 99,
    // so -5 gives 95.
    const int yy = ((date.nYear % 100) + 100) % 100;
    if (unit == GANN_MONTHS) std::snprintf(text, sizeof text, "%02d/%02d", yy, date.nMonth);
    else std::snprintf(text, sizeof text, "%02d/%02d/%02d", yy, date.nMonth, date.nDay);
    return text;
}

std::string GannDateText(const tagGANN_DATE& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.nYear, date.nMonth, date.nDay);
    return text;
}
