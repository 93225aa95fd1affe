// The statistics of a stretch of bars, by indices and by times.
#include <gtest/gtest.h>

#include "BaseObject/StkHisData.h"
#include "analysis/stats/RangeStat.h"

namespace {

// Closes 10, 11, 12, 13, 14; high close + 1, low close - 2, open close - 0.5; volume 100 (i + 1).
CStkHisData Bars()
{
    CStkHisData bars(5, 8);
    for (int i = 0; i < 5; ++i) {
        const float close = 10.0f + static_cast<float>(i);
        bars[i] = tagHISDATA{};
        // The bars lie 60 seconds apart, at 1000, 1060, 1120, 1180 and 1240; the time ranges below
        // are chosen around these.
        bars[i].time = 1000 + 60 * i;
        bars[i].fOpen = close - 0.5f;
        bars[i].fHigh = close + 1.0f;
        bars[i].fLow = close - 2.0f;
        bars[i].fClose = close;
        bars[i].fVolume = 100.0f * static_cast<float>(i + 1);
        bars[i].fAmount = 1000.0f * static_cast<float>(i + 1);
    }
    return bars;
}

}  // namespace

// Changes are measured from the close before the range, not from its open. A range starting at bar
// 0 has no earlier close and takes that bar's open, 9.5, instead.
TEST(RangeStat, SumsTheBarsOfTheRangeOverTheCloseBeforeIt)
{
    const CStkHisData bars = Bars();
    struct Case { const char* name; int first, last; int count; float base, open, high, low, close; double volume; };
    // For bars 2 and 3 the base is the close of bar 1, 11; the high is 13 + 1 = 14, the low 12 - 2
    // = 10 and the volume 300 + 400 = 700.
    const Case cases[] = {
        {"inside", 2, 3, 2, 11.0f, 11.5f, 14.0f, 10.0f, 13.0f, 700.0},
        {"from the first bar: its open", 0, 1, 2, 9.5f, 9.5f, 12.0f, 8.0f, 11.0f, 300.0},
        {"cut to the bars", -5, 9, 5, 9.5f, 9.5f, 15.0f, 8.0f, 14.0f, 1500.0},
        {"one bar", 4, 4, 1, 13.0f, 13.5f, 15.0f, 12.0f, 14.0f, 500.0},
    };
    for (const Case& c : cases) {
        CRangeStat stat;
        stat.Calc(bars, c.first, c.last);
        EXPECT_EQ(stat.m_nBars, c.count) << c.name;
        EXPECT_FLOAT_EQ(stat.m_fBase, c.base) << c.name;
        EXPECT_FLOAT_EQ(stat.m_fOpen, c.open) << c.name;
        EXPECT_FLOAT_EQ(stat.m_fHigh, c.high) << c.name;
        EXPECT_FLOAT_EQ(stat.m_fLow, c.low) << c.name;
        EXPECT_FLOAT_EQ(stat.m_fClose, c.close) << c.name;
        EXPECT_DOUBLE_EQ(stat.m_dVolume, c.volume) << c.name;
        EXPECT_FLOAT_EQ(stat.Change(), c.close - c.base) << c.name;
        EXPECT_FLOAT_EQ(stat.ChangePercent(), (c.close - c.base) * 100.0f / c.base) << c.name;
        EXPECT_FLOAT_EQ(stat.Amplitude(), (c.high - c.low) * 100.0f / c.base) << c.name;
    }
    CRangeStat inside;
    inside.Calc(bars, 2, 3);
    EXPECT_EQ(inside.m_tFirst, 1120);
    EXPECT_EQ(inside.m_tLast, 1180);
    EXPECT_DOUBLE_EQ(inside.m_dAmount, 7000.0);
}

TEST(RangeStat, TimesPickTheBarsBetweenThemAndAnEmptyRangeHasNoRows)
{
    const CStkHisData bars = Bars();
    CRangeStat stat;
    // Both times are inclusive: 1060 and 1180 are the times of bars 1 and 3, which gives three
    // bars.
    stat.CalcTimes(bars, 1060, 1180);
    EXPECT_EQ(stat.m_nBars, 3);
    EXPECT_FLOAT_EQ(stat.m_fOpen, 10.5f);
    stat.CalcTimes(bars, 1000 - 600, 1240 + 600);
    EXPECT_EQ(stat.m_nBars, 5) << "the margins around the day take every bar";

    // One range lies after the last bar, the other is reversed. The same object still holds the
    // five bars from above, so an empty result must also clear it, and the percentage must be 0
    // without a base to divide by.
    for (const auto& [from, to] : {std::pair{2000, 3000}, std::pair{1100, 1090}}) {
        stat.CalcTimes(bars, from, to);
        EXPECT_EQ(stat.m_nBars, 0);
        EXPECT_FLOAT_EQ(stat.ChangePercent(), 0.0f);
        EXPECT_EQ(stat.Rows(2, true).size(), 1u) << "only the count";
    }
    stat.Calc(bars, 0, 4);
    const auto rows = stat.Rows(2, false);
    // Must hold before the rows are indexed. The change over all bars is 14 - 9.5 = 4.50, which is
    // 47.37% of 9.5; prices and percentages show two decimals, the volume none.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[7], (std::pair<std::string, std::string>{"漲跌", "4.50"}));
    EXPECT_EQ(rows[8], (std::pair<std::string, std::string>{"漲跌幅", "47.37%"}));
    EXPECT_EQ(rows[10], (std::pair<std::string, std::string>{"成交量", "1500"}));
}
