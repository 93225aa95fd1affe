#include "datamanager/dialogs/ImportRefusalsDlg.h"

#include <utility>

#include "platform/sys/MessageMap.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/DataManagerPageRes.h"

BEGIN_MESSAGE_MAP(CImportRefusalsDlg, CDialog)
    ON_BN_CLICKED(IDC_IMPORT_REFUSED_COPY, OnCopy)
END_MESSAGE_MAP()

CImportRefusalsDlg::CImportRefusalsDlg(std::string summary, std::string list, CWnd* pParent)
    : CDialog(IDD_IMPORT_REFUSALS, pParent), m_strSummary(std::move(summary)), m_strList(std::move(list))
{
}

BOOL CImportRefusalsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_IMPORT_REFUSED_SUMMARY, m_strSummary.c_str());
    SetDlgItemText(IDC_IMPORT_REFUSED_LIST, m_strList.c_str());
    GotoDlgCtrl(GetDlgItem(IDOK));  // Enter closes; the list is not selected
    return FALSE;
}

void CImportRefusalsDlg::OnCopy()
{
    SetClipboardText(m_strList);
}
