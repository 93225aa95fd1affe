#include "settings/QueryDlg.h"

#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/SettingsDialogRes.h"
#include "res/WidgetPictures.h"

BEGIN_MESSAGE_MAP(CQueryDlg, CDialog)
    ON_BN_CLICKED(IDC_QUERY_YES_ALL, OnYesToAll)
    ON_BN_CLICKED(IDYES, OnYes)
    ON_BN_CLICKED(IDNO, OnNo)
END_MESSAGE_MAP()

CQueryDlg::CQueryDlg(CWnd* pParentWnd) : CDialog(IDD_QUERY, pParentWnd) {}

BOOL CQueryDlg::OnInitDialog()
{
    SetDlgItemText(IDC_QUERY_TEXT, m_strText.c_str());
    CDialog::OnInitDialog();
    m_btnYes.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    // Enter answers "是", not the first button.
    GotoDlgCtrl(&m_btnYes);
    return FALSE;
}

void CQueryDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_QUERY_YES_ALL, m_btnYesToAll);
    DDX_Control(pDX, IDYES, m_btnYes);
    DDX_Control(pDX, IDNO, m_btnNo);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

void CQueryDlg::Answer(int result)
{
    m_nResult = result;
    EndDialog(IDOK);
}
