/*
 * Sorts a real list control by column and checks the order of the rows, the comparison behind it
 * and what travels with a row. A sort remembers its column, direction and type, and both Resort
 * and CompareItems work from what the last sort left behind.
 */
#include <gtest/gtest.h>

#include "platform/ui/WndStyles.h"
#include "quotelist/SortListCtrl.h"

namespace {

class SortListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 400, 300), &host, 100));
        // Check marks exist in the control through this style, and the test of moving rows needs
        // them.
        list.SetExtendedStyle(LVS_EX_CHECKBOXES);
        list.InsertColumn(0, "名稱", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "數值", LVCFMT_RIGHT, 100);
    }
    void TearDown() override { host.DestroyWindow(); }
    // Each row gets its starting number as image and 100 plus that number as data, so it can be
    // recognised after any sort. Old rows are removed first, which lets one test fill the list
    // repeatedly.
    void Fill(std::initializer_list<const char*> values)
    {
        list.DeleteAllItems();
        int row = 0;
        for (const char* value : values) {
            list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, row, (std::string("r") + value).c_str(), 0, 0, row,
                            100 + row);
            list.SetItemText(row++, 1, value);
        }
    }
    std::vector<std::string> Column(int sub) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, sub));
        return texts;
    }

    CWnd host;
    CSortListCtrl list;
};

using Texts = std::vector<std::string>;

}  // namespace

// Order 1 is ascending and 0 descending. As text "10" comes before "9" because '1' is below '9';
// as integers 9 comes first. 乙 before 丁 follows the code page, while their Unicode values would
// put 丁 first.
TEST_F(SortListCtrlTest, TypesOrderTheTextsTheirWay)
{
    struct Case {
        std::initializer_list<const char*> values;
        int order;
        int type;
        Texts expected;
    };
    const Case cases[] = {
        {{"10", "9"}, 1, CSortListCtrl::SORT_INTEGER, {"9", "10"}},
        {{"9", "10"}, 1, CSortListCtrl::SORT_TEXT, {"10", "9"}},
        {{"9", "10", "-3"}, 0, CSortListCtrl::SORT_INTEGER, {"10", "9", "-3"}},
        {{"x", "5", "-3"}, 1, CSortListCtrl::SORT_INTEGER, {"-3", "x", "5"}},      // "x" reads 0
        {{"2.5", "x", "2.25"}, 1, CSortListCtrl::SORT_DECIMAL, {"x", "2.25", "2.5"}},
        {{"丁", "乙", "b"}, 1, CSortListCtrl::SORT_TEXT, {"b", "乙", "丁"}},        // code page 950 order
        {{"b", "C", "a"}, 1, CSortListCtrl::SORT_TEXT_NOCASE, {"a", "b", "C"}},
        {{"b", "C", "a"}, 1, CSortListCtrl::SORT_TEXT, {"C", "a", "b"}},
        {{"7"}, 1, CSortListCtrl::SORT_INTEGER, {"7"}},
        {{}, 1, CSortListCtrl::SORT_INTEGER, {}},
    };
    for (const Case& c : cases) {
        Fill(c.values);
        list.SortItems(1, c.order, c.type);
        EXPECT_EQ(Column(1), c.expected);
    }
    // The last case has no rows, and its column and type are remembered all the same.
    EXPECT_EQ(list.GetSortColumn(), 1);
    EXPECT_EQ(list.GetSortType(), CSortListCtrl::SORT_INTEGER);
}

// The comparison follows the type of the last sort, even on an empty list. Ignoring case the two
// texts are equal, so "less" fails and "less or equal" holds. With case, 'a' is 97 and 'A' is 65,
// so "greater or equal" holds.
TEST_F(SortListCtrlTest, CaseIsIgnoredForTheLastTypeOnly)
{
    list.SortItems(0, 1, CSortListCtrl::SORT_TEXT_NOCASE);
    EXPECT_TRUE(list.CompareItems("abc", "ABC", -1));
    EXPECT_FALSE(list.CompareItems("abc", "ABC", CSortListCtrl::COMPARE_LESS));
    EXPECT_TRUE(list.CompareItems("abc", "ABC", CSortListCtrl::COMPARE_LESS_EQUAL));
    list.SortItems(0, 1, CSortListCtrl::SORT_TEXT);
    EXPECT_FALSE(list.CompareItems("abc", "ABC", -1));
    EXPECT_TRUE(list.CompareItems("abc", "ABC", CSortListCtrl::COMPARE_GREATER_EQUAL));
}

TEST_F(SortListCtrlTest, RowsMoveWholeWithTheirStates)
{
    Fill({"30", "10", "20", "40"});
    list.SetCheck(0, TRUE);                                  // "30"
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);      // "40"
    list.SortItems(1, 0, CSortListCtrl::SORT_INTEGER);       // 40, 30, 20, 10
    EXPECT_EQ(Column(1), (Texts{"40", "30", "20", "10"}));
    EXPECT_EQ(Column(0), (Texts{"r40", "r30", "r20", "r10"}));
    // The rows started as 30, 10, 20, 40 with data 100 to 103, so the order 40, 30, 20, 10 gives
    // 103, 100, 102, 101. The check mark follows "30" to row 1 and the selection follows "40" to
    // row 0.
    const DWORD_PTR data[] = {103, 100, 102, 101};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(list.GetItemData(row), data[row]) << row;
        LVITEM item{LVIF_IMAGE, row, 0, 0, 0, nullptr, 0, 0, 0, 0};
        list.GetItem(&item);
        EXPECT_EQ(item.iImage, static_cast<int>(data[row] - 100)) << row;
        EXPECT_EQ(list.GetCheck(row), row == 1) << row;
        EXPECT_EQ(list.GetItemState(row, LVIS_SELECTED) != 0, row == 0) << row;
    }
    // Row 3 held "10". Resort repeats the descending integer sort of column 1, so the new 99 moves
    // to the top.
    list.SetItemText(3, 1, "99");
    list.Resort();
    EXPECT_EQ(Column(1), (Texts{"99", "40", "30", "20"}));
    // Row 7 does not exist in a list of four, and swapping a row with itself changes nothing, so
    // both calls leave the order alone.
    list.SwapRows(0, 7);
    list.SwapRows(1, 1);
    EXPECT_EQ(Column(1), (Texts{"99", "40", "30", "20"}));
}
