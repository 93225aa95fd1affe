// The marks on the candles: trade and screening signals with their tips, ex-rights dates,
// information-mine items and K-line patterns.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "analysis/market/KPattern.h"
#include "chart/CandleSeries.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/ExplIndiSeries.h"
#include "chart/InfoMineSeries.h"
#include "chart/KPatternSeries.h"
#include "chart/MineIcon.h"
#include "chart/SplitSeries.h"
#include "chart/StkMainChart.h"
#include "chart/TradePointSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/Exploration.h"
#include "formulas/FormulaResultItem.h"
#include "res/MarkArt.h"
#include "formulas/TradeItem.h"
#include "formulas/TradeSystem.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "net/tests/support/InfoMineTestRoots.h"
#include "screening/ExplSeries.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kBars = 10;

// Lets a test switch the time tunnel on midway. A series sees the change once its bars are set
// again.
class CTunnelOwner : public CFakeChartOwner {
public:
    BOOL IsTimeTunnelOn() const override { return m_bTunnel; }
    BOOL m_bTunnel = FALSE;
};

// A main chart over ten day bars (2 to 15 January 2024) with everything in view.
class CMarkBed {
public:
    CMarkBed() : chart(&owner)
    {
        stk = std::make_shared<CStk>();
        stk->SetCode("2330");
        stk->SetOwnDecimals(2);
        stk->SetMarketIndex(0);
        chart.SetStock(stk);
        chart.SetMargins(18, 60, 20, 0);
        chart.SetRect(0, 0, 480, 300);
        chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), kBars));
        chart.GetTimeAxis()->SetRangeF(0, kBars - 1);
        chart.AutoScale(TRUE);
    }
    // Refers into the bars the chart holds now. SetHisData gives the chart another object, so do
    // not keep the reference across that call.
    const tagHISDATA& Bar(int i) const { return (*chart.GetHisData())[i]; }
    CCandleSeries& Candles() { return *chart.m_pCandles; }

    // The market and the owner are declared first so that they exist before the chart and are
    // destroyed after it.
    CFakeStkMarket market;
    CTunnelOwner owner;
    CStkMainChart chart;
    std::shared_ptr<CStk> stk;
};

// The information-mine options for one test.
class CMineOptions {
public:
    // The old options are copied before the body overwrites the global ones, and the destructor
    // puts them back. Nested objects unwind in reverse order, so the outermost restores the
    // original values. Copying is disabled because a copy would restore a second time.
    CMineOptions(int show, int mask = MINE_USER_NOTE | MINE_INFO) : m_old(g_Options.InfoMine)
    {
        g_Options.InfoMine.nShowOption = show;
        g_Options.InfoMine.nShowType = mask;
    }
    ~CMineOptions() { g_Options.InfoMine = m_old; }
    CMineOptions(const CMineOptions&) = delete;
    CMineOptions& operator=(const CMineOptions&) = delete;

private:
    tagINFO_MINE_OPTIONS m_old;
};

struct tagMINE_ITEM {
    BYTE kind;
    time32_t time;
};

// The security's mine while it lives, in folders of its own, with the items given.
class CMineScope {
public:
    CMineScope(const std::string& label, const std::vector<tagMINE_ITEM>& items)
        : m_pMine(m_roots.Manager().OpenMine(label, 3, TRUE))
    {
        for (const tagMINE_ITEM& item : items)
            EXPECT_TRUE(CInfoMineTestRoots::Add(m_pMine, item.kind, item.time, "item"));
    }
    ~CMineScope() { m_roots.Manager().ReleaseMine(m_pMine); }
    CMineScope(const CMineScope&) = delete;
    CMineScope& operator=(const CMineScope&) = delete;

private:
    // Must stay above m_pMine, whose initialiser already calls the manager in here. The destructor
    // body runs before members are destroyed, so the mine is released while its manager still
    // exists.
    CInfoMineTestRoots m_roots;
    CInfoMine* m_pMine;
};

// A value holding both an entry and a stop gets the entry's text, the first match. A non-empty tip
// ends with the price line, here bar 3's close, while 0 gives no text at all. The percentages and
// day counts are those of a newly constructed CTradeSystem, since only the price rules are set.
TEST(TradePointSeries, TipsNameTheFirstMatchingSignalAndTheStopRule)
{
    CMarkBed bed;
    CTradeSystem system;
    system.m_nPriceRule[0] = system.m_nPriceRule[1] = system.m_nPriceRule[2] = system.m_nPriceRule[3] = 4;  // close
    CTradePointSeries series;
    series.m_pCandles = &bed.Candles();
    series.m_pSystem = &system;
    const std::string price = "\r\n交易價位: " + bed.stk->FormatPrice(bed.Bar(3).fClose, 0);
    const struct { int value; const char* tip; } cases[] = {
        {0, ""},
        {SIGNAL_ENTER_LONG | SIGNAL_LONG_STOP_LOSS, "多頭買入"},
        {SIGNAL_EXIT_LONG, "多頭賣出"},
        {SIGNAL_ENTER_SHORT, "空頭買入"},
        {SIGNAL_EXIT_SHORT, "空頭賣出"},
        {SIGNAL_LONG_STOP_LOSS, "多頭止損(最大損失8.1%)"},
        {SIGNAL_LONG_RETREAT, "多頭止損(4天最大利潤損失8.1%)"},
        {SIGNAL_SHORT_TAKE_PROFIT, "空頭止損(目標利潤10.0%)"},
        {SIGNAL_SHORT_SIDEWAYS, "空頭止損(20天漲幅小於5.1%)"},
    };
    for (const auto& c : cases) {
        std::vector<float> values(kBars, 0.0f);
        values[3] = static_cast<float>(c.value);
        series.SetValues(values, 0, kBars - 1);
        EXPECT_EQ(series.TitleText(3), *c.tip ? c.tip + price : "") << c.value;
    }
    // Index 15 is past the last bar, 9, and must give an empty tip.
    EXPECT_EQ(series.TitleText(kBars + 5), "");
}

// The stock finds its category through the fake market under key 7, and kind 12 changes the
// wording from buying and selling to adding and reducing. No trade system is attached. The prefix
// is 12 bytes because each of the four characters takes three in UTF-8.
TEST(TradePointSeries, ASecurityOfKindTwelveAddsAndReducesPositions)
{
    CMarkBed bed;
    tagSTK_CATEGORY terms;
    terms.nKind = 12;
    bed.market.categories[7] = terms;
    bed.stk->SetCategoryKey(7);
    CTradePointSeries series;
    series.m_pCandles = &bed.Candles();
    std::vector<float> values(kBars, 0.0f);
    values[1] = SIGNAL_ENTER_LONG;
    values[2] = SIGNAL_EXIT_SHORT;
    series.SetValues(values, 0, kBars - 1);
    EXPECT_EQ(series.TitleText(1).substr(0, 12), "多頭增倉");
    EXPECT_EQ(series.TitleText(2).substr(0, 12), "空頭減倉");
}

TEST(TradePointSeries, AnEntryWithALongStopDrawsTheStop)
{
    CMarkBed bed;
    CTradeSystem system;
    CTradePointSeries series;
    series.m_pCandles = &bed.Candles();
    series.m_pSystem = &system;
    series.SetXAxis(bed.chart.m_pXAxis);
    series.SetYAxis(bed.chart.m_pYAxis);
    const COLORREF exitLong = RGB(0, 200, 0);
    const COLORREF enterLong = RGB(250, 0, 250);
    // Copy first, then override: the other way round the copy would overwrite both test colours.
    // They differ from each other so that counting entry-coloured pixels can prove the entry arrow
    // is missing.
    std::copy(std::begin(system.m_crSignal), std::end(system.m_crSignal), series.m_crSignal);
    series.m_crSignal[0] = enterLong;
    series.m_crSignal[1] = exitLong;
    std::vector<float> values(kBars, 0.0f);
    values[4] = SIGNAL_ENTER_LONG | SIGNAL_LONG_STOP_LOSS;
    series.SetValues(values, 0, kBars - 1);
    series.CalcVisibleRange();
    CCanvas canvas(480, 300, RGB(0, 0, 0));
    series.Draw(&canvas.dc());
    const int x = series.XOfIndex(4);
    // The stop's arrow lies above the bar, so the probe goes up from the high: 6 pixels and then 1
    // more. Twenty pixels lower the hit test must already miss.
    const int y = bed.chart.m_pYAxis->ValueToPixel(bed.Bar(4).fHigh) - 6 - 1;
    EXPECT_EQ(canvas.At(x, y), exitLong) << "the stop's arrow above the high";
    EXPECT_EQ(canvas.At(x + 6, y - 6), exitLong) << "the stop's bar";
    EXPECT_EQ(canvas.Count(enterLong), 0) << "no entry arrow";
    EXPECT_EQ(series.HitTest(x, y), 4);
    EXPECT_EQ(series.HitTest(x, y + 20), -1);
}

TEST(ExplIndiSeries, TheTipOfASignalOnTheLastBarHasNoEntryPriceYet)
{
    CMarkBed bed;
    CExploration formula;
    formula.m_strName = "突破";
    formula.m_strDescription = "向上突破";
    CCombineCondition condition;
    condition.SetFormula(&formula, 8);
    CExplSeries engine(condition);
    CExplIndiSeries series;
    series.m_pCandles = &bed.Candles();
    series.m_spStk = bed.stk;
    series.SetCondition(&engine);
    // The results are written straight into the series' own buffer, one entry per bar. Bar 3 is
    // not written and must read as no signal.
    int* pResults = series.ResetResults(kBars);
    pResults[kBars - 1] = 1;
    pResults[2] = 1;
    const std::string head = "多頭指示信號:\r\n(日線)條件選股:突破(向上突破)\r\n有效交易目標週期:5\r\n目標收益:10.00%,\r\n"
                             "介入點:本週期收盤價 ";
    EXPECT_EQ(series.TitleText(kBars - 1), head + "0.00\r\n實際最大收益:0.00%");
    // Bar 2 enters at its close; the highest high of bars 3..7 measures the gain.
    float high = 0.0f;
    // Bars 3 to 7 are the five that follow the signal, matching the target period of 5 in the tip.
    // The signal bar's own high does not count. The last bar has nothing after it, so its tip
    // shows zeros.
    for (int k = 3; k <= 7; ++k)
        high = std::max(high, bed.Bar(k).fHigh);
    const float s = bed.Bar(2).fClose;
    char gain[32];
    std::snprintf(gain, sizeof gain, "%.2f%%", (high - s) / s * 100.0f);
    EXPECT_EQ(series.TitleText(2), head + bed.stk->FormatPrice(s, 0) + "\r\n實際最大收益:" + gain);
    EXPECT_EQ(series.TitleText(3), "");
}

// A stock figure is shown times ten, so 0.05 reads as 0.5 per share. A ratio without a price is a
// split into 1 plus the ratio: 1.25 gives 2.25. With a price it is a capital increase. A negative
// stock figure or ratio is a capital reduction, for losses or in cash. For holdings the sign of
// the cash decides: 5000 is a withdrawal and -300 a deposit.
TEST(SplitSeries, TheTipSpellsTheRecordOut)
{
    const time32_t day = LocalTime(2024, 7, 15);
    const struct { float stock, ratio, price, cash; bool holdings; const char* tip; } cases[] = {
        {0.05f, 0, 0, 1.5f, false, "除權:2024/07/15\r\n(每股股票股利0.5元,現金股利1.5元)"},
        {0, 0.2f, 0, 0, false, "除權:2024/07/15\r\n(拆股: 1拆1.2)"},
        {0, 1.0f, 0, 0, false, "除權:2024/07/15\r\n(拆股: 1拆2)"},
        {0, 1.25f, 0, 0, false, "除權:2024/07/15\r\n(拆股: 1拆2.25)"},
        {-0.3f, 0, 0, 0, false, "除權:2024/07/15\r\n(虧損減資30%)"},
        {0, -0.1f, 0, 0, false, "除權:2024/07/15\r\n(現金減資10%)"},
        {0, 0.1f, 25.0f, 0, false, "除權:2024/07/15\r\n(增資10%,認購價25元)"},
        {0.1f, 0, 0, 0.5f, false, "除權:2024/07/15\r\n(每股股票股利1元,現金股利0.5元)"},
        {0, 0, 0, 5000.0f, true, "2024/07/15\r\n支取5000元"},
        {0, 0, 0, -300.0f, true, "2024/07/15\r\n投入300元"},
    };
    for (const auto& c : cases) {
        const tagSPLITDATA record{day, c.stock, c.ratio, c.price, c.cash};
        EXPECT_EQ(CSplitSeries::DescribeSplit(record, c.holdings), c.tip);
    }
}

TEST(SplitSeries, RecordsSitOnTheirBarsAboveTheTimeAxis)
{
    CTestImages images;
    CMarkBed bed;
    const time32_t before = LocalTime(2023, 12, 20);
    // The records are deliberately out of time order. A bar's value is its record's position in
    // this list plus one, so bar 7 gets 1 and bar 3 gets 2, leaving 0 for no record. The December
    // record precedes the first bar and must land on none.
    bed.stk->SetSplits({{static_cast<time32_t>(bed.Bar(7).time), 0, 0.2f, 0, 0},
                        {static_cast<time32_t>(bed.Bar(3).time), 0, 0, 0, 1.5f},
                        {before, 0, 0, 0, 2.0f}});
    // The chart received its bars before the stock had records, so a flagged copy is set again to
    // have the marks placed.
    auto bars = std::make_unique<CStkHisData>(*bed.chart.GetHisData());
    bars->SetSplitFlags(1);
    bed.chart.SetHisData(std::move(bars));
    CSplitSeries& splits = *bed.chart.m_pSplits;
    for (int i = 0; i < kBars; ++i)
        EXPECT_EQ(splits.Value(i), i == 7 ? 1.0f : i == 3 ? 2.0f : 0.0f) << "bar " << i;
    // Seventeen bytes cover two three-byte characters, the colon and the ten-character date.
    EXPECT_EQ(splits.TitleText(3).substr(0, 17), "除權:2024/01/05");
    CCanvas canvas(480, 300);
    bed.chart.AutoScale(TRUE);
    bed.chart.Draw(&canvas.dc());
    const int x = splits.XOfIndex(3);
    const int top = bed.chart.m_pXAxis->GetRect().top;
    EXPECT_EQ(canvas.At(x, top - 8), CTestImages::ColorOf(20));
    EXPECT_EQ(splits.HitTest(x + 3, top - 4), 3);
    EXPECT_EQ(splits.HitTest(x + 3, top - 30), -1);
    EXPECT_EQ(splits.HitTest(splits.XOfIndex(5), top - 4), -1);
}

// The three items fall an hour before, at and a minute after bar 4's time, all on the same day.
// Glyphs are stacked 12 pixels apart from the low, so item 2 is probed at 24 + 4. With one per day
// only item 0 is drawn and can be hit, and the places below it stay black.
TEST(InfoMineSeries, ItemsOfOneDayStackUnderTheirBar)
{
    CChartGrab grab;
    CMarkBed bed;
    const time32_t day = static_cast<time32_t>(bed.Bar(4).time);
    CMineScope mine(bed.stk->GetStkLabel(), {tagMINE_ITEM(MINE_INFO, day - 3600), tagMINE_ITEM(MINE_USER_NOTE, day),
                                             tagMINE_ITEM(MINE_INFO, day + 60)});
    for (const int show : {static_cast<int>(MINE_SHOW), MINE_SHOW | MINE_ONE_PER_DAY}) {
        CMineOptions options(show);
        // Set again in each turn, after the options, so that the series takes up the new show
        // setting.
        bed.chart.SetInfoMineStock(bed.stk, TRUE);
        CInfoMineSeries& series = *bed.chart.m_pInfoMine;
        ASSERT_EQ(series.m_nItems, 3);
        EXPECT_EQ(series.m_pItemOrder, (std::vector<int>{0, 1, 2}));
        CCanvas canvas(480, 300, RGB(0, 0, 0));
        bed.Candles().CalcVisibleRange();
        series.Draw(&canvas.dc());
        const std::string png = grab.Save(canvas, show & MINE_ONE_PER_DAY ? "mines-one-a-day" : "mines");
        const int x = bed.chart.m_pXAxis->LinearValueToPixel(4) - 5;
        const int yL = bed.chart.m_pYAxis->ValueToPixel(bed.Bar(4).fLow);
        const bool one = (show & MINE_ONE_PER_DAY) != 0;
        // Pixel (4, 4) of the glyph is one of its white ones.
        const COLORREF colours[] = {SeriesColor(1), SeriesColor(2), SeriesColor(1)};
        for (int k = 0; k < 3; ++k) {
            const COLORREF expected = one && k > 0 ? RGB(0, 0, 0) : colours[k];
            EXPECT_EQ(canvas.At(x + 4, yL + 12 * k + 4), expected) << "item " << k << " " << png;
        }
        EXPECT_EQ(series.HitTest(x + 5, yL + 3), 0);
        EXPECT_EQ(series.HitTest(x + 5, yL + 12 + 3), one ? -1 : 1);
        EXPECT_EQ(series.HitTest(x + 5, yL + 24 + 3), one ? -1 : 2);
        EXPECT_EQ(series.HitTest(x + 5, yL + 36 + 3), -1);
        EXPECT_EQ(series.HitTest(x + 20, yL + 3), -1);
    }
}

// Items are sorted by time, not kept in the order added: the December one, the note, the later
// one. A -1 means the item has no bar. The later item, five days past the end, is put on bar 9,
// but with the tunnel on it gets -1 as well.
TEST(InfoMineSeries, ALaterItemSitsOnTheLastBarButNotInTheTimeTunnel)
{
    CMarkBed bed;
    CMineOptions options(MINE_SHOW, MINE_INFO);
    const time32_t later = static_cast<time32_t>(bed.Bar(kBars - 1).time) + 5 * 86400;
    const time32_t earlier = LocalTime(2023, 12, 1);
    CMineScope mine(bed.stk->GetStkLabel(), {tagMINE_ITEM(MINE_INFO, later), tagMINE_ITEM(MINE_INFO, earlier),
                                             tagMINE_ITEM(MINE_USER_NOTE, static_cast<time32_t>(bed.Bar(2).time))});
    bed.chart.SetInfoMineStock(bed.stk, TRUE);
    CInfoMineSeries& series = *bed.chart.m_pInfoMine;
    // In time order: the earlier item before the first bar, the note (not in the kind filter), the later one.
    EXPECT_EQ(series.m_pItemBar, (std::vector<int>{-1, -1, kBars - 1}));
    bed.owner.m_bTunnel = TRUE;
    // The tunnel switch alone moves nothing; setting the bars again works out the places anew.
    series.SetHisData(bed.chart.GetHisData());
    EXPECT_EQ(series.m_pItemBar, (std::vector<int>{-1, -1, -1}));
    // Week bars show no mines.
    series.SetHisData(MakeBars(9, LocalTime(2024, 1, 5, 15), 4).get());
    EXPECT_TRUE(series.m_pItemBar.empty());
}

// The open count is compared with a starting value instead of zero. The roots are declared outside
// the inner block so that the manager outlives both series, and leaving the block must bring the
// count back.
TEST(InfoMineSeries, TheStoreIsHeldWhileTheSeriesShowsIt)
{
    CMineOptions options(MINE_SHOW);
    CInfoMineTestRoots roots;
    const int open = roots.Manager().GetOpenCount();
    {
        CMarkBed bed;
        bed.chart.SetInfoMineStock(bed.stk, FALSE);
        EXPECT_EQ(roots.Manager().GetOpenCount(), open + 1);
        CInfoMineSeries other;
        other.SetStock(bed.stk);
        EXPECT_EQ(other.m_pMine, bed.chart.m_pInfoMine->m_pMine) << "one store per security";
    }
    EXPECT_EQ(roots.Manager().GetOpenCount(), open);
    // Showing is switched off before the stock is set, so the series must not open a store at all.
    CMineOptions hidden(0);
    CMarkBed bed;
    bed.chart.SetInfoMineStock(bed.stk, FALSE);
    EXPECT_EQ(bed.chart.m_pInfoMine->m_pMine, nullptr) << "not opened while the marks are off";
}

// The icon sits at (2, 3) across two backgrounds, a light strip over columns 0 to 5 and a dark
// rest. Its first pixel lies on the strip and its last, at (13, 14), on the dark part. Both must
// keep their own background, which a glyph painted with one fixed fill could not do.
TEST(MineIcon, PaintsTheColourUnderTheMasksWhiteOnly)
{
    for (const BOOL small : {FALSE, TRUE}) {
        CCanvas canvas(40, 40, RGB(10, 20, 30));
        canvas.dc().FillSolidRect(0, 0, 6, 40, RGB(200, 210, 220));
        DrawMineIcon(&canvas.dc(), small, {2, 3}, RGB(255, 128, 0));
        // The diamond's row 5 is white from column 2 to 9; the mine's row 4 from 1 to 10 but 3.
        EXPECT_EQ(canvas.At(2 + 5, 3 + 5), RGB(255, 128, 0));
        EXPECT_EQ(canvas.At(2 + 0, 3 + 0), RGB(200, 210, 220)) << "under black, left as it was";
        EXPECT_EQ(canvas.At(2 + 11, 3 + 11), RGB(10, 20, 30));
        EXPECT_EQ(canvas.At(2 + 6, 3 + 13), RGB(10, 20, 30)) << "outside the 12 pixels";
    }
}

// Acts as the program's pattern finder for as long as it lives, since the constructor installs it
// and the destructor removes it. It is not copyable because its own address is what gets
// installed.
class CScriptedPatterns : public CKPattern {
public:
    CScriptedPatterns() { CProgramObject<CKPattern>::Install(this); }
    ~CScriptedPatterns() override { CProgramObject<CKPattern>::Remove(this); }
    CScriptedPatterns(const CScriptedPatterns&) = delete;
    CScriptedPatterns& operator=(const CScriptedPatterns&) = delete;

    void FindPatterns(const CStkHisData& bars, int* pOut) override
    {
        // With six bars or fewer there is no bar 6 to mark, so nothing is written.
        if (bars.GetCount() > 6)
            pOut[6] = 3;
    }
    std::string GetName(int k) const override { return k == 3 ? "吞噬" : ""; }
    int GetBarCount(int k) const override { return k == 3 ? 2 : 0; }
};

TEST(KPatternSeries, ThePatternFinderMarksThePatternsEnd)
{
    {
        CMarkBed bed;
        bed.chart.m_bShowPatterns = TRUE;
        bed.chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), kBars));
        EXPECT_EQ(bed.chart.m_pPatterns->Value(6), 0.0f) << "no finder, no pattern";
    }
    // The finder has to be in place before the bars are set, because that is when patterns are
    // looked up. The block above shows the same steps giving 0 without one.
    CScriptedPatterns finder;
    CMarkBed bed;
    bed.chart.m_bShowPatterns = TRUE;
    bed.chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), kBars));
    CKPatternSeries& patterns = *bed.chart.m_pPatterns;
    for (int i = 0; i < kBars; ++i)
        EXPECT_EQ(patterns.Value(i), i == 6 ? 3.0f : 0.0f);
    CCanvas canvas(480, 300, RGB(0, 0, 0));
    bed.chart.AutoScale(TRUE);
    patterns.CalcVisibleRange();
    patterns.Draw(&canvas.dc());
    // The circle spans bars 5 and 6 in the code colour.
    const int left = patterns.XOfIndex(5);
    const int right = patterns.XOfIndex(6);
    int inside = 0;
    int outside = 0;
    // Scans the whole canvas and counts pixels in the code colour. The conditional picks which
    // counter to raise. A two-bar pattern ending at bar 6 starts at bar 5, so the window is
    // measured from those two.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 480; ++x)
            if (canvas.At(x, y) == ChartColor(CLR_STK_CODE))
                ++(x >= left - 30 && x <= right + 200 ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    // Pattern marks take no mouse hits and have no tip, even on the bar that carries the pattern.
    EXPECT_EQ(patterns.HitTest(left, 100), -1);
    EXPECT_EQ(patterns.TitleText(6), "");
}

}  // namespace

namespace {

// Puts all the layers on one chart to show that none hides another. Signals share bar 2, the
// ex-rights record is on bar 6 and the mine on bar 8, so each probe has its own spot.
TEST(MainChartMarks, EveryMarkPaintsOnTheMainChart)
{
    CChartGrab grab;
    CTestImages images;
    CScriptedRunner runner;
    CMineOptions options(MINE_SHOW);
    CMarkBed bed;
    CExploration screening;
    screening.m_strName = "選股";
    screening.m_aResults.push_back(std::make_unique<CFormulaResultItem>());
    CTradeSystem system;
    system.m_strName = "交易";
    for (const char* name : {"ENTERLONG", "EXITLONG"}) {
        system.m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        system.m_aResults.back()->m_strName = name;
    }
    const COLORREF enter = RGB(255, 0, 0);
    system.m_crSignal[0] = enter;
    bed.chart.ApplyFormulaLayer(&screening, nullptr);
    bed.chart.ApplyFormulaLayer(&system, nullptr);
    bed.chart.m_pExpl->m_fTargetGain = 0;  // bar 2's signal succeeds: its arrow is red
    std::vector<float> pulse(kBars, 0.0f);
    pulse[2] = 1.0f;
    runner.AddLine(pulse);  // the screening line, and the trade system's ENTERLONG
    runner.AddLine(std::vector<float>(kBars, 0.0f));
    bed.stk->SetSplits({{static_cast<time32_t>(bed.Bar(6).time), 0, 0, 0, 1.0f}});
    auto bars = std::make_unique<CStkHisData>(*bed.chart.GetHisData());
    bars->SetSplitFlags(1);
    bed.chart.SetHisData(std::move(bars));
    CMineScope mine(bed.stk->GetStkLabel(), {tagMINE_ITEM(MINE_INFO, static_cast<time32_t>(bed.Bar(8).time))});
    bed.chart.SetInfoMineStock(bed.stk, TRUE);
    bed.chart.RecalcAll();
    bed.chart.AutoScale(TRUE);
    // The title reads from bar 2, the bar with the signals, and its screening icon is expected to
    // be the same red arrow.
    bed.chart.m_nTitleBar = 2;
    CCanvas canvas(480, 300);
    bed.chart.Draw(&canvas.dc());
    const std::string png = grab.Save(canvas, "main-chart-marks");
    CChartAxis& y = *bed.chart.m_pYAxis;
    const auto x = [&](int i) { return bed.chart.m_pXAxis->LinearValueToPixel(i); };
    // Both arrows hang under bar 2's low. The screening one starts a pixel right of the centre and
    // is probed 8 further in, while the entry arrow is probed on the centre line.
    EXPECT_EQ(canvas.At(x(2) + 1 + 8, y.ValueToPixel(bed.Bar(2).fLow) + 8), CTestImages::ColorOf(kRedArrowCell))
        << "the screening arrow under bar 2 " << png;
    EXPECT_EQ(canvas.At(x(2), y.ValueToPixel(bed.Bar(2).fLow) + 7), enter) << "the entry arrow " << png;
    EXPECT_EQ(canvas.At(x(6), bed.chart.m_pXAxis->GetRect().top - 8), CTestImages::ColorOf(kSplitMarkCell))
        << "the ex-rights mark " << png;
    EXPECT_EQ(canvas.At(x(8) - 5 + 4, y.ValueToPixel(bed.Bar(8).fLow) + 4), SeriesColor(1)) << "the mine " << png;
    EXPECT_EQ(canvas.At(bed.chart.m_pExplGroup->m_rcName.left + 8, bed.chart.m_rcTitle.top + 8),
              CTestImages::ColorOf(kRedArrowCell)) << "the screening layer's title icon " << png;
    EXPECT_EQ(canvas.At(bed.chart.m_pTradeGroup->m_rcName.left + 8, bed.chart.m_rcTitle.top + 8),
              CTestImages::ColorOf(kTradeLayerCell)) << "the trade layer's title icon " << png;
}

}  // namespace
