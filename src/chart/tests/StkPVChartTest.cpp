/*
 * Checks the numbers behind the price and volume chart without painting: the window of visible
 * bars, the layout rectangles, the price range, the average price and the series of a browse cell.
 * Each test sets up a security in a fake market, wraps a chart around it and hands over bars,
 * after which the computed members are compared with values worked out by hand. Quote figures,
 * class kind and axis mode have to be in place before the bars are bound, because binding is what
 * computes the range and the average. The last test goes on to moving averages and a cell formula,
 * with a scripted runner supplying the formula's output.
 */
#include "chart/StkPVChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/StkBrowseChart.h"
#include "chart/VolumeSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/Indicator.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kCategory = 1;

// A security of the fake market 0 with a previous close, trading minutes and a class kind.
struct tagPV_BED {
    // The defaults describe the ordinary case of a previous close of 10 and class kind 5; a test
    // overrides just the value its rule depends on.
    explicit tagPV_BED(float prevClose = 10.0f, int kind = 5, int minutes = 270, int decimals = 2)
        : stk(std::make_shared<CStk>())
    {
        market.tradeTime.nTotalMinutes = minutes;
        market.categories[kCategory].nKind = kind;
        stk->SetCode("2330");
        stk->SetName("台積");
        stk->SetCategoryKey(kCategory);
        stk->SetOwnDecimals(decimals);
        stk->GetReport().fPrevClose = prevClose;
    }
    CFakeStkMarket market;
    CFakeChartOwner owner;
    std::shared_ptr<CStk> stk;
};

// Intraday bars: closes as given, opens as the first close, volume 100 unless told 0.
std::unique_ptr<CStkHisData> MinuteBars(const std::vector<float>& closes, const std::vector<float>& volumes = {})
{
    auto bars = MakeBars(PERIOD_TREND, LocalTime(2024, 3, 4, 9, 1), static_cast<int>(closes.size()));
    for (size_t i = 0; i < closes.size(); ++i) {
        tagHISDATA& bar = (*bars)[static_cast<int>(i)];
        // Each bar opens at the first close, so closes.front() is also the first open that the
        // reference price rule looks at. An empty list never gets here, as the loop does not run.
        bar.fOpen = closes.front();
        bar.fHigh = bar.fLow = bar.fClose = closes[i];
        // When volumes are passed there must be one for each close, since they are read by the
        // same index without a check.
        bar.fVolume = volumes.empty() ? 100.0f : volumes[i];
        bar.fAmount = bar.fVolume * bar.fClose;
    }
    return bars;
}

// The chart keeps working with the bed's owner and security, so the bed has to outlive the cell.
struct tagCELL {
    explicit tagCELL(tagPV_BED& bed, int height = 400) : chart(&bed.owner, FALSE)
    {
        chart.SetStock(bed.stk);
        chart.SetChartRect(CRect(0, 0, 300, height));
    }
    void Bind(std::unique_ptr<CStkHisData> bars)
    {
        // Null bars are allowed and make an empty day chart; the test of the pointer has to come
        // before GetKind.
        chart.m_bIntraday = bars && bars->GetKind() == PERIOD_TREND;
        chart.m_nPeriodKind = bars ? bars->GetKind() : PERIOD_DAY;
        // Lays the same rectangle out again, because the constructor did so before the intraday
        // flag was known and the volume area differs between the two modes.
        chart.SetChartRect(chart.m_rcChart);
        chart.SetHisData(std::move(bars));
    }
    CStkBrowseChart chart;
};

int CountIn(const CCanvas& canvas, const CRect& rc, COLORREF c)
{
    return canvas.CountIf([&](int x, int y) { return rc.PtInRect(CPoint(x, y)) && canvas.At(x, y) == c; });
}

}  // namespace

TEST(StkPVChart, TheWindowKeepsTheLastSlotsAndSetBarsShownRefusesIntradayAndEmptyCharts)
{
    InstallChartTestSettings();
    // With 41 slots, 10 bars leave the axis at 0 to 40. For 100 bars it starts at 100 - 41 + 1 =
    // 60 and ends at 100, one slot past the last bar, 99.
    const struct { int bars; int axisLo, axisHi, visLo, visHi; } cases[] = {
        {10, 0, 40, 0, 9},
        {100, 60, 100, 60, 99},
    };
    for (const auto& c : cases) {
        tagPV_BED bed;
        tagCELL cell(bed);
        cell.Bind(MakeBars(PERIOD_DAY, LocalTime(2024, 1, 2, 15), c.bars));
        EXPECT_EQ(cell.chart.m_pXAxis->GetMin(), c.axisLo) << c.bars;
        EXPECT_EQ(cell.chart.m_pXAxis->GetMax(), c.axisHi) << c.bars;
        EXPECT_EQ(cell.chart.m_pPriceSeries->m_nFirstVisible, c.visLo) << c.bars;
        EXPECT_EQ(cell.chart.m_pPriceSeries->m_nLastVisible, c.visHi) << c.bars;
        EXPECT_EQ(cell.chart.m_pVolSeries->m_nFirstVisible, c.visLo) << c.bars;
    }

    tagPV_BED bed;
    tagCELL intraday(bed);
    intraday.Bind(MinuteBars({10, 10.1f}));
    // An intraday chart refuses and keeps its 41 slots. The empty chart further down also returns
    // FALSE but does store the new count of 20, so the return value alone does not tell whether
    // the count changed.
    EXPECT_FALSE(intraday.chart.SetBarsShown(20));
    EXPECT_EQ(intraday.chart.m_nBarsShown, 41);

    tagCELL empty(bed);
    empty.Bind(nullptr);
    EXPECT_FALSE(empty.chart.SetBarsShown(20));
    EXPECT_EQ(empty.chart.m_nBarsShown, 20);

    tagCELL day(bed);
    day.Bind(MakeBars(PERIOD_DAY, LocalTime(2024, 1, 2, 15), 100));
    ASSERT_TRUE(day.chart.SetBarsShown(20));
    // 100 - 20 + 1 = 81, the same rule as for the default window.
    EXPECT_EQ(day.chart.m_pXAxis->GetMin(), 81);
    EXPECT_EQ(day.chart.m_pPriceSeries->m_nFirstVisible, 81);
}

TEST(StkPVChart, LayoutOfThePriceAndVolumeAreas)
{
    tagPV_BED bed;
    // No security or bars are needed here, as SetChartRect alone computes the rectangles.
    CStkBrowseChart chart(&bed.owner, FALSE);
    chart.SetChartRect(CRect(0, 0, 300, 400));
    EXPECT_EQ(chart.m_rcVolAxis, CRect(260, 300, 300, 399));
    EXPECT_EQ(chart.m_rcYAxis.top, 19);
    EXPECT_EQ(chart.m_rcYAxis.bottom, 299);
    EXPECT_EQ(chart.m_rcPlot, CRect(0, 19, 260, 299));
    // Setting the flag moves nothing by itself; the rectangle has to be given again. The volume
    // axis then starts at 400 - 127 = 273 instead of 300 and still ends at 399.
    chart.m_bIntraday = TRUE;
    chart.SetChartRect(CRect(0, 0, 300, 400));
    EXPECT_EQ(chart.m_rcVolAxis.Height(), 127 - 1);
    EXPECT_EQ(chart.m_rcVolAxis.top, 400 - 127);
}

TEST(StkPVChart, PriceRangeAroundTheReference)
{
    InstallChartTestSettings();
    // The first open replaces a previous close it lies far from; kind 6 always takes it.
    const struct { int kind; float open; float ref; } refs[] = {
        {5, 12.0f, 12.0f}, {5, 10.5f, 10.0f}, {6, 10.5f, 10.5f},
    };
    for (const auto& c : refs) {
        // An open of 12 is 20% away from the previous close and replaces it, while 10.5 is 5% away
        // and does not. Kind 6 takes the same 10.5 regardless of the distance.
        tagPV_BED bed(10.0f, c.kind);
        tagCELL cell(bed);
        cell.Bind(MinuteBars({c.open, c.open + 0.1f}));
        EXPECT_FLOAT_EQ(cell.chart.m_fRefPrice, c.ref) << c.kind << " " << c.open;
        // The axis reaches equally far above and below the reference, so its midpoint must be the
        // reference price whichever bars were bound.
        EXPECT_NEAR((cell.chart.m_pYAxis->GetMax() + cell.chart.m_pYAxis->GetMin()) / 2, c.ref, 1e-4);
    }

    tagPV_BED bed;
    tagCELL flat(bed);
    // The mode is set before Bind, which computes the axis. With every price on the reference the
    // range would have no height, and the axis opens to one unit on either side of 10.
    flat.chart.m_nAxisMode = 2;
    flat.Bind(MinuteBars({10, 10, 10}));
    EXPECT_FLOAT_EQ(flat.chart.m_pYAxis->GetMin(), 9.0f);
    EXPECT_FLOAT_EQ(flat.chart.m_pYAxis->GetMax(), 11.0f);

    // Day bars from 10 to 20: the upper margin first, the lower one from the widened range.
    auto days = MakeBars(PERIOD_DAY, LocalTime(2024, 1, 2, 15), 5);
    // Only lows and highs are set, since the range of day bars is taken from them.
    for (int i = 0; i < 5; ++i) {
        (*days)[i].fLow = 10.0f;
        (*days)[i].fHigh = 20.0f;
    }
    tagCELL day(bed);
    day.Bind(std::move(days));
    EXPECT_FLOAT_EQ(day.chart.m_fRangeLow, 10.0f);
    EXPECT_FLOAT_EQ(day.chart.m_fRangeHigh, 20.0f);
    // The upper margin is 5% of 10, giving 20.5. The lower one is 5% of the widened 10.5, or
    // 0.525, giving 9.475. Swapping the two steps would change both ends, while the raw range
    // members keep 10 and 20.
    EXPECT_FLOAT_EQ(day.chart.m_pYAxis->GetMax(), 20.5f);
    EXPECT_FLOAT_EQ(day.chart.m_pYAxis->GetMin(), 9.475f);
}

TEST(StkPVChart, AveragePriceStartsAtTheOpenAndReadsAmountsInTheQuotesUnit)
{
    InstallChartTestSettings();
    {
        tagPV_BED bed;
        tagCELL cell(bed);
        // The first two bars have no volume, so no average exists until bar 2 and both show the
        // open of 10.2. At bar 3 it is (100 * 10.5 + 100 * 10.7) / 200 = 10.6, up from 10.5, which
        // gives the trend of 1.
        auto bars = MinuteBars({10.2f, 10.4f, 10.5f, 10.7f}, {0, 0, 100, 100});
        cell.Bind(std::move(bars));
        ASSERT_EQ(cell.chart.m_arrSeries.size(), 1u);
        const CChartSeries& avg = *cell.chart.m_arrSeries[0];
        EXPECT_EQ(avg.m_strName, "AVGPrice");
        EXPECT_EQ(avg.m_nFirst, 2);
        EXPECT_FLOAT_EQ(avg.Value(0), 10.2f);
        EXPECT_FLOAT_EQ(avg.Value(1), 10.2f);
        EXPECT_FLOAT_EQ(avg.Value(3), 10.6f);
        EXPECT_EQ(avg.m_crColor, SeriesColor(1));
        EXPECT_EQ(cell.chart.m_nAvgTrend, 1);
    }
    // Bars whose amounts say 11 a share in units of `unit`, closing at 10: the amounts count
    // only when the quote's amount per volume finds the unit.
    const struct { float quoteUnit; float barUnit; float avg; } units[] = {
        {1, 1, 11}, {100, 100, 11}, {1000, 1000, 11}, {10000, 1000, 10},
    };
    for (const auto& c : units) {
        tagPV_BED bed;
        tagSTK_REPORT& q = bed.stk->GetReport();
        q.fVolume = 500;
        // Makes the quote's amount per volume 10.5 times the unit, between the low of 10 and the
        // high of 11, so dividing by the right unit gives a plausible price. With 10000 no unit is
        // found and the average falls back on the closes of 10.
        q.fAmount = 500 * 10.5f * c.quoteUnit;
        q.fHigh = 11;
        q.fLow = 10;
        auto bars = MinuteBars({10, 10, 10});
        for (int i = 0; i < 3; ++i)
            (*bars)[i].fAmount = 100 * 11.0f * c.barUnit;
        tagCELL cell(bed);
        cell.Bind(std::move(bars));
        ASSERT_EQ(cell.chart.m_arrSeries.size(), 1u);
        EXPECT_NEAR(cell.chart.m_fLastAvgPrice, c.avg, 1e-4) << c.quoteUnit;
    }
}

TEST(StkBrowseChart, DayCellsGetThreeMovingAveragesOrTheirFormula)
{
    InstallChartTestSettings();
    tagPV_BED bed;
    tagCELL cell(bed);
    cell.chart.SetHisData(MakeBars(PERIOD_DAY, LocalTime(2024, 1, 2, 15), 60));
    // The qualified name runs the CStkPVChart version directly, even if the browse cell overrides
    // it.
    cell.chart.CStkPVChart::Recalc();
    ASSERT_EQ(cell.chart.m_arrSeries.size(), 3u);
    // An average over n bars has its first value at index n - 1, so lengths of 5, 10 and 20 start
    // at 4, 9 and 19.
    const int firsts[] = {4, 9, 19};
    for (int k = 0; k < 3; ++k) {
        const CChartSeries& ma = *cell.chart.m_arrSeries[static_cast<size_t>(k)];
        EXPECT_EQ(ma.m_nFirst, firsts[k]);
        EXPECT_EQ(ma.m_crColor, SeriesColor(k));
        EXPECT_EQ(ma.m_nFirstVisible, 20);  // the window starts at bar 60 - 41 + 1
    }
    const CChartSeries& ma5 = *cell.chart.m_arrSeries[0];
    float sum = 0;
    // Adds up the last five closes, bars 55 to 59, as an independent check on the shortest
    // average.
    for (int i = 55; i < 60; ++i)
        sum += (*cell.chart.GetHisData())[i].fClose;
    EXPECT_NEAR(ma5.Value(59), sum / 5, 1e-4);

    // The cell's own formula runs over its bars; applying it again switches it off.
    CScriptedRunner runner;
    CIndicator formula;
    formula.m_strName = "X";
    formula.m_aResults.push_back(std::make_unique<CFormulaResultItem>());
    formula.m_aResults[0]->m_strName = "X";
    const float params[kMaxFormulaParams] = {};
    cell.chart.SetFormula(&formula, params);
    ASSERT_EQ(cell.chart.GetFormula(), &formula);
    // The scripted line has one value for each of the 60 bars and must be queued before Recalc
    // runs the formula.
    runner.AddLine(std::vector<float>(60, 50.0f), 3);
    cell.chart.Recalc();
    // The formula's line takes the place of the three moving averages instead of joining them.
    ASSERT_EQ(cell.chart.m_arrSeries.size(), 1u);
    EXPECT_EQ(cell.chart.m_arrSeries[0]->m_nFirstVisible, 20);
    EXPECT_EQ(cell.chart.m_arrSeries[0]->m_strName, "X");
    ASSERT_EQ(runner.m_runs.size(), 1u);
    EXPECT_EQ(runner.m_runs[0].pHisData, cell.chart.GetHisData());
    cell.chart.SetFormula(&formula, params);
    EXPECT_EQ(cell.chart.GetFormula(), nullptr);
    cell.chart.Recalc();
    // Switching the formula off does not bring the moving averages back in this recalculation; the
    // cell is left without series.
    EXPECT_TRUE(cell.chart.m_arrSeries.empty());
}
