/*
 * Pins the calendar's conversions between yyyymmdd dates, day counts from 1970-01-01, trading days
 * and Taipei clock times to known values. Weekdays are numbered with Monday as 1. Weekends are the
 * closed days in these cases, while 1 January counts as a trading day.
 */
#include "SimCalendar.h"

#include <gtest/gtest.h>

namespace {

TEST(SimCalendar, DatesDaysAndWeekdays)
{
    const struct {
        int date;
        std::int64_t days;
        int weekday;
    } cases[] = {
        {19700101, 0, 4}, {20000229, 11016, 2}, {20200101, 18262, 3}, {20240102, 19724, 2}, {20241231, 20088, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSimCalendar::DaysOf(c.date), c.days) << c.date;
        EXPECT_EQ(CSimCalendar::DateOf(c.days), c.date);
        EXPECT_EQ(CSimCalendar::Weekday(c.days), c.weekday) << c.date;
    }
}

TEST(SimCalendar, TradingDaysAndTheirOrdinals)
{
    EXPECT_EQ(CSimCalendar::TradingOrdinal(20200101), 0);
    EXPECT_EQ(CSimCalendar::TradingOrdinal(20200103), 2);
    EXPECT_EQ(CSimCalendar::TradingOrdinal(20200104), 2) << "a Saturday shares Friday's";
    EXPECT_EQ(CSimCalendar::TradingOrdinal(20200106), 3);
    // 2020 has 366 days and starts on a Wednesday: 52 weeks give 260 weekdays, and the two days
    // left, a Wednesday and a Thursday, make 262.
    EXPECT_EQ(CSimCalendar::TradingOrdinal(20210101) - CSimCalendar::TradingOrdinal(20200101), 262);
    EXPECT_EQ(CSimCalendar::TradingDayOnOrBefore(20240107), 20240105);
    EXPECT_EQ(CSimCalendar::PreviousTradingDay(20240108), 20240105);
    EXPECT_EQ(CSimCalendar::PreviousTradingDay(20240110), 20240109);
    EXPECT_EQ(CSimCalendar::NextTradingDay(20240105), 20240108) << "Friday to Monday";
    EXPECT_EQ(CSimCalendar::NextTradingDay(20240106), 20240108);
    EXPECT_EQ(CSimCalendar::NextTradingDay(20241231), 20250101);
}

TEST(SimCalendar, TaipeiTimeIsUtcPlusEightWhateverTheMachinesZone)
{
    // 09:00 in Taipei is 01:00 UTC: 19724 days of 86400 seconds plus 3600 make 1704157200.
    EXPECT_EQ(CSimCalendar::UtcOf(20240102, 90000), 1704157200);
    int date = 0;
    int second = 0;
    CSimCalendar::TaipeiOf(1704157200, date, second);
    EXPECT_EQ(date, 20240102);
    EXPECT_EQ(second, 9 * 3600);
    CSimCalendar::TaipeiOf(1704124800 - 1, date, second);  // a second before midnight in Taipei
    EXPECT_EQ(date, 20240101);
    EXPECT_EQ(CSimCalendar::HhmmssOf(second), 235959);
    EXPECT_EQ(CSimCalendar::SecondsOf(133000), 48600);
}

}  // namespace
