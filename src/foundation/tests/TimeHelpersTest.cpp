/*
 * Fixes how times fall into chart cycles, how cycles are ordered and named, and how dates pass
 * between text, integers and time32_t. Local builds the expected times for a zone of UTC+8, so the
 * results hold only when the tests run in that zone. The wall clock and the custom periods are
 * shared settings: FixedClock replaces the first for a scope, and the test of the names saves and
 * restores the second.
 */
#include "foundation/CycleHelpers.h"
#include "foundation/MyTime.h"
#include "foundation/TimeHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono;

// Tests run at UTC+8 without summer time: local wall-clock times are UTC plus 8 hours.
time32_t Local(year_month_day date, int h = 0, int m = 0, int s = 0)
{
    // h - 8 may be negative: hour 0 becomes 16:00 UTC of the day before, which the duration
    // arithmetic handles.
    const auto utc = sys_days{date} + hours{h - 8} + minutes{m} + seconds{s};
    return static_cast<time32_t>(utc.time_since_epoch().count());
}

constexpr LONGLONG kFixedNowMs = 1700000000000LL;

// Holds the clock at one moment for as long as the object lives. It needs a name where it is used,
// because an unnamed temporary would be destroyed at once and take the fixed time with it.
class FixedClock {
public:
    FixedClock() { SetWallClockSource([] { return kFixedNowMs; }); }
    ~FixedClock() { SetWallClockSource(nullptr); }
};

TEST(CompareTimeInCycle, PeriodsOfEachCycle)
{
    struct Case {
        time32_t a, b;
        int cycle, dayByEpoch, result;
    };
    // 00:30 local time is 16:30 UTC of the day before, while 23:30 is 15:30 UTC of the same day.
    // The two therefore share a local day but not a UTC day, which is the difference dayByEpoch
    // makes for cycle 8.
    const time32_t morning = Local(2024y / 1 / 2, 0, 30);
    const time32_t night = Local(2024y / 1 / 2, 23, 30);
    // A five-minute period includes its closing minute: 9:04 and 9:05 belong together and 9:06
    // starts the next. January and March share a period of cycle 15 but not of cycle 10; cycle 16
    // separates June from July, and cycle 11 changes at New Year.
    const Case cases[] = {
        // Weeks begin on Sunday 00:00 UTC: 1970-01-04 (259200) to 1970-01-10 23:59:59 (863999).
        {259200, 863999, 9, 0, 0},   {863999, 864000, 9, 0, -1},   {864000, 863999, 9, 0, 1},
        {777599, 777600, 9, 0, 0},
        {Local(2024y / 1 / 2, 9, 4), Local(2024y / 1 / 2, 9, 5), 5, 0, 0},
        {Local(2024y / 1 / 2, 9, 5), Local(2024y / 1 / 2, 9, 6), 5, 0, -1},
        {Local(2024y / 1 / 2, 9, 0, 1), Local(2024y / 1 / 2, 9, 0, 59), 3, 0, 0},
        {Local(2024y / 1 / 2, 9, 0, 59), Local(2024y / 1 / 2, 9, 1), 1, 0, -1},
        {100, 50, 8, 0, -1},         {50, 100, 8, 0, -1},          {200000, 50, 8, 0, 1},
        {5, 3, 2, 0, 1},             {morning, night, 8, 0, 0},    {morning, night, 8, 1, -1},
        {morning, night, 21, 0, 0},  {night, morning, 12, 0, 1},   {morning, morning, 13, 0, 0},
        {Local(2024y / 1 / 15), Local(2024y / 3 / 15), 15, 0, 0},
        {Local(2024y / 1 / 15), Local(2024y / 3 / 15), 10, 0, -1},
        {Local(2024y / 6 / 15), Local(2024y / 7 / 15), 16, 0, -1},
        {Local(2024y / 1 / 15), Local(2024y / 12 / 15), 11, 0, 0},
        {Local(2024y / 12 / 31), Local(2025y / 1 / 1), 11, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareTimeInCycle(c.a, c.b, c.cycle, c.dayByEpoch), c.result)
            << c.a << " " << c.b << " cycle " << c.cycle;
}

// A record of 32 bytes whose time comes first. FindTimeIndex gets the record size as its stride
// but no offset for the time, so the order of the fields matters.
struct Bar {
    time32_t time;
    char rest[28];
};

TEST(FindTimeIndex, SearchesDayBars)
{
    std::vector<Bar> bars(3);
    bars[0].time = Local(2024y / 1 / 2, 13, 30);
    bars[1].time = Local(2024y / 1 / 3, 13, 30);
    bars[2].time = Local(2024y / 1 / 4, 13, 30);
    struct Case {
        time32_t t;
        int takeEarlier, exactOnly, index;
    };
    // Past the last bar the result is -1, or index 2 with takeEarlier; before the first it is 0,
    // or -1 with takeEarlier. 9:00 on 3 January finds the 13:30 bar because both lie in one day.
    // exactOnly overrides takeEarlier, so 5 January gives -1.
    const Case cases[] = {
        {Local(2024y / 1 / 5, 10), 0, 0, -1}, {Local(2024y / 1 / 5, 10), 1, 0, 2},
        {Local(2024y / 1 / 1, 10), 0, 0, 0},  {Local(2024y / 1 / 1, 10), 1, 0, -1},
        {Local(2024y / 1 / 3, 9), 0, 0, 1},   {Local(2024y / 1 / 3, 9), 1, 1, 1},
        {Local(2024y / 1 / 5, 10), 1, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindTimeIndex(8, bars.data(), sizeof(Bar), 3, c.t, c.takeEarlier, c.exactOnly), c.index) << c.t;
    EXPECT_EQ(FindTimeIndex(8, bars.data(), sizeof(Bar), 0, bars[0].time, 1, 0), -1);

    // A gap between bars: the neighbour after it, or the one before with takeEarlier.
    bars[1].time = Local(2024y / 1 / 10, 13, 30);
    bars[2].time = Local(2024y / 1 / 11, 13, 30);
    EXPECT_EQ(FindTimeIndex(8, bars.data(), sizeof(Bar), 3, Local(2024y / 1 / 5), 0, 0), 1);
    EXPECT_EQ(FindTimeIndex(8, bars.data(), sizeof(Bar), 3, Local(2024y / 1 / 5), 1, 0), 0);
}

TEST(CycleHelpers, CompareCycleType)
{
    EXPECT_EQ(CompareCycleType(0, 2), -1);
    EXPECT_EQ(CompareCycleType(11, 10), 1);
    // The order does not follow the numbers: 12 ranks below 9 and 14 below 1. An unknown cycle
    // such as 99 gives 0, which looks the same as equal.
    EXPECT_EQ(CompareCycleType(12, 9), -1);
    EXPECT_EQ(CompareCycleType(14, 1), -1);
    EXPECT_EQ(CompareCycleType(99, 0), 0);
}

TEST(CycleHelpers, CycleNames)
{
    const tagCUSTOM_PERIODS saved = GetCustomPeriods();
    struct Case {
        int lunarMode, multiDayKind, multiDayUnit, lunarKind, multiMinUnit;
        int cycle, useSettings, shortName, multiple;
        const char* name;
    };
    // A multiple of 3 with unit 2 gives "3月線", and without a multiple the default 5 appears. Unit
    // 7 is treated like days. With useSettings 0 the general name is returned and the multiple
    // ignored. An unknown lunar kind or cycle gives an empty name.
    const Case cases[] = {
        {0, 2, 0, 0, 0, 8, 0, 0, 0, "日線"},    {0, 2, 0, 0, 0, 3, 0, 1, 0, "1"},
        {0, 2, 0, 0, 0, 1, 0, 1, 0, "即"},      {0, 2, 2, 0, 0, 12, 1, 0, 3, "3月線"},
        {0, 2, 0, 0, 0, 12, 1, 0, 0, "5日線"},  {0, 2, 7, 0, 0, 12, 1, 0, 0, "5日線"},
        {0, 0, 0, 0, 0, 12, 1, 0, 0, "季度線"}, {0, 1, 0, 0, 0, 12, 1, 0, 0, "半年線"},
        {1, 2, 0, 4, 0, 12, 1, 0, 0, "節氣線"}, {1, 2, 0, 9, 0, 12, 1, 0, 0, ""},
        {0, 2, 0, 0, 0, 12, 0, 0, 3, "多日線"}, {0, 2, 0, 0, 0, 13, 1, 0, 0, "45分鐘"},
        {0, 2, 0, 0, 1, 13, 1, 0, 2, "2小時"},  {0, 2, 0, 0, 0, 14, 1, 0, 30, "30秒"},
        {0, 2, 0, 0, 0, 13, 0, 0, 0, "多分鐘線"}, {0, 2, 0, 0, 0, 20, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so no setting carries over. The 5 and the 45 in the expected
        // names come from fields that no case sets.
        tagCUSTOM_PERIODS periods;
        periods.nLunarMode = c.lunarMode;
        periods.nMultiDayKind = c.multiDayKind;
        periods.nMultiDayUnit = c.multiDayUnit;
        periods.nLunarLineKind = c.lunarKind;
        periods.nMultiMinUnit = c.multiMinUnit;
        SetCustomPeriods(periods);
        EXPECT_EQ(GetCycleName(c.cycle, c.useSettings, c.shortName, c.multiple), c.name) << c.cycle;
    }
    // Without this, later tests would see the periods of the last case.
    SetCustomPeriods(saved);
}

TEST(DateInts, BothDirections)
{
    const time32_t t = Local(2007y / 3 / 15, 10);
    EXPECT_EQ(TimeToDateInt(t, 1), 20070315);
    // With 0 the year counts from 1900: 2007 becomes 107, and the date 1070315.
    EXPECT_EQ(TimeToDateInt(t, 0), 1070315);
    EXPECT_EQ(TimeToDateInt(-5, 1), 0);
    // A date integer holds no time of day, so the way back gives local midnight and not the 10:00
    // of t.
    EXPECT_EQ(DateIntToTime(20070315, 1), Local(2007y / 3 / 15));
    EXPECT_EQ(DateIntToTime(1070315, 0), Local(2007y / 3 / 15));
    const FixedClock clock;
    // 69 means 1969, before the first time that can be held, and the present time is returned
    // instead.
    EXPECT_EQ(DateIntToTime(690101, 0), kFixedNowMs / 1000);
    EXPECT_EQ(FormatTimeOfDay(93005), "09:30:05:");
}

TEST(ParseDateText, Forms)
{
    const FixedClock clock;
    const time32_t march15 = Local(2007y / 3 / 15);
    // Short years with separators are placed in a century: 07 is 2007 and 99 is 1999. Seven digits
    // count from 1900, so 1070315 is 2007, while 070315 would be 1907 and gives the present time.
    // 30 February rolls over to 2 March. Refused texts give -1, among them the 2031 date, which
    // lies after the fixed clock.
    const std::pair<const char*, time32_t> cases[] = {
        {"2007-03-15", march15},  {"2007/3/15", march15},   {"07-03-15", march15},
        {"15-03-2007", -1},       {"070315", kFixedNowMs / 1000}, {"1070315", march15},
        {"20070315", march15},    {"2007-03", -1},          {"2031-01-01", -1},
        {"99/12/31", Local(1999y / 12 / 31)}, {"2007-02-30", Local(2007y / 3 / 2)},
    };
    for (const auto& [text, time] : cases)
        EXPECT_EQ(ParseDateText(text), time) << text;
}

TEST(ParseDateTimeZone, Forms)
{
    struct Case {
        const char* text;
        int zone;
        time32_t time;
    };
    // The zone is in minutes east of UTC: with 0 the text 9:30:05 is UTC and becomes 17:30:05
    // local time, and 2000 is out of range and acts like 480. Hour 25 is refused and does not roll
    // over. A refusal gives 0, not the -1 of ParseDateText.
    const Case cases[] = {
        {"2007/03/15 25:00", 480, 0},
        {"2007-3-15 9:30:05", 480, Local(2007y / 3 / 15, 9, 30, 5)},
        {"2007-3-15 9:30:05", 0, Local(2007y / 3 / 15, 17, 30, 5)},
        {"2007-3-15 9:30:05", 2000, Local(2007y / 3 / 15, 9, 30, 5)},
        {"  20070315  ", 480, Local(2007y / 3 / 15)},
        {"20070315093005", 480, Local(2007y / 3 / 15, 9, 30, 5)},
        {"07-03-15 9:30", 480, Local(2007y / 3 / 15, 9, 30)},
        {"2007031", 480, 0},
        {"1999-13-01", 480, 0},
        {"abcdefghij", 480, 0},
        {nullptr, 480, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDateTimeZone(c.text, c.zone), c.time) << (c.text ? c.text : "null");
}

TEST(MyTime, SettersAndParsing)
{
    CMyTime t(Local(2024y / 1 / 31, 10));
    EXPECT_TRUE(t.SetMonth(2));  // 31 February rolls over into March
    EXPECT_EQ(t.GetTime(), Local(2024y / 3 / 2, 10));
    // Hour 25 is accepted and carries into the next day at 1:00.
    EXPECT_TRUE(t.SetHour(25));
    EXPECT_EQ(t.GetTime(), Local(2024y / 3 / 3, 1));
    // A refused year leaves the time as it was.
    EXPECT_FALSE(t.SetYear(1969));
    EXPECT_EQ(t.GetTime(), Local(2024y / 3 / 3, 1));

    EXPECT_TRUE(t.ParseTime("2024-03-15 09:30:05"));
    EXPECT_EQ(t.GetTime(), Local(2024y / 3 / 15, 9, 30, 5));
    EXPECT_TRUE(t.ParseTime("2024-03-15"));
    EXPECT_EQ(t.GetTime(), Local(2024y / 3 / 15));
    // Day 0 is the day before the first, here 29 February in a leap year.
    EXPECT_TRUE(t.ParseTime("2024-03-00 10:00:00"));
    EXPECT_EQ(t.GetTime(), Local(2024y / 2 / 29, 10));
    // A time without a date is refused, and the earlier value stays.
    EXPECT_FALSE(t.ParseTime("15:00"));
    EXPECT_EQ(t.GetTime(), Local(2024y / 2 / 29, 10));

    // Placed here because only the default constructor below reads the clock, which counts
    // milliseconds where CMyTime counts seconds.
    const FixedClock clock;
    EXPECT_EQ(CMyTime().GetTime(), kFixedNowMs / 1000);
}

}  // namespace
