/*
 * Tests tick counts, wall-clock time, zone offsets and 32-bit time conversions against settable
 * clocks. The fake sources return globals, so a test installs a source and sets its global to the
 * moment it wants. The fixture selects Taipei time before each test and removes the fake sources
 * afterwards, so a fake clock does not carry over into the next test.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "platform/base/Clock.h"

namespace {

ULONGLONG g_fakeTicks = 0;
ULONGLONG FakeTicks() { return g_fakeTicks; }

LONGLONG g_fakeWall = 0;
LONGLONG FakeWall() { return g_fakeWall; }

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("TZ", "Asia/Taipei", 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    void TearDown() override
    {
        SetTickSource(nullptr);
        SetWallClockSource(nullptr);
    }
};

}  // namespace

TEST_F(ClockTest, TicksComeFromTheReplaceableSourceAndWrapAt32Bits)
{
    SetTickSource(FakeTicks);
    // This is 2^32 + 5, so the 32-bit count keeps only the 5.
    g_fakeTicks = 0x100000005ULL;
    EXPECT_EQ(GetTickCount64(), 0x100000005ULL);
    EXPECT_EQ(GetTickCount(), 5u);

    SetTickSource(nullptr);
    const ULONGLONG a = GetTickCount64();
    EXPECT_GE(GetTickCount64(), a);
}

TEST_F(ClockTest, LocalAndSystemTimeOfTheWallClock)
{
    SetWallClockSource(FakeWall);
    g_fakeWall = 1173922245123LL;  // 2007-03-15 01:30:45.123 UTC, a Thursday
    SYSTEMTIME utc{}, local{};
    GetSystemTime(&utc);
    GetLocalTime(&local);
    EXPECT_EQ(utc.wYear, 2007); EXPECT_EQ(utc.wMonth, 3); EXPECT_EQ(utc.wDay, 15);
    EXPECT_EQ(utc.wHour, 1); EXPECT_EQ(utc.wMinute, 30); EXPECT_EQ(utc.wSecond, 45);
    EXPECT_EQ(utc.wMilliseconds, 123); EXPECT_EQ(utc.wDayOfWeek, 4);
    // 01:30 UTC plus 8 hours.
    EXPECT_EQ(local.wHour, 9);
    EXPECT_EQ(Time32Now(), 1173922245);
}

TEST_F(ClockTest, TimeZoneOffsetInWholeHours)
{
    // The bias is UTC minus local time in minutes, so its sign is opposite to that of the hours.
    EXPECT_EQ(GetTimeZoneBias(), -480);
    EXPECT_EQ(GetTimeZoneHours(), 8);
    ::setenv("TZ", "America/New_York", 1);
    EXPECT_EQ(GetTimeZoneHours(), -5);  // standard time, whatever the season
    ::setenv("TZ", "Asia/Kolkata", 1);
    // India is 5:30 ahead; the half hour is dropped.
    EXPECT_EQ(GetTimeZoneHours(), 5);
    ::setenv("TZ", "Asia/Taipei", 1);
    EXPECT_EQ(GetTimeZoneHours(), 8);
}

TEST_F(ClockTest, ThirtyTwoBitTimes)
{
    std::tm tm{};
    ASSERT_TRUE(LocalTime32(1173922245, &tm));
    EXPECT_EQ(tm.tm_year, 107); EXPECT_EQ(tm.tm_mon, 2); EXPECT_EQ(tm.tm_mday, 15); EXPECT_EQ(tm.tm_hour, 9);
    ASSERT_TRUE(GmTime32(0, &tm));
    EXPECT_EQ(tm.tm_year, 70);
    EXPECT_FALSE(LocalTime32(-1, &tm));
    EXPECT_FALSE(GmTime32(-1, &tm));

    std::tm date{};
    date.tm_year = 107; date.tm_mon = 2; date.tm_mday = 15; date.tm_isdst = 0;
    // Taipei midnight comes 8 * 3600 = 28800 seconds before UTC midnight, 1173916800.
    EXPECT_EQ(MkTime32(&date), 1173888000);  // 00:00 local
    date = {}; date.tm_year = 107; date.tm_mon = 2; date.tm_mday = 15;
    EXPECT_EQ(MkGmTime32(&date), 1173916800);

    date = {}; date.tm_year = 107; date.tm_mon = 1; date.tm_mday = 30;  // rolls over to 2 March
    ASSERT_NE(MkTime32(&date), -1);
    // The call normalises the caller's struct in place: February 2007 has 28 days, so day 30 is 2
    // March.
    EXPECT_EQ(date.tm_mon, 2); EXPECT_EQ(date.tm_mday, 2);

    // A signed 32-bit time ends in January 2038.
    date = {}; date.tm_year = 139; date.tm_mday = 1;  // 2039
    EXPECT_EQ(MkTime32(&date), -1);
    date = {}; date.tm_year = 60; date.tm_mday = 1;  // 1960
    EXPECT_EQ(MkGmTime32(&date), -1);
}
