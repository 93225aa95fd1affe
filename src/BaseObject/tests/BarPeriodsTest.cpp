/*
 * Checks how AddBarPeriods moves a time forward by whole bars: days and longer cycles, minutes
 * inside trading hours, and a security's own session. MarketHours builds the two-segment day that
 * the minute and session tests pass in. The custom periods are shared state, so the test that
 * changes them puts them back.
 */
#include "BaseObject/BarPeriods.h"

#include <gtest/gtest.h>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/TradeHours.h"
#include "foundation/CycleHelpers.h"

namespace {

tagTRADE_TIME MarketHours(int date)
{
    tagTRADE_TIME hours{};
    hours.nSegments = 2;
    hours.wHhmm[0][0] = 900;
    hours.wHhmm[0][1] = 1130;
    hours.wHhmm[1][0] = 1300;
    hours.wHhmm[1][1] = 1330;
    // The segments have to be filled in first, because this call works from them.
    CalcTradeTimes(hours, MakeTime(date, 0), FALSE, 0);
    return hours;
}

TEST(BarPeriods, DaysSkipWeekends)
{
    const time32_t friday = MakeTime(20240105, 100000);
    EXPECT_EQ(AddBarPeriods(friday, PERIOD_DAY, 1, nullptr, 0, nullptr), MakeTime(20240108, 100000));
    EXPECT_EQ(AddBarPeriods(friday, PERIOD_DAY, 5, nullptr, 0, nullptr), MakeTime(20240112, 100000));
    EXPECT_EQ(AddBarPeriods(friday, PERIOD_DAY, 6, nullptr, 0, nullptr), MakeTime(20240115, 100000));
    // A fifth argument of 1 counts weekend days, so Friday plus one is Saturday the 6th.
    EXPECT_EQ(AddBarPeriods(friday, PERIOD_DAY, 1, nullptr, 1, nullptr), MakeTime(20240106, 100000));
    // 30000 days are 2,592,000,000 seconds, more than a signed 32-bit time can hold, so the result
    // stops one day below the maximum.
    EXPECT_EQ(AddBarPeriods(friday, PERIOD_DAY, 30000, nullptr, 1, nullptr), 2147483647 - 86400);
}

TEST(BarPeriods, LongerCyclesStepWholeDays)
{
    const time32_t t = MakeTime(20240105, 100000);
    EXPECT_EQ(AddBarPeriods(t, PERIOD_WEEK, 2, nullptr, 0, nullptr), t + 14 * 86400);
    EXPECT_EQ(AddBarPeriods(t, PERIOD_YEAR, 1, nullptr, 0, nullptr), t + 365 * 86400);
    const tagCUSTOM_PERIODS saved = GetCustomPeriods();
    tagCUSTOM_PERIODS periods = saved;
    periods.nMultiDayUnit = 2;
    periods.nMultiDayCount = 5;
    SetCustomPeriods(periods);
    // Unit 2 with a count of 5 makes one bar 5 * 30 = 150 days.
    EXPECT_EQ(AddBarPeriods(t, PERIOD_MULTI_DAY, 1, nullptr, 0, nullptr), t + 150 * 86400);
    SetCustomPeriods(saved);
}

TEST(BarPeriods, MinutesStayInsideTheSegments)
{
    const tagTRADE_TIME tuesday = MarketHours(20240102);
    auto step = [&](int date, int clock, const tagTRADE_TIME& hours) {
        return AddBarPeriods(MakeTime(date, clock), PERIOD_MIN5, 1, &hours, 0, nullptr);
    };
    EXPECT_EQ(step(20240102, 100000, tuesday), MakeTime(20240102, 100500));
    // 11:30 ends the morning, so the five minutes are counted from 13:00.
    EXPECT_EQ(step(20240102, 113000, tuesday), MakeTime(20240102, 130500));
    EXPECT_EQ(step(20240102, 133000, tuesday), MakeTime(20240103, 90500));
    // A time before the open is counted from 9:00.
    EXPECT_EQ(step(20240102, 80000, tuesday), MakeTime(20240102, 90500));
    EXPECT_EQ(step(20240105, 133000, tuesday), MakeTime(20240108, 90500));
    // Without hours the minutes are simply added, 3 * 5 = 15.
    EXPECT_EQ(AddBarPeriods(MakeTime(20240102, 100000), PERIOD_MIN5, 3, nullptr, 0, nullptr),
              MakeTime(20240102, 101500));
}

TEST(BarPeriods, TheSecuritySessionComesFirst)
{
    CTradeSession session;
    session.m_lists.resize(1);
    session.m_lists[0].definitions.emplace_back(std::chrono::hours{8} + std::chrono::minutes{45},
                                                std::chrono::hours{13} + std::chrono::minutes{45});
    session.Build(20240102, 0, 20240102);
    const tagTRADE_TIME market = MarketHours(20240102);
    EXPECT_EQ(AddBarPeriods(MakeTime(20240102, 134500), PERIOD_MIN1, 1, &market, 0, &session),
              MakeTime(20240103, 84600));
    // 13:35 is past the market's 13:30 close but inside the session, so staying on the same day
    // shows that the session decides.
    EXPECT_EQ(AddBarPeriods(MakeTime(20240102, 133500), PERIOD_MIN1, 1, &market, 0, &session),
              MakeTime(20240102, 133600));
}

}  // namespace
