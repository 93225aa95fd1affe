// The point-and-figure columns and the market profile rows, built from small runs of bars.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "analysis/stats/MarketProfile.h"
#include "analysis/stats/PointFigure.h"
#include "analysis/stats/PriceStep.h"

namespace {

constexpr time32_t kDay0 = 1704182400;  // 2024-01-02 08:00 UTC
const float kNaN = std::numeric_limits<float>::quiet_NaN();

CStkHisData Closes(const std::vector<float>& closes)
{
    CStkHisData bars(static_cast<int>(closes.size()), PERIOD_DAY);
    for (size_t i = 0; i < closes.size(); ++i) {
        tagHISDATA& bar = bars[static_cast<int>(i)];
        bar.time = kDay0 + static_cast<time32_t>(i) * 86400;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = closes[i];
    }
    return bars;
}

struct tagBAR {
    time32_t time;
    float low;
    float high;
    float volume;
};

CStkHisData Bars(int kind, const std::vector<tagBAR>& rows)
{
    CStkHisData bars(static_cast<int>(rows.size()), kind);
    for (size_t i = 0; i < rows.size(); ++i) {
        tagHISDATA& bar = bars[static_cast<int>(i)];
        bar.time = rows[i].time;
        bar.fLow = rows[i].low;
        bar.fHigh = rows[i].high;
        bar.fOpen = bar.fClose = rows[i].low;
        bar.fVolume = rows[i].volume;
    }
    return bars;
}

std::string Columns(const CPointFigure& chart)
{
    std::string text;
    for (const tagPF_COLUMN& c : chart.GetColumns())
        text += (c.bUp ? "X" : "O") + std::to_string(c.nLow) + "-" + std::to_string(c.nHigh) + "@"
                + std::to_string(c.nFirstBar) + "-" + std::to_string(c.nLastBar) + " ";
    return text;
}

std::vector<std::string> Letters(const CMarketProfile& profile)
{
    std::vector<std::string> letters;
    for (const tagPROFILE_ROW& row : profile.GetRows())
        letters.push_back(row.strLetters);
    return letters;
}

}  // namespace

TEST(PriceStep, StepsAreOneTwoOrFiveTimesAPowerOfTenAndNeverBelowTheUnit)
{
    struct Case {
        float range;
        float minStep;
        float step;
    };
    const Case cases[] = {
        {10.0f, 0.01f, 0.2f},     // 0.25 a division
        {1000.0f, 0.01f, 20.0f},  // 25
        {7.0f, 0.0f, 0.2f},       // 0.175
        {30.0f, 0.0f, 1.0f},      // 0.75
        {0.001f, 0.01f, 0.01f},   // the unit holds
        {0.0f, 0.05f, 0.05f},     // no range
        {0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NicePriceStep(c.range, 40, c.minStep), c.step) << c.range << " " << c.minStep;
    EXPECT_FLOAT_EQ(PriceUnit(2), 0.01f);
    EXPECT_FLOAT_EQ(PriceUnit(0), 1.0f);
}

TEST(PointFigure, ColumnsTurnOnlyOnAFullReversal)
{
    struct Case {
        const char* name;
        std::vector<float> closes;
        float box;
        int last;
        std::string columns;
    };
    const Case cases[] = {
        {"a rise, a three-box fall and a rise again", {100, 101, 103, 102, 100, 99, 101, 102}, 1.0f, -1,
         "X101-103@0-3 O99-102@4-6 X100-102@7-7 "},
        {"a two-box pullback stays in the column", {100, 104, 102, 105}, 1.0f, -1, "X101-105@0-3 "},
        {"a fall first opens with O", {100, 98.5f, 97}, 1.0f, -1, "O97-99@0-2 "},
        {"closes on box lines count despite float noise", {10.0f, 10.1f, 10.2f, 9.9f}, 0.1f, -1,
         "X101-102@0-2 O99-101@3-3 "},
        {"less than a box from the first close makes no column", {100, 100.5f, 99.5f}, 1.0f, -1, ""},
        {"only the bars up to the shown one", {100, 101, 103, 102, 100, 99, 101, 102}, 1.0f, 4,
         "X101-103@0-3 O100-102@4-4 "},
        {"no bars", {}, 1.0f, -1, ""},
        // Damaged closes (not a number) are passed over, also the first and with the box chosen.
        {"a damaged close inside", {100, 101, kNaN, 103, 102, 100, 99, 101, 102}, 1.0f, -1,
         "X101-103@0-4 O99-102@5-7 X100-102@8-8 "},
        {"a damaged first close", {kNaN, 100, 101, 103}, 1.0f, -1, "X101-103@1-3 "},
        {"only damaged closes", {kNaN, kNaN}, 1.0f, -1, ""},
        {"a damaged close with the box chosen", {50, kNaN, 55, 60}, 0.0f, -1, "X101-120@0-3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPointFigure chart;
        chart.Build(Closes(c.closes), c.last, c.box, 0.01f);
        EXPECT_EQ(Columns(chart), c.columns);
    }
}

TEST(PointFigure, TheBoxFollowsTheClosesAndBarsFindTheirColumn)
{
    CPointFigure chart;
    chart.Build(Closes({50, 55, 60, 52}), -1, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(chart.GetBox(), 0.5f);  // a range of 10 in about 25 boxes
    EXPECT_EQ(chart.GetReversal(), CPointFigure::kReversal);
    chart.Build(Closes({100, 101, 103, 102, 100, 99, 101, 102}), -1, 1.0f, 0.01f);
    EXPECT_EQ(chart.ColumnOfBar(0), 0);
    EXPECT_EQ(chart.ColumnOfBar(5), 1);
    EXPECT_EQ(chart.ColumnOfBar(7), 2);
    EXPECT_EQ(chart.ColumnOfBar(8), -1);
    EXPECT_EQ(chart.LowBox(), 99);
    EXPECT_EQ(chart.HighBox(), 103);
}

TEST(MarketProfile, DayBarsLetterTheirRowsAndTheValueAreaGrowsFromThePointOfControl)
{
    const CStkHisData bars = Bars(PERIOD_DAY, {{kDay0, 10.0f, 12.0f, 300.0f},
                                               {kDay0 + 86400, 11.0f, 13.0f, 300.0f},
                                               {kDay0 + 2 * 86400, 11.0f, 11.5f, 50.0f}});
    CMarketProfile profile;
    profile.Build(bars, -1, 1.0f, 0.01f);
    EXPECT_EQ(Letters(profile), (std::vector<std::string>{"A", "ABC", "AB", "B"}));
    ASSERT_EQ(profile.GetRows().size(), 4u);
    EXPECT_FLOAT_EQ(profile.GetRows()[0].fPrice, 10.0f);
    const float volumes[] = {100.0f, 250.0f, 200.0f, 100.0f};
    for (int r = 0; r < 4; ++r)
        EXPECT_FLOAT_EQ(profile.GetRows()[r].fVolume, volumes[r]) << r;
    EXPECT_EQ(profile.GetPointOfControl(), 1);
    // 3 of 7 letters, then the side with more: 5 of 7 passes 70 %.
    EXPECT_EQ(profile.GetValueLow(), 1);
    EXPECT_EQ(profile.GetValueHigh(), 2);
    EXPECT_EQ(profile.GetPeriodCount(), 3);

    profile.Build(bars, 1, 1.0f, 0.01f);
    EXPECT_EQ(Letters(profile), (std::vector<std::string>{"A", "AB", "AB", "B"}));
}

// Damaged bars: a price that is not a number takes no row; a high under the low (and under
// every other bar's low) still stays inside the rows.
TEST(MarketProfile, DamagedBarsStayInsideTheRows)
{
    struct Case {
        const char* name;
        std::vector<tagBAR> bars;
        std::vector<std::string> letters;
        float lowestRow;
    };
    const Case cases[] = {
        {"inside", {{kDay0, 10.0f, 12.0f, 30.0f}, {kDay0 + 86400, kNaN, kNaN, 30.0f}, {kDay0 + 2 * 86400, 11.0f, 13.0f, 30.0f}},
         {"A", "AC", "AC", "C"}, 10.0f},
        {"first", {{kDay0, kNaN, 12.0f, 30.0f}, {kDay0 + 86400, 11.0f, 13.0f, 30.0f}}, {"B", "B", "B"}, 11.0f},
        {"every one", {{kDay0, kNaN, kNaN, 30.0f}}, {}, 0.0f},
        {"high under its low", {{kDay0, 10.0f, 12.0f, 30.0f}, {kDay0 + 86400, 11.0f, 9.0f, 30.0f}},
         {"B", "AB", "AB", "A"}, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMarketProfile profile;
        profile.Build(Bars(PERIOD_DAY, c.bars), -1, 1.0f, 0.01f);
        EXPECT_EQ(Letters(profile), c.letters);
        EXPECT_EQ(profile.GetPointOfControl() >= 0, !c.letters.empty());
        if (!c.letters.empty()) {
            EXPECT_FLOAT_EQ(profile.GetRows()[0].fPrice, c.lowestRow);
        }
    }
}

TEST(MarketProfile, MinuteBarsMakeTheShownDaysSessionAHalfHourALetter)
{
    const time32_t open = kDay0 + 3600;
    const CStkHisData bars = Bars(PERIOD_MIN5, {{open - 86400, 5.0f, 30.0f, 10.0f},  // the day before
                                                {open, 10.0f, 10.5f, 10.0f},
                                                {open + 600, 10.0f, 10.2f, 10.0f},   // same half hour
                                                {open + 2400, 10.0f, 11.0f, 10.0f},
                                                {open + 3900, 11.0f, 11.0f, 10.0f}});
    CMarketProfile profile;
    profile.Build(bars, -1, 1.0f, 0.01f);
    EXPECT_EQ(profile.GetFirstBar(), 1);
    EXPECT_EQ(profile.GetLastBar(), 4);
    EXPECT_EQ(Letters(profile), (std::vector<std::string>{"AB", "BC"}));
    EXPECT_EQ(profile.GetPeriodCount(), 3);
}

TEST(MarketProfile, LongHistoriesKeepTheirLast52BarsAndLettersRunOnInLowerCase)
{
    std::vector<tagBAR> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({kDay0 + i * 86400, 10.0f, 10.5f, 1.0f});
    CMarketProfile profile;
    profile.Build(Bars(PERIOD_DAY, rows), -1, 1.0f, 0.01f);
    EXPECT_EQ(profile.GetFirstBar(), 8);
    ASSERT_EQ(profile.GetRows().size(), 1u);
    EXPECT_EQ(profile.GetRows()[0].strLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    profile.Build(CStkHisData(), -1, 0.0f, 0.01f);
    EXPECT_TRUE(profile.GetRows().empty());
    EXPECT_EQ(profile.GetPointOfControl(), -1);
}
