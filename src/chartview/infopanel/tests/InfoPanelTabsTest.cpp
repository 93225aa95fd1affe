// The panel's page tabs, the page frame and the second panel's tab strip, painted on a canvas.
#include <gtest/gtest.h>

#include "chart/ChartColors.h"
#include "chartview/infopanel/InfoTabStrip.h"
#include "chartview/infopanel/StkInfoPanelB.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

std::vector<const tagCHART_TEXT*> TextsInside(const CStkInfoPanel& panel, const CRect& rc)
{
    std::vector<const tagCHART_TEXT*> out;
    for (const tagCHART_TEXT& t : panel.m_arrTexts)
        if (rc.PtInRect(t.rect.TopLeft()))
            out.push_back(&t);
    return out;
}

// One tab fills the strip; fourteen in a narrow panel lose their characters once a tab is
// narrower than half of one. The current tab's character is in "陽線".
TEST(InfoPanelTabs, TabsShareTheStripAndDropTheirLabelsWhenTooNarrow)
{
    struct tagCASE {
        int width;
        int tabs;
        size_t labels;
    };
    // Every tab's character, then the current one's again.
    const tagCASE cases[] = {{240, 1, 2}, {240, 14, 15}, {42, 14, 0}};
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.Show(stk, CStkInfoPanel::PAGE_DETAIL);
        panel.RecalcLayout(0, 0, c.width, tagPANEL_BED::kHeight, FALSE);
        panel.m_arrPages.clear();
        for (int kind = 0; kind < c.tabs; ++kind)
            panel.m_arrPages.push_back(kind);
        bed.Paint();
        const std::vector<const tagCHART_TEXT*> labels = TextsInside(panel, panel.m_rcTabRow);
        ASSERT_EQ(labels.size(), c.labels) << c.width << " " << c.tabs;
        if (c.labels == 0)
            continue;
        EXPECT_EQ(labels[0]->rect.Width(), c.width / c.tabs);
        EXPECT_EQ(labels[0]->colour, ChartColor(CLR_CHART_TEXT));
        EXPECT_EQ(labels.back()->colour, ChartColor(CLR_UP_BAR));  // page 0 is current
        EXPECT_EQ(labels.back()->rect, labels[0]->rect);
    }
}

// A point right of the last tab still takes the last tab; off the strip nothing.
TEST(InfoPanelTabs, APointPastTheLastTabTakesItsPage)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    bed.Show(world.Add("TW", "1101"), CStkInfoPanel::PAGE_DETAIL);
    panel.RecalcLayout(0, 0, 100, tagPANEL_BED::kHeight, FALSE);
    panel.m_arrPages = {CStkInfoPanel::PAGE_DETAIL, CStkInfoPanel::PAGE_LEVELS, CStkInfoPanel::PAGE_NEWS};
    const CRect& strip = panel.m_rcTabRow;
    const int y = strip.top + 2;
    EXPECT_EQ(panel.TabFromPoint(strip.left, y), CStkInfoPanel::PAGE_DETAIL);
    EXPECT_EQ(panel.TabFromPoint(strip.left + 34, y), CStkInfoPanel::PAGE_LEVELS);
    EXPECT_EQ(panel.TabFromPoint(strip.right - 1, y), CStkInfoPanel::PAGE_NEWS);  // 3 x 33 leaves a pixel
    EXPECT_EQ(panel.TabFromPoint(strip.left + 10, strip.top - 1), -1);
    EXPECT_EQ(panel.TabFromPoint(strip.right, y), -1);
}

// The tab characters that follow the view's state.
TEST(InfoPanelTabs, LabelsFollowThePeriodTheModeAndTheSecurity)
{
    struct tagCASE {
        const char* what;
        int flags;
        int period;  // of the view: 1 intraday, 2 ticks, 8 days
        int miniPeriod;
        bool strategy;
        int kind;
        const char* label;
    };
    const tagCASE cases[] = {
        {"period chart", 0, 8, 9, false, CStkInfoPanel::PAGE_PERIOD, "周"},
        {"period chart", 0, 8, 11, false, CStkInfoPanel::PAGE_PERIOD, "年"},
        {"trend", 0, 1, 9, false, CStkInfoPanel::PAGE_TREND, "日"},
        {"trend", 0, 8, 9, false, CStkInfoPanel::PAGE_TREND, "勢"},
        {"cost, intraday", 0, 1, 9, false, CStkInfoPanel::PAGE_COST, "圖"},
        {"cost, contract ticks", STK_FLAG_FUTURES, 2, 9, false, CStkInfoPanel::PAGE_COST, "倉"},
        {"cost, stock ticks", 0, 2, 9, false, CStkInfoPanel::PAGE_COST, "成"},
        {"holdings", STK_FLAG_FORMULA_INDEX, 8, 9, false, CStkInfoPanel::PAGE_PRICE_VOLUME, "股"},
        {"prices", 0, 8, 9, false, CStkInfoPanel::PAGE_PRICE_VOLUME, "價"},
        {"strategy", 0, 8, 9, true, CStkInfoPanel::PAGE_SPECIAL, "權"},
        {"special", 0, 8, 9, false, CStkInfoPanel::PAGE_SPECIAL, "特"},
        {"flow", 0, 8, 9, false, CStkInfoPanel::PAGE_FLOW, "江"},
    };
    CPanelWorld world;
    int serial = 0;
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.host.period = c.period;
        bed.Show(world.Add(c.flags & STK_FLAG_FUTURES ? "TF" : "TW", "2" + std::to_string(++serial), c.flags),
                 CStkInfoPanel::PAGE_DETAIL);
        panel.m_nMiniPeriod = c.miniPeriod;
        panel.m_pOptionsWnd = c.strategy ? &bed : nullptr;
        EXPECT_EQ(panel.PageLabel(c.kind), c.label) << c.what;
    }
}

// The page area: page 3 shows its frame line only; in history recall pages 0 to 2 take the recall
// background and the others the chart background.
TEST(InfoPanelFrame, PageBackgroundsAndTheEmptyPage)
{
    struct tagCASE {
        int page;
        bool recall;
        int back;
    };
    const tagCASE cases[] = {
        {CStkInfoPanel::PAGE_DETAIL, true, CLR_RECALL_BACK},     {CStkInfoPanel::PAGE_PRICE_VOLUME, true, CLR_RECALL_BACK},
        {CStkInfoPanel::PAGE_LEVELS, true, CLR_RECALL_BACK},     {CStkInfoPanel::PAGE_POSITIONS, true, CLR_CHART_BACK},
        {CStkInfoPanel::PAGE_POSITIONS, false, CLR_CHART_BACK},  {CStkInfoPanel::PAGE_DETAIL, false, CLR_CHART_BACK},
    };
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.host.owner.m_bReplay = c.recall;
        bed.Show(stk, CStkInfoPanel::PAGE_DETAIL);
        panel.m_arrPages.push_back(CStkInfoPanel::PAGE_POSITIONS);
        panel.SetPage(c.page, FALSE);
        ASSERT_EQ(panel.m_nPage, c.page);
        bed.Paint();
        const CRect list = panel.m_rcList;
        EXPECT_EQ(bed.canvas.At(list.left + 5, list.bottom - 2), ChartColor(c.back)) << c.page << " " << c.recall;
        if (c.page != CStkInfoPanel::PAGE_POSITIONS)
            continue;
        // Nothing but the background and the frame line one pixel inside the right edge.
        EXPECT_TRUE(TextsInside(panel, list).empty());
        const int other = bed.canvas.CountIf([&](int x, int y) {
            return list.PtInRect(CPoint(x, y)) && x != list.right - 1 && bed.canvas.At(x, y) != ChartColor(c.back);
        });
        EXPECT_EQ(other, 0);
        EXPECT_EQ(bed.canvas.At(list.right - 1, list.top + list.Height() / 2), ChartColor(CLR_AXIS_LINE));
    }
}

// With the crosshair on an earlier bar of an intraday chart the view keeps that bar's quote: a
// quote update, and a full paint, leave the quote area and the page alone.
TEST(InfoPanelFrame, TheCrosshairOnAnEarlierBarKeepsQuoteAndPage)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    for (const BOOL before : {FALSE, TRUE}) {
        for (const BOOL quoteOnly : {TRUE, FALSE}) {
            tagPANEL_BED bed;
            CStkInfoPanel& panel = bed.Make();
            bed.host.period = 1;
            bed.host.crossBeforeLast = before;
            bed.Show(stk, CStkInfoPanel::PAGE_DETAIL);
            panel.Paint(&bed.canvas.dc(), quoteOnly);
            const CRect quote = panel.m_rcQuote, list = panel.m_rcList;
            EXPECT_EQ(TextsInside(panel, quote).empty(), before == TRUE) << before << quoteOnly;
            EXPECT_EQ(bed.canvas.At(quote.left + 5, quote.top + 5) == kWhite, before == TRUE) << before << quoteOnly;
            const bool pageShown = !before && !quoteOnly;
            EXPECT_EQ(bed.canvas.At(list.left + 5, list.bottom - 2) != kWhite, pageShown) << before << quoteOnly;
            // The tabs are painted either way.
            EXPECT_FALSE(TextsInside(panel, panel.m_rcTabRow).empty());
        }
    }
}

// ---- the second panel's strip

// One tab draws as the current one, its top edge dotted open; captions too wide share the
// strip; a click off every tab changes nothing.
TEST(InfoTabStrip, TabsDrawLayOutAndTakeClicks)
{
    CPanelWorld world;
    CCanvas canvas(200, 40);
    CDC& dc = canvas.dc();
    dc.SelectObject(&ChartTextFont());
    CPen axis(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    dc.SelectObject(&axis);
    {
        CInfoTabStrip strip;
        strip.AddTab(0, "買賣隊列");
        strip.SetRect(CRect(10, 10, 190, 30), &dc);
        std::vector<tagCHART_TEXT> texts;
        strip.Draw(&dc, &texts);
        ASSERT_EQ(texts.size(), 2u);  // every tab, then the current one again
        EXPECT_EQ(texts[1].text, "買賣隊列");
        EXPECT_EQ(texts[1].colour, ChartColor(CLR_UP_BAR));
        const CRect tab = strip.GetTabs()[0].rcTab;
        const int width = dc.GetTextExtent("買賣隊列").cx + dc.GetTextExtent("細").cx;
        EXPECT_EQ(tab.Width(), width);
        // The top edge is dotted in the background: some of it is background, some the frame.
        int open = 0;
        for (int x = tab.left; x < tab.right; ++x)
            open += canvas.At(x, tab.top) == ChartColor(CLR_CHART_BACK) ? 1 : 0;
        EXPECT_GT(open, tab.Width() / 3);
        EXPECT_LT(open, tab.Width());
        // The strip's top edge runs on from the tab's right edge to the strip's.
        EXPECT_EQ(canvas.At(185, 10), ChartColor(CLR_AXIS_LINE));
    }
    {
        CInfoTabStrip strip;
        for (int id = 0; id < 3; ++id)
            strip.AddTab(id, "很長很長很長的標題");
        strip.SetRect(CRect(0, 0, 62, 20), &dc);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(strip.GetTabs()[static_cast<size_t>(i)].rcTab, CRect(20 * i, 0, 20 * (i + 1), 20));
        EXPECT_FALSE(strip.Click(CPoint(61, 5)));   // right of the last tab
        EXPECT_FALSE(strip.Click(CPoint(30, 25)));  // under the strip
        EXPECT_EQ(strip.GetCurrentId(), 0);
        EXPECT_TRUE(strip.Click(CPoint(40, 5)));
        EXPECT_EQ(strip.GetCurrentId(), 2);
        EXPECT_FALSE(strip.Click(CPoint(41, 5)));
    }
}

// A strip at most a pixel high paints nothing.
TEST(InfoTabStrip, AFlatStripPaintsNothing)
{
    CCanvas canvas(100, 20);
    CInfoTabStrip strip;
    strip.AddTab(0, "買賣隊列");
    strip.SetRect(CRect(0, 5, 100, 6), &canvas.dc());
    strip.Draw(&canvas.dc());
    EXPECT_EQ(canvas.Count(kWhite), 100 * 20);
}

}  // namespace
