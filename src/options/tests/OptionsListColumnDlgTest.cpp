// The column chooser over the options quote list's columns.
#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "options/OptionsListColumnDlg.h"

namespace {

using dlgtest::Click;
using dlgtest::RunModal;

// Reduces the columns to id and width, which compare directly and print readably when a check
// fails.
std::vector<std::pair<int, int>> Pairs(const OptionListColumns& columns)
{
    std::vector<std::pair<int, int>> pairs;
    for (const tagOPTION_LIST_COLUMN& c : columns) pairs.emplace_back(c.nId, c.nWidth);
    return pairs;
}

}  // namespace

TEST(OptionsListColumnDlg, KeptColumnsKeepTheirWidthsNewOnesStartAt66AndTheMiddleStaysLast)
{
    // Id 0 is the middle column. The dialog does not list it among the applied ids, but it has to
    // come back as the last one with its own width.
    OptionListColumns columns = {{3, 80}, {1, 50}, {0, 120}};
    COptionsListColumnDlg dialog(&columns);
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog&) {
                           EXPECT_EQ(dialog.GetAppliedIds(), (std::vector<int>{3, 1}));
                           const std::vector<int> available = dialog.GetAvailableIds();
                           ASSERT_FALSE(available.empty());
                           EXPECT_EQ(available.front(), 2);  // every captioned id but the applied ones
                           for (int id : available) EXPECT_FALSE(GetOptionColumnCaption(id).empty()) << id;
                           // The argument is a position in the available list, not an id: position
                           // 0 holds id 2.
                           dialog.SelectAvailable({0});
                           // The applied ids are 3, 1 and not sorted; 2 goes in front of 3, the
                           // first id greater than it, which gives 2, 3, 1.
                           dialog.OnAdd();  // before the first greater id
                           Click(dialog, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(Pairs(columns), (std::vector<std::pair<int, int>>{{2, 66}, {3, 80}, {1, 50}, {0, 120}}));
}

TEST(OptionsListColumnDlg, NoAppliedColumnIsAcceptedAndLeavesOnlyTheMiddleColumn)
{
    // An empty list gains the middle column at the starting width of 66, while one that is present
    // keeps its 120.
    const struct {
        OptionListColumns columns;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {{{3, 80}, {0, 120}}, {{0, 120}}},
        {{}, {{0, 66}}},
    };
    for (const auto& c : cases) {
        // A copy, because the dialog changes the vector it is given and the case is const.
        OptionListColumns columns = c.columns;
        COptionsListColumnDlg dialog(&columns);
        EXPECT_EQ(RunModal(dialog,
                           [&](CDialog&) {
                               // Selects by position, so the loop runs over the number of applied
                               // ids; in the second case there are none and the removal has
                               // nothing to do.
                               std::vector<int> all;
                               for (int i = 0; i < static_cast<int>(dialog.GetAppliedIds().size()); ++i) all.push_back(i);
                               dialog.SelectApplied(all);
                               dialog.OnRemove();
                               Click(dialog, IDOK);
                           }),
                  IDOK);
        EXPECT_EQ(Pairs(columns), c.expected);
    }
}
