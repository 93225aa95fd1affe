// CSeleStkBlkDlg: the modal block picker of one block. It starts in pick-only form ("選擇板塊",
// the tree alone); otherwise the selected block's securities show beside it. The tree leaves
// out the market categories unless the tree option is 1 (the full tree), and takes the block
// filter of the block tree. The block chosen last is shared by every instance, as a weak handle,
// and preselected when the caller names none. User-interface thread only.
#pragma once

#include "settings/pickers/BlockRef.h"
#include "settings/pickers/StkTreePickerDlg.h"

class CSeleStkBlkDlg : public CStkTreePickerDlg {
public:
    explicit CSeleStkBlkDlg(CWnd* pParentWnd = nullptr);

    // Before DoModal.
    void SetPickOnly(bool pickOnly) { m_bPickOnly = pickOnly; }
    void SetTreeOption(int option);
    void SetBlockFilter(int filter) { m_nBlockFilter = filter; }
    void SetPreselBlock(CStkBlock* block) { m_pPreselBlock = block; }

    // After IDOK: the block chosen last, by this picker or a later one; null after Cancel, when
    // none was chosen or when the store no longer holds it.
    CStkBlock* GetSelectedBlock() const { return m_bChosen ? LastChosen().Get() : nullptr; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    int WizardKinds() const override { return KBD_BLOCK; }
    // A block chosen in the keyboard wizard is the one picked.
    void TakeWizardChoice(const tagKBD_WIZARD_CHOICE& choice) override;

private:
    static CBlockRef& LastChosen();

    bool m_bPickOnly = true;
    bool m_bChosen = false;
};
