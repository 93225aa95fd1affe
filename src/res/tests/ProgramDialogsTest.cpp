/*
 * Checks that the program's dialog table can be searched without any set-up call in the test, and
 * that no dialog in it uses a control id twice.
 */
#include <gtest/gtest.h>

#include "res/ProgramResources.h"
#include "res/SplitDialogRes.h"

namespace {

TEST(ProgramDialogs, AreRegisteredBeforeMain)
{
    const tagDIALOG_RES* dlg = FindDialogResource(IDD_SPLIT_EDIT);
    ASSERT_NE(dlg, nullptr);
    // Requires the split editor to stay the first entry of the table, and the lookup to return
    // that entry itself.
    EXPECT_EQ(dlg, &GetProgramDialogs()[0]);
    EXPECT_NE(FindDialogResource(IDD_SPLIT_EXT), nullptr);
}

TEST(ProgramDialogs, ControlIdsAreUniqueInEachDialog)
{
    for (const tagDIALOG_RES& dlg : GetProgramDialogs()) {
        for (size_t i = 0; i < dlg.items.size(); ++i) {
            for (size_t j = i + 1; j < dlg.items.size(); ++j) {
                if (dlg.items[i].id != -1) {
                    EXPECT_NE(dlg.items[i].id, dlg.items[j].id) << dlg.id << ": " << i << " " << j;
                }
            }
        }
    }
}

}  // namespace
