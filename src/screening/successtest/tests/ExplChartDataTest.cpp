// The distribution chart's figures: the bucket under the mouse and the strip's texts, the totals
// outside the plot, empty buckets, and the comparison line with and without a range of closes.
#include "screening/successtest/ExplChartData.h"

#include <gtest/gtest.h>

#include "screening/tradesys/tests/TradeSysFixtures.h"

namespace {

struct tagCHART {
    int successes[CExplChartData::kBuckets] = {};
    int failures[CExplChartData::kBuckets] = {};
    int starts[CExplChartData::kBuckets] = {};
    CExplChartData chart;

    tagCHART()
    {
        for (int i = 0; i < CExplChartData::kBuckets; ++i)
            starts[i] = kDay0 + i * kDay;
        chart.Layout(RECT{0, 0, 560, 300});  // plot 80..480 x 20..280, five pixels a bucket
    }
    void Compute()
    {
        chart.SetData(kDay0, kDay0 + CExplChartData::kBuckets * kDay, kDay, successes, failures, starts);
        chart.Compute();
    }
};

}  // namespace

TEST(ExplChartData, BucketUnderTheMouseAndTheTotalsOutside)
{
    tagCHART c;
    c.successes[10] = 3;
    c.failures[10] = 1;
    c.successes[20] = 2;
    c.failures[20] = 4;
    c.Compute();
    EXPECT_EQ(c.chart.GetStrip().left, 95);
    EXPECT_EQ(c.chart.BucketAt(80 + 10 * 5 + 2, 100), 10);
    c.chart.ShowBucket(c.chart.BucketAt(132, 100));
    EXPECT_EQ(c.chart.PeriodText(), "時間段: 2023/11/25-2023/11/26");
    EXPECT_EQ(c.chart.SuccessText(), "成功指示: 3");
    EXPECT_EQ(c.chart.FailureText(), "失敗指示: 1");

    for (const POINT outside : {POINT{79, 100}, POINT{480, 100}, POINT{200, 19}, POINT{200, 280}})
        EXPECT_EQ(c.chart.BucketAt(outside.x, outside.y), -1);
    c.chart.ShowBucket(-1);
    EXPECT_EQ(c.chart.PeriodText(), "時間段: 2023/11/15-2024/02/03");
    EXPECT_EQ(c.chart.SuccessText(), "成功指示: 5");
    EXPECT_EQ(c.chart.FailureText(), "失敗指示: 5");

    // The date axis steps by twenty buckets and ends at the end; the value axis tops at 4.
    EXPECT_EQ(c.chart.DateLabel(1), "2023/12/05");
    EXPECT_EQ(c.chart.DateLabel(4), "2024/02/03");
    EXPECT_EQ(c.chart.ValueLabel(0), "1");
    EXPECT_EQ(c.chart.ValueLabel(4), "4");
    const std::vector<POINT> failures = c.chart.CurvePoints(1);
    ASSERT_EQ(failures.size(), 81u);
    EXPECT_EQ(failures[0].y, 279);
    EXPECT_EQ(failures[21].x, 82 + 20 * 5);
    EXPECT_EQ(failures[21].y, 71);  // 279 - 4 x 259 / 5, cut to whole pixels
}

TEST(ExplChartData, EmptyBucketsLieOnTheBottom)
{
    tagCHART c;
    c.Compute();
    for (int i = 0; i < CExplChartData::kTicks; ++i)
        EXPECT_EQ(c.chart.ValueLabel(i), "0") << i;
    for (int series = 0; series < 2; ++series)
        for (const POINT& p : c.chart.CurvePoints(series))
            EXPECT_EQ(p.y, 279);
}

TEST(ExplChartData, ComparisonLine)
{
    tagCHART c;
    c.Compute();
    EXPECT_TRUE(c.chart.ComparisonPoints().empty());

    CDayMarket market;
    c.chart.SetComparison(market.Add("0000", "加權指數", {10, 20, 15}));
    EXPECT_EQ(c.chart.GetComparisonName(), "加權指數");
    std::vector<POINT> line = c.chart.ComparisonPoints();
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0].y, 279);
    EXPECT_EQ(line[1].y, 21);
    EXPECT_EQ(line[2].x, 80 + 2 * 400 / 3);

    // Equal closes: flat on the bottom instead of a division by zero.
    c.chart.SetComparison(market.Add("0001", "平盤", {12, 12, 12}));
    for (const POINT& p : c.chart.ComparisonPoints())
        EXPECT_EQ(p.y, 279);
    c.chart.SetComparison(nullptr);
    EXPECT_TRUE(c.chart.ComparisonPoints().empty());
}
