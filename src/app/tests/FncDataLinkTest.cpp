// The program's formula data link over a real store: day bars and a margin table written through
// the history store, period building for a weekly reference, RSI and ATR on the stored bars, and
// the driver requests of chart runs as the driver link sends them.
#include "app/FncDataLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "FncStoreFixture.h"
#include "foundation/TimeHelpers.h"
#include "platform/sys/MessageApi.h"

using namespace fnctest;

namespace {

class FncDataLinkTest : public CFncStoreTest {};

TEST_F(FncDataLinkTest, AWeeklyReferenceFillsTheDaysOfEachWeek)
{
    AddFormula("MACD", "DIF:EMA(CLOSE,12)-EMA(CLOSE,26); DEA:EMA(DIF,9); MACD:(DIF-DEA)*2;");
    const std::unique_ptr<CStkHisData> days = Bars(8);
    const std::unique_ptr<CStkHisData> weeks = Bars(9);
    ASSERT_TRUE(days != nullptr && weeks != nullptr);
    ASSERT_EQ(days->GetCount(), kDays);
    EXPECT_EQ(weeks->GetCount(), 13) << "2 January to 25 March";
    CFncRunner weekly;
    const std::vector<const CDataArray*> week = RunOn(weekly, "X:\"MACD.DIF\";", *weeks);
    CFncRunner daily;
    const std::vector<const CDataArray*> day = RunOn(daily, "X:\"MACD.DIF#WEEK\";", *days);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]->GetFirstValid(), 3) << "the first week bar carries the time of its last day, 5 January";
    constexpr int kWeekCycle = 9;
    int w = 0;
    for (int i = 3; i < kDays; ++i) {
        while (CompareTimeInCycle((*weeks)[w].time, (*days)[i].time, kWeekCycle, 0) < 0)
            ++w;
        ASSERT_FLOAT_EQ((*day[0])[i], (*week[0])[w]) << "day " << m_days[static_cast<size_t>(i)];
    }
}

TEST_F(FncDataLinkTest, MarginDataFromTheStoredTable)
{
    WriteMarginTable({{20240104, 70}, {20240108, 80}});
    const std::unique_ptr<CStkHisData> days = Bars(8);
    CFncRunner runner;
    const std::vector<const CDataArray*> lines = RunOn(runner, "X:LONDATA(14); Y:LONDATA(1);", *days);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetFirstValid(), 2) << "4 January";
    EXPECT_EQ((std::vector<float>{(*lines[0])[2], (*lines[0])[3], (*lines[0])[4], (*lines[0])[30]}),
              (std::vector<float>{70, 70, 80, 80}));
    EXPECT_EQ((*lines[1])[3], 0.0f);
    const std::unique_ptr<CStkHisData> weeks = Bars(9);
    EXPECT_EQ(RunOn(runner, "X:LONDATA(14);", *weeks)[0]->GetFirstValid(), -1) << "day bars only";
}

TEST_F(FncDataLinkTest, RsiAndAtrOnStoredBars)
{
    const std::unique_ptr<CStkHisData> days = Bars(8);
    CFncRunner runner;
    const std::vector<const CDataArray*> lines =
        RunOn(runner,
              "LC:=REF(CLOSE,1); RSI1:SMA(MAX(CLOSE-LC,0),6,1)/SMA(ABS(CLOSE-LC),6,1)*100;"
              "MTR:=MAX(MAX((HIGH-LOW),ABS(REF(CLOSE,1)-HIGH)),ABS(REF(CLOSE,1)-LOW)); ATR:MA(MTR,14);",
              *days);
    ASSERT_EQ(lines.size(), 2u);
    double up = 0;
    double move = 0;
    double ranges = 0;
    for (int i = 1; i < kDays; ++i) {
        const tagHISDATA& bar = (*days)[i];
        const double previous = (*days)[i - 1].fClose;
        const double change = bar.fClose - previous;
        up = i == 1 ? std::max(change, 0.0) : (std::max(change, 0.0) + 5 * up) / 6;
        move = i == 1 ? std::fabs(change) : (std::fabs(change) + 5 * move) / 6;
        if (i >= kDays - 14)
            ranges += std::max({static_cast<double>(bar.fHigh - bar.fLow), std::fabs(previous - bar.fHigh), std::fabs(previous - bar.fLow)});
    }
    EXPECT_EQ(lines[0]->GetFirstValid(), 2);
    EXPECT_NEAR((*lines[0])[kDays - 1], up / move * 100, 1e-3);
    EXPECT_EQ(lines[1]->GetFirstValid(), 14);
    EXPECT_NEAR((*lines[1])[kDays - 1], ranges / 14, 1e-4);
}

TEST_F(FncDataLinkTest, ChartRunsRequestATableAtMostOncePerSpacing)
{
    WriteMarginTable({{20240104, 70}});
    SetWallClockSource(Clock);
    const std::unique_ptr<CStkHisData> days = Bars(8);
    CFncRunner runner;
    runner.SetChartMode(1);
    RunOn(runner, "X:LONDATA(14); Y:LONDATA(2);", *days);
    RunOn(runner, "X:LONDATA(14);", *days);
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{52}));
    SetWallClockSource(ClockLater);
    RunOn(runner, "X:LONDATA(14);", *days);
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{52, 52}));
}

TEST_F(FncDataLinkTest, RequestsOfOtherThreadsGoOutOnTheUserInterfaceThread)
{
    std::thread worker([&] { m_link->RequestMktExtHist(m_stk, 54); });
    worker.join();
    EXPECT_TRUE(m_requests.empty()) << "queued";
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{54}));
}

}  // namespace
