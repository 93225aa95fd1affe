#include "widgets/OkCancelDlg.h"

#include "platform/sys/UiService.h"
#include "res/WidgetPictures.h"

COkCancelDlg::COkCancelDlg(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

BOOL COkCancelDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    m_btnOK.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    return result;
}

void COkCancelDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

void COkCancelDlg::RefuseField(int nIDC, const std::string& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(nIDC));
}
