// The days a past-period computation covers.
#include <gtest/gtest.h>

#include <ctime>

#include "analysis/stats/RangeSetDlg.h"
#include "platform/base/Clock.h"

namespace {

// Splits the date by its digits: 20240315 gives year 2024, month 3, day 15, with the year then
// counted from 1900 and the month from 0. A tm_isdst of -1 leaves daylight saving to the C
// library, so the result is local time.
time32_t Local(int yyyymmdd, int hour = 0, int minute = 0, int second = 0)
{
    std::tm tm{};
    tm.tm_year = yyyymmdd / 10000 - 1900;
    tm.tm_mon = yyyymmdd / 100 % 100 - 1;
    tm.tm_mday = yyyymmdd % 100;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

TEST(RangeSetDlg, EachModeGivesWholeDaysInOrder)
{
    const time32_t now = Local(20240315, 10, 30);
    struct Case { int mode; time32_t first, second; int days; int from, to; };
    // Today counts as one of the days: 20 days up to March 15 are 15 in March and 5 in February,
    // from the 25th to the 29th. The last month starts the day after the same date a month
    // earlier.
    const Case cases[] = {
        {CRangeSetDlg::kPeriod, Local(20240310, 9), Local(20240301, 15), 0, 20240301, 20240310},  // put in order
        {CRangeSetDlg::kOneDay, Local(20240305, 12), Local(20240310), 0, 20240305, 20240305},
        {CRangeSetDlg::kLastWeek, 0, 0, 0, 20240309, 20240315},
        {CRangeSetDlg::kLastMonth, 0, 0, 0, 20240216, 20240315},
        {CRangeSetDlg::kLastDays, 0, 0, 1, 20240315, 20240315},
        {CRangeSetDlg::kLastDays, 0, 0, 20, 20240225, 20240315},  // over the leap day
        {CRangeSetDlg::kLastDays, 0, 0, 0, 20240315, 20240315},   // at least one day
    };
    for (const Case& c : cases) {
        const auto [start, end] = CRangeSetDlg::RangeOf(c.mode, c.first, c.second, c.days, now);
        EXPECT_EQ(start, Local(c.from)) << c.mode << " " << c.days;
        // The end is the last second of its day, so bars of that whole day fall inside.
        EXPECT_EQ(end, Local(c.to, 23, 59, 59)) << c.mode << " " << c.days;
    }
}

}  // namespace
