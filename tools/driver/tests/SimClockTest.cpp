#include "SimClock.h"

#include <gtest/gtest.h>

#include "SimCalendar.h"

namespace {

TEST(SimClock, DuringASessionItFollowsTheWallClock)
{
    const CSimClock clock(CSimCalendar::UtcOf(20240315, 101500));
    const tagSIM_TIME start = clock.At(0);
    EXPECT_TRUE(start.bLive);
    EXPECT_EQ(start.nDate, 20240315);
    EXPECT_EQ(start.nClock, CSimCalendar::SecondsOf(101500));
    EXPECT_EQ(clock.At(90).nClock, CSimCalendar::SecondsOf(101630));
}

TEST(SimClock, OutsideASessionItPlaysTheLatestTradingDayFromTenOClock)
{
    const struct {
        int date;
        int time;
        int played;
    } cases[] = {
        {20240316, 200000, 20240315},  // a Saturday evening plays Friday
        {20240318, 70000, 20240315},   // early on a Monday plays Friday: Monday has not traded yet
        {20240319, 3000, 20240318},    // just after midnight plays the day before
        {20240318, 150000, 20240318},  // after the close
    };
    for (const auto& c : cases) {
        const CSimClock clock(CSimCalendar::UtcOf(c.date, c.time));
        const tagSIM_TIME start = clock.At(0);
        EXPECT_FALSE(start.bLive);
        EXPECT_EQ(start.nDate, c.played) << c.date;
        EXPECT_EQ(start.nClock, CSimClock::kDemoStart);
        EXPECT_EQ(clock.At(61).nClock, CSimClock::kDemoStart + 61);
        EXPECT_EQ(clock.At(200000).nClock, 86399) << "the clock stops at the day's end";
        EXPECT_EQ(clock.At(200000).nDate, c.played);
    }
}

}  // namespace
