/*
 * Checks the arithmetic of trading hours: the day tables that CalcTradeTimes builds from HHMM
 * pairs, and the functions that turn times into minute numbers, minute numbers into times and
 * segments into bar times. MakeHours prepares the hours of 2 January 2024 and runs CalcTradeTimes
 * on them, as the lookups need filled tables. The flag passed last chooses between the day's own
 * table, tTimes, and a second one, tOtherTimes. Each test builds its own hours, so the tests can
 * run in any order.
 */
#include "BaseObject/TradeHours.h"

#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/HisData.h"
#include "BaseObject/SessionTime.h"

namespace {

constexpr int kDate = 20240102;

// Takes HHMM pairs in trading order. tDayStart has to be set before CalcTradeTimes, which places
// the clock times on that day.
tagTRADE_TIME MakeHours(std::initializer_list<std::pair<int, int>> segments)
{
    tagTRADE_TIME hours{};
    hours.nTimeZone = 8;
    for (const auto& [open, close] : segments) {
        hours.wHhmm[hours.nSegments][0] = static_cast<WORD>(open);
        hours.wHhmm[hours.nSegments][1] = static_cast<WORD>(close);
        ++hours.nSegments;
    }
    hours.tDayStart = MakeTime(kDate, 0);
    CalcTradeTimes(hours, hours.tDayStart, FALSE, 0);
    return hours;
}

time32_t At(int hhmmss, int date = kDate)
{
    return MakeTime(date, hhmmss);
}

// Minute n covers the time after its start up to and including its end, so 8:46:00 is still minute
// 1 and 8:46:01 is minute 2. Times outside the segment are clamped to 1 and 300.
TEST(TradeHours, MinuteNumbersOfOneSegment)
{
    const tagTRADE_TIME hours = MakeHours({{845, 1345}});
    EXPECT_EQ(hours.nTotalMinutes, 300);
    EXPECT_EQ(hours.tTimes[0][0], At(84500));
    EXPECT_EQ(hours.tTimes[0][1], At(134500));
    const std::pair<int, int> cases[] = {
        {70000, 1},   {84500, 1},   {84600, 1},    {84601, 2},    {84700, 2},
        {134400, 299}, {134401, 300}, {134500, 300}, {160000, 300},
    };
    for (const auto& [clock, minute] : cases)
        EXPECT_EQ(TimeToTradeMinute(hours, At(clock), FALSE), minute) << clock;
    EXPECT_EQ(TradeMinuteToTime(hours, 0, FALSE), At(84500));
    EXPECT_EQ(TradeMinuteToTime(hours, 1, FALSE), At(84600));
    EXPECT_EQ(TradeMinuteToTime(hours, 300, FALSE), At(134500));
    EXPECT_EQ(TradeMinuteToTime(hours, 301, FALSE), At(134500));
    int hour = -1;
    int minute = -1;
    // Minute 16 ends at 8:45 + 16 minutes, which is 9:01.
    TradeMinuteToHourMinute(hours, 16, hour, minute, FALSE);
    EXPECT_EQ(hour, 9);
    EXPECT_EQ(minute, 1);
}

TEST(TradeHours, MinuteNumbersAcrossAPause)
{
    const tagTRADE_TIME hours = MakeHours({{900, 1130}, {1300, 1500}});
    EXPECT_EQ(hours.nTotalMinutes, 270);
    // During the pause the number stays at the 150 minutes of the first segment. The second open
    // itself already counts as minute 151.
    EXPECT_EQ(TimeToTradeMinute(hours, At(120000), FALSE), 150);
    EXPECT_EQ(TimeToTradeMinute(hours, At(130000), FALSE), 151);
    EXPECT_EQ(TradeMinuteToTime(hours, 150, FALSE), At(113000));  // the earlier close
    EXPECT_EQ(TradeMinuteToTime(hours, 151, FALSE), At(130100));
    // A segment count outside the table, too large or zero, gives minute 1 instead of a read past
    // the end.
    tagTRADE_TIME broken = hours;
    broken.nSegments = 7;
    EXPECT_EQ(TimeToTradeMinute(broken, At(120000), FALSE), 1);
    broken.nSegments = 0;
    EXPECT_EQ(TimeToTradeMinute(broken, At(120000), FALSE), 1);
}

TEST(TradeHours, DayTablesAcrossMidnight)
{
    // A close at or before its open falls on the next day: 9 hours to midnight and 5 after it make
    // 840 minutes.
    const tagTRADE_TIME night = MakeHours({{1500, 500}});
    EXPECT_EQ(night.nTotalMinutes, 840);
    EXPECT_EQ(night.tTimes[0][1], At(50000, 20240103));

    // A market without hours yet: one whole day, then a segment of no length.
    const tagTRADE_TIME empty = MakeHours({{0, 0}, {0, 0}});
    EXPECT_EQ(empty.nTotalMinutes, 1440);
    EXPECT_EQ(empty.tTimes[0][1], At(0, 20240103));
    EXPECT_EQ(empty.tTimes[1][0], At(0, 20240103));
    EXPECT_EQ(empty.tTimes[1][1], At(0, 20240103));

    // Clock times are normalised in place: 23:60 and 24:00 both become 0.
    tagTRADE_TIME late = MakeHours({{2360, 2400}});
    EXPECT_EQ(late.wHhmm[0][0], 0);
    EXPECT_EQ(late.wHhmm[0][1], 0);
}

TEST(TradeHours, OffsetsAndTheOtherDay)
{
    tagTRADE_TIME hours = MakeHours({{845, 1345}});
    // The offset reads as HHMMSS: 500 is five minutes and moves the open to 8:50. The close stays,
    // leaving 295 minutes.
    CalcTradeTimes(hours, hours.tDayStart, FALSE, 500);
    EXPECT_EQ(hours.tTimes[0][0], At(85000));
    EXPECT_EQ(hours.nTotalMinutes, 295);
    // With TRUE the call fills tOtherTimes and leaves tTimes and the total as they were.
    CalcTradeTimes(hours, MakeTime(20240103, 0), TRUE, 0);
    EXPECT_EQ(hours.tOtherTimes[0][0], At(84500, 20240103));
    EXPECT_EQ(hours.tTimes[0][0], At(85000));
    EXPECT_EQ(hours.nTotalMinutes, 295);
    EXPECT_EQ(TimeToTradeMinute(hours, At(84601, 20240103), TRUE), 2);
}

TEST(TradeHours, CountTradeMinutes)
{
    const tagTRADE_TIME day = MakeHours({{900, 1330}});
    const tagTRADE_TIME lunch = MakeHours({{900, 1130}, {1300, 1330}});
    const tagTRADE_TIME night = MakeHours({{1500, 500}});
    struct Case {
        const tagTRADE_TIME* hours;
        int clock;
        int segments;
        int minutes;
    };
    // Started minutes count in full, so 9:30:01 gives 31. A segment limit of 1 stops at 150, while
    // 0 sets no limit. For the night hours 10:00 lies before the open, not after the close, and
    // gives 1.
    const Case cases[] = {
        {&day, 93001, 0, 31},     {&day, 85900, 0, 1},      {&day, 140000, 0, 270},
        {&lunch, 120000, 0, 150}, {&lunch, 131000, 0, 160}, {&lunch, 131000, 1, 150},
        {&night, 20000, 0, 660},  {&night, 100000, 0, 1},   {&night, 160000, 0, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountTradeMinutes(*c.hours, c.clock, c.segments), c.minutes) << c.clock;
}

TEST(TradeHours, FillBarTimes)
{
    const tagTRADE_TIME hours = MakeHours({{845, 1345}});
    std::vector<tagHISDATA> bars(100);
    // The element size is the step between written times, so one function fills bar records here
    // and plain times below. Bars carry their end time: 300 minutes make 60 bars, the first at
    // 8:50.
    ASSERT_EQ(FillBarTimes(hours, bars.data(), sizeof(tagHISDATA), 100, 300, 0, FALSE), 60);
    EXPECT_EQ(bars[0].time, At(85000));
    EXPECT_EQ(bars[1].time, At(85500));
    EXPECT_EQ(bars[59].time, At(134500));
    EXPECT_EQ(bars[60].time, 0);
    EXPECT_EQ(FillBarTimes(hours, bars.data(), sizeof(tagHISDATA), 100, 300, At(90000), FALSE), 3);
    EXPECT_EQ(FillBarTimes(hours, bars.data(), sizeof(tagHISDATA), 10, 300, 0, FALSE), 10);
    EXPECT_EQ(FillBarTimes(hours, bars.data(), sizeof(tagHISDATA), 100, 0, 0, FALSE), 0);
    EXPECT_EQ(FillBarTimes(hours, nullptr, sizeof(tagHISDATA), 100, 300, 0, FALSE), 0);

    // A part shorter than a bar gets no time; a segment far after the end is not begun.
    const tagTRADE_TIME lunch = MakeHours({{900, 1130}, {1300, 1330}});
    std::vector<time32_t> times(100);
    // Hourly bars end at 10:00 and 11:00; the half hours left in both segments give none.
    EXPECT_EQ(FillBarTimes(lunch, times.data(), sizeof(time32_t), 100, 3600, 0, FALSE), 2);
    EXPECT_EQ(FillBarTimes(lunch, times.data(), sizeof(time32_t), 100, 300, At(113000), FALSE), 30);
    EXPECT_EQ(FillBarTimes(lunch, times.data(), sizeof(time32_t), 100, 300, 0, FALSE), 36);
}

TEST(TradeHours, CurrentMinuteAndDayClose)
{
    tagTRADE_TIME hours = MakeHours({{845, 1345}});
    EXPECT_EQ(GetCurrentTradeMinute(hours, At(90000), 8), 15);
    hours.nTimeZone = 9;  // a market one hour east of the computer
    // 8:50 on the computer is 9:50 in the market, 65 minutes after the open.
    EXPECT_EQ(GetCurrentTradeMinute(hours, At(85000), 8), 65);
    // The limit is five minutes after the last close, 13:50:00 included.
    EXPECT_TRUE(IsBeforeDayClose(hours, At(135000)));
    EXPECT_FALSE(IsBeforeDayClose(hours, At(135001)));
}

}  // namespace
