// CStkTreePickerDlg: the base of the pickers that choose in the block tree: it owns the tree,
// is told of its selections, and shows the selected block's securities in its list when the
// template has one; its "加入" and "移除", where it has them, are the program's buttons too.
// User-interface thread only.
#pragma once

#include "BaseObject/KeyboardWizard.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "settings/pickers/StkPickerList.h"
#include "widgets/OkCancelDlg.h"

class CStkTreePickerDlg : public COkCancelDlg {
public:
    CStkTreePickerDlg(UINT nIDTemplate, CWnd* pParentWnd, int treeMode);

    // Fills the tree after the controls are bound.
    BOOL OnInitDialog() override;
    // Characters typed anywhere in the picker go to the keyboard wizard first.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // After each selection the tree tells.
    virtual void OnTreeSelection();
    LRESULT OnStkTreeSelChange(WPARAM wParam, LPARAM lParam);
    // The kinds the keyboard wizard offers in this picker (0: none), and what a chosen row does.
    virtual int WizardKinds() const { return 0; }
    virtual void TakeWizardChoice(const tagKBD_WIZARD_CHOICE&) {}
    bool HasControl(int nID) const { return GetDlgItem(nID) != nullptr; }

    CStkTreeWnd m_tree;
    CStkPickerList m_blockStks;  // the selected block's securities
    CMyButton m_btnAdd;
    CMyButton m_btnRemove;
    int m_nTreeMode;
    int m_nBlockFilter = 0;
    CStkBlock* m_pPreselBlock = nullptr;

private:
    DECLARE_MESSAGE_MAP()
};
