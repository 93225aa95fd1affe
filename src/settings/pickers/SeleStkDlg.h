// CSeleStkDlg: the modal security picker: the block tree (every category) and the selected
// block's securities. Mode 1 picks one security, mode 0 several; a double click picks and
// closes. The choice is read after IDOK; after Cancel there is none. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "settings/pickers/StkTreePickerDlg.h"

class CSeleStkDlg : public CStkTreePickerDlg {
public:
    enum Mode { kSeveral = 0, kOne = 1 };

    explicit CSeleStkDlg(int mode = kOne, CWnd* pParentWnd = nullptr);

    // Mode 1: the chosen security; empty when none was chosen.
    StkHandle GetSelectedStock() const { return m_chosen.empty() ? StkHandle() : m_chosen.front(); }
    // Mode 0: the chosen securities in list order.
    const StkArray& GetSelectedStocks() const { return m_chosen; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDblClkStks(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    int WizardKinds() const override { return KBD_STK; }
    // A security chosen in the keyboard wizard is the one picked.
    void TakeWizardChoice(const tagKBD_WIZARD_CHOICE& choice) override;

private:
    DECLARE_MESSAGE_MAP()

    int m_nMode;
    StkArray m_chosen;
};
