/*
 * Checks how an ordered list of column ids becomes the columns of a quote list, and how order and
 * widths come back out of the header and of saved layouts. The tests feed an order or a layout to
 * the manager, call ApplyToList, and then read ids and widths from the list by position. Positions
 * and ids are different things: an id without a record stays in the order but gets no column.
 * Widths belong to the records, so they last from one apply to the next. One test builds a manager
 * of its own with two records, because it needs ids and flags of its choosing.
 */
#include <gtest/gtest.h>

#include "quotelist/QuoteColumnIds.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/SpListColumnManager.h"
#include "quotelist/tests/QuoteListTestSupport.h"

namespace {

using Ids = std::vector<int>;

class SpListColumnManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = view.list.CreateColumnManager();
        AddQuoteColumns(*manager);
    }
    void Show(const Ids& order)
    {
        // SetColumnOrder alone is not enough for the checks below; the list is read after
        // ApplyToList has rebuilt it. A failed ASSERT leaves only Show, so the calling test goes
        // on.
        manager->SetColumnOrder(static_cast<int>(order.size()), order.data());
        ASSERT_TRUE(manager->ApplyToList(view.list));
    }
    std::vector<int> Widths() const
    {
        std::vector<int> widths;
        for (int p = 0; p < view.list.GetColumnCount(); ++p) widths.push_back(view.list.GetColumnWidth(p));
        return widths;
    }

    CQuoteListHost view;
    // Comes from view.list, and the fixture never deletes it.
    CSpListColumnManager* manager = nullptr;
};

ColumnLayout Layout(std::initializer_list<tagLISTHEADERLAYOUT> entries)
{
    return ColumnLayout(entries);
}

bool SameLayout(const ColumnLayout& a, const ColumnLayout& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.nKey == y.nKey && x.nWidth == y.nWidth;
           });
}

}  // namespace

TEST_F(SpListColumnManagerTest, ColumnSetsShowTheirRecordsOnly)
{
    Show(GetDefaultColumnOrder(5));
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 100}));  // 140..150 have no record
    Show(GetDefaultColumnOrder(0));
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 3, 4, 5, 6, 28, 34, 7, 12, 9, 8, 25, 31, 14, 10}));
    EXPECT_EQ(Widths()[0], 40);
    EXPECT_EQ(Widths()[1], 56);
    EXPECT_EQ(Widths()[2], 72);
    Show(GetDefaultColumnOrder(6));
    EXPECT_EQ(view.ShownIds().size(), 33u);
    EXPECT_EQ(GetColumnSetName(3), "損益表");
    // One past set 6, the highest set shown above: the answer is an empty order.
    EXPECT_TRUE(GetDefaultColumnOrder(7).empty());
}

TEST_F(SpListColumnManagerTest, AnEmptyOrderRemovesEveryColumn)
{
    Show({0, 1, 2, 7});
    // The call returns false for a count of 0 but still empties the order, so the apply that
    // follows succeeds and takes away the four columns.
    EXPECT_FALSE(manager->SetColumnOrder(0, nullptr));
    ASSERT_TRUE(manager->ApplyToList(view.list));
    EXPECT_EQ(view.list.GetColumnCount(), 0);
}

TEST_F(SpListColumnManagerTest, AnIdWithoutRecordIsSkippedButKept)
{
    Show({0, 999, 1, 7});
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 7}));
    // After the skipped id, order index and list position differ: 7 has index 3 in the order but
    // is shown at position 2.
    EXPECT_EQ(manager->Order(), (Ids{0, 999, 1, 7}));
    EXPECT_EQ(manager->FindInOrder(999), 1);
}

TEST_F(SpListColumnManagerTest, ApplyingTwiceGivesTheOrderWithRecordWidths)
{
    // The width is changed in the record before the first apply, so 90 must show up as the fourth
    // width. The second apply must replace the columns, giving five and not ten.
    manager->FindRecord(7)->width = 90;
    Show({0, 1, 2, 7, 135});
    Show({0, 1, 2, 7, 135});
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 7, 135}));
    EXPECT_EQ(Widths(), (std::vector<int>{40, 56, 72, 90, 80}));
}

TEST_F(SpListColumnManagerTest, FlagBitsGoByIdModulo32)
{
    CSpListColumnManager own;
    own.AddColumn(40, "a", nullptr, 1, 50, kColFlagFixedWidth | kColFlagNoSortMark, -1, nullptr);
    own.AddColumn(3, "b", nullptr, 1, 50, 0, -1, nullptr);
    const Ids order = {40, 3};
    own.SetColumnOrder(2, order.data());
    ASSERT_TRUE(own.ApplyToList(view.list));
    // 40 modulo 32 is 8, so both flags of id 40 land in bit 8. Id 3 has no flags, and bit 3 stays
    // clear.
    EXPECT_EQ(view.list.GetSpHeader().GetFixedWidthSet(), ColumnBit(8));
    EXPECT_EQ(view.list.GetSpHeader().GetNoMarkSet(), 1u << 8);
}

TEST_F(SpListColumnManagerTest, ApplyingMarksTheSortColumnWhereItIsShown)
{
    manager->SetSortColumn(7, 1);
    Show({0, 1, 2, 12, 7});
    // The mark follows the id, not a position: 7 is the fifth id, so position 4. Without a column
    // for id 7 the position is -1.
    EXPECT_EQ(view.list.GetSpHeader().GetSortPosition(), 4);
    EXPECT_TRUE(view.list.GetSpHeader().IsAscending(4));
    EXPECT_FALSE(view.list.GetSpHeader().IsAscending(3));
    Show({0, 1, 2, 12});
    EXPECT_EQ(view.list.GetSpHeader().GetSortPosition(), -1);
}

TEST_F(SpListColumnManagerTest, HeaderIsReadBackWithoutStaleIds)
{
    manager->LoadLayout(Layout({{0, 40}, {1, 56}, {999, 33}, {2, 72}, {7, 64}}));
    ASSERT_TRUE(manager->ApplyToList(view.list));
    // Position 3 is id 7, although 7 is the fifth entry of the layout, because 999 got no column.
    view.list.SetColumnWidth(3, 101);  // the user widens 最新
    ASSERT_TRUE(manager->ReadFromHeader(view.list));
    EXPECT_EQ(manager->Order(), (Ids{0, 1, 2, 7}));
    // A second apply shows that the width 101 was stored with the column and did not merely stay
    // in the control.
    ASSERT_TRUE(manager->ApplyToList(view.list));
    EXPECT_EQ(view.ShownIds(), (Ids{0, 1, 2, 7}));
    EXPECT_EQ(Widths()[3], 101);
}

TEST_F(SpListColumnManagerTest, LayoutsRoundTripUnchanged)
{
    const ColumnLayout layout = Layout({{0, 40}, {1, 60}, {999, 33}, {14, 70}});
    manager->LoadLayout(layout);
    EXPECT_EQ(manager->Order(), (Ids{0, 1, 999, 14}));
    ColumnLayout saved;
    manager->SaveLayout(saved);
    // The width 33 of id 999 comes back too, although no record holds that id.
    EXPECT_TRUE(SameLayout(saved, layout));

    // An empty layout empties the order; an empty order leaves a layout alone.
    manager->LoadLayout({});
    EXPECT_TRUE(manager->Order().empty());
    manager->SaveLayout(saved);
    EXPECT_TRUE(SameLayout(saved, layout));
}

TEST_F(SpListColumnManagerTest, SevenLayoutSetsRoundTripThroughALayoutItem)
{
    CLayoutItem item;
    // Each set differs by its number: set 6 becomes {0, 40}, {1, 56}, {106, 66}, so a set stored
    // in the wrong slot would be noticed.
    for (int set = 0; set < kColumnSets; ++set)
        item.m_arrColumns[static_cast<size_t>(set)] = Layout({{0, 40}, {1, 50 + set}, {100 + set, 60 + set}});
    item.m_arrColumns[4].clear();  // an empty set keeps the view's
    ColumnLayout view[kColumnSets];
    view[4] = Layout({{0, 40}, {135, 81}});
    manager->LoadLayoutSet(item.m_arrColumns.data(), view);
    EXPECT_EQ(manager->Order(), (Ids{0, 1, 100}));  // set 0 stays loaded
    EXPECT_TRUE(SameLayout(view[4], Layout({{0, 40}, {135, 81}})));
    EXPECT_TRUE(SameLayout(view[6], Layout({{0, 40}, {1, 56}, {106, 66}})));

    CLayoutItem stored;
    // Set 4 now comes from the view, so the stored item has it filled although the loaded item had
    // it empty.
    manager->StoreLayoutSet(stored.m_arrColumns.data(), view);
    for (int set = 0; set < kColumnSets; ++set)
        EXPECT_TRUE(SameLayout(stored.m_arrColumns[static_cast<size_t>(set)], view[set])) << set;
}
