/*
 * Binds made-up minute bars to an intraday chart and reads back its axes, series, earlier days,
 * title and times under the cursor. A test bed owns a fake market, a repaint counter, a security
 * and the chart. The sessions must be in the market before any bars are made, because bar times
 * come from minute indexes counted over those sessions. Binding lays the chart out and calculates
 * it; a test that changes a field or the feed afterwards calls Recalc itself. The previous close
 * is 100, so a close of 104 reads directly as +4 %.
 */
#include "chart/StkDynaChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartSeries.h"
#include "chart/IntradayMinutes.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/Indicator.h"
#include "history/Entrust.h"
#include "settings/ColorEntries.h"

namespace {

// A Monday. The stored earlier day in these tests is Friday 1 March, so a step back crosses a
// weekend.
const time32_t kDay = LocalTime(2024, 3, 4);

// Sessions as hhmm pairs on the test day.
void SetSessions(tagTRADE_TIME& hours, const std::vector<std::pair<int, int>>& sessions)
{
    // Clearing the whole structure keeps pairs of an earlier call from staying in the array behind
    // a shorter list.
    hours = tagTRADE_TIME{};
    hours.nSegments = static_cast<LONG>(sessions.size());
    for (size_t i = 0; i < sessions.size(); ++i) {
        hours.wHhmm[i][0] = static_cast<WORD>(sessions[i].first);
        hours.wHhmm[i][1] = static_cast<WORD>(sessions[i].second);
    }
    // Runs for both values of the flag, and only once the count and all pairs are in place.
    CalcTradeTimes(hours, kDay, FALSE, 0);
    CalcTradeTimes(hours, kDay, TRUE, 0);
}

class COwner : public CFakeChartOwner {
public:
    // Counting is enough to tell a refused step (0 repaints) from two accepted ones (2).
    void RepaintCharts() override { ++m_nRepaints; }
    int m_nRepaints = 0;
};

// An intraday chart whose statistics feed is the test's.
class CFeedChart : public CStkDynaChart {
public:
    using CStkDynaChart::CStkDynaChart;
    std::vector<tagENTRUST> feed;

protected:
    // Hands out a pointer into the vector, not a copy. It holds until feed is changed, so a test
    // that assigns feed after binding has to recalculate before it reads a series.
    tagFEED GetFeed() const override { return {feed.data(), static_cast<int>(feed.size())}; }
};

struct tagDYNA_BED {
    // The default sessions have 150 + 120 = 270 trading minutes. Tests that need a day longer than
    // that pass 9:00-12:00 and 13:00-15:00, which is 180 + 120 = 300.
    explicit tagDYNA_BED(std::vector<std::pair<int, int>> sessions = {{900, 1130}, {1300, 1500}})
        : stk(std::make_shared<CStk>()), chart(&owner)
    {
        InstallChartTestSettings();
        SetSessions(market.tradeTime, sessions);
        market.categories[1].nKind = 5;
        stk->SetCode("2330");
        stk->SetName("台積");
        stk->SetCategoryKey(1);
        stk->SetOwnDecimals(2);
        stk->GetReport().fPrevClose = 100.0f;
        chart.SetMargins(18, 50, 16, 0);
        chart.SetStock(stk);
    }
    // n minute bars from the first open, closes by the function, volume 100.
    template <class Close>
    std::unique_ptr<CStkHisData> Minutes(int n, Close close) const
    {
        auto bars = std::make_unique<CStkHisData>(n, PERIOD_TREND);
        // Bar i carries minute index i + 1, because index 0 is the opening moment itself: bar 0 is
        // stamped 9:01 and, with the default sessions, bar 150 is stamped 13:01.
        for (int i = 0; i < n; ++i) {
            tagHISDATA& bar = (*bars)[i];
            bar = tagHISDATA{};
            bar.time = MinuteIndexToTime(*stk, i + 1, false);
            // Opens at the close before it, while high and low equal its own close. After closes
            // of 100 and 104 the second bar opens at 100, below its low of 104.
            bar.fOpen = i == 0 ? close(0) : close(i - 1);
            bar.fHigh = bar.fLow = bar.fClose = close(i);
            bar.fVolume = 100;
            // Amount over volume gives back the close, so the average price of a bar is its close.
            bar.fAmount = 100 * close(i);
        }
        return bars;
    }
    void Bind(std::unique_ptr<CStkHisData> bars, const CRect& rc = CRect(0, 0, 640, 337))
    {
        // The rectangle is set on both sides of the data: the chart has a size when the bars
        // arrive, and is laid out again once it holds them.
        chart.SetChartRect(rc);
        chart.SetHisData(std::move(bars));
        chart.SetChartRect(rc);
    }
    // Members are built in this order and destroyed in reverse. The chart takes the owner's
    // address, so the owner must stand before it, and the chart goes first while market, owner and
    // security still exist.
    CFakeStkMarket market;
    COwner owner;
    std::shared_ptr<CStk> stk;
    CFeedChart chart;
};

std::vector<std::string> TextsIn(const std::vector<tagCHART_TEXT>& texts, const CRect& area)
{
    std::vector<std::string> out;
    for (const tagCHART_TEXT& t : texts)
        if (area.PtInRect(t.rect.CenterPoint()) && !t.text.empty())
            out.push_back(t.text);
    return out;
}

}  // namespace

// Converts in both directions. The lunch break has no indexes of its own: 150 is 11:30 and 151 is
// 13:01. Indexes beyond the last minute stay at the close, as 400 gives 15:00.
TEST(IntradayMinutes, IndexesAndTimesOverTwoSessions)
{
    tagDYNA_BED bed;
    ASSERT_EQ(bed.chart.TradeMinutes(), 270);
    const struct { int index; int hh, mm; } times[] = {
        {0, 9, 0}, {150, 11, 30}, {151, 13, 1}, {270, 15, 0}, {400, 15, 0},
    };
    for (const auto& c : times) {
        // Starting from -1, a call that wrote nothing would compare as -101 and fail.
        int h = -1;
        int m = -1;
        MinuteIndexToHourMinute(*bed.stk, c.index, &h, &m, false);
        EXPECT_EQ(h * 100 + m, c.hh * 100 + c.mm) << c.index;
    }
    // A minute is named by its end and seconds round up: 9:01:00 is still 1, 9:01:01 is 2. Times
    // before the open give 1, times in the break the last minute before it, times after the close
    // 270.
    const struct { int hh, mm, ss; int index; } indexes[] = {
        {8, 50, 0, 1}, {9, 0, 0, 1}, {9, 0, 30, 1}, {9, 1, 0, 1}, {9, 1, 1, 2},
        {12, 0, 0, 150}, {13, 0, 0, 151}, {15, 30, 0, 270},
    };
    for (const auto& c : indexes)
        EXPECT_EQ(TimeToMinuteIndex(&bed.market, LocalTime(2024, 3, 4, c.hh, c.mm) + c.ss, false), c.index)
            << c.hh << ":" << c.mm << ":" << c.ss;
}

TEST(StkDynaChart, StepDayLimitsAndTheWidthOfEarlierDays)
{
    const struct { float kept; int reached; } limits[] = {{0, 19}, {5, 4}};
    for (const auto& c : limits) {
        tagDYNA_BED bed;
        COptionScope kept(EOption::Min1DaysKept, c.kept);
        bed.Bind(bed.Minutes(10, [](int) { return 100.0f; }));
        // Thirty steps exceed both limits, so the count ends where the chart stops it: a setting
        // of 5 allows 4 earlier days beside today, a setting of 0 allows 19.
        for (int i = 0; i < 30; ++i)
            bed.chart.StepDay(TRUE);
        EXPECT_EQ(bed.chart.m_nPastDays, c.reached) << c.kept;
    }
    tagDYNA_BED bed;
    bed.Bind(bed.Minutes(10, [](int) { return 100.0f; }));
    // With no earlier day shown, a step forward changes nothing and asks for no repaint.
    bed.chart.StepDay(FALSE);
    EXPECT_EQ(bed.owner.m_nRepaints, 0);
    EXPECT_EQ(bed.chart.m_nPastDays, 0);

    // One stored day of 270 bars and an empty one, T = 300: W = 300 + 270 + 300.
    tagDYNA_BED wide({{900, 1200}, {1300, 1500}});
    ASSERT_EQ(wide.chart.TradeMinutes(), 300);
    std::vector<tagHISDATA>& stored = wide.market.storedBars[PERIOD_MIN1];
    // Runs minute by minute from 9:01 to 13:30, straight through the break; the width below
    // depends on the number of bars, not on their times.
    for (int i = 0; i < 270; ++i)
        stored.push_back(MakeBar(LocalTime(2024, 3, 1, 9, 1) + 60 * i, 99, 99, 99, 99, 10, 990));
    wide.Bind(wide.Minutes(10, [](int) { return 100.0f; }));
    // The first step finds the 270 stored bars. The second finds none and still takes the width of
    // a full day, 300.
    wide.chart.StepDay(TRUE);
    wide.chart.StepDay(TRUE);
    EXPECT_EQ(wide.owner.m_nRepaints, 2);
    ASSERT_NE(wide.chart.GetPastDay(0), nullptr);
    EXPECT_EQ(wide.chart.GetPastDay(0)->GetCount(), 270);
    EXPECT_EQ(wide.chart.PastWidthUnits(), 870);
    const CRect strip = wide.chart.m_rcXAxis;
    // Today starts after both earlier days, 270 + 300 = 570 units of 870. Multiplying before
    // dividing keeps the integer result from becoming 0.
    EXPECT_EQ(wide.chart.m_pXAxis->GetRect().left, strip.left + strip.Width() * 570 / 870);
}

TEST(StkDynaChart, FixedPercentBandUnlessTheDayWentBeyondIt)
{
    COptionScope mode(EOption::IntradayAxisMode, 1);
    COptionScope percent(EOption::IntradayAxisPercent, 7);
    // Around 100 the 7 % setting gives 93 to 107, and a high of 104 fits inside. A high of 108
    // widens both sides alike, to 92 and 108.
    const struct { float high; float lo, hi; } cases[] = {{104, 93, 107}, {108, 92, 108}};
    for (const auto& c : cases) {
        tagDYNA_BED bed;
        bed.Bind(bed.Minutes(20, [&](int i) { return i == 5 ? c.high : 100.0f; }));
        EXPECT_TRUE(CStkDynaChart::IsFixedPercent());
        EXPECT_NEAR(bed.chart.m_pYAxis->GetMin(), c.lo, 1e-3) << c.high;
        EXPECT_NEAR(bed.chart.m_pYAxis->GetMax(), c.hi, 1e-3) << c.high;
    }
    // Called on the class, not on a chart, so the end of a bed does not undo it.
    CStkDynaChart::SetFixedPercent(FALSE);
}

TEST(StkDynaChart, OverlayOfAnotherMarketIsFlatAtItsOpenBeforeItsFirstTrade)
{
    tagDYNA_BED bed;
    CFakeStkMarket other;
    other.code = "TO";
    SetSessions(other.tradeTime, {{900, 1130}, {1300, 1500}});
    // Static because a lambda without captures can still reach it, and the lookup is installed as
    // such a lambda.
    static CFakeStkMarket* s_markets[2];
    s_markets[0] = &bed.market;
    s_markets[1] = &other;
    SetStkMarketLookup([](int i) -> CStkMarketBase* { return i == 0 || i == 1 ? s_markets[i] : nullptr; });
    auto overlay = std::make_shared<CStk>();
    overlay->SetMarketIndex(1);
    overlay->SetName("櫃買");
    overlay->GetReport().fPrevClose = 50.0f;
    std::vector<tagHISDATA>& ticks = other.tickBars[PERIOD_TREND];
    // The other market first trades at minute 6, which leaves bars 0 to 4 without a price of their
    // own.
    for (int i = 5; i < 30; ++i)
        ticks.push_back(MakeBar(MinuteIndexToTime(*bed.stk, i + 1, false), i == 5 ? 51.0f : 52.0f, 53, 51, 52.0f, 10, 520));
    // Set before binding, so that the calculation made while binding already includes the overlay.
    bed.chart.m_bOverlay = TRUE;
    bed.chart.m_spOverlayStk = overlay;
    bed.Bind(bed.Minutes(30, [](int) { return 100.0f; }));
    ASSERT_TRUE(bed.chart.m_bOverlayShown);
    const CChartSeries& line = *bed.chart.m_pOverlaySeries;
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(line.Value(i), 51.0f * 2) << i;  // the open, scaled by 100 / 50
    EXPECT_FLOAT_EQ(line.Value(6), 52.0f * 2);
    EXPECT_EQ(line.m_crColor, SeriesColor(2));
    // The main line is flat at 100, so reaching 104 shows that the overlay takes part in the
    // range.
    EXPECT_GE(bed.chart.m_pYAxis->GetMax(), 104.0f);

    // Without a previous close the line has no scale and is not drawn.
    overlay->GetReport().fPrevClose = 0;
    bed.chart.Recalc();
    EXPECT_FALSE(bed.chart.m_bOverlayShown);
    // The lookup reads pointers to markets that live in this test, so it is removed before they go
    // out of scope.
    SetStkMarketLookup(nullptr);
}

TEST(StkDynaChart, VolumeRatioDampsTheFirstElevenBarsOfALongerDay)
{
    tagDYNA_BED bed({{900, 1200}, {1300, 1500}});
    // 6000 over 300 minutes is an expected volume of 20 a minute, the divisor in all ratios below.
    bed.stk->GetReport().fAvgVolume5 = 6000;
    // With 20 bars, bar 0 gives 40 / 20 = 2, divided by 3; with 11 bars it stays 2. For 11 bars
    // the zero volume lands on 12 % 11 = bar 1, which keeps the index in range.
    for (const int n : {20, 11}) {
        auto bars = bed.Minutes(n, [](int) { return 100.0f; });
        (*bars)[0].fVolume = 40;
        (*bars)[12 % n].fVolume = 0;
        bed.Bind(std::move(bars));
        std::vector<float> ratio(static_cast<size_t>(n));
        ASSERT_TRUE(bed.chart.FillRatioValues(ratio.data(), FALSE));
        EXPECT_NEAR(ratio[0], n > 11 ? 40.0f / 20 / 3 : 2.0f, 1e-4) << n;
        if (n > 11) {
            // Volume is cumulative: 40 + 1100 = 1140 against 12 * 20 = 240 expected, so the ratio
            // is 4.75.
            const float s11 = 40 + 100 * 11;
            EXPECT_NEAR(ratio[11], s11 / (12 * 20.0f), 1e-4);
            EXPECT_FLOAT_EQ(ratio[12], ratio[11]);  // no volume: the value before
        }
    }
    bed.stk->GetReport().fAvgVolume5 = 0.5f;
    // The chart still holds the 11 bars of the last round, and the buffer needs one value per bar.
    std::vector<float> none(11);
    EXPECT_FALSE(bed.chart.FillRatioValues(none.data(), FALSE));
}

TEST(StkDynaChart, IndexOscillatorFeedGapsAndAHeldBackFormula)
{
    tagDYNA_BED bed;
    bed.market.indexStk = bed.stk;
    bed.stk->AddFlags(STK_FLAG_INDEX);
    bed.Bind(bed.Minutes(30, [](int) { return 100.0f; }));
    ASSERT_EQ(bed.chart.GetIndexOscillator().size(), 30u);
    // Flat prices leave the oscillator on the reference price at each bar.
    for (const float o : bed.chart.GetIndexOscillator())
        EXPECT_FLOAT_EQ(o, bed.chart.m_fRefPrice);

    // Feed records at minutes 1, 2, 4 (repeating 2's totals) and 5: the increment that ends the
    // repeat is shared by bars 2..4.
    const auto record = [&](int minute, float v) {
        tagENTRUST r{};
        r.time = MinuteIndexToTime(*bed.stk, minute, false);
        // All fields get the same total, so the result does not hinge on which field a series
        // reads.
        for (float& f : r.fValue)
            f = v;
        return r;
    };
    // Bar i belongs to minute i + 1. The step from 10 to 40 ends the repeat, and 30 over bars 2, 3
    // and 4 is 10 each; bar 1 has 10 - 0 = 10.
    bed.chart.feed = {record(1, 0), record(2, 10), record(4, 10), record(5, 40)};
    bed.chart.m_bExtStats = TRUE;
    bed.chart.m_nSubKind = 1;
    bed.chart.Recalc();
    // The index is negative when there is no such series, so it is checked before the cast to an
    // unsigned type.
    ASSERT_GE(bed.chart.m_nSubFirstSeries, 0);
    const CChartSeries& buys = *bed.chart.m_arrSeries[static_cast<size_t>(bed.chart.m_nSubFirstSeries)];
    EXPECT_FLOAT_EQ(buys.Value(1), 10.0f);
    for (int i = 2; i <= 4; ++i)
        EXPECT_FLOAT_EQ(buys.Value(i), 10.0f) << i;
    EXPECT_EQ(buys.m_crColor, ChartColor(CLR_LIST_RISE));

    // With recalculation held back, the lines of the last run come back without a run.
    CScriptedRunner runner;
    CIndicator formula;
    formula.m_strName = "F";
    formula.m_aResults.push_back(std::make_unique<CFormulaResultItem>());
    runner.AddLine(std::vector<float>(30, 100.5f));
    bed.chart.m_pFormula = &formula;
    bed.chart.m_nSubKind = 0;
    bed.chart.Recalc();
    ASSERT_EQ(runner.m_runs.size(), 1u);
    // Kept for comparison: the same address after the next calculation means the series object was
    // kept, not built again.
    const CChartSeries* pLine = bed.chart.m_arrSeries.back();
    bed.chart.m_bRecalcFormula = FALSE;
    bed.chart.Recalc();
    EXPECT_EQ(runner.m_runs.size(), 1u);
    ASSERT_FALSE(bed.chart.m_arrSeries.empty());
    EXPECT_EQ(bed.chart.m_arrSeries.back(), pLine);
    // The formula is declared after the bed and destroyed before it, so the chart must let go of
    // it first.
    bed.chart.m_pFormula = nullptr;
    bed.chart.Recalc();
}

TEST(StkDynaChart, TimeAtXOfTodayAndOfAnEarlierDay)
{
    tagDYNA_BED bed;
    bed.market.tradeDate = kDay;
    for (int i = 0; i < 270; ++i)
        bed.market.storedBars[PERIOD_MIN1].push_back(MakeBar(LocalTime(2024, 3, 1, 9, 1) + 60 * i, 99, 99, 99, 99, 10, 990));
    bed.Bind(bed.Minutes(10, [](int) { return 100.0f; }));
    int index = -1;
    // Index 30 is minute 31, hence 9:31.
    const time32_t today = bed.chart.TimeAtX(bed.chart.m_pXAxis->LinearValueToPixel(30), &index);
    EXPECT_EQ(index, 30);
    EXPECT_EQ(today, LocalTime(2024, 3, 4, 9, 31));

    bed.chart.StepDay(TRUE);
    const CRect strip = bed.chart.m_rcXAxis;
    const double w = strip.Width() * 270.0 / 540;  // the earlier day's share of T + 270
    const double step = w / 270;
    // Aims at the middle of bar 100. Truncation to whole pixels may shift the hit by a bar, hence
    // the tolerance; the time is then compared with the bar actually reported.
    const int x = static_cast<int>(strip.left + step / 2) + static_cast<int>(100 * step);
    const time32_t past = bed.chart.TimeAtX(x, &index);
    EXPECT_NEAR(index, 100, 1);
    EXPECT_EQ(past, (*bed.chart.GetPastDay(0))[index].time);
}

TEST(StkDynaChart, TheTitleShowsTheFeedOfTheLastRecordWhenBarsRunPastIt)
{
    tagDYNA_BED bed;
    bed.stk->AddFlags(STK_FLAG_FUTURES);
    // Totals of 0, 10, 40 and 90 have unequal steps (10, 30, 50), so a title built from the wrong
    // pair of records shows a different number.
    for (int k = 0; k < 4; ++k) {
        tagENTRUST r{};
        r.time = MinuteIndexToTime(*bed.stk, k + 1, false);
        for (float& f : r.fValue)
            f = 10.0f * static_cast<float>(k * k);
        bed.chart.feed.push_back(r);
    }
    bed.chart.m_bExtStats = TRUE;
    bed.chart.m_nSubKind = 1;
    bed.Bind(bed.Minutes(10, [](int) { return 100.0f; }));
    CCanvas canvas(640, 337);
    // The title parts are read after drawing. The title stands on bar 9, although the feed ends at
    // bar 3.
    bed.chart.Draw(&canvas.dc());
    const auto& title = bed.chart.GetTitleParts();
    // Record 3 less record 2, over the one minute between them: 90 - 40.
    EXPECT_TRUE(std::any_of(title.begin(), title.end(), [](const tagCHART_TEXT& t) { return t.text == "成交口數:50.00"; }));
    EXPECT_EQ(bed.chart.m_nTitleBar, 9);
}
