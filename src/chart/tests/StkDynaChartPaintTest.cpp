/*
 * Paints CStkDynaChart, the intraday chart, into memory canvases and checks the result by the
 * texts it reports as drawn and by the colours of single pixels. tagPAINT_BED supplies a fake
 * market, a stock and trading hours, and its Bind lays the chart out and gives it minute bars. A
 * test sets options, quotes or stored earlier days, binds, steps back a day if it needs one, draws
 * and then looks. Expected positions come from the chart's own axes and rectangles, so they follow
 * the layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
#include "chart/StkDynaChart.h"
#include "chart/tests/ChartTestSupport.h"
#include "foundation/NumberText.h"
#include "history/PriceVolData.h"
#include "settings/ColorEntries.h"

namespace {

const time32_t kDay = LocalTime(2024, 3, 4);

struct tagPAINT_BED {
    // Hours are HHMM numbers for one session: 900 to 1330 is 270 minutes. CalcTradeTimes works on
    // the hours just entered, so it comes after them, and the stock is given its category,
    // decimals and previous close before the chart receives it.
    explicit tagPAINT_BED(int open = 900, int close = 1330) : stk(std::make_shared<CStk>()), chart(&owner)
    {
        InstallChartTestSettings();
        market.tradeTime = tagTRADE_TIME{};
        market.tradeTime.nSegments = 1;
        market.tradeTime.wHhmm[0][0] = static_cast<WORD>(open);
        market.tradeTime.wHhmm[0][1] = static_cast<WORD>(close);
        CalcTradeTimes(market.tradeTime, kDay, FALSE, 0);
        market.categories[1].nKind = 5;
        stk->SetCode("2330");
        stk->SetName("台積");
        stk->SetCategoryKey(1);
        stk->SetOwnDecimals(2);
        stk->GetReport().fPrevClose = 100.0f;
        chart.SetMargins(18, 50, 16, 0);
        chart.SetStock(stk);
    }
    // Makes the first n minutes of the day, with closes at 100 plus or minus the amplitude; an
    // amplitude of 0 gives a flat line. Bar i stands for minute i + 1, so bar 0 of a 09:00 session
    // is 09:01. Volumes cycle from 100 to 220 in steps of 20.
    void Bind(int n, int height, float amplitude = 0.0f)
    {
        auto bars = std::make_unique<CStkHisData>(n, PERIOD_TREND);
        for (int i = 0; i < n; ++i) {
            tagHISDATA& bar = (*bars)[i];
            bar = tagHISDATA{};
            bar.time = MinuteIndexToTime(*stk, i + 1, false);
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 100.0f + amplitude * std::sin(i / 15.0f);
            bar.fVolume = 100.0f + (i % 7) * 20;
            bar.fAmount = 1000.0f + i;
        }
        const CRect rc(0, 0, 640, height);
        // The rectangle is set again after the bars are handed over, so that the final layout is
        // made with the data in place.
        chart.SetChartRect(rc);
        chart.SetHisData(std::move(bars));
        chart.SetChartRect(rc);
    }
    // The left-box price labels drawn inside the price strip.
    std::vector<std::string> LeftPriceLabels() const
    {
        std::vector<std::string> out;
        for (const tagCHART_TEXT& t : chart.GetDrawnTexts()) {
            // Labels are recognised by position. The left box also serves the strips below, so the
            // vertical centre must lie within the price axis, give or take a pixel. The drawing
            // order is kept, and the row test depends on it.
            const int y = t.rect.CenterPoint().y;
            if (t.rect.left == chart.m_rcChart.left && t.rect.right == chart.m_rcXAxis.left - 2 &&
                y >= chart.m_rcYAxis.top - 1 && y <= chart.m_rcYAxis.bottom + 1)
                out.push_back(t.text);
        }
        return out;
    }
    bool Drew(const std::string& text) const
    {
        const auto& texts = chart.GetDrawnTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const tagCHART_TEXT& t) { return t.text == text; });
    }
    CFakeStkMarket market;
    CFakeChartOwner owner;
    std::shared_ptr<CStk> stk;
    // Declared last and so destroyed first, before the stock, owner and market it works with.
    CStkDynaChart chart;
};

int AxisPixelsInColumn(const CCanvas& canvas, int x, int top, int bottom)
{
    // Counts exact matches of the axis colour, from top up to but not including bottom. The share
    // of matching pixels tells a solid line from a dotted one.
    int n = 0;
    for (int y = top; y < bottom; ++y)
        n += canvas.At(x, y) == ChartColor(CLR_AXIS_LINE);
    return n;
}

}  // namespace

TEST(StkDynaChartPaint, PriceRowsFollowTheVolumeStripHeight)
{
    // A 100-pixel volume strip with title 18: K = 100 / 32 = 3, lowered to 2.
    tagPAINT_BED bed;
    bed.Bind(60, 337);
    ASSERT_EQ(bed.chart.m_rcVolAxis.Height(), 100);
    CCanvas canvas(640, 337);
    bed.chart.Draw(&canvas.dc());
    const float ref = bed.chart.m_fRefPrice;
    // Half the range lies on each side of the reference, and two rows divide that half. With a
    // range of 4, h is 1 and the labels stand at the reference, +1, -1 and +2, in that order; the
    // lowest row, -2, gets none.
    const float h = bed.chart.m_pYAxis->GetRangeSize() / 2 / 2;
    std::vector<std::string> expected;
    for (const float v : {ref, ref + h, ref - h, ref + 2 * h})
        expected.push_back(FormatPriceText(v, 10000, 1000));
    EXPECT_EQ(bed.LeftPriceLabels(), expected);
    EXPECT_FALSE(bed.Drew(FormatPriceText(ref - 2 * h, 10000, 1000)));
    CChartGrab().Save(canvas, "dyna-grid");

    // A strip lower than one row: K = 1, the reference and the top.
    tagPAINT_BED low;
    low.Bind(60, 100);
    CCanvas small(640, 100);
    low.chart.Draw(&small.dc());
    EXPECT_EQ(low.LeftPriceLabels().size(), 2u);
}

TEST(StkDynaChartPaint, TimeLabelsOnFullAndHalfHours)
{
    tagPAINT_BED bed;
    bed.Bind(60, 337);
    CCanvas canvas(640, 337);
    bed.chart.Draw(&canvas.dc());
    // The day's first label carries the date as well. Drew compares whole texts, so "10:00" is not
    // found inside a longer label.
    EXPECT_TRUE(bed.Drew("03/04,09:00"));
    EXPECT_TRUE(bed.Drew("10:00"));
    EXPECT_FALSE(bed.Drew("09:30"));

    // From 08:45 the marks fall on full and half hours: labels at 09:30, 10:30, dots at 09:00.
    tagPAINT_BED early(845, 1345);
    early.Bind(60, 337);
    CCanvas picture(640, 337);
    early.chart.Draw(&picture.dc());
    EXPECT_TRUE(early.Drew("09:30"));
    EXPECT_TRUE(early.Drew("10:30"));
    EXPECT_FALSE(early.Drew("09:00"));
    EXPECT_FALSE(early.Drew("10:00"));
    const int top = early.chart.m_rcPlot.top + 1;
    const int bottom = early.chart.m_rcPlot.bottom;
    // Index i is minute i + 1 after the open, so from 08:45 index 14 is 09:00 and index 44 is
    // 09:30. The first should be dotted, the second solid.
    const int dotted = AxisPixelsInColumn(picture, early.chart.m_pXAxis->LinearValueToPixel(14), top, bottom);
    const int solid = AxisPixelsInColumn(picture, early.chart.m_pXAxis->LinearValueToPixel(44), top, bottom);
    EXPECT_GT(solid, (bottom - top) * 3 / 4);
    EXPECT_GT(dotted, (bottom - top) / 4);
    EXPECT_LT(dotted, (bottom - top) / 2);

    // With earlier days only the date starts today, and each day shows its own.
    tagPAINT_BED past;
    for (int i = 0; i < 200; ++i)
        past.market.storedBars[PERIOD_MIN1].push_back(
            MakeBar(LocalTime(2024, 3, 1, 9, 1) + 60 * i, 99, 99, 99, 99, 10, 990));
    past.Bind(60, 337);
    // Brings the stored earlier day into view beside today's bars.
    past.chart.StepDay(TRUE);
    CCanvas days(640, 337);
    past.chart.Draw(&days.dc());
    EXPECT_TRUE(past.Drew("03/04"));
    EXPECT_TRUE(past.Drew("03/01"));
    EXPECT_FALSE(past.Drew("03/04,09:00"));
}

TEST(StkDynaChartPaint, AFuturesRatioLineShowsOpenInterest)
{
    COptionScope ratio(EOption::IntradayVolumeOverlay, 1);
    tagPAINT_BED bed;
    // Flagged before Bind, so the stock already counts as a future when its bars arrive.
    bed.stk->AddFlags(STK_FLAG_FUTURES);
    bed.Bind(60, 337);
    ASSERT_TRUE(bed.chart.m_bRatioShown);
    CCanvas canvas(640, 337);
    bed.chart.Draw(&canvas.dc());
    EXPECT_TRUE(bed.Drew("持倉量"));
    int ratioLabels = 0;
    // The ratio line's labels are those in its own colour at the chart's left edge. Apart from the
    // heading they must be whole numbers, without a decimal point.
    for (const tagCHART_TEXT& t : bed.chart.GetDrawnTexts()) {
        if (t.colour != bed.chart.m_pRatioSeries->m_crColor || t.rect.left != bed.chart.m_rcChart.left)
            continue;
        if (t.text == "持倉量")
            continue;
        ++ratioLabels;
        EXPECT_EQ(t.text.find('.'), std::string::npos) << t.text;
    }
    // Keeps the loop from passing merely because it found no labels.
    EXPECT_GT(ratioLabels, 0);
}

TEST(StkDynaChartPaint, TwoColourPastVolumesRepeatOnAnUnchangedClose)
{
    // Each bar opens at the close before it, so its own direction and its change from the previous
    // bar agree. Mode 1 paints bars 1 to 3 up, down, down, the unchanged ones repeating the colour
    // before; mode 2 paints them unchanged, down, unchanged.
    const float closes[] = {10.5f, 10.5f, 10.2f, 10.2f};  // up, unchanged, down, unchanged
    std::map<int, std::map<COLORREF, int>> counts;
    for (const int mode : {1, 2}) {
        COptionScope colours(EOption::IntradayVolumeColors, static_cast<float>(mode));
        tagPAINT_BED bed;
        bed.stk->GetReport().fPrevClose = 10.0f;
        for (int i = 0; i < 4; ++i)
            bed.market.storedBars[PERIOD_MIN1].push_back(
                MakeBar(LocalTime(2024, 3, 1, 9, 1) + 60 * i, i == 0 ? 10.0f : closes[i - 1], 11, 10, closes[i], 80, 800));
        bed.Bind(60, 337);
        bed.chart.StepDay(TRUE);
        CCanvas canvas(640, 337);
        bed.chart.Draw(&canvas.dc());
        // The lowest row of the volume strip, which a bar crosses whatever its height. Each bar
        // adds one pixel there, so the counts are numbers of bars.
        const int y = bed.chart.m_pVolAxis->m_nPixEnd - 1;
        // Bar 0 sits on the plot's left edge; bars 1..3 lie right of it.
        for (int x = bed.chart.m_rcXAxis.left + 1; x < bed.chart.m_pXAxis->GetRect().left; ++x)
            ++counts[mode][canvas.At(x, y)];
    }
    const COLORREF up = ChartColor(CLR_UP_BAR);
    const COLORREF down = ChartColor(CLR_DOWN_BAR);
    EXPECT_EQ(counts[1][up], 1);  // bar 1 repeats bar 0's rise
    EXPECT_EQ(counts[1][down], 2);
    EXPECT_EQ(counts[2][up], 0);
    EXPECT_EQ(counts[2][down], 1);
    EXPECT_EQ(counts[2][SeriesColor(1)], 2);
}

TEST(StkDynaChartPaint, AMarketOrderAtTheBestBidIsMagentaWithTheSecondLevelBeyondIt)
{
    tagPAINT_BED bed;
    bed.Bind(60, 337);
    tagSTK_REPORT& q = bed.stk->GetReport();
    // This price marks a market order and cannot be placed on the axis, so its bar is expected at
    // the second level's 99.95.
    q.fBuyPrice[0] = 1000000.0f;
    q.fBuyVolume[0] = 50;
    q.fBuyPrice[1] = 99.95f;
    q.fBuyVolume[1] = 30;
    q.fSellPrice[0] = 100.05f;
    q.fSellVolume[0] = 20;
    bed.chart.m_bBookOverlay = TRUE;
    CCanvas canvas(640, 337);
    bed.chart.Draw(&canvas.dc());
    CChartGrab().Save(canvas, "dyna-book");
    const int y = bed.chart.m_pYAxis->ValueToPixel(99.95f);
    const int xr = bed.chart.m_pXAxis->m_nPixEnd;
    int left = xr;
    // The bar grows leftwards from the axis end, so walking left until the magenta stops gives its
    // length.
    while (left > 0 && canvas.At(left - 1, y) == RGB(255, 0, 255))
        --left;
    EXPECT_GT(xr - left, 10);
    // Looks at an equally long stretch beyond the magenta. The second level must fill more than
    // half of it, and the check after this one requires it to start without a gap.
    const int bid = canvas.CountIf([&](int x, int yy) {
        return yy == y && x < left && x > left - (xr - left) && canvas.At(x, yy) == ChartColor(CLR_LIST_RISE);
    });
    EXPECT_GT(bid, (xr - left) / 2);
    EXPECT_EQ(canvas.At(left - 1, y), ChartColor(CLR_LIST_RISE));
}

TEST(StkDynaChartPaint, TheWholeChartWithEarlierDaysOverlaysAndASubArea)
{
    tagPAINT_BED bed;
    // Two earlier days of 270 bars fill the whole session. The sine runs on across the day change,
    // so the line does not jump there.
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < 270; ++i)
            bed.market.storedBars[PERIOD_MIN1].push_back(MakeBar(LocalTime(2024, 2, 28 + d, 9, 1) + 60 * i, 99,
                                                                 101, 98, 99.0f + 0.8f * std::sin((d * 270 + i) / 20.0f),
                                                                 50.0f + (i % 9) * 10, 990));
    // An average of 150 per minute over the 270 minutes, the base for the volume ratio.
    bed.stk->GetReport().fAvgVolume5 = 270 * 150;
    CPriceVolData levels;
    for (int i = 0; i < 30; ++i)
        levels.AddLevel(99.0f + 0.05f * i, 100.0f + 20 * (i % 7), i % 2 == 0, false, 0, 0);
    bed.chart.m_bPriceVolOverlay = TRUE;
    bed.chart.m_pPriceVol = &levels;
    // The sub-area is chosen before Bind, whose layout has to make room for it.
    bed.chart.m_nSubKind = 1;
    bed.Bind(200, 480, 0.8f);
    bed.chart.StepDay(TRUE);
    CCanvas canvas(640, 480);
    bed.chart.Draw(&canvas.dc());
    CChartGrab().Save(canvas, "dyna-whole");
    EXPECT_TRUE(bed.Drew("量比"));
    EXPECT_TRUE(bed.Drew("成交量"));
    EXPECT_TRUE(bed.Drew("即時"));
    ASSERT_FALSE(bed.chart.GetTitleParts().empty());
    EXPECT_EQ(bed.chart.GetTitleParts().front().text, "台積");
    // Painting twice gives one picture: the title settles what it retakes before it paints.
    CCanvas again(640, 480);
    bed.chart.Draw(&again.dc());
    // Compares every byte, so state left over from the first Draw that changed even one pixel
    // would fail here.
    EXPECT_TRUE(SameBytes(canvas.image(), again.image()));
}
