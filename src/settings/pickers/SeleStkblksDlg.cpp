#include "settings/pickers/SeleStkblksDlg.h"

#include "BaseObject/StkBlock.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/SettingsDialogRes.h"

BEGIN_MESSAGE_MAP(CSeleStkblksDlg, CStkTreePickerDlg)
    ON_BN_CLICKED(IDC_PICKER_ADD, OnAdd)
    ON_BN_CLICKED(IDC_PICKER_REMOVE, OnRemove)
END_MESSAGE_MAP()

CSeleStkblksDlg::CSeleStkblksDlg(CWnd* pParentWnd)
    : CStkTreePickerDlg(IDD_SELE_STK_BLKS, pParentWnd, CStkTreeWnd::kBlockPickerTree)
{
}

BOOL CSeleStkblksDlg::OnInitDialog()
{
    if (m_pBlocks != nullptr) m_picked = CPickedList<CStkBlock*>(*m_pBlocks);
    const BOOL result = CStkTreePickerDlg::OnInitDialog();
    ShowPicked();
    return result;
}

void CSeleStkblksDlg::DoDataExchange(CDataExchange* pDX)
{
    CStkTreePickerDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PICKER_PICKED, m_listPicked);
}

void CSeleStkblksDlg::ShowPicked()
{
    m_listPicked.ResetContent();
    for (const CStkBlock* block : m_picked.Items()) m_listPicked.AddString(block->GetName().c_str());
}

void CSeleStkblksDlg::OnAdd()
{
    if (m_picked.Add(m_tree.GetSelectedBlock())) ShowPicked();
}

void CSeleStkblksDlg::OnRemove()
{
    std::vector<int> rows(static_cast<size_t>(m_listPicked.GetSelCount()));
    if (rows.empty()) return;
    m_listPicked.GetSelItems(static_cast<int>(rows.size()), rows.data());
    m_picked.RemoveRows(rows);
    ShowPicked();
}

void CSeleStkblksDlg::OnOK()
{
    if (m_pBlocks != nullptr) *m_pBlocks = m_picked.Items();
    EndDialog(IDOK);
}
