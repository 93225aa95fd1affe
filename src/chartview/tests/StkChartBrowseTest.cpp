/*
 * Runs the browse grid against a recording host and a fake market, and checks cell geometry,
 * paging, layouts, data requests, repaints and keys. The fixture joins host and grid both ways:
 * the grid paints into the host's canvas and sends it requests, and the host places a shown entry
 * back into the grid. Both read one security list, so a test fills that list first, then builds a
 * page, then inspects cells or the recorded calls. Building a page itself makes requests, so tests
 * that count the requests of a later step clear the batches in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "platform/base/Clock.h"
#include "chart/StkBrowseChart.h"
#include "chartview/BrowseGridHost.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/gdi/tests/GdiTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/ui/VirtualKeys.h"
#include "quotedriver/DriverRecords.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 240;

// Fixed answers for the cells: browse mode, with no printing and no replay. GetPeriod stays 8
// whatever period the grid is given, so the tests read the period from each cell instead.
class CCellOwner : public CChartOwner {
public:
    BOOL IsBrowseMode() const override { return TRUE; }
    BOOL IsTodayMinutes() const override { return FALSE; }
    int GetPeriod() const override { return 8; }
    BOOL IsPrinting() const override { return FALSE; }
    BOOL IsReplayOrRecall() const override { return FALSE; }
    BOOL HidesDates() const override { return FALSE; }
    void RequestDataRefresh() override {}
};

// One recorded batch request, with its labels decoded into strings so that a test can compare them
// after the call has returned.
struct tagBATCH {
    int kind;
    std::vector<std::string> labels;
};

// A host that paints into a canvas and records what the grid asks for; showing a list entry
// places it in the grid, as the chart view's ChangeStock does.
class CGridHost : public CBrowseGridHost {
public:
    CChartOwner* GetCellOwner() override { return &owner; }
    // Calls back into the grid while the grid is still inside its own call. The index must be a
    // valid list position and grid must already be set, as neither is checked here.
    void ShowGridStock(int nIndex) override
    {
        shown.push_back(nIndex);
        grid->PlaceStock(list[static_cast<size_t>(nIndex)], nIndex);
    }
    void PostGridRequest(const StkHandle& stk, int nKind) override { posted.emplace_back(stk->GetCode(), nKind); }
    void RequestGridBatch(const tagDRV_BATCH_LIST& request) override
    {
        // Only the first nCount labels belong to the request, so the loop stops there.
        tagBATCH batch{request.nKind, {}};
        for (int i = 0; i < request.nCount; ++i)
            batch.labels.push_back(ReadCp950Field(request.szLabels[i]));
        batches.push_back(batch);
    }
    void RequestGridList(const tagDRV_MIXED_LIST& request) override
    {
        for (int i = 0; i < request.nCount; ++i)
            listKinds.push_back(request.nKinds[i]);
    }
    // The same canvas context is handed out each time and stays owned by the canvas, which is why
    // the release does nothing. Tests can therefore read the painted pixels afterwards.
    CDC* GetGridDC() override { return &canvas.dc(); }
    void ReleaseGridDC(CDC*) override {}

    CCellOwner owner;
    CCanvas canvas{kWidth, kHeight};
    StkArray list;
    CStkChartBrowse* grid = nullptr;
    std::vector<int> shown;
    std::vector<std::pair<std::string, int>> posted;
    std::vector<tagBATCH> batches;
    std::vector<int> listKinds;
};

class StkChartBrowseTest : public ::testing::Test {
protected:
    // The host exists before the grid, so it can only learn the grid's address in the constructor
    // body. By then m_size is in force too, so the first SetRect already runs with three charts
    // per row.
    StkChartBrowseTest() : m_grid(m_host, &m_host.list)
    {
        m_host.grid = &m_grid;
        m_grid.SetRect(CRect(0, 0, kWidth, kHeight));
    }
    // Refills the list in place, since the grid holds a pointer to it. Codes follow positions:
    // entry 10 has code 1010, which the batch tests expect back as label TW1010. Cells keep what
    // they showed until a page is built again.
    void MakeList(int n)
    {
        m_host.list.clear();
        for (int i = 0; i < n; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(1000 + i));
            stk->SetName("股" + std::to_string(i));
            m_host.list.push_back(stk);
        }
    }
    // The list positions the cells in use show.
    std::vector<int> Positions() const
    {
        std::vector<int> out;
        for (int i = 0; i < m_grid.GetCellsInUse(); ++i)
            out.push_back(m_grid.GetCell(i)->m_nIndex);
        return out;
    }
    // Covers every cell, in use or not, unlike Positions, so that a stray repaint of an empty slot
    // would show as well.
    std::vector<int> Paints() const
    {
        std::vector<int> out;
        for (int i = 0; i < m_grid.GetCellCount(); ++i)
            out.push_back(m_grid.GetPaintCount(i));
        return out;
    }

    // Declaration order matters: the grid is built from m_host and the address of its list, so the
    // host must come first and is destroyed after the grid.
    CViewTestWorld m_world;
    CFakeStkMarket m_market;
    CGridHost m_host;
    CStkChartBrowse m_grid;
    COptionScope m_size{EOption::ChartsPerRow, 3};
};

TEST_F(StkChartBrowseTest, CellsSplitTheGridAndTheLastRowAndColumnTakeTheRest)
{
    MakeList(9);
    m_grid.BuildPage(0);
    // Set after the page was built, so this also checks that a new rectangle moves existing cells.
    // 301 / 3 gives 100 and 200 / 3 gives 66; the last column is then 101 wide (210 to 311) and
    // the last row 68 high (152 to 220).
    m_grid.SetRect(CRect(10, 20, 311, 220));  // 301 x 200: cells of 100 x 66
    const struct {
        int cell;
        CRect rc;
    } cases[] = {{0, {10, 20, 110, 86}}, {2, {210, 20, 311, 86}}, {4, {110, 86, 210, 152}}, {8, {210, 152, 311, 220}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(m_grid.GetCell(c.cell)->m_rcChart, c.rc);
    }
}

TEST_F(StkChartBrowseTest, PagesTurnOverTheEndOfTheList)
{
    // A turn moves the start by the nine cells, modulo the list size: 18 + 9 = 27 becomes 7, and 3
    // - 9 = -6 becomes 14. Positions wrap within a page too, so a page starting at 14 runs to 19
    // and goes on at 0.
    const struct {
        int list;
        int start;
        UINT key;
        int nextStart;
        std::vector<int> positions;
    } cases[] = {
        {20, 18, VK_NEXT, 7, {7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {20, 3, VK_PRIOR, 14, {14, 15, 16, 17, 18, 19, 0, 1, 2}},
        {20, 15, VK_NEXT, 4, {4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {5, 0, VK_NEXT, 0, {0, 1, 2, 3, 4}},  // the list fits: nothing turns
        {5, 0, VK_PRIOR, 0, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + " from " + std::to_string(c.start));
        MakeList(c.list);
        m_grid.BuildPage(c.start);
        // BuildPage has already asked for this page's data; without the clear, the check below
        // could not tell whether the key caused a request.
        m_host.batches.clear();
        m_grid.OnKey(c.key, FALSE);
        EXPECT_EQ(m_grid.GetPageStart(), c.nextStart);
        EXPECT_EQ(Positions(), c.positions);
        EXPECT_EQ(m_host.batches.empty(), c.list <= 9);  // a page that did not turn asks for nothing
    }
}

// The slots after the list's end are framed and say that they show nothing.
TEST_F(StkChartBrowseTest, AShortListLeavesTheOtherSlotsEmptyAndFramed)
{
    MakeList(5);
    m_grid.BuildPage(0);
    EXPECT_EQ(m_grid.GetCellCount(), 9);
    EXPECT_EQ(m_grid.GetCellsInUse(), 5);
    // Slot 8 is past the five securities. The point two pixels in must be background, and the
    // middle of the left edge must have the frame colour.
    const CRect slot = m_grid.GetCell(8)->m_rcChart;
    EXPECT_EQ(m_host.canvas.At(slot.left + 2, slot.top + 2), ChartColor(CLR_CHART_BACK));
    EXPECT_EQ(m_host.canvas.At(slot.left, slot.CenterPoint().y), ChartColor(CLR_AXIS_LINE));
    int words = 0;
    // Counts the pixels along the middle row that differ from the background, leaving out both
    // edges so that the frame is not taken for text.
    for (int x = slot.left + 1; x < slot.right - 1; ++x)
        words += m_host.canvas.At(x, slot.CenterPoint().y) != ChartColor(CLR_CHART_BACK);
    EXPECT_GT(words, 3);
    // The selected cell's frame has a colour of its own, so cell 0 differs from the empty slot at
    // the same edge position.
    const CRect selected = m_grid.GetCell(0)->m_rcChart;
    EXPECT_EQ(m_host.canvas.At(selected.left, selected.CenterPoint().y), ChartColor(CLR_HIGHLIGHT_BACK + 1));
}

TEST_F(StkChartBrowseTest, BarsPerCellGrowAndShrinkByHalfWithinTheirBounds)
{
    MakeList(3);
    m_grid.BuildPage(0);
    std::vector<int> more;
    // Each step adds the integer half: 60 + 30 = 90, 135 + 67 = 202, 303 + 151 = 454. The next
    // would be 681 and is held at 500; after that nothing changes, the call returns FALSE and the
    // loop ends.
    while (m_grid.ChangeBarCount(TRUE))
        more.push_back(m_grid.GetBarsPerCell());
    EXPECT_EQ(more, (std::vector<int>{90, 135, 202, 303, 454, 500}));
    EXPECT_EQ(m_grid.GetCell(0)->m_nBarsShown, 500);

    // Shrinking takes away the integer half, so odd counts round up: 11 - 5 = 6 and 9 - 4 = 5.
    // From 5 the result would be 3, which the lower bound of 5 turns into no change and a FALSE
    // return.
    const struct {
        int from;
        BOOL changed;
        int to;
    } fewer[] = {{5, FALSE, 5}, {9, TRUE, 5}, {60, TRUE, 30}, {500, TRUE, 250}, {11, TRUE, 6}};
    for (const auto& c : fewer) {
        SCOPED_TRACE(c.from);
        m_grid.SetBarsPerCell(c.from);
        EXPECT_EQ(m_grid.ChangeBarCount(FALSE), c.changed);
        EXPECT_EQ(m_grid.GetBarsPerCell(), c.to);
        EXPECT_EQ(m_grid.GetCell(2)->m_nBarsShown, c.to);
    }
}

TEST_F(StkChartBrowseTest, ThePanoramaHasKLineCellsThenThreePanelPages)
{
    MakeList(4);
    // The last three cells are the panel pages -1 to -3, and the K-line cells before them fill
    // whole rows: 9 + 3 cells in four columns, 6 + 3 in three. A setting of 5 still gives four
    // columns.
    const struct {
        int size;
        int columns;
        std::vector<int> periods;
    } cases[] = {
        {4, 4, {8, 9, 10, 11, 4, 5, 6, 7, 1, -1, -2, -3}},
        {3, 3, {8, 9, 10, 11, 4, 5, -1, -2, -3}},
        {5, 4, {8, 9, 10, 11, 4, 5, 6, 7, 1, -1, -2, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        COptionScope size(EOption::ChartsPerRow, static_cast<float>(c.size));
        // The period is set before the page is built because it decides the selection: the cell
        // whose period matches becomes the selected one.
        m_grid.m_nPeriodKind = PERIOD_MONTH;
        m_grid.ChooseLayout(CStkChartBrowse::LAYOUT_PANORAMA);
        m_grid.BuildPage(2);
        EXPECT_EQ(m_grid.GetColumns(), c.columns);
        std::vector<int> periods;
        for (int i = 0; i < m_grid.GetCellsInUse(); ++i)
            periods.push_back(m_grid.GetCell(i)->m_nPeriodKind);
        EXPECT_EQ(periods, c.periods);
        EXPECT_EQ(m_grid.GetKLineCells(), static_cast<int>(c.periods.size()) - 3);
        EXPECT_EQ(m_grid.GetSelected(), 2);  // the month cell
        EXPECT_EQ(m_grid.GetCell(0)->m_spStk, m_host.list[2]);
    }
    // The period command changes the selected K-line cell's entry, never a panel page.
    m_grid.Select(9);
    m_grid.m_nPeriodKind = PERIOD_DAY;
    m_grid.SetPeriod();
    EXPECT_EQ(m_grid.GetCell(9)->m_nPeriodKind, -1);
    m_grid.Select(1);
    m_grid.SetPeriod();
    EXPECT_EQ(m_grid.GetCell(1)->m_nPeriodKind, PERIOD_DAY);
    // A K-line cell takes its own table entry whatever period is passed in, while a panel cell
    // answers PERIOD_TREND.
    EXPECT_EQ(m_grid.CellPeriod(1, PERIOD_TREND), PERIOD_DAY);
    EXPECT_EQ(m_grid.CellPeriod(10, PERIOD_DAY), PERIOD_TREND);
    m_grid.m_nPeriodKind = PERIOD_WEEK;  // the settings' table as it was
    m_grid.SetPeriod();
}

TEST_F(StkChartBrowseTest, PastDaysFillCellsOldestFirstWithTodayLast)
{
    MakeList(2);
    m_market.tradeTime.nTotalMinutes = 270;
    const int days[] = {4, 5, 6};
    std::vector<tagHISDATA>& minutes = m_market.storedBars[PERIOD_MIN1];
    std::vector<tagHISDATA>& closes = m_market.storedBars[PERIOD_DAY];
    // Each day gets three minute bars, 9:01 to 9:03, priced 10 + day, and a daily close of 9.5 +
    // day. Opens and closes thus differ, which shows where a reference price came from.
    for (const int day : days) {
        for (int m = 0; m < 3; ++m) {
            tagHISDATA bar{};
            bar.time = LocalTime(2024, 3, day, 9, 1 + m);
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 10.0f + static_cast<float>(day);
            minutes.push_back(bar);
        }
        tagHISDATA close{};
        close.time = LocalTime(2024, 3, day);
        close.fClose = 9.5f + static_cast<float>(day);
        closes.push_back(close);
    }
    // The quote is dated the 7th, a day with no stored bars, so it gets the live fourth cell after
    // the three past days.
    m_host.list[1]->GetReport().time = LocalTime(2024, 3, 7, 9, 30);
    m_grid.ChooseLayout(CStkChartBrowse::LAYOUT_DAYS);
    m_grid.BuildPage(1);
    ASSERT_EQ(m_grid.GetCellsInUse(), 4);
    // Day 4 has no close before it and uses its own open, 14.0. Day 5 uses the close of day 4,
    // 13.5, and day 6 that of day 5, 14.5.
    const float refs[] = {14.0f, 13.5f, 14.5f};  // the day's open without an earlier close
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const CStkBrowseChart& cell = *m_grid.GetCell(j);
        EXPECT_TRUE(cell.m_bHistoryMode);
        // A past day is identified by the time of its last minute bar, 9:03, not by midnight.
        EXPECT_EQ(cell.m_tDay, LocalTime(2024, 3, days[j], 9, 3));
        EXPECT_FLOAT_EQ(cell.m_fRefPrice, refs[j]);
    }
    EXPECT_FALSE(m_grid.GetCell(3)->m_bHistoryMode);
    EXPECT_EQ(m_grid.GetCell(3)->m_nPeriodKind, PERIOD_TREND);
    EXPECT_EQ(m_host.posted, (std::vector<std::pair<std::string, int>>{{"1001", 1}, {"1001", 10}}));

    // Any point is the one cell of the layout and the arrows leave it alone.
    EXPECT_EQ(m_grid.HitTest(CPoint(kWidth - 2, kHeight - 2)), 0);
    EXPECT_EQ(m_grid.HitTest(CPoint(-50, -50)), 0);
    for (const UINT key : {VK_RIGHT, VK_DOWN, VK_UP, VK_ADD}) {
        m_grid.OnKey(key, key == VK_DOWN);
        EXPECT_EQ(m_grid.GetSelected(), 0);
        EXPECT_EQ(m_grid.GetBarsPerCell(), CStkChartBrowse::kDefaultBars);
    }
}

TEST_F(StkChartBrowseTest, APageAsksForItsPeriodsBarsThenForTheQuotesInOneBatchEach)
{
    MakeList(12);
    // Kind 4 goes with the day, multi-day and year periods, 3 with the 5 and 60 minute ones and 10
    // with one minute; kind 1, the quotes, comes last. The remaining three periods ask for quotes
    // alone.
    const struct {
        int period;
        std::vector<int> kinds;
    } cases[] = {
        {PERIOD_DAY, {4, 1}}, {PERIOD_MULTI_DAY, {4, 1}}, {PERIOD_YEAR, {4, 1}}, {PERIOD_MIN5, {3, 1}},
        {PERIOD_MIN60, {3, 1}}, {PERIOD_MIN1, {10, 1}}, {PERIOD_TREND, {1}}, {PERIOD_TICK, {1}},
        {PERIOD_MULTI_MIN, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        m_host.batches.clear();
        m_grid.m_nPeriodKind = c.period;
        // From position 10 in a list of 12 the nine cells wrap to 10, 11, then 0 to 6, and the
        // labels must keep that cell order.
        m_grid.BuildPage(10);
        std::vector<int> kinds;
        for (const tagBATCH& batch : m_host.batches) {
            kinds.push_back(batch.kind);
            EXPECT_EQ(batch.labels, (std::vector<std::string>{"TW1010", "TW1011", "TW1000", "TW1001", "TW1002", "TW1003",
                                                              "TW1004", "TW1005", "TW1006"}));
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST_F(StkChartBrowseTest, ATypedSecurityTakesTheSelectedCellAfterItsBarsAreAskedFor)
{
    MakeList(12);
    m_grid.m_nPeriodKind = PERIOD_MIN1;
    // Cells show positions 3 to 11, so cell 4 holds position 7 before the placement and its
    // neighbour, cell 3, holds 6 and must keep it.
    m_grid.BuildPage(3);
    m_grid.Select(4);
    m_host.batches.clear();
    m_grid.PlaceChosenStock(m_host.list[11]);
    ASSERT_EQ(m_host.batches.size(), 1u);
    EXPECT_EQ(m_host.batches[0].kind, 10);
    EXPECT_EQ(m_host.batches[0].labels, (std::vector<std::string>{"TW1011"}));
    EXPECT_EQ(m_grid.GetCell(4)->m_spStk, m_host.list[11]);
    EXPECT_EQ(m_grid.GetCell(4)->m_nIndex, 11);  // its own place in the list
    EXPECT_EQ(m_grid.GetCell(3)->m_spStk, m_host.list[6]);

    // A security outside the list is still placed, with position -1 in place of a list index.
    auto stranger = std::make_shared<CStk>();
    m_grid.PlaceChosenStock(stranger);
    EXPECT_EQ(m_grid.GetCell(4)->m_nIndex, -1);
}

TEST_F(StkChartBrowseTest, OneSecurityInSeveralPeriodsAsksForItsThreeStoredKinds)
{
    MakeList(3);
    m_grid.ChooseLayout(CStkChartBrowse::LAYOUT_PERIODS);
    m_grid.BuildPage(1);
    // The grid does not fill the cells directly here: it asks the host to show entry 1, and the
    // host's PlaceStock call does it.
    EXPECT_EQ(m_host.shown, (std::vector<int>{1}));
    EXPECT_EQ(m_grid.GetCellsInUse(), 9);
    EXPECT_EQ(m_grid.GetCell(4)->m_nPeriodKind, 5);
    EXPECT_EQ(m_grid.GetSelected(), 7);  // the day cell
    EXPECT_EQ(m_host.listKinds, (std::vector<int>{10, 3, 4}));
    EXPECT_EQ(m_host.posted, (std::vector<std::pair<std::string, int>>{{"1001", 1}, {"1001", 24}}));
    EXPECT_TRUE(m_host.batches.empty());

    m_grid.OnKey(VK_NEXT, FALSE);  // the next security in the same periods
    EXPECT_EQ(m_host.shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_grid.GetCell(8)->m_spStk, m_host.list[2]);
    // In this layout a turn moves by one security, not by nine, and wraps from 2 to 0 in the list
    // of three.
    m_grid.OnKey(VK_NEXT, FALSE);
    EXPECT_EQ(m_grid.GetCurrentIndex(), 0);
}

TEST_F(StkChartBrowseTest, AnotherLayoutStartsFromTheSelectedCellsSecurity)
{
    MakeList(20);
    m_grid.BuildPage(18);
    m_grid.Select(3);  // list position 1 on the wrapped page
    m_grid.SetLayout(CStkChartBrowse::LAYOUT_PERIODS);
    EXPECT_EQ(m_host.shown, (std::vector<int>{1}));
    EXPECT_EQ(m_grid.GetCell(0)->m_spStk, m_host.list[1]);
    m_grid.OnKey(VK_NEXT, FALSE);
    // The key moved the current security from 1 to 2, so the new page starts at 2 with its first
    // cell selected.
    m_grid.SetLayout(CStkChartBrowse::LAYOUT_STOCKS);  // around the current security, which is selected
    EXPECT_EQ(m_grid.GetPageStart(), 2);
    EXPECT_EQ(m_grid.GetSelected(), 0);
    m_grid.Select(2);
    m_grid.SetLayout(CStkChartBrowse::LAYOUT_STOCKS);  // the page keeps its place around the selection
    EXPECT_EQ(m_grid.GetPageStart(), 2);
    EXPECT_EQ(m_grid.GetSelected(), 2);
}

TEST_F(StkChartBrowseTest, DeferredUpdatesRepaintOnlyTheChangedCellsAtTheFlush)
{
    MakeList(9);
    m_grid.BuildPage(0);
    // Building the page has already painted, so the checks compare with these counts and not with
    // zero.
    const std::vector<int> before = Paints();
    m_grid.UpdateStock(m_host.list[3], TRUE, FALSE);
    m_grid.UpdateStock(m_host.list[5], TRUE, FALSE);
    // A second update of the same security joins the one already waiting, so three calls leave two
    // pending and cell 3 is painted once at the flush.
    m_grid.UpdateStock(m_host.list[3], TRUE, FALSE);
    EXPECT_EQ(Paints(), before);
    EXPECT_EQ(m_grid.GetPendingCount(), 2u);

    m_grid.FlushUpdates();
    std::vector<int> expected = before;
    ++expected[3];
    ++expected[5];
    EXPECT_EQ(Paints(), expected);
    EXPECT_EQ(m_grid.GetPendingCount(), 0u);
    // With nothing pending, a second flush must paint nothing.
    m_grid.FlushUpdates();
    EXPECT_EQ(Paints(), expected);

    // A security of no cell paints nothing; an update of all repaints every cell at once.
    auto stranger = std::make_shared<CStk>();
    m_grid.UpdateStock(stranger, FALSE, FALSE);
    m_grid.UpdateStock(stranger, TRUE, FALSE);
    EXPECT_EQ(m_grid.GetPendingCount(), 0u);
    m_grid.UpdateStock(StkHandle(), TRUE, TRUE);
    // Exactly one more paint per cell also proves that the two calls for the stranger painted
    // none.
    for (int& n : expected)
        ++n;
    EXPECT_EQ(Paints(), expected);
}

TEST_F(StkChartBrowseTest, TheArrowsMoveTheSelectionAndCtrlMovesItByRows)
{
    MakeList(8);
    m_grid.BuildPage(0);
    // Eight of nine slots are in use. Ctrl moves by a row of three: 1 to 4 to 7. From 7, down
    // would be 10 and right would be 8, both outside the cells in use, so the selection stays.
    const struct {
        UINT key;
        BOOL ctrl;
        int selected;
    } steps[] = {
        {VK_LEFT, FALSE, 0}, {VK_RIGHT, FALSE, 1}, {VK_DOWN, TRUE, 4}, {VK_ADD, TRUE, 7},
        {VK_DOWN, TRUE, 7},  // no cell in use below
        {VK_RIGHT, FALSE, 7}, {VK_UP, TRUE, 4}, {VK_SUBTRACT, TRUE, 1}, {VK_UP, TRUE, 1}, {VK_LEFT, FALSE, 0},
    };
    for (const auto& s : steps) {
        m_grid.OnKey(s.key, s.ctrl);
        EXPECT_EQ(m_grid.GetSelected(), s.selected) << s.key;
    }
    // With Ctrl held, the add and subtract keys moved the selection by rows and must not have
    // changed the bar count.
    EXPECT_EQ(m_grid.GetBarsPerCell(), CStkChartBrowse::kDefaultBars);
    EXPECT_EQ(m_grid.HitTest(m_grid.GetCell(6)->m_rcChart.CenterPoint()), 6);
    EXPECT_EQ(m_grid.HitTest(m_grid.GetCell(8)->m_rcChart.CenterPoint()), -1);  // a slot not in use
}

}  // namespace
