/*
 * Edits a caller's array of securities and checks that it changes on OK and stays as it was on
 * Cancel. Securities are added from the list beside the tree and removed from the picked list, and
 * both passes take the same steps up to the closing button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerDriver.h"
#include "settings/pickers/SetStksDlg.h"

namespace {

using settest::ChooseInTree;
using settest::ChooseRows;
using settest::Click;
using settest::Codes;
using settest::ListOf;
using settest::RunModal;

TEST(SetStksDlg, EditsTheCallersArrayOnlyOnOk)
{
    CBlockStore store;
    const StkHandle tsmc = store.Stk("TW2330");
    const StkHandle cement = store.Stk("TW1101");
    const StkHandle steel = store.Stk("TW2002");
    const StkArray block = store.Block("上市", "股票")->GetStks();
    const int steelRow = static_cast<int>(std::find(block.begin(), block.end(), steel) - block.begin());
    const int tsmcRow = static_cast<int>(std::find(block.begin(), block.end(), tsmc) - block.begin());
    // If the block lacked this security, std::find would give end() and the row would equal
    // block.size().
    ASSERT_LT(steelRow, static_cast<int>(block.size()));
    for (const int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        StkArray stks = {tsmc, cement};
        CSetStksDlg dlg;
        dlg.SetStks(&stks);
        std::vector<std::vector<std::string>> shown;
        RunModal(dlg, [&](CDialog& d) {
            shown.push_back(Codes(ListOf(d, IDC_PICKER_PICKED).GetStks()));
            ChooseInTree(d, "上市/股票");
            // Of the two rows, 2002 alone is new, so the picked list becomes 2330, 1101, 2002.
            // Removing row 0 then leaves 1101, 2002.
            ChooseRows(ListOf(d), {steelRow, tsmcRow});  // 2330 is there already
            Click(d, IDC_PICKER_ADD);
            ChooseRows(ListOf(d, IDC_PICKER_PICKED), {0});
            Click(d, IDC_PICKER_REMOVE);
            shown.push_back(Codes(ListOf(d, IDC_PICKER_PICKED).GetStks()));
            Click(d, button);
        });
        EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"2330", "1101"}, {"1101", "2002"}}));
        EXPECT_EQ(stks, button == IDOK ? (StkArray{cement, steel}) : (StkArray{tsmc, cement}));
    }
}

}  // namespace
