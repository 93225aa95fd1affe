/*
 * Edits a caller's vector of blocks in the picker and checks that the changes arrive only when the
 * window closes with OK. The same steps run once with Cancel and once with OK, so the button alone
 * makes the difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerDriver.h"
#include "platform/ui/ListBox.h"
#include "settings/pickers/SeleStkblksDlg.h"

namespace {

using settest::ChooseInTree;
using settest::Click;
using settest::RunModal;

std::vector<std::string> Shown(CDialog& d)
{
    return settest::ListBoxTexts(d, IDC_PICKER_PICKED);
}

TEST(SeleStkblksDlg, EditsTheCallersBlocksOnlyOnOk)
{
    CBlockStore store;
    CStkBlock* custom = store.Block("自選股", "自選股");
    CStkBlock* chip = store.Block("觀察", "半導體");
    CStkBlock* mine = store.Block("自選股", "自選一");
    for (const int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        // Built anew for each button and declared before the dialog that gets its address, so it
        // outlives that dialog.
        std::vector<CStkBlock*> blocks = {custom, chip};
        CSeleStkblksDlg dlg;
        dlg.SetBlocks(&blocks);
        std::vector<std::vector<std::string>> shown;
        RunModal(dlg, [&](CDialog& d) {
            shown.push_back(Shown(d));
            ChooseInTree(d, "自選股/自選一");
            Click(d, IDC_PICKER_ADD);
            Click(d, IDC_PICKER_ADD);  // once only
            ChooseInTree(d, "分類板塊/觀察");
            Click(d, IDC_PICKER_ADD);  // a category is no block
            // Row 0 is the first of the two original blocks. Removing it leaves the second,
            // followed by the one just added.
            dynamic_cast<CListBox&>(*d.GetDlgItem(IDC_PICKER_PICKED)).SetSel(0);
            Click(d, IDC_PICKER_REMOVE);
            shown.push_back(Shown(d));
            Click(d, button);
        });
        EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"自選股", "半導體"}, {"半導體", "自選一"}}));
        EXPECT_EQ(blocks, button == IDOK ? (std::vector<CStkBlock*>{chip, mine}) : (std::vector<CStkBlock*>{custom, chip}));
    }
}

}  // namespace
