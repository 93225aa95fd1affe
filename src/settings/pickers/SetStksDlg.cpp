#include "settings/pickers/SetStksDlg.h"

#include "platform/ui/CtrlMessageMap.h"
#include "res/SettingsDialogRes.h"

BEGIN_MESSAGE_MAP(CSetStksDlg, CStkTreePickerDlg)
    ON_BN_CLICKED(IDC_PICKER_ADD, OnAdd)
    ON_BN_CLICKED(IDC_PICKER_REMOVE, OnRemove)
END_MESSAGE_MAP()

CSetStksDlg::CSetStksDlg(CWnd* pParentWnd) : CStkTreePickerDlg(IDD_SET_STKS, pParentWnd, CStkTreeWnd::kStockPickerTree)
{
}

BOOL CSetStksDlg::OnInitDialog()
{
    if (m_pStks != nullptr) m_picked = CPickedList<StkHandle>(*m_pStks);
    const BOOL result = CStkTreePickerDlg::OnInitDialog();
    m_listPicked.AddColumns();
    m_listPicked.ShowStks(m_picked.Items());
    return result;
}

void CSetStksDlg::DoDataExchange(CDataExchange* pDX)
{
    CStkTreePickerDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PICKER_PICKED, m_listPicked);
}

void CSetStksDlg::OnAdd()
{
    for (const StkHandle& stk : m_blockStks.GetSelectedStks()) m_picked.Add(stk);
    m_listPicked.ShowStks(m_picked.Items());
}

void CSetStksDlg::OnRemove()
{
    m_picked.RemoveRows(m_listPicked.GetSelectedRows());
    m_listPicked.ShowStks(m_picked.Items());
}

void CSetStksDlg::OnOK()
{
    if (m_pStks != nullptr) *m_pStks = m_picked.Items();
    EndDialog(IDOK);
}
