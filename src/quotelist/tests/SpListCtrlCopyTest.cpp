// Copying a quote list: the whole table with its header line, and rows, as the cells show them.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ClipboardApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/tests/QuoteListTestSupport.h"

namespace {

// Four columns (mark, code, name, 最新) over three rows whose cells read "r<row>c<position>",
// but for an empty name in row 1.
class SpListCtrlCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuoteColumns(*host.list.CreateColumnManager());
        const std::vector<int> order = {0, 1, 2, 7};
        host.list.GetColumnManager()->SetColumnOrder(static_cast<int>(order.size()), order.data());
        host.list.ApplyColumns();
        // For row 1, position 2 the callback leaves the text as it got it, which is how the empty
        // cell arises.
        host.list.SetCellTextCallback([](CWnd*, int row, int position, std::string& text) {
            if (row != 1 || position != 2) text = "r" + std::to_string(row) + "c" + std::to_string(position);
        });
        SetRows(3);
    }
    void SetRows(int n)
    {
        // The codes never reach the copied text, since the callback builds it from row and
        // position; only the number of rows counts.
        StkArray stks;
        for (int i = 0; i < n; ++i) stks.push_back(MakeStk("S" + std::to_string(i)));
        host.SetRows(std::move(stks));
    }

    CQuoteListHost host;
};

}  // namespace

TEST_F(SpListCtrlCopyTest, TheTableCopyHasTheCaptionsAndEveryRowWithEmptyCellsAsFiveSpaces)
{
    // The mark column has an empty caption, so the header line begins with a tab.
    const std::string all =
        "\t代碼\t名稱\t最新\r\n"
        "r0c0\tr0c1\tr0c2\tr0c3\r\n"
        "r1c0\tr1c1\t     \tr1c3\r\n"
        "r2c0\tr2c1\tr2c2\tr2c3\r\n";
    // Counts of 0, -1 and 9, which is more than the four columns, all mean the whole table. Only 2
    // cuts it, to mark and code.
    const struct {
        int columns;
        std::string expected;
    } cases[] = {
        {0, all},
        {4, all},
        {9, all},
        {-1, all},
        {2, "\t代碼\r\nr0c0\tr0c1\r\nr1c0\tr1c1\r\nr2c0\tr2c1\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(host.list.BuildColumnsText(c.columns), c.expected) << c.columns;
}

TEST_F(SpListCtrlCopyTest, ATableBeyondTheBufferEndsOnTheLastWholeRow)
{
    const std::string header = "\t代碼\t名稱\t最新\r\n";
    // A row takes 21 bytes: four cells of 4, three tabs and the line end of 2. The limit is thus
    // the header plus 41 bytes, one short of two rows, and the copy must go back to the end of row
    // 0.
    const size_t row = std::string("r0c0\tr0c1\tr0c2\tr0c3\r\n").size();
    // Room for the header, one row and most of the next.
    const std::string text = host.list.BuildColumnsText(0, header.size() + 2 * row - 1);
    EXPECT_EQ(text, header + "r0c0\tr0c1\tr0c2\tr0c3\r\n");
}

TEST_F(SpListCtrlCopyTest, RowCopiesTakeTheSelectionOrTheFirstTenRows)
{
    // Twelve rows, so that the limit of ten can be seen.
    SetRows(12);
    host.list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    host.list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
    // Row copies have no header line, part rows with a bare "\n" and put none after the last.
    EXPECT_EQ(host.list.BuildRowsText(TRUE), "r3c0\tr3c1\tr3c2\tr3c3\nr5c0\tr5c1\tr5c2\tr5c3");
    std::string firstTen;
    for (int r = 0; r < 10; ++r) {
        const std::string n = std::to_string(r);
        // Here the empty name in row 1 stays empty, giving two tabs in a row, where the table copy
        // writes five spaces.
        firstTen += (r > 0 ? "\n" : "") + ("r" + n + "c0\tr" + n + "c1\t") + (r == 1 ? "" : "r" + n + "c2") + "\tr" + n + "c3";
    }
    // FALSE ignores the selected rows 3 and 5. TRUE gives the same ten rows once nothing is
    // selected.
    EXPECT_EQ(host.list.BuildRowsText(FALSE), firstTen);
    host.list.DeselectAll();
    EXPECT_EQ(host.list.BuildRowsText(TRUE), firstTen);

    ASSERT_TRUE(host.list.CopyToClipboard(FALSE));
    EXPECT_EQ(GetClipboardText(), firstTen);
}
