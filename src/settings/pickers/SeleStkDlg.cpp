#include "settings/pickers/SeleStkDlg.h"

#include "platform/ui/CtrlMessageMap.h"
#include "res/SettingsDialogRes.h"

BEGIN_MESSAGE_MAP(CSeleStkDlg, CStkTreePickerDlg)
    ON_NOTIFY(NM_DBLCLK, IDC_PICKER_STKS, OnDblClkStks)
END_MESSAGE_MAP()

CSeleStkDlg::CSeleStkDlg(int mode, CWnd* pParentWnd)
    : CStkTreePickerDlg(IDD_SELE_STK, pParentWnd, CStkTreeWnd::kStockPickerTree), m_nMode(mode)
{
}

BOOL CSeleStkDlg::OnInitDialog()
{
    const BOOL result = CStkTreePickerDlg::OnInitDialog();
    if (m_nMode == kOne) m_blockStks.ModifyStyle(0, LVS_SINGLESEL);
    return result;
}

void CSeleStkDlg::OnOK()
{
    m_chosen = m_blockStks.GetSelectedStks();
    EndDialog(IDOK);
}

void CSeleStkDlg::TakeWizardChoice(const tagKBD_WIZARD_CHOICE& choice)
{
    if (choice.nKind != KBD_STK || !choice.stk) return;
    m_chosen = {choice.stk};
    EndDialog(IDOK);
}

void CSeleStkDlg::OnDblClkStks(NMHDR* pNMHDR, LRESULT*)
{
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    if (row < 0) return;
    m_blockStks.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    OnOK();
}
