/*
 * Paints chart cells onto an in-memory canvas and checks both the pixels and the lists of texts
 * the cell reports after a paint. A fixture builds a fake market, an owner, one security and a
 * cell, and the tests hand it bars, call DrawChart and then read GetPriceLabels, GetTitleParts or
 * single canvas colours. Expected values come from bars whose extremes, closes or volumes are set
 * by hand, so that the labels can be worked out on paper. A label or title check has to follow a
 * DrawChart call, because painting is what refreshes those lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/StkBrowseChart.h"
#include "chart/tests/ChartTestSupport.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

// The cell takes the address of owner in its constructor, so owner has to stay declared before
// cell. Members are destroyed in reverse order, which also removes the cell before the owner and
// the security it works with.
struct tagPAINT_BED {
    explicit tagPAINT_BED(int decimals = 2) : stk(std::make_shared<CStk>()), cell(&owner, FALSE)
    {
        InstallChartTestSettings();
        market.tradeTime.nTotalMinutes = 270;
        market.categories[1].nKind = 5;
        stk->SetCode("2330");
        stk->SetName("台積");
        stk->SetCategoryKey(1);
        stk->SetOwnDecimals(decimals);
        stk->GetReport().fPrevClose = 10.0f;
        cell.SetStock(stk);
    }
    // The kind is read from bars before the pointer is moved away in the last step. The intraday
    // flag is set ahead of SetChartRect because the layout depends on it, and the bars come last
    // so that they meet the finished layout.
    void Bind(std::unique_ptr<CStkHisData> bars, const CRect& rc)
    {
        cell.m_nPeriodKind = bars->GetKind();
        cell.m_bIntraday = bars->GetKind() == PERIOD_TREND;
        cell.SetChartRect(rc);
        cell.SetHisData(std::move(bars));
    }
    CFakeStkMarket market;
    CFakeChartOwner owner;
    std::shared_ptr<CStk> stk;
    CStkBrowseChart cell;
};

// Gives one-minute bars whose amount is volume times close, so an average price derived from them
// stays within the range of the closes.
std::unique_ptr<CStkHisData> Minutes(int n)
{
    auto bars = MakeBars(PERIOD_TREND, LocalTime(2024, 3, 4, 9, 1), n);
    for (int i = 0; i < n; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar.fOpen = 10.0f;
        // The sine carries the close between about 9.7 and 10.3, on both sides of the previous
        // close of 10. Bar 0 closes at 10.00 and bar 14 near 10.30, and 120 bars cover about two
        // full waves.
        bar.fHigh = bar.fLow = bar.fClose = 10.0f + 0.3f * std::sin(i / 9.0f);
        bar.fVolume = 100.0f + i;
        bar.fAmount = bar.fVolume * bar.fClose;
    }
    return bars;
}

std::vector<std::string> Texts(const std::vector<tagCHART_TEXT>& texts)
{
    std::vector<std::string> out;
    for (const tagCHART_TEXT& t : texts)
        out.push_back(t.text);
    return out;
}

}  // namespace

TEST(StkPVChartPaint, IntradayGridHasFourLinesAboveThreeBelowAndTheReference)
{
    tagPAINT_BED bed;
    bed.Bind(Minutes(120), CRect(0, 0, 300, 324));
    // Stops the test at once if the layout changes, since the label counts below are stated for a
    // price axis of exactly 200 pixels.
    ASSERT_EQ(bed.cell.m_pYAxis->GetPixelSpan(), 200);
    CCanvas canvas(300, 324);
    bed.cell.DrawChart(&canvas.dc(), FALSE);
    const auto& labels = bed.cell.GetPriceLabels();
    ASSERT_EQ(labels.size(), 8u);
    int above = 0;
    int below = 0;
    for (const tagCHART_TEXT& t : labels) {
        // The comparison adds 1 or 0, so the labels are sorted into above and below by their
        // colour alone. The eighth label, in neither colour, is the reference price, checked as
        // the last entry of the list.
        above += t.colour == ChartColor(CLR_UP_BAR);
        below += t.colour == ChartColor(CLR_DOWN_BAR);
    }
    EXPECT_EQ(above, 4);
    EXPECT_EQ(below, 3);
    EXPECT_EQ(labels.back().text, FormatPriceText(bed.cell.m_fRefPrice, 1000, 100));
    EXPECT_EQ(labels.back().colour, ChartColor(CLR_CHART_TEXT));
    // The reference line runs solid across the plot.
    const int y = bed.cell.m_pYAxis->ValueToPixel(bed.cell.m_fRefPrice);
    int solid = 0;
    // The first and last columns are left out because the frame is drawn in the same colour as the
    // reference line.
    for (int x = 1; x < bed.cell.m_rcPlot.right - 1; ++x)
        solid += canvas.At(x, y) == ChartColor(CLR_AXIS_LINE);
    // A quarter of the width may be covered by something else, such as the price curve where it
    // crosses the reference. A plot 260 pixels wide would need at least 196 matching pixels.
    EXPECT_GT(solid, bed.cell.m_rcPlot.Width() * 3 / 4);
    CChartGrab().Save(canvas, "pv-intraday");
}

TEST(StkPVChartPaint, DayLabelsGoldenSectionAndPriceFormats)
{
    // Golden section: always 7 labels; 9.87 in the price format, 12.3 by FormatPriceText.
    for (const int height : {90, 400}) {
        // Three own decimals make the two formats tell apart: the lowest label reads 9.870, while
        // the highest reads 12.30.
        tagPAINT_BED bed(3);
        auto bars = MakeBars(PERIOD_DAY, LocalTime(2024, 1, 2, 15), 30);
        (*bars)[3].fLow = 9.87f;
        (*bars)[9].fHigh = 12.3f;
        // Levels the other bars to 10.5 through 11.5, so that only the low of bar 3 and the high
        // of bar 9 set the ends of the range. The two conditions keep those hand-set values from
        // being overwritten.
        for (int i = 0; i < 30; ++i) {
            tagHISDATA& bar = (*bars)[i];
            bar.fOpen = bar.fClose = 11.0f;
            if (i != 3)
                bar.fLow = 10.5f;
            if (i != 9)
                bar.fHigh = 11.5f;
        }
        bed.Bind(std::move(bars), CRect(0, 0, 300, height));
        // The axis type is changed after Bind and takes effect in the paint that follows.
        bed.cell.m_pYAxis->m_nCoordType = AXIS_GOLDEN;
        CCanvas canvas(300, height);
        bed.cell.DrawChart(&canvas.dc(), TRUE);
        const std::vector<std::string> labels = Texts(bed.cell.GetPriceLabels());
        ASSERT_EQ(labels.size(), 7u) << height;
        EXPECT_EQ(labels.front(), FormatPriceText(12.3f, 1000, 100)) << height;
        // The literal backs up the check above it, which would still pass if FormatPriceText
        // itself changed its output.
        EXPECT_EQ(labels.front(), "12.30");
        EXPECT_EQ(labels.back(), "9.870") << height;
    }
    // Arithmetic labels step over the range, one a label gap apart.
    tagPAINT_BED bed;
    bed.Bind(MakeBars(PERIOD_DAY, LocalTime(2024, 1, 2, 15), 30), CRect(0, 0, 300, 400));
    CCanvas canvas(300, 400);
    bed.cell.DrawChart(&canvas.dc(), FALSE);
    // Integer division drops the remainder and the added one counts the label at the start of the
    // range. A span of 280 pixels, for example, gives 280 / 23 = 12 and so 13 labels.
    EXPECT_EQ(static_cast<int>(bed.cell.GetPriceLabels().size()), bed.cell.m_pYAxis->GetPixelSpan() / 23 + 1);
}

TEST(StkPVChartPaint, TitleLineNumberFiguresAndHistoryDay)
{
    tagPAINT_BED bed;
    // The index counts from zero and the title from one, hence "(5)" below.
    bed.cell.m_nIndex = 4;
    auto bars = MakeBars(PERIOD_DAY, LocalTime(2024, 1, 2, 15), 30);
    (*bars)[28].fClose = 50.0f;
    (*bars)[29].fClose = 55.0f;
    (*bars)[29].fVolume = 1234.0f;
    // The last two closes, 50 and 55, give (55 - 50) / 50 = 10.0%. The report's previous close of
    // 10 plays no part, as it would give 450%.
    bed.Bind(std::move(bars), CRect(0, 0, 400, 200));
    CCanvas canvas(400, 200);
    bed.cell.DrawChart(&canvas.dc(), FALSE);
    EXPECT_EQ(Texts(bed.cell.GetTitleParts()),
              (std::vector<std::string>{"台積", "(5)", " 漲10.0% 價55.00", " 換0.2%", " 量1234"}));  // 1234 of the recent volume 5000
    EXPECT_EQ(bed.cell.GetTitleParts()[2].colour, ChartColor(CLR_LIST_RISE));

    // The amount variant takes the last close minus the one before, and the bar's volume.
    bed.cell.m_bChangeAmount = TRUE;
    // Painting again rebuilds the title parts from the changed flag: 55 - 50 is shown as 5.00, and
    // the fifth part now holds the low of the last bar.
    bed.cell.DrawChart(&canvas.dc(), FALSE);
    EXPECT_EQ(bed.cell.GetTitleParts()[2].text, " 漲5.00 價55.00");
    EXPECT_EQ(bed.cell.GetTitleParts()[4].text, " 低" + FormatStdString("%.2f", (*bed.cell.GetHisData())[29].fLow));

    // In history mode the date joins the index in a single part and the price figures disappear,
    // even though the amount flag is still set.
    bed.cell.m_bHistoryMode = TRUE;
    bed.cell.m_tDay = LocalTime(2024, 2, 9, 15);
    bed.cell.DrawChart(&canvas.dc(), FALSE);
    EXPECT_EQ(Texts(bed.cell.GetTitleParts()), (std::vector<std::string>{"台積", "(5) 2024/02/09"}));

    // A negative index such as -2 suppresses the whole title, with history mode still on.
    bed.cell.m_nIndex = -2;
    bed.cell.DrawChart(&canvas.dc(), FALSE);
    EXPECT_TRUE(bed.cell.GetTitleParts().empty());
}

TEST(StkPVChartPaint, TheTodayNoAverageOptionHidesTheAverageLineOnly)
{
    tagPAINT_BED bed;
    bed.Bind(Minutes(200), CRect(0, 0, 300, 300));
    ASSERT_EQ(bed.cell.m_arrSeries.size(), 1u);
    // Shrunk by one pixel on each side so that the frame does not enter the colour counts.
    const CRect price(bed.cell.m_rcPlot.left + 1, bed.cell.m_rcPlot.top + 1, bed.cell.m_rcPlot.right - 1,
                      bed.cell.m_rcPlot.bottom - 1);
    const auto countIn = [&](const CCanvas& canvas, COLORREF c) {
        return canvas.CountIf([&](int x, int y) { return price.PtInRect(CPoint(x, y)) && canvas.At(x, y) == c; });
    };
    CCanvas shown(300, 300);
    bed.cell.DrawChart(&shown.dc(), FALSE);
    // Created between the two paints, so the same cell with the same bars is drawn once without
    // the option and once with it.
    COptionScope hide(EOption::TodayNoAverage, 1);
    CCanvas hidden(300, 300);
    bed.cell.DrawChart(&hidden.dc(), FALSE);
    EXPECT_GT(countIn(shown, SeriesColor(1)), 50);
    EXPECT_EQ(countIn(hidden, SeriesColor(1)), 0);
    const COLORREF line = ChartColor(CLR_OHLC_BAR);
    EXPECT_GE(countIn(hidden, line), countIn(shown, line));  // the average no longer covers it
    // Shows that the price line is still there; without this check a blank second canvas could
    // satisfy the zero count for the average.
    EXPECT_GT(countIn(hidden, line), 50);
}

TEST(StkPVChartPaint, ATickCellListsTheNewestTicksThatFit)
{
    tagPAINT_BED bed;
    std::vector<tagHISDATA>& ticks = bed.market.tickBars[PERIOD_TICK];
    const time32_t start = LocalTime(2024, 3, 4, 9, 0);
    // Tick i has the price 10 + i / 100, so a price names its tick: 19.88 can only come from tick
    // 988.
    for (int i = 0; i < 1000; ++i) {
        tagHISDATA tick{};
        tick.time = start + i * 7;
        tick.fClose = tick.fOpen = tick.fHigh = tick.fLow = 10.0f + static_cast<float>(i) / 100;
        tick.fVolume = 1;
        ticks.push_back(tick);
    }
    bed.cell.m_nPeriodKind = -3;
    // The cell loads its bars from the fake market here, which is why the ticks are stored there
    // first.
    bed.cell.SetPeriodKind(-3);
    ASSERT_EQ(bed.cell.GetHisData()->GetCount(), 1000);
    CCanvas probe(10, 10);
    CFont* pOld = probe.dc().SelectObject(&QuoteFont());
    // The row height is measured with the quote font instead of being fixed, because text extents
    // vary with the fonts of the machine. The chart height is then a whole number of rows, and
    // exactly twelve ticks fit.
    const int row = probe.dc().GetTextExtent("漢").cy + 2;
    probe.dc().SelectObject(pOld);
    const int height = 12 * row;  // 200 pixels at 16-pixel rows
    bed.cell.SetChartRect(CRect(0, 0, 200, height));
    CCanvas canvas(200, height);
    bed.cell.DrawChart(&canvas.dc(), FALSE);
    std::vector<std::string> prices;
    // The list also reports times and volumes. Only the prices contain a point, as times use
    // colons and each volume is a plain 1.
    for (const tagCHART_TEXT& t : bed.cell.GetPriceLabels())
        if (t.text.find('.') != std::string::npos)
            prices.push_back(t.text);
    ASSERT_EQ(prices.size(), 12u);
    EXPECT_EQ(prices.front(), "19.88");  // tick 988
    EXPECT_EQ(prices.back(), "19.99");   // tick 999
    CChartGrab().Save(canvas, "pv-ticks");
}

TEST(StkPVChartPaint, NoSecurityPaintsTheFrameOnly)
{
    tagPAINT_BED bed;
    // A separate cell that never receives a security; the bed only lends its owner and the
    // installed settings.
    CStkBrowseChart cell(&bed.owner, FALSE);
    cell.SetChartRect(CRect(0, 0, 100, 80));
    // The canvas starts in a colour that neither the background nor the frame is expected to use,
    // so a pixel the cell leaves unpainted is missing from the sum of 8000 below.
    CCanvas canvas(100, 80, RGB(1, 2, 3));
    cell.DrawChart(&canvas.dc(), FALSE);
    EXPECT_EQ(canvas.At(50, 40), ChartColor(CLR_CHART_BACK));
    EXPECT_EQ(canvas.At(0, 40), ChartColor(CLR_AXIS_LINE));
    EXPECT_EQ(canvas.Count(ChartColor(CLR_CHART_BACK)) + canvas.Count(ChartColor(CLR_AXIS_LINE)), 100 * 80);
}
