/*
 * Checks the panel's frame: which pages a security offers, how the areas share the height and
 * width, and how stock, bars, cursor and page act on each other. A test sets the global display
 * options first where they matter, then builds a bed, hands the panel its stock and bars, and
 * reads the panel's members directly. The fake host records what the panel asks of the view, such
 * as repaints and flow statistics. CMmpRect, which turns a point into a price row, is tested on
 * its own.
 */
#include <gtest/gtest.h>

#include "BaseObject/StkHisData.h"
#include "Wfl/MovingCost.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"

namespace {

using Pages = std::vector<int>;

}  // namespace

TEST(StkInfoPanel, EachKindOfSecurityOffersItsPages)
{
    struct tagCASE {
        const char* market;
        const char* code;
        int flags;
        Pages pages;
    };
    // In "UI" the index flag changes nothing. The "TW" index lacks pages 1, 6 and 7 and gains 12;
    // the "SF" future has 1 and 12, the "TF" future has 1 without 12, and a plain stock has
    // everything listed here except 12.
    const tagCASE cases[] = {
        {"UI", "I001", 0, {0, 4, 5, 11}},
        {"UI", "I002", STK_FLAG_INDEX, {0, 4, 5, 11}},
        {"TW", "1000", STK_FLAG_INDEX, {0, 12, 2, 4, 5, 8, 9, 10, 11}},
        {"SF", "CDF1", STK_FLAG_FUTURES, {0, 1, 12, 2, 4, 5, 8, 9, 10, 11}},
        {"TF", "TXF1", STK_FLAG_FUTURES, {0, 1, 2, 4, 5, 8, 9, 10, 11}},
        {"TW", "1101", 0, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        panel.SetStock(world.Add(c.market, c.code, c.flags));
        EXPECT_EQ(panel.m_arrPages, c.pages) << c.market << " " << c.code;
        // The tab row shows one tab per page, each with its label.
        bed.Paint();
        for (int kind : c.pages)
            EXPECT_TRUE(bed.Has(panel.PageLabel(kind))) << c.code << " " << kind;
    }
    // A panel that was not given a stock offers the same list as a plain stock.
    tagPANEL_BED none;
    EXPECT_EQ(none.Make().m_arrPages, (Pages{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The label can be had for a kind that is not in the current list.
    EXPECT_EQ(none.panel->PageLabel(12), "江");
}

TEST(StkInfoPanel, LayoutGivesTheQuoteAreaItsRowsAndTheListTheRest)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    const int depth = world.Market("TW").GetEntrustDepth();
    // Eleven fixed rows plus one row per level on both sides, and 2 pixels: a depth of 5 gives 21
    // rows + 2.
    const int quote = (11 + 2 * depth) * tagPANEL_BED::kRow + 2;
    struct tagCASE {
        int page;       // remembered page
        int height;     // of the panel
        int quoteHeight;
        bool listBar;
        int barTop;     // below the list top
    };
    const int body = 600 - tagPANEL_BED::kRow;
    // Pages 0, 2 and 4 carry the quote area, 11 and 13 give its height to the list. In the third
    // case the body is one row lower than the quote area, which is cut to fit; the list is left
    // with no height and therefore no bar.
    const tagCASE cases[] = {
        {0, 600, quote, true, 28},
        {2, 600, quote, true, 28},
        {0, quote, quote - tagPANEL_BED::kRow, false, 0},  // the body is lower than the quote area
        {11, 600, 0, true, 28},
        {13, 600, 0, true, 50},
        {4, 600, quote, false, 0},
    };
    for (const tagCASE& c : cases) {
        // The remembered page is read from the options, so it is stored before the panel is made.
        g_Options.Display.nInfoPageKind = c.page;
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        panel.SetStock(stk);
        bed.Layout(c.height);
        EXPECT_EQ(panel.m_rcQuote.Height(), c.quoteHeight) << c.page << " " << c.height;
        // The two areas touch, so whatever the quote area does not take belongs to the list.
        EXPECT_EQ(panel.m_rcQuote.bottom, panel.m_rcList.top) << c.page;
        EXPECT_EQ(panel.m_rcList.bottom, c.height - tagPANEL_BED::kRow) << c.page;
        // The bar, the expand box and the hold box appear and vanish together.
        EXPECT_EQ(!panel.m_listBar.GetRect().IsRectEmpty(), c.listBar) << c.page << " " << c.height;
        EXPECT_EQ(!panel.m_rcExpand.IsRectEmpty(), c.listBar) << c.page << " " << c.height;
        EXPECT_EQ(!panel.m_rcHold.IsRectEmpty(), c.listBar) << c.page << " " << c.height;
        if (c.listBar)
            EXPECT_EQ(panel.m_listBar.GetRect().top - panel.m_rcList.top, c.barTop) << c.page;
        // The expected body height was worked out for a panel of 600 only.
        if (c.height == 600)
            EXPECT_EQ(panel.m_rcBody.Height(), body);
    }
}

TEST(StkInfoPanel, StoredSideWidthsOutsideTheirRangeComeBackAsTheDefault)
{
    // Both ends, 30 and 400, are accepted; 29 and 401, one step outside, turn into 200.
    const std::pair<int, int> cases[] = {{29, 200}, {30, 30}, {400, 400}, {401, 200}, {250, 250}};
    CPanelWorld world;
    for (const auto& [stored, width] : cases) {
        // Making the panel reads the width, so a value stored later would not reach it.
        g_Options.Display.nSideWidth = stored;
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        EXPECT_EQ(panel.m_nSideWidth, width) << stored;
        panel.m_bSideShown = 1;
        bed.Layout(600);
        // The side area is one pixel wider than the room kept for it: with 250 it measures 251,
        // while the body ends 250 before the right edge.
        EXPECT_EQ(panel.m_rcSide.Width(), width + 1) << stored;
        EXPECT_EQ(panel.m_rcBody.right, tagPANEL_BED::kWidth - width) << stored;
    }
}

TEST(StkInfoPanel, TheCostDistributionStartsLateOnlyForACursorBeyondBar1000)
{
    struct tagCASE {
        int bars, cursor, first;
    };
    // A cursor right of the last bar (the view's room for future bars) computes up to the last.
    const tagCASE cases[] = {{1001, 1000, 0}, {1200, 1199, 500}, {1200, 1000, 0}, {1200, 1001, 500}, {4, 3, 0},
                             {1200, 1500, 500}, {20, 30, 0}};
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    // The cursor is first limited to the last bar, then compared with 1000. Bar 1500 of 1200
    // becomes 1199 and starts at 500; bar 30 of 20 becomes 19 and starts at 0. The late start is
    // the same 500 for cursors 1001 and 1199.
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        std::unique_ptr<CStkHisData> bars = MakeBars(8, LocalTime(2020, 1, 2), c.bars);
        panel.SetStock(stk);
        panel.SetHisData(bars.get());
        // A start of -1 cannot come from a computation, so the value read below proves that one
        // ran.
        panel.m_nCostFirst = -1;
        // The cursor is set before the page, because opening the cost page computes up to it.
        panel.SetCursorBar(c.cursor);
        panel.SetPage(CStkInfoPanel::PAGE_COST, FALSE);
        EXPECT_EQ(panel.m_nCostFirst, c.first) << c.bars << " " << c.cursor;
        EXPECT_TRUE(panel.m_pCost->IsValid()) << c.bars << " " << c.cursor;
        // Changing the page also stores it as the remembered one.
        EXPECT_EQ(g_Options.Display.nInfoPageKind, CStkInfoPanel::PAGE_COST);
    }
    // Three bars are too few to compute anything.
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    // Four bars, the shortest series in the table above, were still enough.
    std::unique_ptr<CStkHisData> bars = MakeBars(8, LocalTime(2020, 1, 2), 3);
    panel.SetStock(stk);
    panel.SetHisData(bars.get());
    panel.m_nCostFirst = -1;
    panel.SetPage(CStkInfoPanel::PAGE_COST, FALSE);
    EXPECT_EQ(panel.m_nCostFirst, -1);
}

// A kind the list lacks is refused, unless it is the page shown: then the first page is taken.
TEST(StkInfoPanel, PagesOutsideTheListFallBackOnlyFromTheCurrentPage)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    bed.Show(world.Add("TW", "1101"), CStkInfoPanel::PAGE_FINANCE);
    ASSERT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_FINANCE);
    // This security offers pages 0, 4, 5 and 11 only, so the finance page on show is no longer in
    // its list.
    panel.SetStock(world.Add("UI", "I001"));
    EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_FINANCE);  // kept until the next page change
    panel.SetPage(CStkInfoPanel::PAGE_LEVELS, FALSE);
    EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_FINANCE);
    // The same request as the one before, but for the page already shown: this is the one that
    // falls back.
    panel.SetPage(CStkInfoPanel::PAGE_FINANCE, FALSE);
    EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_DETAIL);
    panel.CyclePage(FALSE);
    EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_COMMENTARY);
    panel.CyclePage(TRUE);
    EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_DETAIL);
    // The order-flow page asks the view for its statistics.
    panel.SetStock(world.Add("TW", "1000", STK_FLAG_INDEX));
    panel.SetPage(CStkInfoPanel::PAGE_FLOW, FALSE);
    EXPECT_EQ(bed.host.flowRequests, 1);
}

TEST(MmpRect, RowsAnswerTheirOffsetAndPrice)
{
    // Rows run from -5 to 5. A miss also answers offset 0, so only the price tells it from a hit
    // on the middle row: 10.0 against 0.0.
    CMmpRect table;
    table.SetRow(-5, CRect(0, 0, 100, 10), 9.5f);
    table.SetRow(0, CRect(0, 10, 100, 20), 10.0f);
    table.SetRow(5, CRect(0, 20, 100, 30), 10.5f);
    table.SetRow(6, CRect(0, 30, 100, 40), 11.0f);  // beyond the table
    struct tagCASE {
        POINT pt;
        int offset;
        float price;
    };
    // The right edge is outside the box: x = 99 hits and x = 100 misses. The point at y = 35 lies
    // in row 6, which was not taken in.
    const tagCASE cases[] = {{{5, 5}, -5, 9.5f}, {{5, 15}, 0, 10.0f}, {{99, 29}, 5, 10.5f}, {{5, 35}, 0, 0.0f},
                             {{100, 5}, 0, 0.0f}};
    for (const tagCASE& c : cases) {
        // Starts at a value no row has, so a miss must be seen to write 0.
        float price = -1.0f;
        EXPECT_EQ(table.HitTest(c.pt, &price), c.offset) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(price, c.price) << c.pt.x << "," << c.pt.y;
    }
    table.Reset();
    float price = -1.0f;
    EXPECT_EQ(table.HitTest(POINT{5, 5}, &price), 0);
    EXPECT_EQ(price, 0.0f);
}

// On the tick chart the quote area shows the quote as of the cursor's tick; the last tick and
// beyond are the live quote. Pages without a quote readout only note the cursor.
TEST(StkInfoPanel, TheTickChartsCursorPicksTheQuoteTime)
{
    CPanelWorld world;
    // Indices run from 0 to 29, so 29 is the last tick and 40 lies beyond it.
    const std::unique_ptr<CStkHisData> ticks = TickBars(30);
    struct tagCASE {
        int page;
        int index;
        time32_t header;
        bool titleTime;
    };
    const tagCASE cases[] = {
        {CStkInfoPanel::PAGE_DETAIL, 10, (*ticks)[10].time, true},
        {CStkInfoPanel::PAGE_DETAIL, 29, 0, false},
        {CStkInfoPanel::PAGE_DETAIL, 40, 0, false},
        {CStkInfoPanel::PAGE_TREND, 10, 0, false},
    };
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.host.period = 2;
        bed.host.tickChartBars = ticks.get();
        bed.Show(world.Add("TW", "1101"), c.page, ticks.get());
        bed.Paint();
        // Drops what the full paint wrote and asked for, so that only the cursor call is measured.
        bed.panel->m_arrTexts.clear();
        bed.host.repaints.clear();
        panel.PaintCursorQuote(&bed.canvas.dc(), c.index);
        EXPECT_EQ(panel.m_tHeader, c.header) << c.page << " " << c.index;
        EXPECT_EQ(bed.Has("2024/03/04 09:00:10"), c.titleTime) << c.page << " " << c.index;
        const bool readout = c.page == CStkInfoPanel::PAGE_DETAIL;
        // A page with a readout repaints once, even when it goes back to the live quote, and
        // leaves the page cursor at -1.
        EXPECT_EQ(panel.m_nPageCursor, readout ? -1 : c.index);
        EXPECT_EQ(bed.host.repaints.size(), readout ? 1u : 0u);
    }
}

TEST(StkInfoPanel, ACostSnapshotShowsTheCostPageAndCopiesTheDistribution)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    std::unique_ptr<CStkHisData> bars = MakeBars(8, LocalTime(2020, 1, 2), 300);
    bed.Show(world.Add("TW", "1101"), CStkInfoPanel::PAGE_DETAIL);
    panel.SetHisData(bars.get());
    panel.SetCursorBar(200);
    panel.SetCostSnapshot(TRUE);
    EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_COST);
    ASSERT_GT(panel.m_nSnapshotRows, 1);
    EXPECT_LE(panel.m_nSnapshotRows, CStkInfoPanel::kCostSnapshotFloats);
    // The snapshot carries the time of the cursor's bar, not of the last of the 300.
    EXPECT_EQ(panel.m_tSnapshot, (*bars)[200].time);
    // A positive sum shows that the distribution itself was copied and not just its row count.
    float sum = 0;
    for (int row = 0; row < panel.m_nSnapshotRows; ++row)
        sum += panel.m_costSnapshot[static_cast<size_t>(row)];
    EXPECT_GT(sum, 0.0f);
    panel.SetCostSnapshot(FALSE);
    EXPECT_EQ(panel.m_nSnapshotRows, 0);
}
