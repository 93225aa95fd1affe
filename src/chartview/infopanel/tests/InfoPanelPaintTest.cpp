/*
 * Paints the information panel onto a test canvas and checks the recorded texts with their colours
 * and rectangles, and single pixels where no text tells. CPanelWorld supplies markets and
 * securities, tagPANEL_BED the panel with its host and canvas. Report figures, ticks and flow
 * records are put in place before Show, which picks the page; Paint then fills m_arrTexts, from
 * which Find, Has and RowAt answer. Rows are located by kRow steps from the top of the list area,
 * so a change of the row height or the top margin moves many expectations at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "history/StkTickData.h"
#include "settings/ColorEntries.h"

namespace {

// The label of the current tab, drawn again over its neighbours in "陽線".
const tagCHART_TEXT* CurrentTab(const CStkInfoPanel& panel)
{
    // The last match wins, because the current tab is drawn after its neighbours. The colour tells
    // its label from theirs, and the result is null when no text in the tab row has it. The
    // pointer leads into m_arrTexts and holds only until the next paint.
    const tagCHART_TEXT* found = nullptr;
    for (const tagCHART_TEXT& t : panel.m_arrTexts)
        if (panel.m_rcTabRow.PtInRect(t.rect.TopLeft()) && t.colour == ChartColor(CLR_UP_BAR))
            found = &t;
    return found;
}

// Runs of the live title: the code, the name and the list position.
TEST(StkInfoPanelQuote, TheLiveTitleShowsCodeNameAndPositionInTheirColours)
{
    struct tagCASE {
        bool hidden;
        std::string code, name;
    };
    const tagCASE cases[] = {{false, "1101 ", "名1101"}, {true, "品種代碼 ", "品種名稱"}};
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.host.owner.m_bHideDates = c.hidden;
        bed.Show(world.Add("TW", "1101"), CStkInfoPanel::PAGE_DETAIL);
        bed.Paint();
        const tagCHART_TEXT* code = bed.Find(c.code);
        const tagCHART_TEXT* name = bed.Find(c.name);
        const tagCHART_TEXT* position = bed.Find("(3)");
        ASSERT_TRUE(code && name && position) << c.hidden;
        EXPECT_EQ(code->colour, ChartColor(CLR_STK_CODE));
        EXPECT_EQ(name->colour, ChartColor(CLR_STK_NAME));
        EXPECT_EQ(position->colour, ChartColor(CLR_CHART_TEXT));
        // One line, one run after the other, centred in the quote area.
        EXPECT_EQ(code->rect.top, panel.m_rcQuote.top + 2);
        EXPECT_EQ(code->rect.right, name->rect.left);
        EXPECT_EQ(name->rect.right, position->rect.left);
        // Comparing sums of edges avoids halving: a title from 60 to 140 in an area from 0 to 200
        // gives 200 on both sides. The tolerance of 2 lets the centre be off by one pixel.
        EXPECT_NEAR(code->rect.left + position->rect.right, panel.m_rcQuote.left + panel.m_rcQuote.right, 2);
        EXPECT_EQ(panel.m_bQuotePainted, 1);
    }
}

TEST(StkInfoPanelQuote, APastTimeIsTheTitleOnTheRecallBackground)
{
    CPanelWorld world;
    const std::unique_ptr<CStkHisData> ticks = TickBars(30);
    const time32_t t = (*ticks)[10].time;
    for (const bool hidden : {false, true}) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.host.owner.m_bHideDates = hidden;
        bed.Show(world.Add("TW", "1101"), CStkInfoPanel::PAGE_DETAIL, ticks.get());
        // Called directly and not through Paint, so that the test can choose the time;
        // m_bHideDates hides this time too, behind a pattern.
        panel.PaintQuoteArea(&bed.canvas.dc(), t, -1);
        EXPECT_TRUE(bed.Has(hidden ? "yyyy/mm/dd HH:MM:SS" : "2024/03/04 09:00:10")) << hidden;
        EXPECT_FALSE(bed.Has("(3)"));
        EXPECT_EQ(bed.canvas.At(panel.m_rcQuote.left + 2, panel.m_rcQuote.bottom - 3), ChartColor(CLR_RECALL_BACK));
        // A time after the last tick is the live quote again.
        panel.m_arrTexts.clear();
        panel.PaintQuoteArea(&bed.canvas.dc(), ticks->Last().time + 5, -1);
        EXPECT_TRUE(bed.Has("(3)")) << hidden;
        EXPECT_EQ(panel.m_tHeader, 0);
    }
}

// At the crosshair's time "量比" or "均量" take the intraday sub area's figure of that minute; the
// live quote keeps the quote's.
TEST(StkInfoPanelQuote, AtTheCrosshairTheSubAreasFigureStandsForTheVolumeRatioOrAverage)
{
    CPanelWorld world;
    const std::unique_ptr<CStkHisData> ticks = TickBars(30);
    // Sub area kind 1 goes with 量比 and kind 3 with 均量. The third case drops the crosshair's time
    // and the fourth uses a kind that has no such figure; both must leave the quote's own value.
    const struct { int kind; bool cross; const char* label; bool shown; } cases[] = {
        {1, true, "量比", true}, {3, true, "均量", true}, {1, false, "量比", false}, {0, true, "量比", false},
    };
    for (const auto& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.host.subKind = c.kind;
        bed.host.subValue = 12.345f;
        bed.Show(world.Add("TW", "1101"), CStkInfoPanel::PAGE_DETAIL, ticks.get());
        panel.PaintQuoteArea(&bed.canvas.dc(), c.cross ? (*ticks)[10].time : 0, -1);
        // A label and its value are written one after the other, so the value is the next recorded
        // text. The sub area's 12.345 appears there as 12.35, with two decimals.
        const auto label = std::find_if(panel.m_arrTexts.begin(), panel.m_arrTexts.end(),
                                        [&](const tagCHART_TEXT& t) { return t.text == c.label; });
        ASSERT_NE(label, panel.m_arrTexts.end()) << c.label;
        ASSERT_NE(label + 1, panel.m_arrTexts.end());
        EXPECT_EQ((label + 1)->text == "12.35", c.shown) << c.kind << " " << c.cross << " " << (label + 1)->text;
        EXPECT_FALSE(bed.Has("12.35") && !c.shown);
    }
}

TEST(StkInfoPanelQuote, IndexQuoteRowsAndTheSixIndexRowsFollowTheMarket)
{
    struct tagCASE {
        const char* market;
        const char* code;
        int flags;
        const char* lastRow;  // the last quote row's label
        const char* beyond;   // a label of the table not shown
        bool indexRows;
        bool book;
    };
    // An ordinary market index gets the six index rows, but neither the index of market UI nor the
    // one flagged STK_FLAG_CUSTOM_INDEX does. The stock and the futures contract have the book in
    // place of these rows, each with its own last row. The label under beyond belongs to a table
    // of another kind and must be absent.
    const tagCASE cases[] = {
        {"UI", "I001", STK_FLAG_INDEX, "最低", "五檔委買", false, false},
        {"TW", "1000", STK_FLAG_INDEX, "最低", "買１", true, false},
        {"TW", "1001", STK_FLAG_INDEX | STK_FLAG_CUSTOM_INDEX, "最低", "五檔委買", false, false},
        {"TW", "1101", 0, "內盤", "昨收", false, true},
        {"TF", "TXF1", STK_FLAG_FUTURES, "賣成筆", "單量", false, true},
    };
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.Show(world.Add(c.market, c.code, c.flags), CStkInfoPanel::PAGE_DETAIL);
        bed.Paint();
        EXPECT_TRUE(bed.Has(c.lastRow)) << c.code;
        EXPECT_FALSE(bed.Has(c.beyond)) << c.code;
        EXPECT_EQ(bed.Has("五檔委買"), c.indexRows) << c.code;
        EXPECT_EQ(bed.Has("買１"), c.book) << c.code;
        EXPECT_EQ(!panel.m_rcBook.IsRectEmpty(), c.book) << c.code;
    }
}

TEST(StkInfoPanelDetail, TheBreadthTableCutsLongCategoryNames)
{
    CPanelWorld world;
    const StkHandle index = world.Add("TW", "1000", STK_FLAG_INDEX);
    world.Market("TW").SetIndexStk(index);
    CStkType* type = world.Market("TW").GetType();
    ASSERT_TRUE(type && type->GetBlockCount() == 3);
    // The four counts fill the table's columns in order: rising, falling, unchanged and 空. In the
    // table 7, 8 and 9 appear in just one cell each, so Find can pick them out by their text
    // below.
    type->GetBlock(1)->GetStats() = CStkBlock::Stats{3, 2, 1, 0};
    type->GetBlock(2)->GetStats() = CStkBlock::Stats{7, 8, 9, 4};
    g_Options.Display.fOtherIndices = 0;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    bed.Show(index, CStkInfoPanel::PAGE_DETAIL);
    bed.Paint();
    const int R = tagPANEL_BED::kRow;
    const int top = panel.m_rcList.top;
    EXPECT_EQ(bed.RowAt(top), (std::vector<std::string>{"分類", "漲", "跌", "平", "空"}));
    EXPECT_EQ(bed.RowAt(top + R), (std::vector<std::string>{"指數", "0", "0", "0", "0"}));
    EXPECT_EQ(bed.RowAt(top + 2 * R), (std::vector<std::string>{"水泥工", "3", "2", "1", "0"}));
    EXPECT_EQ(bed.RowAt(top + 3 * R), (std::vector<std::string>{"工業", "7", "8", "9", "4"}));
    // The counts of every category but the first show rising, falling and unchanged.
    EXPECT_EQ(bed.Find("7")->colour, ChartColor(CLR_LIST_RISE));
    EXPECT_EQ(bed.Find("8")->colour, ChartColor(CLR_LIST_FALL));
    EXPECT_EQ(bed.Find("9")->colour, ChartColor(CLR_LIST_FLAT));
    // The heading and three categories take four rows, and the index list starts 3 pixels below
    // them: with rows of 20 pixels, 83 below the top.
    EXPECT_EQ(panel.m_nIndexListTop, top + 4 * R + 3);
}

TEST(StkInfoPanelDetail, TheMarketIndexListsTheOtherIndicesOfItsCategory)
{
    CPanelWorld world;
    const StkHandle index = world.Add("TW", "1000", STK_FLAG_INDEX);
    world.Market("TW").SetIndexStk(index);
    CStkBlock* block = world.Market("TW").GetType()->GetBlock(index->GetCategoryKey());
    ASSERT_TRUE(block);
    const StkHandle other = world.Add("TW", "2000", STK_FLAG_INDEX);
    other->SetName("電子類指數很長");
    other->GetReport().fLast = 500.0f;
    other->GetReport().fChange = -1.5f;
    // Nothing is set in this index's report, and it is left off the list although it belongs to
    // the category; the count expected below is 1, not 2.
    const StkHandle untraded = world.Add("TW", "3000", STK_FLAG_INDEX);
    block->AddStk(other, true);
    block->AddStk(untraded, true);
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    bed.Show(index, CStkInfoPanel::PAGE_DETAIL);
    bed.Paint();
    const tagCHART_TEXT* name = bed.Find("電子類指");  // cut to 8 bytes
    ASSERT_TRUE(name);
    EXPECT_EQ(name->colour, ChartColor(CLR_LIST_FALL));
    EXPECT_EQ(name->rect.top, panel.m_nIndexListTop);
    EXPECT_EQ(panel.m_nIndexListCount, 1);
    // A double click on its row makes it the view's security.
    panel.OnLButtonDblClk(0, panel.m_rcList.left + 5, panel.m_nIndexListTop + 2);
    // The click lies 2 pixels below the list's top and so in its first row, which holds the only
    // listed index.
    EXPECT_EQ(bed.host.shown, other);
}

// Builds one record for each row, a minute apart from the first time on, with values missing from
// a row left at 0. A row may hold at most as many values as fValue has places.
std::vector<tagORDER_STAT> FlowRecords(const std::vector<std::vector<float>>& rows, time32_t first)
{
    std::vector<tagORDER_STAT> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        tagORDER_STAT r{};
        r.time = first + static_cast<time32_t>(60 * i);
        std::copy(rows[i].begin(), rows[i].end(), r.fValue);
        out.push_back(r);
    }
    return out;
}

TEST(StkInfoPanelFlow, TheMinuteColumnNeedsTwoRecordsOfThePeriod)
{
    CPanelWorld world;
    const time32_t open = LocalTime(2024, 3, 4, 9, 0);
    struct tagCASE {
        std::vector<std::vector<float>> records;
        std::string buyMinute;  // block 0's minute value of "委買"
    };
    // The minute value is the difference between the last two records, so a single record has none
    // and shows dashes. With the second record a minute later it is 130 - 100 = 30, while the
    // day's column shows the latest total, 130.
    const tagCASE cases[] = {
        {{{100, 80, 50, 10, 8, 5, 0, 0}}, "--"},
        {{{100, 80, 50, 10, 8, 5, 0, 0}, {130, 90, 70, 14, 9, 7, 0, 0}}, "30"},
    };
    for (const tagCASE& c : cases) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        const StkHandle index = world.Add("TW", "1000", STK_FLAG_INDEX);
        bed.host.flow = FlowRecords(c.records, open);
        bed.Show(index, CStkInfoPanel::PAGE_FLOW);
        bed.Paint();
        const int R = tagPANEL_BED::kRow;
        const std::vector<std::string> buy = bed.RowAt(panel.m_rcList.top + 3 + (R - 1));
        ASSERT_EQ(buy.size(), 3u);
        EXPECT_EQ(buy[0], "委買");
        EXPECT_EQ(buy[1], c.records.size() == 1 ? "100" : "130");
        EXPECT_EQ(buy[2], c.buyMinute);
        EXPECT_TRUE(bed.Has("張數") && bed.Has("分筆") && bed.Has("張/筆"));
    }
}

TEST(StkInfoPanelFlow, AFuturesContractShowsLotsPerOrderAndTheOpeningBlock)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    const StkHandle contract = world.Add("SF", "CDF1", STK_FLAG_FUTURES);
    bed.host.flow = FlowRecords({{100, 80, 50, 10, 8, 5, 0, 0}, {130, 90, 70, 14, 9, 7, 0, 0}},
                                LocalTime(2024, 3, 4, 9, 0));
    bed.Show(contract, CStkInfoPanel::PAGE_FLOW);
    bed.Paint();
    const int R = tagPANEL_BED::kRow;
    auto row = [&](int block, int k) { return bed.RowAt(panel.m_rcList.top + 3 + (4 * block + 1 + k) * (R - 1)); };
    EXPECT_EQ(bed.RowAt(panel.m_rcList.top + 3), (std::vector<std::string>{"口數", "總口", "1分鐘"}));
    EXPECT_EQ(row(0, 2), (std::vector<std::string>{"委差", "40", "20"}));  // 130 - 90; 30 - 10
    // Lots are divided by orders, the first value by the fourth. The minute column divides the
    // changes and doesn't subtract two averages: (130 - 100) / (14 - 10) = 7.50, whereas 9.29 -
    // 10.00 would be negative.
    EXPECT_EQ(row(1, 0), (std::vector<std::string>{"委買", "9.29", "7.50"}));  // 130 / 14; 30 / 4
    EXPECT_EQ(bed.RowAt(panel.m_rcList.top + 3 + 8 * (R - 1)), (std::vector<std::string>{"開盤", "均口", "口數"}));
    // The opening block reads the first record, not the latest: 100 / 10 = 10.00 and 100.
    EXPECT_EQ(row(2, 0), (std::vector<std::string>{"委買", "10.00", "100"}));
    EXPECT_EQ(row(2, 2).size(), 2u);  // no whole-day value
    EXPECT_EQ(row(2, 2).back(), "50");
}

// The whole panel of a stock: tab row, quote area with its book, ticks.
TEST(StkInfoPanelPicture, AStockPanelPaintsItsQuoteBookAndTicks)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    const StkHandle stk = world.Add("TW", "1101");
    tagSTK_REPORT& q = stk->GetReport();
    q.fPrevClose = 10.0f;
    q.fLast = 10.2f;
    q.fChange = 0.2f;
    q.fBuyPrice[0] = 10.1f;
    q.fSellPrice[0] = 10.2f;
    const std::unique_ptr<CStkHisData> ticks = TickBars(40);
    bed.Show(stk, CStkInfoPanel::PAGE_DETAIL, ticks.get());
    bed.Paint();
    CChartGrab grab;
    grab.Save(bed.canvas, "stock-panel");
    EXPECT_TRUE(bed.Has("買１") && bed.Has("賣１") && bed.Has("10.10") && bed.Has("10.20"));
    EXPECT_TRUE(bed.Has("09:00"));
    // The list shows the newest ticks: the last one is there, the first is not.
    EXPECT_TRUE(bed.Has(":39"));
    EXPECT_FALSE(bed.Has(":01"));
    EXPECT_EQ(bed.canvas.At(5, panel.m_rcList.bottom - 2), ChartColor(CLR_CHART_BACK));
    const tagCHART_TEXT* current = CurrentTab(panel);
    ASSERT_TRUE(current);  // page 0 is current
    EXPECT_EQ(current->rect.left, panel.m_rcTabRow.left);
}

}  // namespace

namespace {

// Every page of a stock and of a market index through the full paint: the quote area shows on
// every page but the cost, special and commentary pages, and the current tab is drawn open.
TEST(StkInfoPanelPicture, EveryPageOfferedPaintsThroughTheFullPaint)
{
    CPanelWorld world;
    const StkHandle index = world.Add("TW", "1000", STK_FLAG_INDEX);
    world.Market("TW").SetIndexStk(index);
    const std::unique_ptr<CStkHisData> ticks = TickBars(50);
    for (const StkHandle& stk : {world.Add("TW", "1101"), index}) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.host.flow = {tagORDER_STAT{LocalTime(2024, 3, 4, 9, 0), {1, 2, 3, 4, 5, 6, 0, 0}}};
        bed.Show(stk, CStkInfoPanel::PAGE_DETAIL, ticks.get());
        // A copy, so that the loop keeps its order and length whatever SetPage does to the panel's
        // own list.
        const std::vector<int> pages = panel.m_arrPages;
        for (size_t i = 0; i < pages.size(); ++i) {
            const int kind = pages[i];
            panel.SetPage(kind, FALSE);
            ASSERT_EQ(panel.m_nPage, kind);
            bed.Paint();
            const bool quote = kind != CStkInfoPanel::PAGE_COST && kind != CStkInfoPanel::PAGE_SPECIAL &&
                               kind != CStkInfoPanel::PAGE_COMMENTARY;
            // The flag must be 0 again after a page without a quote area, so each paint has to set
            // it afresh and not only switch it on.
            EXPECT_EQ(panel.m_bQuotePainted, quote ? 1 : 0) << stk->GetCode() << " " << kind;
            // Whole-number division sets the tab width: a row of 300 pixels with 7 tabs gives 42,
            // and the label of tab 3 starts at 126.
            const int width = panel.m_rcTabRow.Width() / static_cast<int>(pages.size());
            const tagCHART_TEXT* current = CurrentTab(panel);
            ASSERT_TRUE(current) << stk->GetCode() << " " << kind;
            EXPECT_EQ(current->rect.left, panel.m_rcTabRow.left + static_cast<int>(i) * width)
                << stk->GetCode() << " " << kind;
            // Changing the page also stores it in the global option, from which a later panel
            // takes its first page.
            EXPECT_EQ(g_Options.Display.nInfoPageKind, kind);
        }
    }
}

}  // namespace

namespace {

// The level page: the book's prices from the highest ask down, each with its full-width level,
// the volume with two decimals below 1, bars as long as the volume.
TEST(StkInfoPanelPages, ThePriceLevelsListTheBookFromTheHighestAsk)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    const StkHandle stk = world.Add("TW", "1101");
    tagSTK_REPORT& q = stk->GetReport();
    q.fPrevClose = 10.0f;
    q.fSellPrice[0] = 10.1f;
    q.fSellVolume[0] = 0.5f;
    q.fSellPrice[1] = 10.2f;
    q.fSellVolume[1] = 30.0f;
    q.fBuyPrice[0] = 10.0f;
    q.fBuyVolume[0] = 0.0f;
    q.fBuyPrice[1] = 9.9f;
    q.fBuyVolume[1] = 60.0f;
    bed.Show(stk, CStkInfoPanel::PAGE_LEVELS);
    bed.Paint();
    const int R = tagPANEL_BED::kRow;
    const int top = panel.m_rcList.top + 3;
    // Asks come in reverse, level 2 before level 1, and the bids follow from level 1 down, so
    // prices fall from row to row. A zero volume counts as below 1 and is written 0.00; its level
    // stays in the list.
    const std::vector<std::vector<std::string>> rows = {
        {"２", "10.20", "30"}, {"１", "10.10", "0.50"}, {"１", "10.00", "0.00"}, {"２", "9.90", "60"}};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(bed.RowAt(top + static_cast<int>(i) * R), rows[i]) << i;
    // Asks in the falling colour, bids in the rising one.
    auto inRow = [&](int row) {
        std::vector<const tagCHART_TEXT*> texts;
        for (const tagCHART_TEXT& t : panel.m_arrTexts)
            if (t.rect.top == top + row * R)
                texts.push_back(&t);
        return texts;
    };
    EXPECT_EQ(inRow(0)[1]->colour, ChartColor(CLR_LIST_FALL));
    EXPECT_EQ(inRow(3)[1]->colour, ChartColor(CLR_LIST_RISE));
    // The largest volume's bar, right of the volume column, is twice as long as the half-as-large one.
    auto barLength = [&](int row) {
        const int y = top + row * R + 5;
        int n = 0;
        for (int x = inRow(row)[2]->rect.right + 1; x < panel.m_rcList.right; ++x)
            n += bed.canvas.At(x, y) == ChartColor(row < 2 ? CLR_LIST_FALL : CLR_LIST_RISE);
        return n;
    };
    EXPECT_NEAR(barLength(3), 2 * barLength(0), 3);
}

}  // namespace

namespace {

// The price/volume page: the day's volume per price from the ticks, highest price first, with
// each price's share; a security with holdings lists them first.
TEST(StkInfoPanelPages, ThePriceVolumePageSharesTheDaysVolumeByPrice)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    const StkHandle stk = world.Add("TW", "1101");
    stk->GetReport().fPrevClose = 10.0f;
    // Each price comes with the day's running total, not the volume of the single trade. The
    // trades are thus 10, 40 - 10 = 30 and 40.5 - 40 = 0.5, and the shares are taken of 40.5: 30 /
    // 40.5 = 74.07%, 10 / 40.5 = 24.69% and 0.5 / 40.5 = 1.23%.
    const std::pair<float, float> trades[] = {{10.0f, 10.0f}, {10.1f, 40.0f}, {9.9f, 40.5f}};
    CStkTickData& ticks = panel.GetTickArray();
    ASSERT_GE(ticks.Grow(3), 0);
    ticks.SetCount(3);
    for (int i = 0; i < 3; ++i) {
        ticks[i] = tagTICKDATA{};
        ticks[i].time = LocalTime(2024, 3, 4, 9, 0) + i;
        ticks[i].fPrice = trades[i].first;
        ticks[i].fVolume = trades[i].second;
    }
    bed.Show(stk, CStkInfoPanel::PAGE_PRICE_VOLUME);
    bed.Paint();
    const int R = tagPANEL_BED::kRow;
    const int top = panel.m_rcList.top + 3;
    EXPECT_EQ(bed.RowAt(top), (std::vector<std::string>{"10.10", "30", "74.07%"}));
    EXPECT_EQ(bed.RowAt(top + R), (std::vector<std::string>{"10.00", "10", "24.69%"}));
    EXPECT_EQ(bed.RowAt(top + 2 * R), (std::vector<std::string>{"9.90", "0.50", "1.23%"}));
    // The search starts at the page's top, since the quote area above can show the same price.
    EXPECT_EQ(bed.Find("10.10", top)->colour, ChartColor(CLR_LIST_RISE));
    EXPECT_EQ(bed.Find("10.00", top)->colour, ChartColor(CLR_LIST_FLAT));
    EXPECT_EQ(panel.m_listBar.GetRange(), 3);
}

}  // namespace

namespace {

// While trial matching runs the quote area grows by two rows and 4 pixels and shows the trial
// book on top, its price rows still taking a double click's price.
TEST(StkInfoPanelQuote, TheTrialBookTakesTheBooksPlaceWhileTrialMatchingRuns)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    tagSTK_REPORT& q = stk->GetReport();
    q.fPrevClose = 10.0f;
    q.fLast = 10.1f;
    q.fSellPrice[0] = 10.2f;
    q.fBuyPrice[0] = 10.0f;
    q.fBookPrice = 10.15f;
    int heights[2] = {};
    // A time other than 0 in nBookTime means that trial matching runs. Each run makes a new panel
    // over the same report, so the two heights differ by this value alone.
    for (const LONG trialTime : {0, 91500}) {
        q.nBookTime = trialTime;
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        bed.Show(stk, CStkInfoPanel::PAGE_DETAIL);
        bed.Paint();
        heights[trialTime != 0] = panel.m_rcQuote.Height();
        EXPECT_EQ(bed.Has("試撮價量"), trialTime != 0);
        EXPECT_EQ(bed.Has("委比"), trialTime == 0);
        const tagCHART_TEXT* ask = bed.Find("賣１");
        ASSERT_TRUE(ask) << trialTime;
        float price = 0.0f;
        // The click area must move with the ask row: a point inside its label returns 1 and the
        // ask price 10.2, not the 10.15 of fBookPrice.
        EXPECT_EQ(panel.m_mmpRect.HitTest(CPoint(ask->rect.left + 5, ask->rect.top + 3), &price), 1);
        EXPECT_FLOAT_EQ(price, 10.2f);
        if (trialTime != 0) {
            // The trial book comes first, under the title.
            EXPECT_LT(bed.Find("試撮價量")->rect.top, bed.Find("前收")->rect.top);
            CChartGrab grab;
            grab.Save(bed.canvas, "trial-book-panel");
        }
    }
    // With rows of 20 pixels the trial run is taller by 2 * 20 + 4 = 44.
    EXPECT_EQ(heights[1], heights[0] + 2 * tagPANEL_BED::kRow + 4);
}

}  // namespace
