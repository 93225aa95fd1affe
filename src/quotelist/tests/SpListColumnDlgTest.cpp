// The column chooser "列表欄目管理" over a quote list's column manager, driven as the user does.
#include <gtest/gtest.h>

#include <algorithm>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/SpListColumnDlg.h"
#include "quotelist/SpListColumnManager.h"
#include "res/WidgetDialogRes.h"

namespace {

using dlgtest::Click;
using dlgtest::RunModal;

// The quote table's records, showing mark, code, name and the order given.
class SpListColumnDlgTest : public ::testing::Test {
protected:
    // Must run before the dialog opens. The first fixed entries of the order stay out of the
    // applied list, so with three fixed the order 0, 1, 2, 10, 20, 40 shows 10, 20, 40. The
    // recorder is cleared so that a later count of messages covers this test alone.
    void Show(std::vector<int> order, int fixed = 3)
    {
        AddQuoteColumns(manager);
        manager.SetColumnOrder(static_cast<int>(order.size()), order.data());
        manager.SetFixedCount(fixed);
        dialog.SetManager(&manager);
        GetRecordingUiSink().Clear();
    }
    // An id that is not in the list gives the list's size, which the tests compare against to show
    // that it is absent.
    static int RowOf(const std::vector<int>& ids, int id)
    {
        return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    bool Enabled(int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

    CSpListColumnManager manager;
    CSpListColumnDlg dialog;
};

}  // namespace

TEST_F(SpListColumnDlgTest, ColumnsMoveIntoIdOrderAndIndicatorSortColumnsAreNeverOffered)
{
    Show({0, 1, 2, 10, 20, 40});
    // The function passed in plays the user while the dialog is open. Its last click ends the
    // dialog, and the button's id comes back as the result compared here.
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog&) {
                           const std::vector<int> available = dialog.GetAvailableIds();
                           EXPECT_EQ(dialog.GetAppliedIds(), (std::vector<int>{10, 20, 40}));
                           // Checks both sides of the limit: 200 to 219 must be absent, while 220
                           // on the next line must be offered.
                           for (int id = 200; id <= 219; ++id) EXPECT_EQ(RowOf(available, id), static_cast<int>(available.size())) << id;
                           EXPECT_NE(RowOf(available, 220), static_cast<int>(available.size()));
                           EXPECT_FALSE(Enabled(IDC_COLUMN_ADD));
                           dialog.SelectAvailable({RowOf(available, 30), RowOf(available, 12)});
                           EXPECT_TRUE(Enabled(IDC_COLUMN_ADD));
                           Click(dialog, IDC_COLUMN_ADD);
                           // The ids were selected as 30, then 12, but each goes to its place by
                           // number: 12 between 10 and 20, 30 between 20 and 40.
                           EXPECT_EQ(dialog.GetAppliedIds(), (std::vector<int>{10, 12, 20, 30, 40}));
                           EXPECT_EQ(RowOf(dialog.GetAvailableIds(), 30), static_cast<int>(dialog.GetAvailableIds().size()));
                           Click(dialog, IDOK);
                       }),
              IDOK);
    // The fixed columns 0, 1 and 2, which the dialog did not list as applied, are back in front of
    // the new order.
    EXPECT_EQ(manager.Order(), (std::vector<int>{0, 1, 2, 10, 12, 20, 30, 40}));
}

TEST_F(SpListColumnDlgTest, UpAndDownMoveExactlyOneSelectedEntryAndStopAtTheEnds)
{
    Show({0, 1, 2, 10, 20, 40});
    const struct {
        std::vector<int> selected;
        bool up;
        std::vector<int> expected;
    } cases[] = {
        {{1}, true, {20, 10, 40}},
        {{0}, true, {10, 20, 40}},      // at the top already
        {{2}, false, {10, 20, 40}},     // at the bottom already
        {{0, 1}, false, {10, 20, 40}},  // two selected
        {{0}, false, {20, 10, 40}},
    };
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog&) {
                           for (const auto& c : cases) {
                               dialog.SelectApplied(c.selected);
                               // The handlers are called directly, not through the buttons,
                               // because a disabled button would swallow the click. They must
                               // refuse a move at either end, or with two entries selected, by
                               // themselves.
                               c.up ? dialog.OnUp() : dialog.OnDown();
                               EXPECT_EQ(dialog.GetAppliedIds(), c.expected);
                               // Put the order back for the next case.
                               while (dialog.GetAppliedIds() != std::vector<int>{10, 20, 40}) {
                                   // Moving the first entry down swaps the first two, which turns
                                   // 20, 10, 40 back into 10, 20, 40. The loop can undo only that
                                   // swap, so a new case must not disturb the third entry.
                                   dialog.SelectApplied({0});
                                   dialog.OnDown();
                               }
                           }
                           dialog.SelectApplied({0});
                           EXPECT_FALSE(Enabled(IDC_COLUMN_UP));
                           EXPECT_TRUE(Enabled(IDC_COLUMN_DOWN));
                           dialog.SelectApplied({0, 2});
                           // Moving needs a single entry, so two selected ones disable both
                           // directions even though 0 could go down and 2 could go up. Removing
                           // works with several.
                           EXPECT_FALSE(Enabled(IDC_COLUMN_UP));
                           EXPECT_FALSE(Enabled(IDC_COLUMN_DOWN));
                           EXPECT_TRUE(Enabled(IDC_COLUMN_REMOVE));
                           Click(dialog, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(manager.Order(), (std::vector<int>{0, 1, 2, 10, 20, 40}));
}

TEST_F(SpListColumnDlgTest, OkNeedsOneAppliedColumnAndKeepsTheFixedColumnsFirst)
{
    Show({0, 1, 2, 30, 10, 20}, 4);  // 30 pinned beside the name
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog&) {
                           // With four fixed columns, 30 belongs to the fixed part and is missing
                           // here, so it cannot be removed in the dialog.
                           EXPECT_EQ(dialog.GetAppliedIds(), (std::vector<int>{10, 20}));
                           dialog.SelectApplied({0, 1});
                           Click(dialog, IDC_COLUMN_REMOVE);
                           EXPECT_TRUE(dialog.GetAppliedIds().empty());
                           Click(dialog, IDOK);
                           // One call means that OK with an empty list raised the message once and
                           // nothing else was shown since the recorder was cleared.
                           ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
                           EXPECT_EQ(GetRecordingUiSink().Calls().front().text, "至少需一個顯示列");
                           EXPECT_TRUE(dialog.IsWindowVisible());  // stays
                           const std::vector<int> available = dialog.GetAvailableIds();
                           // Rows are looked up after the removal, because 10 and 20 have left the
                           // applied list and row numbers taken earlier might no longer fit.
                           dialog.SelectAvailable({RowOf(available, 4)});
                           Click(dialog, IDC_COLUMN_ADD);
                           Click(dialog, IDOK);
                       }),
              IDOK);
    // Column 4 follows 30 although its number is lower: id order holds only among the applied
    // columns, and the fixed ones keep their place in front. The removed 10 and 20 are gone.
    EXPECT_EQ(manager.Order(), (std::vector<int>{0, 1, 2, 30, 4}));
}
