/*
 * Drives the main candle chart through scaling, overlays, data requests, layout, swing points and
 * volume accumulation, and checks numbers as well as painted pixels. A test bed binds generated
 * bars to a chart of fixed size and shows them all; painting scales the price axis first and then
 * draws, because pixel positions follow from that scale. Many expectations locate a pixel through
 * the chart's own axes, so they have to be read after the paint. Option scopes, a scripted formula
 * runner, a fixed clock and a recording data link stand in for outside state, and each of them
 * lives for one test or one block.
 */
#include "chart/StkMainChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BaseObject/Stk.h"
#include "analysis/stats/PredictItem.h"
#include "chart/AddedCandlesItem.h"
#include "chart/CandleSeries.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/RecordingDataLink.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/Indicator.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"

namespace {

// The name is the code with one character in front, which lets a test tell a series named after
// the security from one named after its code.
std::shared_ptr<CStk> MakeStk(const char* code, int decimals = 2)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(std::string("名") + code);
    stk->SetOwnDecimals(decimals);
    return stk;
}

// count day bars from 2 January 2024 whose prices are price(i) (open = high = low = close).
template <class Price>
std::unique_ptr<CStkHisData> FlatBars(int count, Price price, int kind = 8, time32_t first = LocalTime(2024, 1, 2, 15))
{
    // MakeBars supplies times and the remaining fields; only the four prices are replaced below.
    auto bars = MakeBars(kind, first, count);
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = price(i);
    }
    return bars;
}

// A main chart of a security over bars, 640 x 400 with a time-axis strip, all bars shown.
class CMainBed {
public:
    // Extra bars leave empty places to the right of the data: 20 bars and 10 extra give a time
    // axis from 0 to 29.
    explicit CMainBed(std::unique_ptr<CStkHisData> bars, int extraBars = 0) : chart(&owner), stk(MakeStk("2330"))
    {
        chart.SetStock(stk);
        chart.SetMargins(18, 60, 20, 0);
        chart.SetRect(0, 0, 640, 400);
        // Read before the move below, after which the pointer is empty.
        const int count = bars->GetCount();
        chart.m_nPeriod = bars->GetKind();
        chart.SetHisData(std::move(bars));
        // Set after the data, so that the visible range is the one asked for here.
        chart.GetTimeAxis()->SetRangeF(0, static_cast<float>(count - 1 + extraBars));
    }
    void Paint(CCanvas& canvas)
    {
        // Drawing turns prices into pixels with the axis range, so the range has to be current
        // first.
        chart.AutoScale(TRUE);
        chart.Draw(&canvas.dc());
    }

    CFakeChartOwner owner;
    CStkMainChart chart;
    std::shared_ptr<CStk> stk;
};

TEST(StkMainChart, AutoScaleOfTheCandles)
{
    CScriptedRunner runner;
    // A single price of 12.30 gets 0.05 on either side. Tick data gets a thousandth of the price:
    // 10 * 0.999 = 9.99 and 20 * 1.001 = 20.02. Day bars get no margin.
    const struct { const char* name; int kind; float lo, hi; double min, max; } flat[] = {
        {"one price, 2 decimals", 8, 12.3f, 12.3f, 12.25, 12.35},
        {"tick data", 2, 10, 20, 9.99, 20.02},
        {"day bars", 8, 10, 20, 10, 20},
    };
    for (const auto& c : flat) {
        CMainBed bed(FlatBars(20, [&](int i) { return i % 2 ? c.hi : c.lo; }, c.kind));
        ASSERT_TRUE(bed.chart.AutoScale(TRUE)) << c.name;
        EXPECT_NEAR(bed.chart.m_pYAxis->m_dMin, c.min, 1e-4) << c.name;
        EXPECT_NEAR(bed.chart.m_pYAxis->m_dMax, c.max, 1e-4) << c.name;
    }

    CMainBed fixed(FlatBars(20, [](int i) { return 10.0f + i; }));
    // Fixing the upper end leaves the lower one to the bars, whose prices run from 10 to 29.
    fixed.chart.m_pYAxis->m_bFixedMax = TRUE;
    fixed.chart.m_pYAxis->m_dFixedMax = 100;
    fixed.chart.AutoScale(TRUE);
    EXPECT_EQ(fixed.chart.m_pYAxis->m_dMax, 100.0);
    EXPECT_EQ(fixed.chart.m_pYAxis->m_dMin, 10.0);

    // A forecast shown after the last bar stays in view.
    CMainBed forecast(FlatBars(20, [](int i) { return 10.0f + i; }), 10);
    // The forecast needs the ten empty places at the right. Its 5 and 50 then lie outside the
    // bars' 10 to 29 and become both ends of the axis.
    forecast.chart.m_pPredict = std::make_unique<CPredictItem>();
    forecast.chart.m_fPredictLow = 5;
    forecast.chart.m_fPredictHigh = 50;
    forecast.chart.AutoScale(TRUE);
    EXPECT_EQ(forecast.chart.m_pYAxis->m_dMin, 5.0);
    EXPECT_EQ(forecast.chart.m_pYAxis->m_dMax, 50.0);

    // A group's range joins the candles' unless the axis follows the candles only.
    for (const BOOL candlesOnly : {FALSE, TRUE}) {
        CMainBed bed(FlatBars(20, [](int i) { return 10.0f + i; }));
        auto formula = std::make_unique<CIndicator>();
        formula->m_strName = "MA";
        formula->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        bed.chart.AddSeriesGroup(formula.get(), nullptr);
        // Both rounds share one runner, so earlier lines and runs are cleared before this round's
        // line is scripted. That has to happen before RecalcAll, which runs the formula.
        runner.Clear();
        runner.AddLine(std::vector<float>(20, 200.0f));
        bed.chart.RecalcAll();
        bed.chart.m_pYAxis->m_bCandlesOnly = candlesOnly;
        bed.chart.AutoScale(TRUE);
        // The group's line lies at 200, far above the highest candle at 29, so the upper end shows
        // clearly whether the group was counted.
        EXPECT_NEAR(bed.chart.m_pYAxis->m_dMax, candlesOnly ? 29.0 : 200.001, 1e-4) << candlesOnly;
    }
}

TEST(StkMainChart, OverlaysOnThePercentageScaleShareTheRatiosOfTheirFirstOpens)
{
    // The common range comes from the extremes over all three securities, each measured against
    // its own first open: -5 % from one overlay, +10 % from the other. Applied to opens of 100, 50
    // and 20 it gives 95 to 110, 47.5 to 55 and 19 to 22.
    CMainBed bed(FlatBars(20, [](int i) { return 20.0f + 0.02f * i; }));  // 0 .. +1.9 %
    auto up = MakeStk("UP");
    auto upBars = FlatBars(20, [](int i) { return 100.0f + 0.5f * i; });
    (*upBars)[19].fHigh = 110.0f;  // +10 %
    up->SetDayHisData(std::move(upBars));
    auto down = MakeStk("DOWN");
    auto downBars = FlatBars(20, [](int) { return 50.0f; });
    (*downBars)[7].fLow = 47.5f;  // -5 %
    down->SetDayHisData(std::move(downBars));
    bed.chart.ToggleOverlay(up);
    bed.chart.ToggleOverlay(down);
    ASSERT_EQ(bed.chart.m_added.size(), 2u);
    // Set on the main axis alone; scaling passes the type on to the overlays' axes, as checked
    // below.
    bed.chart.m_pYAxis->SetCoordType(AXIS_PERCENT, 0);
    ASSERT_TRUE(bed.chart.AutoScale(TRUE));

    const CChartAxis& upAxis = *bed.chart.m_added[0]->m_pAxis;
    const CChartAxis& downAxis = *bed.chart.m_added[1]->m_pAxis;
    EXPECT_NEAR(upAxis.m_dMin, 95.0, 1e-3);
    EXPECT_NEAR(upAxis.m_dMax, 110.0, 1e-3);
    EXPECT_NEAR(downAxis.m_dMin, 47.5, 1e-3);
    EXPECT_NEAR(downAxis.m_dMax, 55.0, 1e-3);
    EXPECT_NEAR(bed.chart.m_pYAxis->m_dMin, 19.0, 1e-3);
    EXPECT_NEAR(bed.chart.m_pYAxis->m_dMax, 22.0, 1e-3);
    EXPECT_EQ(upAxis.m_nCoordType, AXIS_PERCENT);
    EXPECT_EQ(bed.chart.m_pYAxis->m_fBasePrice, 20.0f);  // the main candles' first open

    // The overlays take series colours 0 and 1, and close up when one goes.
    EXPECT_EQ(bed.chart.m_added[1]->m_pSeries->m_crColor, SeriesColor(1));
    bed.chart.ToggleOverlay(up);  // a second time: removed
    ASSERT_EQ(bed.chart.m_added.size(), 1u);
    // The remaining overlay moves from place 1 to place 0, and its colour follows the new place.
    EXPECT_EQ(bed.chart.m_added[0]->m_spStk, down);
    EXPECT_EQ(bed.chart.m_added[0]->m_pSeries->m_crColor, SeriesColor(0));
}

TEST(StkMainChart, OverlaysWithoutCommonBarsAndAcrossSecurityChanges)
{
    CMainBed bed(FlatBars(20, [](int) { return 20.0f; }));
    auto apart = MakeStk("OLD");
    // Four years before the main bars, so no date is shared. The overlay still counts as loaded
    // because it has bars; the second one has none at all.
    apart->SetDayHisData(FlatBars(20, [](int) { return 30.0f; }, 8, LocalTime(2020, 1, 2, 15)));
    auto none = MakeStk("NONE");
    bed.chart.ToggleOverlay(apart);
    bed.chart.ToggleOverlay(none);
    ASSERT_EQ(bed.chart.m_added.size(), 2u);
    for (auto& item : bed.chart.m_added) {
        // Nothing is painted here, so the visible range is calculated by hand. A negative first
        // bar stands for nothing to show.
        item->m_pSeries->CalcVisibleRange();
        EXPECT_LT(item->m_pSeries->m_nFirstVisible, 0) << item->m_spStk->GetCode();
    }
    EXPECT_EQ(bed.chart.m_added[0]->m_pSeries->m_strName, "名OLD");
    EXPECT_TRUE(bed.chart.m_added[0]->m_bLoaded);
    EXPECT_FALSE(bed.chart.m_added[1]->m_bLoaded);

    // Three cases in order: the same security, another one with the option on, another one with
    // the option off. Only the last one empties the list.
    bed.chart.SetStock(bed.stk);  // the same security keeps them
    EXPECT_EQ(bed.chart.m_added.size(), 2u);
    {
        // The inner block ends the option before the next change of security, which has to see it
        // switched off.
        COptionScope keep(EOption::KeepOverlays, 1);
        bed.chart.SetStock(MakeStk("2317"));
        EXPECT_EQ(bed.chart.m_added.size(), 2u);
    }
    bed.chart.SetStock(MakeStk("2454"));
    EXPECT_TRUE(bed.chart.m_added.empty());
    EXPECT_EQ(bed.chart.m_pCandles->m_strName, "名2454");
}

// The replay separator stands before the simulated bars; on weeks and longer before the first bar
// that reaches the first simulated day.
TEST(StkMainChart, TheReplaySeparatorStandsBeforeTheFirstSimulatedBar)
{
    const time32_t day = 86400;
    // Day and multi-minute bars count back from the end, 20 - 3 = 17. For weeks the first
    // simulated day is one day before the last bar's time; bar 18 lies seven days before that time
    // and does not reach it, so bar 19 is the first that does.
    const struct { const char* name; int kind; time32_t step; int simulated; int expected; } cases[] = {
        {"day bars: three from the end", 8, day, 3, 17},
        {"week bars: the week of the first simulated day", 9, 7 * day, 3, 19},
        {"month bars", 10, 30 * day, 3, 19},
        {"multi-minute bars count bars", 13, 300, 3, 17},
    };
    for (const auto& c : cases) {
        // Prices alternate among three values, which gives the axis a real range to draw in.
        auto bars = FlatBars(20, [](int i) { return 20.0f + static_cast<float>(i % 3); }, c.kind);
        for (int i = 0; i < 20; ++i)
            (*bars)[i].time = LocalTime(2024, 1, 2, 15) + c.step * i;
        // Taken before the bars move into the bed.
        const time32_t last = (*bars)[19].time;
        CMainBed bed(std::move(bars));
        // The simulated days: the last one and two after it (a week or month bar folds them in).
        std::vector<tagHISDATA>& simulated = bed.stk->GetSimulatedBars();
        for (int i = 0; i < c.simulated; ++i) {
            tagHISDATA bar{};
            // A bar longer than a day starts the simulated days one day earlier. With a step of
            // exactly one day, or of minutes, they start at the last bar.
            bar.time = last - (c.step > day ? day : 0) + day * i;
            simulated.push_back(bar);
        }
        bed.chart.m_nTrainSplit = c.simulated;
        CCanvas canvas(640, 400);
        bed.Paint(canvas);
        const CStkMainChart& chart = bed.chart;
        // One pixel beyond the left edge of the candle, where no candle body covers the line.
        const int x = chart.m_pXAxis->LinearValueToPixel(c.expected) - (chart.m_pCandles->m_nHalfWidth + 1);
        int dashes = 0;
        for (int y = chart.m_pYAxis->m_nPixStart; y <= chart.m_pYAxis->m_nPixEnd; ++y)
            dashes += canvas.At(x, y) == ChartColor(CLR_AXIS_LINE);
        // The line is dashed, so a third of the height in its colour is enough; stray pixels would
        // not reach that.
        EXPECT_GT(dashes, (chart.m_pYAxis->m_nPixEnd - chart.m_pYAxis->m_nPixStart) / 3) << c.name;
    }
}

TEST(StkMainChart, OverlayRequestsByStoredKindOncePerKeyIn300Seconds)
{
    CRecordingDataLink link;
    CFixedClock clock(LocalTime(2024, 3, 1, 10));
    using R = CRecordingDataLink::Request;
    // The key under which the time of a request is kept need not match the numbers sent: bars of
    // kind 3 send 10 and -1, and the time is found under 2. Kind 1 sends nothing.
    const struct { int kind; std::vector<R> requests; int key; } cases[] = {
        {3, {{"X", 10}, {"X", -1}}, 2},
        {5, {{"X", 3}, {"X", -1}}, 3},
        {9, {{"X", 4}, {"X", -1}}, 4},
        {2, {{"X", -1}}, -2},
        {1, {}, 0},
    };
    for (const auto& c : cases) {
        CMainBed bed(FlatBars(30, [](int) { return 20.0f; }, c.kind, LocalTime(2024, 1, 2, 9, 1)));
        // A new security for each case, so no request times are carried over from the case before.
        auto other = MakeStk("X");
        bed.chart.ToggleOverlay(other);
        CCanvas canvas(640, 400);
        // Toggling the overlay and building the bed come before this point; what remains in the
        // list was sent by the paint.
        link.m_requests.clear();
        bed.Paint(canvas);
        EXPECT_EQ(link.m_requests, c.requests) << c.kind;
        if (!c.requests.empty()) {
            EXPECT_EQ(other->GetRequestTimes()[c.key], Time32Now()) << c.kind;
        }

        // A second chart of the same security within 300 seconds sends nothing.
        CMainBed second(FlatBars(30, [](int) { return 20.0f; }, c.kind, LocalTime(2024, 1, 2, 9, 1)));
        // The request times belong to the security, not to the chart, so a second chart showing
        // the same overlay is held back as well.
        second.chart.ToggleOverlay(other);
        link.m_requests.clear();
        clock.Advance(300);
        second.Paint(canvas);
        EXPECT_TRUE(link.m_requests.empty()) << c.kind;
        // Exactly 300 seconds still block, 301 do not.
        clock.Advance(1);
        second.Paint(canvas);
        EXPECT_EQ(link.m_requests, c.requests) << c.kind;
    }
}

TEST(StkMainChart, MarkedBarTitleLinesAndTheLogarithmicRefusal)
{
    CChartGrab grab;
    CMainBed bed(FlatBars(20, [](int i) { return 20.0f + 0.001f * i; }));
    bed.chart.m_bMarkBar = TRUE;
    // The paint itself writes the corrected bar number back into the field.
    bed.chart.m_nHiFrom = 40;
    CCanvas canvas(640, 400);
    bed.Paint(canvas);
    EXPECT_EQ(bed.chart.m_nHiFrom, 19);  // beyond the last bar: the last
    // Prices run only from 20 to 20.019, too little for a circle sized by the range, so the
    // smallest radius applies and the width is 2 * 30.
    EXPECT_EQ(bed.chart.m_rcMark.Width(), 60);  // a tiny range: radius 30
    EXPECT_EQ(bed.chart.m_rcMark.CenterPoint().x, bed.chart.m_pXAxis->LinearValueToPixel(19));

    // Each title line is 18 high with 5 below: 41 for two lines, 23 for one.
    EXPECT_EQ(bed.chart.m_rcPlot.top, 2 * 18 + 5);
    bed.chart.m_bOneLineTitle = TRUE;
    // Changing the flag moves nothing by itself. The layout has to run again, and it carries the
    // start of the price axis along with the plot.
    bed.chart.RecalcLayout();
    EXPECT_EQ(bed.chart.m_rcPlot.top, 18 + 5);
    EXPECT_EQ(bed.chart.m_pYAxis->m_nPixStart, 18 + 5);

    // A price-difference security on a logarithmic axis: the refusal instead of the bars.
    CMainBed spread(FlatBars(20, [](int i) { return 20.0f + i; }));
    spread.stk->SetFlags(STK_FLAG_SPREAD);
    // The second argument is what makes the axis logarithmic here.
    spread.chart.m_pYAxis->SetCoordType(AXIS_ARITHMETIC, 1);
    CCanvas refused(640, 400);
    spread.Paint(refused);
    const std::string png = grab.Save(refused, "main-refused");
    const CRect& plot = spread.chart.m_rcPlot;
    const CPoint centre = plot.CenterPoint();
    // The message is in the axis-number colour, which is the falling colour too: away from it.
    const int bars = refused.CountIf([&](int x, int y) {
        return plot.PtInRect(CPoint(x, y)) && std::abs(y - centre.y) > 12 &&
               (refused.At(x, y) == ChartColor(CLR_UP_BAR) || refused.At(x, y) == ChartColor(CLR_DOWN_BAR));
    });
    EXPECT_EQ(bars, 0) << png;
    // Any colour but the background counts, within a box of 300 by 20 around the centre.
    const int text = refused.CountIf([&](int x, int y) {
        return std::abs(x - centre.x) < 150 && std::abs(y - centre.y) < 10 && refused.At(x, y) != ChartColor(CLR_CHART_BACK);
    });
    EXPECT_GT(text, 50) << png;
}

TEST(StkMainChart, SwingPointsFromTheCrossingsOfTheAverages)
{
    // Setting the data is enough to find the swing points; no layout or paint is needed. The list
    // is returned by value because the chart ends with the call.
    const auto turnsOf = [](std::vector<float> closes) {
        CFakeChartOwner owner;
        CStkMainChart chart(&owner);
        auto bars = MakeBars(8, LocalTime(2024, 1, 2, 15), static_cast<int>(closes.size()));
        for (size_t i = 0; i < closes.size(); ++i) {
            tagHISDATA& bar = (*bars)[static_cast<int>(i)];
            bar.fOpen = bar.fClose = closes[i];
            bar.fHigh = closes[i] + 1;
            bar.fLow = closes[i] - 1;
        }
        chart.SetHisData(std::move(bars));
        return chart.m_turns;
    };
    // With equal closes the two averages are equal throughout and do not cross.
    EXPECT_TRUE(turnsOf(std::vector<float>(10, 5.0f)).empty());

    // Ties take the first bar: highs of 6 at bars 2 and 5, lows of 4 at bars 3 and 8.
    const std::vector<float> tied = {1, 1, 5, 3, 1, 5, 1, 1, 3, 1, 1};
    const std::vector<tagBDHLP> two = turnsOf(tied);
    // The closes of 5 make highs of 6 at bars 2 and 5, and bar 2 is reported. The closes of 1 make
    // lows of 0 at bar 0 and several later bars, which agrees with the second entry.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].nBar, 2);
    EXPECT_TRUE(two[0].bHigh);
    EXPECT_EQ(two[0].fPrice, 6.0f);
    EXPECT_EQ(two[1].nBar, 0);
    EXPECT_EQ(two[1].fPrice, 0.0f);

    // A rise, then a fall: the averages cross, the high is found; a cross back within three bars
    // of it is ignored, a later one gives the low.
    std::vector<float> wave;
    // Closes run 10 to 24 over bars 0 to 14, fall from 24 to 3 over bars 15 to 22, then climb from
    // 3 again. At bar 18 the 5-bar average, 20.4, drops below the 10-bar average, 20.7, and the
    // search goes back to the high.
    for (int i = 0; i < 15; ++i)
        wave.push_back(10.0f + i);          // rising: the 5-bar average above the 10-bar one
    for (int i = 0; i < 8; ++i)
        wave.push_back(24.0f - 3.0f * i);   // falling: they cross
    for (int i = 0; i < 12; ++i)
        wave.push_back(3.0f + 2.0f * i);    // rising again
    const std::vector<tagBDHLP> turns = turnsOf(wave);
    ASSERT_GE(turns.size(), 4u);
    EXPECT_TRUE(turns[2].bHigh);
    // Bars 14 and 15 both close at 24 and share the high of 25; the earlier one wins.
    EXPECT_EQ(turns[2].nBar, 14);
    EXPECT_FALSE(turns[3].bHigh);
    // The lowest close is 3, and its low lies 1 below.
    EXPECT_EQ(turns[3].fPrice, 2.0f);
    // Starts at 3 so that the comparison begins with entry 2; the first two entries are not
    // checked for alternation.
    for (size_t i = 3; i < turns.size(); ++i)
        EXPECT_NE(turns[i].bHigh, turns[i - 1].bHigh) << i;

    // A slump crosses the averages at bar 12, a leap crosses them back at once: ignored for three
    // bars, taken at the fourth.
    std::vector<float> jolt;
    for (int i = 0; i < 12; ++i)
        jolt.push_back(60.0f + i);
    // At bar 12 the averages are 59.6 and 62.3, at bar 13 already 76 and 71. Bars 13 to 15 are the
    // three that do not count, so the list still has 3 entries.
    jolt.insert(jolt.end(), {20, 150, 150, 150});
    EXPECT_EQ(turnsOf(jolt).size(), 3u);
    // Bar 16 is the fourth bar after the slump. The low it adds is that of bar 12, 20 - 1 = 19,
    // not that of the bar where it was accepted.
    jolt.push_back(150);
    const std::vector<tagBDHLP> later = turnsOf(jolt);
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later[3].nBar, 12);
    EXPECT_EQ(later[3].fPrice, 19.0f);
}

TEST(StkMainChart, VolumeAccumulation)
{
    // Bars in bands of their own: bar i trades 100 between 10 + i and 10.5 + i.
    auto bars = MakeBars(8, LocalTime(2024, 1, 2, 15), 4);
    for (int i = 0; i < 4; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar.fLow = bar.fOpen = 10.0f + i;
        bar.fHigh = bar.fClose = 10.5f + i;
        bar.fVolume = 100.0f;
        // Amount over volume is 10.25 + i, the middle of the bar, so bars with a normal amount
        // have their average price there.
        bar.fAmount = 100.0f * (10.25f + i);
    }
    (*bars)[2].fAmount = 100.0f * 50.0f;  // an average far outside its bar
    CMainBed bed(std::move(bars));
    // The bins are laid over the price axis, so the axis needs its range before they are
    // calculated.
    bed.chart.AutoScale(TRUE);
    bed.chart.m_nAccumMode = ACCUM_WEIGHTED;
    bed.chart.CalcAccumulation();
    ASSERT_GT(bed.chart.m_nBins, 4);
    const float d = 3.0f / 4.0f;
    // Adding 0.9 before truncation rounds up unless the price is barely past a step: 2.2 becomes
    // 3, 2.05 stays 2.
    const auto binOf = [&](float price) {
        return static_cast<int>((price - bed.chart.m_fBinBase) / bed.chart.m_dBinStep + 0.9);
    };
    const float newest = bed.chart.m_pBins[static_cast<size_t>(binOf(13.0f))];
    const float oldest = bed.chart.m_pBins[static_cast<size_t>(binOf(10.0f))];
    // The oldest bar is three bars behind the newest and has lost a quarter of its weight at each,
    // leaving 0.75 * 0.75 * 0.75 = 0.42.
    EXPECT_NEAR(oldest / newest, d * d * d, 1e-4);
    EXPECT_EQ(bed.chart.m_fBinMax, newest);

    // Per bar: each at its average price, the third at its middle; the longest a third of the plot.
    bed.chart.m_nAccumMode = ACCUM_PER_BAR;
    CCanvas canvas(640, 400);
    // Draws the lines alone on a fresh canvas, so candles cannot supply the colour looked for
    // below.
    bed.chart.DrawAccumulation(&canvas.dc());
    const int right = bed.chart.m_rcPlot.right;
    const int longest = bed.chart.m_rcPlot.Width() / 3;
    const COLORREF line = ChartColor(CLR_AXIS_LINE);
    for (const float price : {10.25f, 11.25f, 12.25f, 13.25f}) {
        const int y = bed.chart.m_pYAxis->ValueToPixel(price);
        // Equal volumes make all four lines the longest. They grow leftwards from the right edge,
        // so one pixel inside the left end is coloured and one beyond it is not.
        EXPECT_EQ(canvas.At(right - longest + 1, y), line) << price;
        EXPECT_NE(canvas.At(right - longest - 1, y), line) << price;
    }

    bed.chart.m_nAccumMode = ACCUM_LINEAR;
    bed.chart.m_pYAxis->SetMinMax(0, 100000, TRUE);  // the bars' prices within 4 pixels: nothing
    // The bins belong to the old axis range, so they are calculated again after it changes.
    bed.chart.CalcAccumulation();
    EXPECT_EQ(bed.chart.m_fBinMax, 0.0f);
}

TEST(StkMainChart, APaintedMainChart)
{
    CChartGrab grab;
    CTestImages images;
    COptionScope latest(EOption::LatestPriceLine, 1);
    CMainBed bed(MakeBars(8, LocalTime(2024, 1, 2, 15), 80));
    bed.chart.m_bHighlight = TRUE;
    bed.chart.m_nHiFrom = 30;
    bed.chart.m_nHiTo = 34;
    CCanvas canvas(640, 400);
    bed.Paint(canvas);
    const std::string png = grab.Save(canvas, "main-chart");

    const CStkMainChart& chart = bed.chart;
    // Bar 32 is the middle of the highlighted bars 30 to 34. The column just right of its candle
    // is free of the body, so the background shows there.
    const int xMid = chart.m_pXAxis->LinearValueToPixel(32);
    int highlight = 0;
    for (int y = chart.m_rcPlot.top; y < chart.m_rcPlot.bottom; ++y)
        highlight += canvas.At(xMid + chart.m_pCandles->m_nHalfWidth + 1, y) == ChartColor(CLR_HIGHLIGHT_BACK);
    EXPECT_GT(highlight, chart.m_rcPlot.Height() / 2) << png;

    // Looks along the row of the last close, left of bar 20 and far from the last bar, where the
    // candle itself cannot be taken for the line.
    const int yLast = chart.m_pYAxis->ValueToPixel(chart.GetHisData()->Last().fClose);
    int dots = 0;
    for (int x = chart.m_rcPlot.left; x < chart.m_pXAxis->LinearValueToPixel(20); ++x)
        dots += canvas.At(x, yLast) == ChartColor(CLR_OHLC_BAR);
    EXPECT_GT(dots, 20) << png;

    // The corner below the price axis and right of the time axis, two pixels inside its edges to
    // stay off the borders.
    const CRect box(chart.m_rcYAxis.left + 2, chart.m_rcXAxis.top + 2, chart.m_rcChart.right - 2, chart.m_rcXAxis.bottom);
    const int text = canvas.CountIf([&](int x, int y) {
        return box.PtInRect(CPoint(x, y)) && canvas.At(x, y) != ChartColor(CLR_CHART_BACK);
    });
    EXPECT_GT(text, 20) << png;  // "日線"
    // The information-mine switch: the mine in series colour 4 while the marks are shown, else its icon.
    EXPECT_EQ(canvas.At(chart.m_rcYAxis.left + 4, 4), SeriesColor(4)) << png;  // series colours count from 0
    // A copy of the global options: the switch is turned off for one paint and put back before the
    // result is checked, so later tests see the old value.
    const tagINFO_MINE_OPTIONS options = g_Options.InfoMine;
    g_Options.InfoMine.nShowOption &= ~1;
    bed.Paint(canvas);
    g_Options.InfoMine = options;
    EXPECT_EQ(canvas.At(chart.m_rcYAxis.left + 4, 4), CTestImages::ColorOf(61));
}

}  // namespace

namespace {

// Two panes share a time axis: the indicator pane lies below the main chart and borrows its
// candles. The main chart is scaled but not drawn, so candle pixels can come from the indicator
// alone.
TEST(StkMainChart, AnIndicatorChartCanShowTheMainCandlesBehindItsSeries)
{
    CMainBed bed(MakeBars(8, LocalTime(2024, 1, 2, 15), 60));
    bed.chart.AutoScale(TRUE);
    // Declared after the bed and destroyed before it, so the linked chart and the owner outlive
    // it.
    CStkChart indicator(&bed.owner);
    indicator.SetLinkedChart(&bed.chart);
    indicator.m_pXAxis = bed.chart.m_pXAxis;
    indicator.SetMargins(18, 60, 0, 0);
    indicator.SetRect(0, 400, 640, 560);
    const auto candlePixels = [&](BOOL shown) {
        indicator.m_bOverlayCandles = shown;
        // A new canvas for each call keeps the candles of one drawing out of the count for the
        // other.
        CCanvas canvas(640, 560);
        indicator.Draw(&canvas.dc());
        return canvas.CountIf([&](int x, int y) {
            return indicator.m_rcPlot.PtInRect(CPoint(x, y)) &&
                   (canvas.At(x, y) == ChartColor(CLR_UP_BAR) || canvas.At(x, y) == ChartColor(CLR_DOWN_BAR));
        });
    };
    EXPECT_EQ(candlePixels(FALSE), 0);
    EXPECT_GT(candlePixels(TRUE), 500);
}

}  // namespace
