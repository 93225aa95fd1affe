/*
 * Runs the real dialog modally against a block store and drives it, and the picker it opens, by
 * clicks on their controls. Each test sets the starting blocks, scripts the picker in m_picker,
 * passes the dialog's own script to Run, and then compares the list texts recorded on the way with
 * GetBlocks after closing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "res/WidgetDialogRes.h"
#include "settings/pickers/SeleStkblksDlg.h"
#include "settings/pickers/tests/PickerDriver.h"
#include "widgets/blocks/StkRecomPlatformMana.h"

namespace {

using settest::ChooseInTree;
using settest::Click;
using settest::ListBoxTexts;


// The dialog with work on it; work on the block picker whenever it opens.
class StkRecomPlatformManaTest : public ::testing::Test {
protected:
    INT_PTR Run(const std::function<void(CDialog&)>& work)
    {
        // The same hook is called for both dialogs, so the dynamic type decides which script runs.
        // A test that opens the picker must set m_picker before Run, since calling an empty
        // std::function throws.
        return settest::RunModal(m_dlg, [&](CDialog& d) {
            if (dynamic_cast<CSeleStkblksDlg*>(&d) != nullptr)
                m_picker(d);
            else
                work(d);
        });
    }

    // Declared before m_dlg and so destroyed after it: the dialog holds bare pointers to the
    // store's blocks.
    CBlockStore m_store;
    CStkRecomPlatformMana m_dlg;
    std::function<void(CDialog&)> m_picker;
};

TEST_F(StkRecomPlatformManaTest, NewBlocksJoinTheSetOnceEach)
{
    m_dlg.SetBlocks({m_store.Block("觀察", "半導體")});
    std::vector<std::vector<std::string>> shown;
    m_picker = [&](CDialog& picker) {
        shown.push_back(ListBoxTexts(picker, IDC_PICKER_PICKED));  // the picker starts empty
        ChooseInTree(picker, "自選股/自選一");
        Click(picker, IDC_PICKER_ADD);
        ChooseInTree(picker, "分類板塊/觀察/半導體");
        Click(picker, IDC_PICKER_ADD);
        Click(picker, IDOK);
    };
    const INT_PTR result = Run([&](CDialog& d) {
        shown.push_back(ListBoxTexts(d, IDC_RECOM_BLOCKS));
        Click(d, IDC_RECOM_ADD);
        // The second pass offers the same two blocks again, both already in the set by then, so
        // the list must not grow.
        Click(d, IDC_RECOM_ADD);
        shown.push_back(ListBoxTexts(d, IDC_RECOM_BLOCKS));
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // In order of recording: the dialog at the start, the picker on its first and second opening,
    // then the dialog after both additions.
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"半導體"}, {}, {}, {"半導體", "自選一"}}));
    EXPECT_EQ(m_dlg.GetBlocks(),
              (std::vector<CStkBlock*>{m_store.Block("觀察", "半導體"), m_store.Block("自選股", "自選一")}));
}

TEST_F(StkRecomPlatformManaTest, RemoveTakesTheSelectedBlockAndModifyEditsTheWholeSet)
{
    CStkBlock* chip = m_store.Block("觀察", "半導體");
    CStkBlock* mine = m_store.Block("自選股", "自選一");
    CStkBlock* trade = m_store.Block("觀察", "傳產");
    m_dlg.SetBlocks({chip, mine, trade});
    std::vector<std::string> inPicker;
    m_picker = [&](CDialog& picker) {
        inPicker = ListBoxTexts(picker, IDC_PICKER_PICKED);
        // Unselects nothing else: it marks the first picked block, 半導體, which the next click takes
        // out of the picker's list.
        dynamic_cast<CListBox&>(*picker.GetDlgItem(IDC_PICKER_PICKED)).SetSel(0);
        Click(picker, IDC_PICKER_REMOVE);
        Click(picker, IDOK);
    };
    std::vector<std::vector<std::string>> shown;
    Run([&](CDialog& d) {
        Click(d, IDC_RECOM_REMOVE);  // nothing selected
        dynamic_cast<CListBox&>(*d.GetDlgItem(IDC_RECOM_BLOCKS)).SetCurSel(1);
        Click(d, IDC_RECOM_REMOVE);
        shown.push_back(ListBoxTexts(d, IDC_RECOM_BLOCKS));
        Click(d, IDC_RECOM_MODIFY);
        shown.push_back(ListBoxTexts(d, IDC_RECOM_BLOCKS));
        Click(d, IDOK);
    });
    // The picker was seeded with what the removal left: 自選一 at row 1 is gone, the other two keep
    // their order.
    EXPECT_EQ(inPicker, (std::vector<std::string>{"半導體", "傳產"}));
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"半導體", "傳產"}, {"傳產"}}));
    EXPECT_EQ(m_dlg.GetBlocks(), std::vector<CStkBlock*>{trade});
}

TEST_F(StkRecomPlatformManaTest, APickerCancelledChangesNothing)
{
    CStkBlock* chip = m_store.Block("觀察", "半導體");
    m_dlg.SetBlocks({chip});
    m_picker = [&](CDialog& picker) {
        // The picker's own list does change before the cancel, so the test shows that its edits
        // stay out of the dialog's set.
        ChooseInTree(picker, "自選股/自選一");
        Click(picker, IDC_PICKER_ADD);
        Click(picker, IDCANCEL);
    };
    Run([&](CDialog& d) {
        Click(d, IDC_RECOM_ADD);
        Click(d, IDC_RECOM_MODIFY);
        // Checked while the dialog is still open, after a cancelled add and a cancelled modify, as
        // the list box is gone later.
        EXPECT_EQ(ListBoxTexts(d, IDC_RECOM_BLOCKS), std::vector<std::string>{"半導體"});
        Click(d, IDOK);
    });
    EXPECT_EQ(m_dlg.GetBlocks(), std::vector<CStkBlock*>{chip});
}

}  // namespace
