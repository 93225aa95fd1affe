#include "Wfl/LunarConvert.h"

#include <gtest/gtest.h>

#include <vector>

#include "Wfl/LunarYearTables.h"

namespace {

TEST(LunarConvert, GregorianDatesToLunarDatesAndTerms)
{
    struct Case {
        int y, m, d;
        int ly, lm, ld, term;
    };
    const Case cases[] = {
        {2013, 6, 13, 2013, 5, 6, 0},
        {2013, 6, 21, 2013, 5, 14, 12},   // 夏至
        {2013, 12, 22, 2013, 11, 20, 24}, // 冬至
        {1901, 1, 1, 1900, 11, 11, 0},
        {1901, 1, 6, 1900, 11, 16, 1},
        {1901, 1, 19, 1900, 11, 29, 0},   // the last day of lunar 1900's month 11
        {1901, 1, 20, 1900, 12, 1, 0},
        {1901, 2, 18, 1900, 12, 30, 0},
        {1901, 2, 19, 1901, 1, 1, 4},     // 雨水
        {2012, 5, 20, 2012, 4, 30, 10},   // the last day of month 4 of 2012 (小滿)
        {2012, 5, 21, 2012, 4, 1, 0},     // the first day of its leap month 4
        {2012, 6, 19, 2012, 5, 1, 0},
        {2013, 2, 10, 2013, 1, 1, 0},
        {2050, 12, 31, 2050, 11, 18, 0},
        {1900, 12, 31, 0, 0, 0, 0},       // before the tables
        {2051, 1, 1, 0, 0, 0, 0},         // after them
        {2013, 2, 29, 0, 0, 0, 0},        // no such date
    };
    for (const Case& c : cases) {
        int ly = -1, lm = -1, ld = -1;
        EXPECT_EQ(SolarToLunar(c.y, c.m, c.d, ly, lm, ld), c.term) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(std::vector<int>({ly, lm, ld}), std::vector<int>({c.ly, c.lm, c.ld}))
            << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(LunarConvert, YearTablesHoldThePublishedRows)
{
    struct Row {
        int year;
        int word;
        int leap;
        std::vector<int> terms;  // empty: not fixed
    };
    const Row rows[] = {
        {1901, 0x4AE0, 0, {0x96, 0xB4, 0x96, 0xA6, 0x97, 0x97, 0x78, 0x79, 0x79, 0x69, 0x78, 0x77}},
        {1902, 0xA570, 0, {0x96, 0xA4, 0x96, 0x96, 0x97, 0x87, 0x79, 0x79, 0x79, 0x69, 0x78, 0x78}},
        {2012, 0xB550, 4, {}},
        {2013, 0xAD50, 0, {0xA5, 0xB3, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x88, 0x78, 0x87, 0x87}},
        {2050, 0x55B0, 3, {0xA5, 0xC3, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x78, 0x78, 0x87, 0x87}},
    };
    for (const Row& r : rows) {
        const int i = r.year - kLunarTableFirstYear;
        EXPECT_EQ(kLunarMonthWords[i], r.word) << r.year;
        EXPECT_EQ(GetLeapMonth(r.year), r.leap) << r.year;
        if (!r.terms.empty()) {
            EXPECT_EQ(std::vector<int>(kSolarTermBytes + i * 12, kSolarTermBytes + i * 12 + 12), r.terms) << r.year;
        }
    }
    EXPECT_EQ(std::vector<int>(kLunarLeapNibbles, kLunarLeapNibbles + 10),
              (std::vector<int>{0x00, 0x50, 0x04, 0x00, 0x20, 0x60, 0x05, 0x00, 0x20, 0x70}));
}

TEST(LunarConvert, LunarYearsMonthsAndLeapMonths)
{
    const struct { int year, days; } years[] = {{1901, 354}, {1902, 355}, {2012, 384}, {2013, 355}, {2050, 384}};
    for (const auto& y : years) EXPECT_EQ(GetLunarYearDays(y.year), y.days) << y.year;
    EXPECT_EQ(GetLeapMonth(1903), 5);
    EXPECT_EQ(GetLeapMonth(1906), 4);
    EXPECT_EQ(GetLeapMonth(1900), 0);
    EXPECT_EQ(GetLeapMonth(2051), 0);
    // 2012: month 4 of 30 days, its leap month of 29 in the high word; month 5 of 30.
    EXPECT_EQ(GetLunarMonthDays(2012, 4), 30 | 29 << 16);
    EXPECT_EQ(GetLunarMonthDays(2012, 5), 30);
    EXPECT_EQ(GetLunarMonthDays(1900, 12), 30);
    EXPECT_EQ(GetLunarMonthDays(2051, 1), 0);
    // Every year of the tables is 12 or 13 months of 29 or 30 days, a leap year 13.
    for (int y = 1901; y <= 2050; ++y) {
        const int days = GetLunarYearDays(y);
        const int least = GetLeapMonth(y) ? 383 : 353;
        EXPECT_TRUE(days >= least && days <= least + 2) << y;
    }
}

TEST(LunarConvert, GregorianHelpersAgreeWithAPlainDayCount)
{
    int count = 0;
    int weekDay = 2;  // 1901-01-01 was a Tuesday
    for (int y = 1901; y <= 2050; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int days = GetMonthDays(y, m);
            for (int d = 1; d <= days; ++d, ++count, weekDay = (weekDay + 1) % 7) {
                ASSERT_EQ(DaysBetween(y, m, d, 1901, 1, 1), count) << y << "-" << m << "-" << d;
                ASSERT_EQ(GetWeekDay(y, m, d), weekDay) << y << "-" << m << "-" << d;
            }
        }
    }
    EXPECT_EQ(count, 54787);
    EXPECT_EQ(DaysBetween(1901, 1, 1, 2050, 12, 31), -54786);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(GetMonthDays(2024, 2), 29);
    EXPECT_EQ(GetMonthDays(2023, 13), 0);
}

TEST(LunarConvert, EveryDayOfTheTablesConvertsOnFromTheDayBefore)
{
    // Lunar days run on by one, or start a month after a 29th or 30th; two terms a month.
    int py = 1900, pm = 11, pd = 10;
    for (int n = 0; n <= DaysBetween(2050, 12, 31, 1901, 1, 1); ++n) {
        int ly = 0, lm = 0, ld = 0;
        DayNumberToLunar(n, ly, lm, ld);
        const bool next = ly == py && lm == pm && ld == pd + 1;
        const bool newMonth = ld == 1 && pd >= 29;
        ASSERT_TRUE(next || newMonth) << n;
        py = ly, pm = lm, pd = ld;
    }
    int terms = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) terms += GetSolarTerm(2024, m, d) != 0;
    EXPECT_EQ(terms, 24);
    EXPECT_EQ(GetLunarDayText(1), "初一");
    EXPECT_EQ(GetLunarYearText(2024), "甲辰 龍年");
}

}  // namespace
