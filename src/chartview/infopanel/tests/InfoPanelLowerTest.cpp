/*
 * Tests the side area, with its deeper book, tick list and broker queue, and the trimming of
 * intraday bars after the close. For the side area a bed fills the price ladder by hand, paints,
 * and reads back the texts by position and the pixels by colour. The broker cells also pass from
 * painting to other readers, so one test exchanges them between two threads. The trimming tests
 * work on bars alone: they build a day's end, hand the bars to the panel and look at which are
 * left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "BaseObject/TradeTime.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "history/PriceVolData.h"
#include "settings/ColorEntries.h"

namespace {

// The reference for price colours: 10.10 is drawn as a rise, 9.90 as a fall.
constexpr float kPrevClose = 10.0f;

// A stock of "TW" in the side area's page, the ladder ten levels a side: ask k at 10 + 0.05k
// with 100 + k lots, bid k at 10.05 - 0.05k with 200 + k.
struct tagSIDE_BED : tagPANEL_BED {
    // The market's depth is set before the panel is made and shown, because it decides at which
    // level the deeper book begins.
    tagSIDE_BED(CPanelWorld& world, int depth, int tab, const CStkHisData* ticks = nullptr)
    {
        world.Market("TW").m_nDepth = depth;
        stk = world.Add("TW", "2330");
        stk->GetReport().fPrevClose = kPrevClose;
        Make().m_bSideShown = 1;
        Show(stk, CStkInfoPanel::PAGE_DETAIL, ticks);
        panel->SelectSideTab(tab, FALSE);
        Layout(kHeight);
        // The ladder is filled last, after the stock is shown, so that the next paint finds
        // exactly these levels. Positive numbers are asks, negative ones bids: ask 10 is 10.50
        // with 110 lots, bid 6 is 9.75 with 206.
        CPriceVolData& ladder = *panel->m_pLevels;
        ladder.ClearLadder();
        ladder.AddLadderLevel(10.05f, 101.0f, 1);
        for (int k = 2; k <= 10; ++k)
            ladder.AddLadderLevel(10.0f + 0.05f * static_cast<float>(k), 100.0f + static_cast<float>(k), k);
        for (int k = 1; k <= 10; ++k)
            ladder.AddLadderLevel(10.05f - 0.05f * static_cast<float>(k), 200.0f + static_cast<float>(k), -k);
    }
    // The texts written inside the side area, in order.
    std::vector<tagCHART_TEXT> Side() const
    {
        // Copies, not pointers, so the result stays valid after another paint.
        std::vector<tagCHART_TEXT> out;
        for (const tagCHART_TEXT& t : panel->m_arrTexts)
            if (panel->m_rcSide.PtInRect(t.rect.TopLeft()))
                out.push_back(t);
        return out;
    }
    // The side area's texts whose box starts at the row top y.
    std::vector<std::string> SideRow(int y) const
    {
        // The top must match to the pixel; the texts come in the order they were drawn, which for
        // a book row is label, volume, price.
        std::vector<std::string> out;
        for (const tagCHART_TEXT& t : Side())
            if (t.rect.top == y)
                out.push_back(t.text);
        return out;
    }
    StkHandle stk;
};

// Looks at the beginning only: the headings "擴展買賣盤" and "6-10檔買賣盤" contain both characters further
// on and must not count as rows.
bool IsBookLabel(const std::string& s)
{
    return s.rfind("賣", 0) == 0 || s.rfind("買", 0) == 0;
}

TEST(StkInfoPanelSide, TheDeeperBookListsTheLevelsBeyondTheMarketsDepth)
{
    struct tagCASE {
        int depth;
        std::vector<std::string> labels;
    };
    // Each side lists the levels from depth + 1 to 10: five with a depth of 5, seven with a depth
    // of 3. Asks run from the deepest down, bids from the nearest.
    const tagCASE cases[] = {
        {5, {"賣十", "賣９", "賣８", "賣７", "賣６", "買６", "買７", "買８", "買９", "買十"}},
        {3, {"賣十", "賣９", "賣８", "賣７", "賣６", "賣５", "賣４", "買４", "買５", "買６", "買７", "買８", "買９", "買十"}},
    };
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        for (const int extended : {1, 0}) {
            tagSIDE_BED bed(world, c.depth, CStkInfoPanel::SIDE_BOOK);
            bed.panel->m_bExtendedBook = extended;
            bed.Paint();
            std::vector<tagCHART_TEXT> rows;
            for (const tagCHART_TEXT& t : bed.Side())
                if (IsBookLabel(t.text))
                    rows.push_back(t);
            // Puts the rows in the order seen on the screen, whichever side is drawn first.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const tagCHART_TEXT& a, const tagCHART_TEXT& b) { return a.rect.top < b.rect.top; });
            std::vector<std::string> labels;
            std::vector<int> tops;
            for (const tagCHART_TEXT& t : rows) {
                labels.push_back(t.text);
                tops.push_back(t.rect.top);
            }
            ASSERT_EQ(labels, c.labels) << c.depth;
            // Index of the first bid row, since both sides have the same number of rows: 5 or 7.
            const size_t m = c.labels.size() / 2;
            const int lh = tagPANEL_BED::kRow;
            // One empty row between the sides.
            EXPECT_EQ(tops[m] - tops[m - 1], 2 * lh) << c.depth;
            EXPECT_EQ(tops[1] - tops[0], lh);
            // The heading names the kind of book, extended or plain.
            EXPECT_TRUE(bed.Has(extended ? "擴展買賣盤" : "6-10檔買賣盤"));
            // The deepest ask row: the level's price and volume, or only its label.
            const std::vector<std::string> top = bed.SideRow(tops[0]);
            if (extended) {
                // Level 10 of the bed's ladder: 100 + 10 lots at 10.0 + 0.05 * 10.
                EXPECT_EQ(top, (std::vector<std::string>{"賣十", "110", "10.50"})) << c.depth;
                const std::vector<std::string> bid = bed.SideRow(tops[m]);
                // The first bid beyond the market's depth: with 5 it is bid 6, 10.05 - 0.30 =
                // 9.75; with 3 it is bid 4, 10.05 - 0.20 = 9.85.
                EXPECT_EQ(bid[2], c.depth == 5 ? "9.75" : "9.85") << c.depth;
                // The price lies below the previous close of 10 and takes the fall colour; the
                // bid's volume next to it has the rise colour.
                EXPECT_EQ(bed.Find(bid[2])->colour, ChartColor(CLR_LIST_FALL));
                EXPECT_EQ(bed.Find(bid[1])->colour, ChartColor(CLR_LIST_RISE));
            } else
                EXPECT_EQ(top, (std::vector<std::string>{"賣十"})) << c.depth;
        }
    }
}

// Books beyond the market-order bound: the first deeper row shows "市價", the next ones prices.
TEST(StkInfoPanelSide, MarketOrdersInTheFirstDeeperRowsAreNamed)
{
    struct tagCASE {
        float best;  // ask 1; asks rise by 1 a level, bids start 1 under ask 1
        bool bid;    // the side whose first deeper row is a market order
        int colour;
    };
    CPanelWorld world;
    // The first book puts ask 6 at -999999 + 5 = -999994, the second puts bid 6 at 1000010 - 6 =
    // 1000004. Both are read as market orders, and the colour differs by side.
    for (const tagCASE c : {tagCASE{-999999.0f, false, CLR_LIST_FLAT}, tagCASE{1000010.0f, true, CLR_LIST_RISE}}) {
        tagSIDE_BED bed(world, 5, CStkInfoPanel::SIDE_BOOK);
        bed.panel->m_bExtendedBook = 1;
        CPriceVolData& ladder = *bed.panel->m_pLevels;
        ladder.ClearLadder();
        for (int k = 1; k <= 10; ++k)
            ladder.AddLadderLevel(c.best + static_cast<float>(k - 1), 5.0f, k);
        for (int k = 1; k <= 10; ++k)
            ladder.AddLadderLevel(c.best - static_cast<float>(k), 5.0f, -k);
        bed.Paint();
        const tagCHART_TEXT* label = bed.Find(c.bid ? "買６" : "賣６");
        ASSERT_TRUE(label);
        const std::vector<std::string> row = bed.SideRow(label->rect.top);
        ASSERT_EQ(row.size(), 3u) << c.bid;
        EXPECT_EQ(row[2], "市價") << c.bid;
        // Searched by the row's top as well, so the colour is that of this very row.
        EXPECT_EQ(bed.Find("市價", label->rect.top)->colour, ChartColor(c.colour)) << c.bid;
    }
}

// Ticks of 09:00:00 on, one a second, with the given offsets in seconds.
std::unique_ptr<CStkHisData> TicksAt(const std::vector<int>& seconds)
{
    // The bars come ready made and only their times are replaced: offsets 0 and 61 give 09:00:00
    // and 09:01:01.
    auto ticks = TickBars(static_cast<int>(seconds.size()));
    for (size_t i = 0; i < seconds.size(); ++i)
        (*ticks)[static_cast<int>(i)].time = LocalTime(2024, 3, 4, 9, 0) + seconds[i];
    return ticks;
}

// The time column of the tick list, top down.
std::vector<std::string> TimeColumn(const tagSIDE_BED& bed)
{
    // Keeps what starts 3 pixels into the tick list and has no decimal point, so both times and
    // running numbers remain while prices drop out.
    std::vector<std::string> out;
    for (const tagCHART_TEXT& t : bed.Side())
        if (t.rect.top >= bed.panel->m_rcTickList.top && t.rect.left == bed.panel->m_rcTickList.left + 3 &&
            t.text.find('.') == std::string::npos)
            out.push_back(t.text);
    return out;
}

TEST(StkInfoPanelSide, TicksOfOneSecondCountOnUnderTheirTime)
{
    struct tagCASE {
        std::vector<int> seconds;
        int first;
        std::vector<std::string> column;
    };
    // The top row shows its time even in the middle of a second, yet the count includes ticks
    // scrolled away. In the second case the list starts at tick 1: it reads 09:00:00, tick 2 reads
    // "3", and tick 3 opens a new second.
    const tagCASE cases[] = {
        {{0, 0, 0}, 0, {"09:00:00", "2", "3"}},
        {{0, 0, 0, 1}, 1, {"09:00:00", "3", "09:00:01"}},
        {{0, 1, 1, 70}, 0, {"09:00:00", "09:00:01", "2", "09:01:10"}},
    };
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        const auto ticks = TicksAt(c.seconds);
        tagSIDE_BED bed(world, 5, CStkInfoPanel::SIDE_BOOK, ticks.get());
        // All the ticks would fit, which leaves the bar nothing to scroll; a page of 1 makes room
        // for position 1.
        bed.panel->m_sideBar.SetPage(1);
        bed.panel->m_sideBar.SetPos(c.first);
        bed.Paint();
        EXPECT_EQ(TimeColumn(bed), c.column) << c.first;
    }
}

TEST(StkInfoPanelSide, TheTickSeparatorIsSparseWithinAMinuteAndDenseAtANewOne)
{
    CPanelWorld world;
    // The second tick is in the same minute as the first, the third at 09:01:01 in the next one.
    const auto ticks = TicksAt({0, 1, 61});
    tagSIDE_BED bed(world, 5, CStkInfoPanel::SIDE_BOOK, ticks.get());
    bed.panel->m_sideBar.SetPos(0);
    bed.Paint();
    const CRect& T = bed.panel->m_rcTickList;
    const COLORREF dot = ChartColor(CLR_AXIS_LINE);
    const int x = T.left + 1;  // clear of the side area's frame
    const int lh = tagPANEL_BED::kRow;
    struct tagCASE {
        int row, step;
    };
    for (const tagCASE c : {tagCASE{1, 8}, tagCASE{2, 3}}) {
        // The dotted line above a row runs 2 pixels over the row's top.
        const int y = T.top + c.row * lh - 2;
        int dots = 0, first = -1, second = -1;
        for (int px = x; px < T.right - 13; ++px)
            if (bed.canvas.At(px, y) == dot) {
                ++dots;
                (first < 0 ? first : second < 0 ? second : dots) = px;
            }
        ASSERT_GT(dots, 2) << c.row;
        // The gap between the first two dots: 8 pixels within a minute, 3 where a new minute
        // begins.
        EXPECT_EQ(second - first, c.step) << c.row;
    }
}

TEST(StkInfoPanelSide, TheTickListColoursPriceArrowAndVolumeAgainstTheTickBefore)
{
    CPanelWorld world;
    auto ticks = TicksAt({0, 1, 2});
    (*ticks)[0].fClose = 10.1f;  // up on the previous close
    (*ticks)[1].fClose = 9.9f;   // down
    (*ticks)[2].fClose = 9.9f;   // unchanged: no arrow
    tagSIDE_BED bed(world, 5, CStkInfoPanel::SIDE_BOOK, ticks.get());
    bed.panel->m_sideBar.SetPos(0);
    bed.Paint();
    const int top = bed.panel->m_rcTickList.top;
    const int lh = tagPANEL_BED::kRow;
    // The first tick has none before it, so its arrow comes from the previous close: 10.10 against
    // 10.
    EXPECT_EQ(bed.SideRow(top), (std::vector<std::string>{"09:00:00", "10.10", "↑", "1"}));
    EXPECT_EQ(bed.SideRow(top + lh), (std::vector<std::string>{"09:00:01", "9.90", "↓", "1"}));
    // Three texts instead of four, because a price equal to the tick before draws no arrow.
    EXPECT_EQ(bed.SideRow(top + 2 * lh), (std::vector<std::string>{"09:00:02", "9.90", "1"}));
    EXPECT_EQ(bed.Find("↑")->colour, ChartColor(CLR_LIST_RISE));
    EXPECT_EQ(bed.Find("↓")->colour, ChartColor(CLR_LIST_FALL));
    // The colour still compares with the previous close, so the unchanged 9.90 stays a fall. The
    // row's top is needed here, as the row above shows the same price.
    EXPECT_EQ(bed.Find("9.90", top + 2 * lh)->colour, ChartColor(CLR_LIST_FALL));
}

// The broker queue of a security: keys "A…" and "B…" with their step and brokers.
void SetQueue(CStk& stk, const std::vector<std::tuple<std::string, int, std::vector<int>>>& entries)
{
    // Entries are held by key, so a key given twice keeps the later entry.
    CStk::ExtMap map;
    for (const auto& [key, step, brokers] : entries)
        map[key] = CStk::ExtEntry{step, brokers};
    stk.SetExtMap(map);
}

TEST(StkInfoPanelSide, TheBrokerQueueWritesTheMissingStepsBeforeItsBrokers)
{
    CPanelWorld world;
    world.Market("TW").SetBrokerNames({{1020, "合庫"}, {9800, "元富"}});
    struct tagCASE {
        int sideWidth;
        std::vector<std::string> sell, buy;
    };
    // "A" keys fill the sell side with plus signs, "B" keys the buy side with minus signs. A3
    // stands alone, so steps 1 and 2 are written before it. Broker 7 is padded to four digits and
    // has no name; at a width of 60 the names are left out altogether.
    const tagCASE cases[] = {
        {400, {"+1s", "+2s", "+3s", "1020 - 合庫"}, {"-1s", "9800 - 元富", "-2s", "0007 - "}},
        {60, {"+1s", "+2s", "+3s", "1020"}, {"-1s", "9800", "-2s", "0007"}},
    };
    for (const tagCASE& c : cases) {
        // Stored before the bed is built, since the panel takes its width from the options when it
        // is made.
        g_Options.Display.nSideWidth = c.sideWidth;
        tagSIDE_BED bed(world, 5, CStkInfoPanel::SIDE_QUEUE);
        SetQueue(*bed.stk, {{"A3", 3, {1020}}, {"B1", 1, {9800}}, {"B2", 2, {7}}});
        bed.Paint();
        // The sell side is drawn right of the middle, the buy side left of it.
        const int mid = (bed.panel->m_rcSide.left + bed.panel->m_rcSide.right) / 2;
        std::vector<std::string> sell, buy;
        for (const tagCHART_TEXT& t : bed.Side())
            if (t.rect.top > bed.panel->m_rcSide.top + tagPANEL_BED::kRow + 2)
                (t.rect.left > mid ? sell : buy).push_back(t.text);
        EXPECT_EQ(sell, c.sell) << c.sideWidth;
        EXPECT_EQ(buy, c.buy) << c.sideWidth;
        // The cells a double click resolves against, one per broker drawn.
        CStkInfoPanel::BrokerCells cells;
        bed.panel->GetBrokerQueue(cells);
        // Step lines get no cell: only brokers 1020, 9800 and 7 do.
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_GT(cells.at(1020).left, mid);
        EXPECT_LT(cells.at(9800).left, mid);
    }
    // The options are global; without this the width of 60 would reach the tests that follow.
    g_Options.ResetToDefaults();
}

TEST(StkInfoPanelSide, AnUnknownQueueKeyStopsTheQueueButPublishesItsCells)
{
    CPanelWorld world;
    tagSIDE_BED bed(world, 5, CStkInfoPanel::SIDE_QUEUE);
    // Leaves a cell from an earlier state, to show that painting replaces the old map and does not
    // add to it.
    bed.panel->SetBrokerQueue({{4444, CRect(1, 1, 2, 2)}});
    SetQueue(*bed.stk, {{"A1", 1, {1001}}, {"C1", 1, {2002}}, {"D1", 1, {3003}}});
    bed.Paint();
    CStkInfoPanel::BrokerCells cells;
    bed.panel->GetBrokerQueue(cells);
    // A1 comes before the unknown C1 and is kept. C1 ends the drawing, so D1 is not reached
    // either, and the old 4444 is gone.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.count(1001), 1u);
    EXPECT_FALSE(bed.Has("2002"));
}

TEST(StkInfoPanelSide, TheBrokerCellUnderTheMouseIsHighlighted)
{
    CPanelWorld world;
    tagSIDE_BED bed(world, 5, CStkInfoPanel::SIDE_QUEUE);
    SetQueue(*bed.stk, {{"B1", 1, {1001, 1002}}});
    bed.Paint();
    CStkInfoPanel::BrokerCells cells;
    bed.panel->GetBrokerQueue(cells);
    const CRect hovered = cells.at(1002);
    // The highlight is worked out while painting from the last mouse position. The first paint was
    // needed to learn where the cell is, the second to draw it lit.
    bed.panel->m_ptLastMouse = hovered.CenterPoint();
    bed.Paint();
    const COLORREF recall = ChartColor(CLR_RECALL_BACK);
    // Sampled at the cell's upper right corner, away from the text at its left.
    EXPECT_EQ(bed.canvas.At(hovered.right - 2, hovered.top + 1), recall);
    EXPECT_NE(bed.canvas.At(cells.at(1001).right - 2, cells.at(1001).top + 1), recall);
}

// One thread publishes maps while another copies them, so SetBrokerQueue and GetBrokerQueue have
// to exchange the map as a whole.
TEST(StkInfoPanelSide, AReaderNeverSeesABrokerMapMixedOfTwoPaints)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::thread reader([&] {
        CStkInfoPanel::BrokerCells copy;
        while (!done.load()) {
            panel.GetBrokerQueue(copy);
            // Every paint writes its own number into all its cells, as many cells as the number.
            for (const auto& [broker, cell] : copy)
                if (cell.left != static_cast<int>(copy.size()))
                    mixed.fetch_add(1);
        }
    });
    // Paint 9 writes 9 % 7 + 1 = 3 cells, each with left = 3. A copy made of two paints would hold
    // a cell whose left differs from the number of cells.
    for (int paint = 1; paint <= 10000; ++paint) {
        CStkInfoPanel::BrokerCells cells;
        for (int b = 0; b < paint % 7 + 1; ++b)
            cells.emplace(b, CRect(paint % 7 + 1, 0, 10, 10));
        panel.SetBrokerQueue(std::move(cells));
    }
    // Ends the reader's loop; the join then has to come before the count is read and before the
    // panel goes out of scope.
    done = true;
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
}

}  // namespace

namespace {

// A bar after the day's close: seconds after 13:30, open, volume, amount.
struct tagLATE_BAR {
    int after;
    float open, volume, amount;
};

// Intraday bars ending with 13:29 and 13:30 (open 10, volume 50, amount 500), then the late ones;
// the seconds-after of the bars left after the trim (-60 and 0 for the two before the close).
std::vector<int> Trimmed(const StkHandle& stk, const std::vector<tagLATE_BAR>& late)
{
    const time32_t close = LocalTime(2024, 3, 4, 13, 30);
    // One session from 09:00 to 13:30 set on the stock itself, so the close does not depend on the
    // market's own hours.
    tagTRADE_TIME hours{};
    hours.nTimeZone = 8;
    hours.nSegments = 1;
    hours.tTimes[0][0] = LocalTime(2024, 3, 4, 9, 0);
    hours.tTimes[0][1] = close;
    stk->SetOwnTradeTime(hours);
    CStkHisData bars(0, 1);
    bars.SetSize(static_cast<int>(late.size()) + 2, true);
    bars.SetCount(static_cast<int>(late.size()) + 2);
    bars[0] = tagHISDATA{};
    bars[0].time = close - 60;
    // The bar before the close opens at 9 and the closing bar at 10, so a late bar opening at 10
    // can only be a repeat of the closing bar.
    bars[0].fOpen = 9.0f;
    bars[1] = tagHISDATA{};
    bars[1].time = close;
    bars[1].fOpen = 10.0f;
    bars[0].fVolume = bars[1].fVolume = 50.0f;
    bars[0].fAmount = bars[1].fAmount = 500.0f;
    for (size_t i = 0; i < late.size(); ++i) {
        tagHISDATA& bar = bars[static_cast<int>(i) + 2];
        bar = tagHISDATA{};
        bar.time = close + late[i].after;
        bar.fOpen = late[i].open;
        bar.fVolume = late[i].volume;
        bar.fAmount = late[i].amount;
    }
    // Each bar's book extension carries its time, and must stay with it.
    for (int i = 0; i < bars.GetCount(); ++i)
        bars.GetExtData()[i].nSide = static_cast<LONG>(bars[i].time - close);
    tagPANEL_BED bed;
    bed.Make().SetStock(stk);
    // Trims the caller's bars in place, so the count read below is the new one. The stock is set
    // first, because its code, flags and hours decide what may go.
    bed.panel->SetIntradayBars(&bars);
    std::vector<int> left;
    for (int i = 0; i < bars.GetCount(); ++i) {
        left.push_back(static_cast<int>(bars[i].time - close));
        EXPECT_EQ(bars.GetExtData()[i].nSide, left.back()) << i;
    }
    return left;
}

TEST(StkInfoPanelTrim, OnlyTheIndicesOfTheTwoMarketsLoseTheirRepeatsAfterTheClose)
{
    struct tagCASE {
        const char* what;
        std::string code;
        int flags;
        std::vector<tagLATE_BAR> late;
        std::vector<int> left;
    };
    // Four copies of the closing bar, 5, 10, 15 and 25 seconds after it.
    const std::vector<tagLATE_BAR> repeats = {{5, 10, 50, 500}, {10, 10, 50, 500}, {15, 10, 50, 500}, {25, 10, 50, 500}};
    // The stock and the custom index keep everything. The own index loses the copies at 5, 10 and
    // 15 but keeps the one at 25, and a bar with volume 60 or open 11 stays. For another index a
    // late bar with the closing bar's open goes when its volume or its amount is zero, as at 5 and
    // 10; at 15 the open is 11, so it stays despite a volume of zero.
    const tagCASE cases[] = {
        {"a stock", "2330", 0, repeats, {-60, 0, 5, 10, 15, 25}},
        {"a custom index", "2999", STK_FLAG_INDEX | STK_FLAG_CUSTOM_INDEX, repeats, {-60, 0, 5, 10, 15, 25}},
        {"the own index", "1000", STK_FLAG_INDEX, repeats, {-60, 0, 25}},
        {"the own index, another volume", "1000", STK_FLAG_INDEX, {{5, 10, 60, 500}}, {-60, 0, 5}},
        {"the own index, another volume after a repeat", "1000", STK_FLAG_INDEX,
         {{5, 10, 50, 500}, {10, 10, 60, 500}}, {-60, 0, 10}},
        {"the own index, another open", "1000", STK_FLAG_INDEX, {{5, 11, 50, 500}}, {-60, 0, 5}},
        {"another index", "2001", STK_FLAG_INDEX,
         {{5, 10, 30, 0}, {10, 10, 0, 5}, {15, 11, 0, 5}, {20, 11, 30, 5}}, {-60, 0, 15, 20}},
    };
    CPanelWorld world;
    for (const tagCASE& c : cases)
        EXPECT_EQ(Trimmed(world.Add("TW", c.code, c.flags), c.late), c.left) << c.what;
}

}  // namespace
