/*
 * Drives the quote list's columns through a hosted list window. A test picks a column order
 * through the fixture, sends scroll messages or calls the list directly, then compares the ids on
 * display with the expected run. The column manager holds the order and the list builds its shown
 * columns from it, so a new order takes effect once the columns are reset. The first three columns
 * are fixed, and the scroll position counts how many of the others are hidden.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/ScrollDefs.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/tests/QuoteListTestSupport.h"

namespace {

using Ids = std::vector<int>;

class SpListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuoteColumns(*view.list.CreateColumnManager());
    }
    // Mark, code, name and then quote fields 3.. up to `count` columns in all.
    void ShowColumns(int count)
    {
        Ids order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        ShowOrder(order);
    }
    // Hands the manager the order first, since ResetColumns shows the columns from it, and sets
    // the scroll limit last, since it depends on the columns then in place. The limit is one less
    // than the scrollable count, so one scrollable column stays in view.
    void ShowOrder(const Ids& order)
    {
        CSpListColumnManager* manager = view.list.GetColumnManager();
        manager->SetColumnOrder(static_cast<int>(order.size()), order.data());
        view.list.ResetColumns();
        view.list.SetColumnScrollMax(view.list.GetScrollableColumnCount() - 1);
    }
    void Scroll(UINT code) { view.list.SendMessage(WM_HSCROLL, MAKEWPARAM(code, 0), 0); }

    CQuoteListHost view;
};

Ids Range(int first, int last)
{
    Ids ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

Ids Concat(Ids a, const Ids& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// A page moves four columns, so two pages hide ids 3 to 10, and the fixed 0, 1 and 2 stay in front
// of 11 to 19.
TEST_F(SpListCtrlTest, PagesScrollColumnsOutAndBackBehindTheFixedOnes)
{
    ShowColumns(20);
    Scroll(SB_PAGERIGHT);
    Scroll(SB_PAGERIGHT);
    EXPECT_EQ(view.list.GetColumnScrollPos(), 8);
    EXPECT_EQ(view.ShownIds(), Concat({0, 1, 2}, Range(11, 19)));
    EXPECT_EQ(view.list.GetScrolledOutColumns(), Range(3, 10));

    Scroll(SB_PAGELEFT);  // the latest four come back
    EXPECT_EQ(view.list.GetColumnScrollPos(), 4);
    EXPECT_EQ(view.ShownIds(), Concat({0, 1, 2}, Range(7, 19)));

    Scroll(SB_LINERIGHT);
    Scroll(SB_LEFT);
    EXPECT_EQ(view.list.GetColumnScrollPos(), 0);
    EXPECT_EQ(view.ShownIds(), Range(0, 19));
    EXPECT_TRUE(view.list.GetScrolledOutColumns().empty());
}

TEST_F(SpListCtrlTest, ScrollingStopsAtBothEnds)
{
    ShowColumns(6);  // three scrollable columns, a limit of 2
    Scroll(SB_LINELEFT);
    EXPECT_EQ(view.ShownIds(), Range(0, 5));
    // Four pages ask for 16 steps, but the position is held at 2: ids 3 and 4 are hidden and 5
    // stays.
    for (int i = 0; i < 4; ++i) Scroll(SB_PAGERIGHT);
    EXPECT_EQ(view.list.GetColumnScrollPos(), 2);
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 5}));
    view.list.ShiftColumns(0, FALSE);  // a count below 1 does nothing
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 5}));
}

TEST_F(SpListCtrlTest, ResettingTheScrollTrimsPinnedColumnsAndRestoresTheOrder)
{
    ShowColumns(10);
    view.list.InsertFixedColumn(0, 200);  // a pinned indicator-sort column
    view.list.ResetColumns();
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 200, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(view.list.GetScrollableColumnCount(), 7);
    // The step right hides id 3 and not 200, because a pinned column counts as fixed. The reset
    // below drops it and brings the fixed count back to 3.
    Scroll(SB_LINERIGHT);
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 200, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(view.list.GetTotalScrollableColumnCount(), 7);
    view.list.ResetColumnScroll();
    EXPECT_EQ(view.ShownIds(), Range(0, 9));
    EXPECT_EQ(view.list.GetColumnManager()->GetFixedCount(), 3);
}

TEST_F(SpListCtrlTest, DraggedColumnsMoveOnlyOutsideTheFixedPart)
{
    ShowColumns(8);
    view.list.OnHeaderColumnMoved(5, 1);  // in front of the name
    view.list.OnHeaderColumnMoved(1, 6);  // out of the fixed part
    EXPECT_EQ(view.ShownIds(), Range(0, 7));
    view.list.SortByColumn(5, 0, TRUE);
    view.list.OnHeaderColumnMoved(5, 3);
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 5, 3, 4, 6, 7}));
    EXPECT_EQ(view.list.GetColumnManager()->Order(), (Ids{0, 1, 2, 5, 3, 4, 6, 7}));
    EXPECT_EQ(view.list.GetSortColumnIndex(), 3);  // the mark moves with its column
    // A target of 8, the column count, means behind the last column, so the column lands at index
    // 7 once it has been taken out of index 3.
    view.list.OnHeaderColumnMoved(3, 8);
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 3, 4, 6, 7, 5}));
    EXPECT_EQ(view.list.GetSortColumnIndex(), 7);
}

TEST_F(SpListCtrlTest, SortingKeepsTheSelectedSecuritiesSelected)
{
    ShowColumns(17);
    StkArray stks;
    for (int i = 0; i < 6; ++i) stks.push_back(MakeTradedStk("S" + std::to_string(i), 10.0f + static_cast<float>(i)));
    view.SetRows(stks);
    // Rows 0, 2 and 5 hold S0, S2 and S5, priced 10, 12 and 15. Sorted downwards these stand in
    // rows 5, 3 and 0, so the selection must follow the securities and not the row numbers.
    for (int row : {0, 2, 5}) view.list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);

    view.list.SortByColumn(7, 0, FALSE);  // 最新 descending: S5 .. S0
    EXPECT_EQ(Codes(view.rows.stks), (std::vector<std::string>{"S5", "S4", "S3", "S2", "S1", "S0"}));
    std::vector<int> selected;
    for (POSITION pos = view.list.GetFirstSelectedItemPosition(); pos != nullptr;)
        selected.push_back(view.list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{0, 3, 5}));

    int direction = -1;
    EXPECT_EQ(view.list.GetSortState(&direction), 7);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(view.list.GetSortColumnIndex(), 7);
    EXPECT_FALSE(view.list.GetSpHeader().IsAscending(7));
    EXPECT_TRUE(view.list.Resort(FALSE));
    view.list.ClearSortColumn();
    EXPECT_EQ(view.list.GetSortColumnIndex(), -1);
    EXPECT_FALSE(view.list.Resort(FALSE));
}

TEST_F(SpListCtrlTest, SortKindsFollowTheColumnIds)
{
    struct Case {
        int id;
        bool sorts;
        int kind;
        int index;
    };
    // The ids around the range ends are the point here: 55, 156, 207 and 249 still sort, while 56,
    // 157, 208 and 250 do not. From 100 on the index counts from the start of its range, so 156
    // gives 56 and 249 gives 29.
    const Case cases[] = {{0, true, 4, 0},     {1, true, 0, 0},   {2, true, 1, 0},     {3, true, 2, 3},
                          {54, true, 2, 54},   {55, true, 2, 55}, {56, false, 0, 0},   {100, true, 3, 0},
                          {156, true, 3, 56},  {157, false, 0, 0}, {200, true, 5, 0},  {207, true, 5, 7},
                          {208, false, 0, 0},  {220, true, 6, 0},  {249, true, 6, 29}, {250, false, 0, 0}};
    for (const Case& c : cases) {
        int kind = -1;
        int index = -1;
        EXPECT_EQ(CSpListCtrl::GetColumnSortKind(c.id, &kind, &index), c.sorts) << c.id;
        if (c.sorts) EXPECT_EQ(std::pair(kind, index), std::pair(c.kind, c.index)) << c.id;
    }
}

TEST_F(SpListCtrlTest, FormulaColumnsAreFoundAmongTheShownOnes)
{
    CInstalledObject<CStkIndiReport> report;
    // Id 221 stands for the definition at index 1, counted from 220, so the flag set below has to
    // be on GetColumn(1).
    for (int k = 0; k < 30; ++k) report->Add(new CStkIndiDefine);
    ShowOrder({0, 1, 2, 7, 221});
    EXPECT_TRUE(view.list.HasFormulaColumns(FALSE));
    EXPECT_FALSE(view.list.HasFormulaColumns(TRUE));
    report->GetColumn(1)->m_bAutoUpdate = 1;
    EXPECT_TRUE(view.list.HasFormulaColumns(TRUE));
    view.list.SetColumnIdAt(4, 14);
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 7, 14}));
    EXPECT_FALSE(view.list.HasFormulaColumns(FALSE));
}
