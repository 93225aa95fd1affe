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

TEST(SimClock, OutsideASessionItPlaysTheLatestTradingDayFromTheOpen)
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
        {20240318, 84000, 20240315},   // before the open the market would stand still
        {20240318, 133500, 20240318},
    };
    for (const auto& c : cases) {
        const CSimClock clock(CSimCalendar::UtcOf(c.date, c.time));
        const tagSIM_TIME start = clock.At(0);
        EXPECT_FALSE(start.bLive);
        EXPECT_EQ(start.nDate, c.played) << c.date;
        EXPECT_EQ(start.nClock, CSimCalendar::SecondsOf(90000));
        EXPECT_EQ(clock.At(61).nClock, CSimCalendar::SecondsOf(90101));
        EXPECT_EQ(clock.At(200000).nClock, 86399) << "the clock stops at the day's end";
        EXPECT_EQ(clock.At(200000).nDate, c.played);
    }
}

// A start never replays what the store holds: it goes on from the newest stored tick, and a
// stored day that is over makes it play the next trading day.
TEST(SimClock, AStartGoesOnFromTheNewestStoredTick)
{
    const struct {
        int nowDate, nowTime;        // the wall clock
        int storedDate, storedTime;  // the newest stored tick; 0: none
        int date, time;              // where the clock starts
        bool live;
    } cases[] = {
        {20240318, 200000, 0, 0, 20240318, 90000, false},                 // nothing stored: from the open
        {20240318, 200000, 20240318, 101430, 20240318, 101430, false},    // a second evening start
        {20240318, 200000, 20240318, 85959, 20240318, 90000, false},      // stored before the open
        {20240318, 200000, 20240318, 95959, 20240318, 95959, false},      // stored after it: goes on
        {20240318, 200000, 20240315, 120000, 20240318, 90000, false},     // stored on an older day
        {20240318, 200000, 20240318, 132959, 20240318, 132959, false},    // a second of the day left
        {20240318, 200000, 20240318, 133000, 20240319, 90000, false},     // the day is over: the next
        {20240315, 200000, 20240315, 140500, 20240318, 90000, false},     // Friday over: Monday
        {20240319, 70000, 20240318, 160000, 20240319, 90000, false},      // before the open
        {20240319, 70000, 20240319, 110000, 20240319, 110000, false},     // a day played ahead goes on
        {20240318, 101500, 20240318, 101000, 20240318, 101500, true},     // a session follows the clock
        {20240318, 101500, 20240318, 103000, 20240318, 103000, false},    // unless the store is ahead
        {20240318, 101500, 20240318, 133500, 20240319, 90000, false},
    };
    for (const auto& c : cases) {
        const std::int64_t stored = c.storedDate == 0 ? 0 : CSimCalendar::UtcOf(c.storedDate, c.storedTime);
        const CSimClock clock(CSimCalendar::UtcOf(c.nowDate, c.nowTime), stored);
        const tagSIM_TIME start = clock.At(0);
        EXPECT_EQ(start.nDate, c.date) << c.storedDate << " " << c.storedTime;
        EXPECT_EQ(start.nClock, CSimCalendar::SecondsOf(c.time)) << c.storedDate << " " << c.storedTime;
        EXPECT_EQ(start.bLive, c.live) << c.storedDate << " " << c.storedTime;
        EXPECT_EQ(clock.At(5).nClock, start.nClock + 5) << "and moves on";
    }
}

}  // namespace
