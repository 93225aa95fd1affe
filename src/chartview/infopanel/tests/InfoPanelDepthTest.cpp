/*
 * Checks what the cost page shows on the shortest periods: the book depth on an intraday chart,
 * and opening against closing volume on a derivatives tick chart. The bed ties the page to a price
 * axis of 9 to 11, so a test can turn a price into a pixel row and measure the bar there by
 * counting its colour. It stops short of showing the page: tick data goes in before ShowPage,
 * while hand-made ladder levels are cleared and added after it, just before Paint.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/Stk.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "history/PriceVolData.h"
#include "history/StkTickData.h"
#include "history/tests/TickDayTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

// Page 9 of a security whose main price axis runs 9..11 over the page.
struct tagDEPTH_BED : tagPANEL_BED {
    // The axis keeps 40 pixels free above and below, so rows for prices from 9 to 11 stay clear of
    // the page's edges and of the 20 pixel strip at the top that Anywhere skips.
    tagDEPTH_BED(CPanelWorld& world, int period, const StkHandle& stk)
    {
        host.period = period;
        host.priceAxis = &axis;
        CStkInfoPanel& p = Make();
        Show(stk, CStkInfoPanel::PAGE_DETAIL);
        axis.SetPixelSpan(p.m_rcBody.top + 40, p.m_rcBody.bottom - 40);
        axis.SetMinMax(9.0, 11.0, FALSE);
        (void)world;
    }
    void ShowPage() { panel->SetPage(CStkInfoPanel::PAGE_COST, FALSE); }
    // Pixels of the colour on the row of the price.
    int Run(float price, COLORREF c) const
    {
        // Uses the same axis the host hands to the panel, so the row follows the price and not the
        // order in which levels were added.
        const int y = axis.ValueToPixel(price);
        int n = 0;
        for (int x = panel->m_rcBody.left; x < panel->m_rcBody.right; ++x)
            n += canvas.At(x, y) == c ? 1 : 0;
        return n;
    }
    int Anywhere(COLORREF c) const
    {
        int n = 0;
        for (int y = panel->m_rcBody.top + 20; y < panel->m_rcBody.bottom; ++y)
            for (int x = panel->m_rcBody.left; x < panel->m_rcBody.right; ++x)
                n += canvas.At(x, y) == c ? 1 : 0;
        return n;
    }
    CChartAxis axis;
};

}  // namespace

TEST(StkInfoPanelDepth, BidLevelsRiseAskLevelsFallAndTheLargestSpansThePage)
{
    CPanelWorld world;
    tagDEPTH_BED bed(world, CStkInfoPanel::kIntradayPeriod, world.Add("TW", "2330"));
    bed.ShowPage();
    CPriceVolData& ladder = *bed.panel->m_pLevels;
    ladder.ClearLadder();
    // The third argument gives the side: positive levels are asks and take the fall colour,
    // negative ones are bids and take the rise colour.
    ladder.AddLadderLevel(10.0f, 40.0f, 1);
    ladder.AddLadderLevel(10.5f, 80.0f, 2);
    ladder.AddLadderLevel(9.5f, 20.0f, -1);
    ladder.AddLadderLevel(9.2f, 80.0f, -2);
    ladder.AddLadderLevel(10.8f, 80.0f, 60);  // beyond any market's depth
    bed.Paint();
    const COLORREF rise = ChartColor(CLR_LIST_RISE), fall = ChartColor(CLR_LIST_FALL), flat = ChartColor(CLR_LIST_FLAT);
    // Lengths are in proportion to the largest volume, 80, which spans the page less 3 pixels: 40
    // gives a half and 20 a quarter. The out-of-depth level also has 80, so it leaves that scale
    // as it is.
    const int full = tagPANEL_BED::kWidth - 3;
    struct tagCASE {
        float price;
        COLORREF colour;
        int length;
    };
    for (const tagCASE c : {tagCASE{10.0f, fall, full / 2}, tagCASE{10.5f, fall, full}, tagCASE{9.5f, rise, full / 4},
                            tagCASE{9.2f, rise, full}, tagCASE{10.8f, flat, full}}) {
        EXPECT_NEAR(bed.Run(c.price, c.colour), c.length, 2) << c.price;
        // A flat level is tested against both colours and a bid or ask against the opposite one,
        // so a row painted partly in the wrong colour fails even when its length is right.
        for (const COLORREF other : {rise, fall}) {
            if (other != c.colour) {
                EXPECT_EQ(bed.Run(c.price, other), 0) << c.price;
            }
        }
    }
}

TEST(StkInfoPanelDepth, EmptyOrZeroLaddersDrawNothing)
{
    CPanelWorld world;
    const COLORREF rise = ChartColor(CLR_LIST_RISE), fall = ChartColor(CLR_LIST_FALL);
    {
        tagDEPTH_BED bed(world, CStkInfoPanel::kIntradayPeriod, world.Add("TW", "2330"));
        bed.ShowPage();
        bed.panel->m_pLevels->ClearLadder();
        // The levels exist but hold no volume, so the largest is 0 and there is nothing to scale a
        // bar by.
        bed.panel->m_pLevels->AddLadderLevel(10.0f, 0.0f, 1);
        bed.panel->m_pLevels->AddLadderLevel(9.5f, 0.0f, -1);
        bed.Paint();
        EXPECT_EQ(bed.Anywhere(rise) + bed.Anywhere(fall), 0);
    }
    {
        tagDEPTH_BED bed(world, CStkInfoPanel::kTickPeriod, world.Add("TF", "TXF1", STK_FLAG_FUTURES));
        bed.ShowPage();
        bed.panel->m_pPositions->ClearLadder();
        bed.panel->m_pPositions->AddOpenCloseLevel(10.0f, 0.0f, 0.0f);
        bed.panel->m_pPositions->AddOpenCloseLevel(10.5f, 0.0f, 0.0f);
        bed.Paint();
        EXPECT_EQ(bed.Anywhere(rise) + bed.Anywhere(fall), 0);
        // The headings go too when there is no volume on either side.
        EXPECT_FALSE(bed.Has("開倉"));
    }
}

TEST(StkInfoPanelDepth, ADerivativesTickChartSplitsOpeningAndClosingVolume)
{
    CPanelWorld world;
    tagDEPTH_BED bed(world, CStkInfoPanel::kTickPeriod, world.Add("TF", "TXF1", STK_FLAG_FUTURES));
    // 10 lots at 10.0 opening 8 (interest +6), then 20 at 10.5 closing 15 (interest -10).
    std::vector<tagTICKDATA> ticks = {Trade(1000, 9.8f, 100), Trade(1001, 10.0f, 110), Trade(1002, 10.5f, 130)};
    // fAmount carries the open interest here, and the last argument of Trade the running volume.
    // Opening is (volume + change) / 2 and closing is the rest: (10 + 6) / 2 = 8 and 2 at 10.0,
    // then (20 - 10) / 2 = 5 and 15 at 10.5. The first trade is only the base for these
    // differences.
    ticks[0].fAmount = 500;
    ticks[1].fAmount = 506;
    ticks[2].fAmount = 496;
    SetTicks(*bed.panel->m_pTicks, ticks);
    // The page is shown after the ticks are set, as its levels are to come from them and not from
    // the test.
    bed.ShowPage();
    bed.Paint();
    const COLORREF rise = ChartColor(CLR_LIST_RISE), fall = ChartColor(CLR_LIST_FALL);
    const tagCHART_TEXT* open = bed.Find("開倉");
    const tagCHART_TEXT* close = bed.Find("平倉");
    ASSERT_TRUE(open && close);
    EXPECT_EQ(open->colour, rise);
    EXPECT_EQ(close->colour, fall);
    // The largest of both sides (15 closing at 10.5) reaches the page's right edge but 3.
    const int half = tagPANEL_BED::kWidth / 2 - 3;
    EXPECT_NEAR(bed.Run(10.5f, fall), half, 3);
    // Both sides share one scale, so the 8 opened at 10.0 is measured against the 15 closed at
    // 10.5, not against the largest opening volume.
    EXPECT_NEAR(bed.Run(10.0f, rise), half * 8 / 15, 3);
    for (const char* figure : {"8", "2", "5", "15"}) {
        const tagCHART_TEXT* t = bed.Find(figure);
        ASSERT_TRUE(t) << figure;
    }
    EXPECT_EQ(bed.Find("15")->colour, fall);
    EXPECT_EQ(bed.Find("8")->colour, rise);
}

// The view's crosshair row crosses the page, drawn over it in exclusive-or.
TEST(StkInfoPanelDepth, TheCrosshairCrossesTheOpenClosePage)
{
    CPanelWorld world;
    tagDEPTH_BED bed(world, CStkInfoPanel::kTickPeriod, world.Add("TF", "TXF1", STK_FLAG_FUTURES));
    std::vector<tagTICKDATA> ticks = {Trade(1000, 9.8f, 100), Trade(1001, 10.0f, 110)};
    ticks[0].fAmount = 500;
    ticks[1].fAmount = 506;
    SetTicks(*bed.panel->m_pTicks, ticks);
    bed.ShowPage();
    // No trade took place at 10.6, so the row holds plain background and the crosshair is the only
    // thing that can change the pixel.
    const int y = bed.axis.ValueToPixel(10.6f);
    const int x = bed.panel->m_rcBody.right - 5;
    const COLORREF back = ChartColor(CLR_CHART_BACK);
    for (const bool shown : {false, true}) {
        bed.host.crossShown = shown;
        // The cross stands at x = 10 while the pixel read is near the right edge, so the test sees
        // the horizontal line reach across the page.
        bed.host.cross = CPoint(10, y);
        bed.Paint();
        // Exclusive-or works on each colour channel: a background channel of 0 becomes 192 and one
        // of 255 becomes 63. The pass without the crosshair comes first and proves the pixel is
        // background.
        EXPECT_EQ(bed.canvas.At(x, y), shown ? back ^ RGB(192, 192, 192) : back) << shown;
    }
}
