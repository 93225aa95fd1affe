// CSetStksDlg: the modal editor of a caller's array of securities: the block tree, the selected
// block's securities and the edited array; "加入" appends the chosen securities not held yet,
// "移除" takes out the chosen rows of the array. The caller's array changes only on OK and must
// outlive the dialog's run. User-interface thread only.
#pragma once

#include "settings/pickers/PickedList.h"
#include "settings/pickers/StkTreePickerDlg.h"

class CSetStksDlg : public CStkTreePickerDlg {
public:
    explicit CSetStksDlg(CWnd* pParentWnd = nullptr);

    // Before DoModal.
    void SetStks(StkArray* stks) { m_pStks = stks; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAdd();
    void OnRemove();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    CStkPickerList m_listPicked;
    StkArray* m_pStks = nullptr;
    CPickedList<StkHandle> m_picked;
};
