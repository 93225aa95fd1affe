/*
 * Paints candle and volume series onto an off-screen canvas and checks single pixels, along with
 * extremes, titles, hit tests and exported text. CCandleBed ties bars, axes, series and canvas
 * together, so a test names a point by bar index and price and lets the axes find the pixel. Tests
 * change style or axis settings after building the bed and before Paint. The expected colours are
 * fixed values, so they hold only while the built-in screen scheme is in use.
 */
#include "chart/CandleSeries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseObject/Stk.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/StkChart.h"
#include "chart/VolumeSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

struct tagBAR {
    float open, high, low, close, volume;
};

// Day bars from 2 January 2024 with the given prices.
std::unique_ptr<CStkHisData> BarsOf(const std::vector<tagBAR>& bars)
{
    auto his = std::make_unique<CStkHisData>(static_cast<int>(bars.size()), 8);
    time32_t t = LocalTime(2024, 1, 2, 15);
    for (size_t i = 0; i < bars.size(); ++i) {
        tagHISDATA& bar = (*his)[static_cast<int>(i)];
        // The amount is twelve times the volume, which is where the 18000 for a volume of 1500 in
        // the text test comes from.
        bar = {t, bars[i].open, bars[i].high, bars[i].low, bars[i].close, bars[i].volume, bars[i].volume * 12, {}};
        // Steps by calendar days, so longer lists of bars run through weekends.
        t += 86400;
    }
    return his;
}

// Candles over their bars across `width` pixels, prices lo..hi over 500 pixels.
class CCandleBed {
public:
    CCandleBed(const std::vector<tagBAR>& bars, float lo, float hi, int width = 600)
        : m_his(BarsOf(bars)), m_canvas(width + 60, 500, ChartColor(CLR_CHART_BACK))
    {
        x.SetKind(AXIS_INDEX);
        x.SetRect(0, 490, width, 500);
        x.SetMinMax(0, static_cast<double>(bars.size()) - 1, TRUE);
        y.SetKind(AXIS_RIGHT);
        // The price axis takes the 60 pixels right of the plot that the canvas has been widened
        // by.
        y.SetRect(width, 0, width + 60, 500);
        y.SetMinMax(lo, hi, TRUE);
        Bind(candles);
    }
    void Bind(CCandleSeries& series)
    {
        // Axes, bars and index range go in before CalcVisibleRange, which needs them to settle
        // what is visible.
        series.SetXAxis(&x);
        series.SetYAxis(&y);
        series.SetHisData(m_his.get());
        series.m_nFirst = 0;
        series.m_nLast = m_his->GetCount() - 1;
        series.m_nCount = m_his->GetCount();
        series.CalcVisibleRange();
    }
    void Paint()
    {
        // Worked out again for each painting, because a test may have changed an axis since the
        // bed was built.
        candles.CalcVisibleRange();
        candles.Draw(&m_canvas.dc());
    }
    COLORREF At(int px, int py) const { return m_canvas.At(px, py); }
    int X(int i) const { return x.LinearValueToPixel(i); }
    int Y(float v) const { return y.ValueToPixel(v); }
    // Every pixel of the column from the price top down to bottom (both exclusive) in the colour.
    bool ColumnIs(int px, float top, float bottom, COLORREF c) const
    {
        // Stops short of both edges, where neighbouring blocks meet. If top lies below bottom on
        // screen, no pixel is tested and the result is true.
        for (int py = Y(top) + 1; py < Y(bottom) - 1; ++py)
            if (At(px, py) != c)
                return false;
        return true;
    }

    // Declared ahead of the series, and so destroyed after them: they point to these bars without
    // owning them.
    std::unique_ptr<CStkHisData> m_his;
    CChartAxis x;
    CChartAxis y;
    CCandleSeries candles;
    CCanvas m_canvas;
};

const COLORREF kUp = RGB(255, 82, 82);    // the built-in screen scheme's entries 4, 5, 6 and 0
const COLORREF kDown = RGB(46, 225, 50);
const COLORREF kOhlc = RGB(0, 255, 255);
const COLORREF kBack = RGB(0, 0, 0);

TEST(CandleSeries, TheTowerLineStacksBlocksAndTurnsWithTwo)
{
    CChartGrab grab;
    std::vector<tagBAR> bars;
    // Three rises, a small fall of 0.5 and a larger one of 1.5: only the last is enough to turn
    // the tower.
    for (const float c : {10.0f, 11.0f, 12.0f, 13.0f, 12.5f, 11.0f})
        bars.push_back({c, c, c, c, 100});
    CCandleBed bed(bars, 9, 14);
    bed.candles.m_nStyle = CANDLE_TOWER;
    bed.Paint();
    const std::string png = grab.Save(bed.m_canvas, "tower");
    const int hw = bed.candles.m_nHalfWidth;
    ASSERT_GT(hw, 3);
    // Bar 5 carries both colours in one column: 13 to 12.5 still belongs to the rising tower,
    // while 12.5 down to 11 is the new falling block.
    const struct { int bar; float top, bottom; COLORREF colour; } blocks[] = {
        {1, 11, 10, kUp}, {2, 12, 11, kUp}, {3, 13, 12, kUp}, {4, 13, 12.5f, kUp},
        {5, 13, 12.5f, kUp}, {5, 12.5f, 11, kDown},
    };
    // Probes the left edge of the body, which has the bar's colour whether the body is hollow or
    // filled.
    for (const auto& b : blocks)
        EXPECT_TRUE(bed.ColumnIs(bed.X(b.bar) - hw, b.top, b.bottom, b.colour)) << b.bar << " " << b.top << " " << png;
    EXPECT_EQ(bed.At(bed.X(4) - hw, bed.Y(12.25f)), kBack);  // bar 4 holds 12.5..13 only
    EXPECT_EQ(bed.At(bed.X(0) - hw, bed.Y(10)), kBack);     // no block at the first bar
    EXPECT_EQ(bed.At(bed.X(5) - hw, bed.Y(10.5f)), kBack);
}

TEST(CandleSeries, DirectionsOfDojisAndTheirColours)
{
    // A doji first, a rising bar, a doji at the close before it, a doji above the close before.
    const std::vector<tagBAR> bars = {
        {10, 12, 8, 10, 100}, {10, 12, 9, 11, 100}, {11, 13, 9, 11, 100}, {12, 14, 10, 12, 100},
    };
    CCandleBed bed(bars, 7, 15);
    bed.Paint();
    // Bar 0 has no close before it and counts as rising. Bar 2 closes at 11, level with the bar
    // before, and counts as falling; bar 3 closes at 12 above that 11 and rises.
    const struct { int bar; COLORREF wick; } cases[] = {{0, kUp}, {1, kUp}, {2, kDown}, {3, kUp}};
    // Two pixels below the high is still wick, clear of the body.
    for (const auto& c : cases)
        EXPECT_EQ(bed.At(bed.X(c.bar), bed.Y(bars[c.bar].high) + 2), c.wick) << c.bar;
}

TEST(CandleSeries, BodiesHollowUpAndFilledDownWithReversedAxesSwapped)
{
    const std::vector<tagBAR> bars = {{10, 13, 9, 12, 100}, {12, 13, 9, 10, 100}};
    // A reversed axis swaps the looks as well as the direction: the rising bar is then painted
    // filled in the falling colour, and the falling one hollow.
    for (const BOOL reversed : {FALSE, TRUE}) {
        CCandleBed bed(bars, 8, 14);
        bed.y.m_bReversed = reversed;
        bed.Paint();
        const int hw = bed.candles.m_nHalfWidth;
        // Three pixels in from the left edge, past the outline, so the fill is read and not the
        // border.
        const COLORREF upInside = bed.At(bed.X(0) - hw + 3, bed.Y(11));
        const COLORREF downInside = bed.At(bed.X(1) - hw + 3, bed.Y(11));
        EXPECT_EQ(upInside, reversed ? kDown : kBack) << reversed;
        EXPECT_EQ(downInside, reversed ? kBack : kDown) << reversed;
        EXPECT_EQ(bed.At(bed.X(0) - hw, bed.Y(11)), reversed ? kDown : kUp) << reversed;
    }
    COptionScope filled(EOption::FilledUpBodies, 1);
    CCandleBed bed(bars, 8, 14);
    bed.Paint();
    // With the option on, the rising body that was hollow above is filled in its own colour.
    EXPECT_EQ(bed.At(bed.X(0) - bed.candles.m_nHalfWidth + 3, bed.Y(11)), kUp);
}

TEST(CandleSeries, NarrowBarsAreWicksAndDotsAndNaturalDayFillersAreLeftOut)
{
    // 300 bars on 300 pixels leave about one pixel each, so the half width falls to 0 and no body
    // can be drawn.
    std::vector<tagBAR> bars(300, {10, 12, 9, 11, 100});
    bars[100] = {11, 12, 10, 11, 100};   // a doji
    bars[200] = {11, 11, 11, 11, 0};     // a filler day
    CCandleBed bed(bars, 8, 13, 300);
    bed.Paint();
    ASSERT_EQ(bed.candles.m_nHalfWidth, 0);
    const int x = bed.X(100);
    EXPECT_EQ(bed.At(x, bed.Y(11)), kDown);        // the doji's dot, falling against the close 11
    EXPECT_EQ(bed.At(x, bed.Y(11.5f)), kDown);     // and its wick
    EXPECT_EQ(bed.At(bed.X(50), bed.Y(10.5f)), kUp);
    EXPECT_EQ(bed.At(bed.X(200), bed.Y(11)), kDown);  // a flat bar of a trading-day axis

    CCandleBed natural(bars, 8, 13, 300);
    // On this scale the flat bar without volume disappears, while the doji at bar 100, which has
    // volume, is still painted.
    natural.x.m_nScale = 1;
    natural.Paint();
    EXPECT_EQ(natural.At(natural.X(200), natural.Y(11)), kBack);
    EXPECT_EQ(natural.At(natural.X(100), natural.Y(11)), kDown);
}

TEST(CandleSeries, EveryStylePaintsItsBars)
{
    // A rising bar of three times the volume, a falling one and a rising one.
    const std::vector<tagBAR> bars = {{10, 13, 9, 12, 300}, {12, 13, 9, 10, 100}, {10, 13, 9, 12, 100}};
    // dx chooses the column: 0 is the wick in the middle, a positive value counts in from the left
    // edge of the body, so 3 reads its fill.
    struct Probe { int bar; float price; int dx; COLORREF colour; };
    const struct { int style; const char* name; std::vector<Probe> probes; } cases[] = {
        {CANDLE_STICKS, "candles", {{0, 12.5f, 0, kUp}, {0, 11, 3, kBack}, {1, 11, 3, kDown}, {1, 9.5f, 0, kDown}}},
        {CANDLE_OHLC, "OHLC", {{0, 11, 0, kOhlc}, {1, 9.5f, 0, kOhlc}, {0, 12.5f, 3, kBack}}},
        {CANDLE_CLOSE_LINE, "close line", {{0, 12, 0, kOhlc}, {0, 13, 0, kBack}}},
        {CANDLE_TOWER, "tower", {{1, 11, -1000, kDown}, {0, 11, -1000, kBack}}},
        {CANDLE_VOLUME_WIDTH, "volume width", {{0, 11, 1, kBack}, {1, 11, 3, kDown}, {0, 12.5f, 0, kUp}}},
        {CANDLE_SIMPLE_TOWER, "simple tower", {{0, 11, -1000, kUp}, {1, 11, -1000, kUp}}},
    };
    for (const auto& c : cases) {
        // A new bed for each style, so that no style is painted over the one before.
        CCandleBed bed(bars, 8, 14);
        bed.candles.m_nStyle = c.style;
        bed.Paint();
        const int hw = bed.candles.m_nHalfWidth;
        for (const Probe& p : c.probes) {
            // dx -1000: the left edge of the bar's body.
            const int px = p.dx == -1000 ? bed.X(p.bar) - hw : bed.X(p.bar) - hw * (p.dx != 0) + p.dx;
            EXPECT_EQ(bed.At(px, bed.Y(p.price)), p.colour) << c.name << " bar " << p.bar << " at " << p.price;
        }
    }
    // Volume-width candles: the bar of the largest volume is ten half widths wide.
    std::vector<tagBAR> many(10, {10, 13, 9, 12, 100});
    // This bar lies at 19 to 23, above the 9 to 13 of the others. The probes at 21 therefore meet
    // no other bar, although the wide body reaches across its neighbours' columns.
    many.push_back({20, 23, 19, 22, 300});
    CCandleBed wide(many, 8, 24);
    wide.candles.m_nStyle = CANDLE_VOLUME_WIDTH;
    wide.Paint();
    const int w = static_cast<int>(10 * wide.candles.m_fHalfWidth);
    const int left = wide.X(10) - w;
    // The half width is a fraction cut to whole pixels, so the edge may fall one pixel to either
    // side of the sum.
    EXPECT_TRUE(wide.At(left, wide.Y(21)) == kUp || wide.At(left + 1, wide.Y(21)) == kUp);
    EXPECT_EQ(wide.At(left - 2, wide.Y(21)), kBack);
    EXPECT_EQ(wide.At(left + 4, wide.Y(21)), kBack);  // hollow
}

TEST(CandleSeries, ExtremesTitleAndAnOpenAboveTheDevice)
{
    const std::vector<tagBAR> bars = {{10, 12, 9, 11, 100}, {11, 12, 9, 12, 100}, {12, 16, 10, 15, 100}};
    // The axis ends at 10 on purpose: the opens at 11 and 12 fall above the device, which the
    // refresh check at the end needs.
    CCandleBed bed(bars, 0, 10);
    float lo = 0;
    float hi = 0;
    ASSERT_TRUE(bed.candles.GetVisibleExtremes(&lo, &hi, FALSE));
    EXPECT_EQ(lo, 9.0f);
    EXPECT_EQ(bed.candles.m_nLowBar, 0);  // the first of the tied lows
    EXPECT_EQ(hi, 16.0f);
    EXPECT_EQ(bed.candles.m_fFirstOpen, 10.0f);
    EXPECT_EQ(bed.candles.m_fLastClose, 12.0f);  // the bar before the last
    {
        COptionScope last(EOption::GeometricAxisFromLast, 1);
        // With TRUE the low is the lowest close, 11, and no longer the lowest low of 9.
        bed.candles.GetVisibleExtremes(&lo, &hi, TRUE);
        EXPECT_EQ(bed.candles.m_fLastClose, 15.0f);
        EXPECT_EQ(lo, 11.0f);
    }
    bed.candles.SetName("TSMC");
    EXPECT_EQ(bed.candles.TitleText(1), "TSMC 12.00");
    // The bars end at index 2, so index 3 gives an empty title.
    EXPECT_EQ(bed.candles.TitleText(3), "");

    // Opens above the device: the owner is asked for a refresh once in a run.
    CFakeChartOwner owner;
    CStkChart chart(&owner);
    bed.candles.m_pChart = &chart;
    bed.Paint();
    // The second painting meets the same condition; the count must stay at 1.
    bed.Paint();
    EXPECT_EQ(owner.m_nRefreshes, 1);
}

TEST(VolumeSeries, HitsTheBarNotTheSpaceAboveIt)
{
    const std::vector<tagBAR> bars = {{10, 12, 9, 11, 100}, {11, 12, 9, 10, 400}, {10, 12, 9, 12, 200}};
    // 500 units over 500 pixels make one pixel per unit, so volumes can be read as heights.
    CCandleBed bed(bars, 0, 500);
    CVolumeSeries volume;
    bed.Bind(volume);
    // Bind hands over the bars only. This call copies their volumes into the values, which the
    // range and the hit test read.
    volume.SetHisData(bed.m_his.get(), TRUE);
    volume.CalcVisibleRange();
    float lo = 0;
    float hi = 0;
    ASSERT_TRUE(volume.GetMinMax(lo, hi));
    EXPECT_EQ(lo, 0.0f);  // volumes scale from 0
    EXPECT_EQ(hi, 400.0f);
    const int x = bed.X(1);
    // Bar 1 has a volume of 400: a point inside and one on the top edge hit it, 450 is above it.
    // Bar 0 reaches only 100, so 150 misses.
    EXPECT_EQ(volume.HitTest(x, bed.Y(200)), 1);
    EXPECT_EQ(volume.HitTest(x, bed.Y(400)), 1);
    EXPECT_EQ(volume.HitTest(x, bed.Y(450)), -1);
    EXPECT_EQ(volume.HitTest(bed.X(0), bed.Y(150)), -1);

    // The candles are not painted in this test, so the pixels checked come from the volume series
    // alone.
    volume.Draw(&bed.m_canvas.dc());
    EXPECT_EQ(bed.At(x - volume.m_nHalfWidth, bed.Y(200)), kDown);  // a falling bar's volume
    EXPECT_EQ(bed.At(bed.X(2) - volume.m_nHalfWidth, bed.Y(100)), kUp);
}

TEST(CandleSeries, BarsTextOfOneDayBar)
{
    CCandleBed bed({{10, 13, 9, 12.5f, 1500}}, 8, 14);
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetName("台積電");
    stk->SetOwnDecimals(2);
    bed.candles.SetStock(stk);
    // Columns are split by tabs, and each line, the last included, ends in a carriage return and
    // line feed.
    EXPECT_EQ(bed.candles.FormatBarsText(0, 0),
              "2330\t台積電\t日線\r\n"
              "時間\t開盤\t最高\t最低\t收盤\t成交量\t成交額\r\n"
              "2024/01/02\t10.00\t13.00\t9.00\t12.50\t1500\t18000\r\n");
}

}  // namespace
