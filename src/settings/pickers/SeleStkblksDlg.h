// CSeleStkblksDlg: the modal picker of several blocks: it edits the caller's list of blocks,
// adding the tree's selected block ("加入") and removing the listed ones chosen ("移除"); the
// caller's list changes only on OK. The list must outlive the dialog's run. User-interface
// thread only.
#pragma once

#include <vector>

#include "platform/ui/ListBox.h"
#include "settings/pickers/PickedList.h"
#include "settings/pickers/StkTreePickerDlg.h"

class CSeleStkblksDlg : public CStkTreePickerDlg {
public:
    explicit CSeleStkblksDlg(CWnd* pParentWnd = nullptr);

    // Before DoModal.
    void SetBlocks(std::vector<CStkBlock*>* blocks) { m_pBlocks = blocks; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAdd();
    void OnRemove();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void ShowPicked();

    CListBox m_listPicked;
    std::vector<CStkBlock*>* m_pBlocks = nullptr;
    CPickedList<CStkBlock*> m_picked;
};
