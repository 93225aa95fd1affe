/*
 * Lets the user pick a security and a block through two picker dialogs and shows their names. Each
 * pick goes straight into the public members, which the caller may preset, and OnOK closes the
 * dialog only when both are set.
 */
#include "analysis/market/dialogs/IndexAnaDefDlg.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/IndexAnaRes.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkDlg.h"

BEGIN_MESSAGE_MAP(CIndexAnaDefDlg, CDialog)
    ON_BN_CLICKED(IDC_INDEX_DEF_PICK_INDEX, OnPickIndex)
    ON_BN_CLICKED(IDC_INDEX_DEF_PICK_BLOCK, OnPickBlock)
END_MESSAGE_MAP()

CIndexAnaDefDlg::CIndexAnaDefDlg(CWnd* pParent) : CDialog(IDD_INDEX_ANA_DEF, pParent) {}

BOOL CIndexAnaDefDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Either member may be null for a new definition; its text is then left as the dialog template
    // has it.
    if (m_pIndex) SetDlgItemText(IDC_INDEX_DEF_INDEX, m_pIndex->GetName().c_str());
    if (m_pBlock) SetDlgItemText(IDC_INDEX_DEF_BLOCK, m_pBlock->GetName().c_str());
    return TRUE;
}

void CIndexAnaDefDlg::OnPickIndex()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    // A cancelled or empty pick keeps the earlier choice and its shown name.
    if (picker.DoModal() != IDOK || !picker.GetSelectedStock()) return;
    m_pIndex = picker.GetSelectedStock();
    SetDlgItemText(IDC_INDEX_DEF_INDEX, m_pIndex->GetName().c_str());
}

void CIndexAnaDefDlg::OnPickBlock()
{
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK || !picker.GetSelectedBlock()) return;
    m_pBlock = picker.GetSelectedBlock();
    SetDlgItemText(IDC_INDEX_DEF_BLOCK, m_pBlock->GetName().c_str());
}

void CIndexAnaDefDlg::OnOK()
{
    // Returning without the base call keeps the dialog open, so the missing part can still be
    // picked.
    if (!m_pIndex) {
        AfxMessageBox(LoadResString(IDS_INDEX_DEF_NO_INDEX));
        return;
    }
    if (!m_pBlock) {
        AfxMessageBox(LoadResString(IDS_INDEX_DEF_NO_BLOCK));
        return;
    }
    CDialog::OnOK();
}
