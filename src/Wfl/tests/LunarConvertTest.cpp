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
        // 白露 2050 falls on 09-07 at 18:01.
        {2050, 0x55B0, 3, {0xA5, 0xC3, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x88, 0x78, 0x87, 0x87}},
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

// The published calendar: the first day of every lunar year 1901..2050, and solar terms, among
// them days whose term falls within minutes after midnight (小滿 2008, 驚蟄 2014, 小暑 2016) and
// the New Year of 1916, whose new moon came before midnight at Beijing, after it at UTC+8.
TEST(LunarConvert, PublishedNewYearsAndSolarTermsComeOutOnTheirDays)
{
    struct Date {
        int y, m, d;
    };
    const Date newYears[] = {
        {1901, 2, 19}, {1902, 2, 8}, {1903, 1, 29}, {1904, 2, 16}, {1905, 2, 4}, {1906, 1, 25},
        {1907, 2, 13}, {1908, 2, 2}, {1909, 1, 22}, {1910, 2, 10}, {1911, 1, 30}, {1912, 2, 18},
        {1913, 2, 6}, {1914, 1, 26}, {1915, 2, 14}, {1916, 2, 3}, {1917, 1, 23}, {1918, 2, 11},
        {1919, 2, 1}, {1920, 2, 20}, {1921, 2, 8}, {1922, 1, 28}, {1923, 2, 16}, {1924, 2, 5},
        {1925, 1, 24}, {1926, 2, 13}, {1927, 2, 2}, {1928, 1, 23}, {1929, 2, 10}, {1930, 1, 30},
        {1931, 2, 17}, {1932, 2, 6}, {1933, 1, 26}, {1934, 2, 14}, {1935, 2, 4}, {1936, 1, 24},
        {1937, 2, 11}, {1938, 1, 31}, {1939, 2, 19}, {1940, 2, 8}, {1941, 1, 27}, {1942, 2, 15},
        {1943, 2, 5}, {1944, 1, 25}, {1945, 2, 13}, {1946, 2, 2}, {1947, 1, 22}, {1948, 2, 10},
        {1949, 1, 29}, {1950, 2, 17}, {1951, 2, 6}, {1952, 1, 27}, {1953, 2, 14}, {1954, 2, 3},
        {1955, 1, 24}, {1956, 2, 12}, {1957, 1, 31}, {1958, 2, 18}, {1959, 2, 8}, {1960, 1, 28},
        {1961, 2, 15}, {1962, 2, 5}, {1963, 1, 25}, {1964, 2, 13}, {1965, 2, 2}, {1966, 1, 21},
        {1967, 2, 9}, {1968, 1, 30}, {1969, 2, 17}, {1970, 2, 6}, {1971, 1, 27}, {1972, 2, 15},
        {1973, 2, 3}, {1974, 1, 23}, {1975, 2, 11}, {1976, 1, 31}, {1977, 2, 18}, {1978, 2, 7},
        {1979, 1, 28}, {1980, 2, 16}, {1981, 2, 5}, {1982, 1, 25}, {1983, 2, 13}, {1984, 2, 2},
        {1985, 2, 20}, {1986, 2, 9}, {1987, 1, 29}, {1988, 2, 17}, {1989, 2, 6}, {1990, 1, 27},
        {1991, 2, 15}, {1992, 2, 4}, {1993, 1, 23}, {1994, 2, 10}, {1995, 1, 31}, {1996, 2, 19},
        {1997, 2, 7}, {1998, 1, 28}, {1999, 2, 16}, {2000, 2, 5}, {2001, 1, 24}, {2002, 2, 12},
        {2003, 2, 1}, {2004, 1, 22}, {2005, 2, 9}, {2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7},
        {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3}, {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31},
        {2015, 2, 19}, {2016, 2, 8}, {2017, 1, 28}, {2018, 2, 16}, {2019, 2, 5}, {2020, 1, 25},
        {2021, 2, 12}, {2022, 2, 1}, {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17},
        {2027, 2, 6}, {2028, 1, 26}, {2029, 2, 13}, {2030, 2, 3}, {2031, 1, 23}, {2032, 2, 11},
        {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8}, {2036, 1, 28}, {2037, 2, 15}, {2038, 2, 4},
        {2039, 1, 24}, {2040, 2, 12}, {2041, 2, 1}, {2042, 1, 22}, {2043, 2, 10}, {2044, 1, 30},
        {2045, 2, 17}, {2046, 2, 6}, {2047, 1, 26}, {2048, 2, 14}, {2049, 2, 2}, {2050, 1, 23},
    };
    for (const Date& n : newYears) {
        int ly = 0, lm = 0, ld = 0;
        SolarToLunar(n.y, n.m, n.d, ly, lm, ld);
        EXPECT_EQ(std::vector<int>({ly, lm, ld}), std::vector<int>({n.y, 1, 1})) << n.y << "-" << n.m << "-" << n.d;
    }
    struct Term {
        int y, m, d, term;
    };
    const Term terms[] = {
        {2008, 5, 21, 10}, {2014, 3, 6, 5}, {2016, 7, 7, 13}, {1984, 2, 4, 3}, {2013, 6, 21, 12},
        {2013, 12, 22, 24}, {2008, 4, 4, 7}, {2009, 4, 4, 7}, {2010, 4, 5, 7}, {2011, 4, 5, 7},
        {2012, 4, 4, 7}, {2013, 4, 4, 7}, {2014, 4, 5, 7}, {2015, 4, 5, 7}, {2016, 4, 4, 7},
        {2017, 4, 4, 7}, {2018, 4, 5, 7}, {2019, 4, 5, 7}, {2020, 4, 4, 7}, {2021, 4, 4, 7},
        {2022, 4, 5, 7}, {2023, 4, 5, 7}, {2024, 4, 4, 7}, {2025, 4, 4, 7}, {2017, 2, 3, 3},
        {2018, 2, 4, 3}, {2019, 2, 4, 3}, {2020, 2, 4, 3}, {2021, 2, 3, 3}, {2022, 2, 4, 3},
        {2023, 2, 4, 3}, {2024, 2, 4, 3}, {2025, 2, 3, 3}, {2019, 3, 21, 6}, {2020, 3, 20, 6},
        {2021, 3, 20, 6}, {2022, 3, 20, 6}, {2023, 3, 21, 6}, {2024, 3, 20, 6}, {2019, 6, 21, 12},
        {2020, 6, 21, 12}, {2021, 6, 21, 12}, {2022, 6, 21, 12}, {2023, 6, 21, 12}, {2024, 6, 21, 12},
        {2019, 9, 23, 18}, {2020, 9, 22, 18}, {2021, 9, 23, 18}, {2022, 9, 23, 18}, {2023, 9, 23, 18},
        {2024, 9, 22, 18}, {2019, 12, 22, 24}, {2020, 12, 21, 24}, {2021, 12, 21, 24}, {2022, 12, 22, 24},
        {2023, 12, 22, 24}, {2024, 12, 21, 24},
    };
    for (const Term& t : terms) EXPECT_EQ(GetSolarTerm(t.y, t.m, t.d), t.term) << t.y << "-" << t.m << "-" << t.d;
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
