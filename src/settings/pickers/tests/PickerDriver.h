// Working the pickers from their tests: the block store of the block trees' tests, the tree and
// the lists of a running picker, and choosing in them as the user does.
#pragma once

#include <string>
#include <vector>

#include "settings/tests/DialogDriver.h"
#include "platform/ui/ListBox.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "quotelist/tree/tests/BlockStoreFixture.h"
#include "res/SettingsDialogRes.h"
#include "settings/pickers/StkPickerList.h"

namespace settest {

inline CStkTreeWnd& TreeOf(CDialog& d)
{
    return dynamic_cast<CStkTreeWnd&>(*d.GetDlgItem(IDC_PICKER_TREE));
}

inline CStkPickerList& ListOf(CDialog& d, int id = IDC_PICKER_STKS)
{
    return dynamic_cast<CStkPickerList&>(*d.GetDlgItem(id));
}

// Selects the tree item of the path ("觀察/半導體" under the user root: "分類板塊/觀察/半導體").
inline void ChooseInTree(CDialog& d, const std::string& path)
{
    const HTREEITEM hItem = FindTreeItem(TreeOf(d), path);
    ASSERT_NE(hItem, nullptr) << path;
    TreeOf(d).SelectItem(hItem);
}

inline void ChooseRows(CListCtrl& list, const std::vector<int>& rows)
{
    list.SetItemState(-1, 0, LVIS_SELECTED);
    for (const int row : rows) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// The texts of a list box of the dialog, in order.
inline std::vector<std::string> ListBoxTexts(CDialog& d, int id)
{
    auto& list = dynamic_cast<CListBox&>(*d.GetDlgItem(id));
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        std::string text;
        list.GetText(i, text);
        texts.push_back(text);
    }
    return texts;
}

inline std::vector<std::string> Codes(const StkArray& stks)
{
    std::vector<std::string> codes;
    for (const StkHandle& stk : stks) codes.push_back(stk->GetCode());
    return codes;
}

}  // namespace settest
