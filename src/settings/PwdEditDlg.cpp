#include "settings/PwdEditDlg.h"

#include "foundation/StdStringHelpers.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/SettingsDialogRes.h"

namespace {

constexpr int kFieldControls[] = {0, IDC_PWD_NAME, IDC_PWD_OLD, IDC_PWD_NEW};

}  // namespace

CPwdEditDlg::CPwdEditDlg(BOOL bNew, CWnd* pParentWnd) : COkCancelDlg(IDD_PWD_EDIT, pParentWnd)
{
    m_entry.m_bNew = bNew != FALSE;
}

BOOL CPwdEditDlg::OnInitDialog()
{
    SetWindowText(m_entry.m_bNew ? "新建帳戶" : "設定密碼");
    SetDlgItemText(IDC_PWD_PROMPT, m_strPrompt.c_str());
    if (!m_entry.m_bAccount) HideRow(IDC_PWD_NAME_LABEL, IDC_PWD_NAME);
    if (m_entry.m_bNew) HideRow(IDC_PWD_OLD_LABEL, IDC_PWD_OLD);
    SendDlgItemMessage(IDC_PWD_NAME, EM_LIMITTEXT, CAccountPassword::kMaxName);
    for (int id : {IDC_PWD_OLD, IDC_PWD_NEW, IDC_PWD_CONFIRM})
        SendDlgItemMessage(id, EM_LIMITTEXT, CAccountPassword::kMaxPassword);
    COkCancelDlg::OnInitDialog();
    const int first = !m_entry.m_bNew ? IDC_PWD_OLD : m_entry.m_bAccount ? IDC_PWD_NAME : IDC_PWD_NEW;
    GotoDlgCtrl(GetDlgItem(first));
    return FALSE;
}

void CPwdEditDlg::HideRow(int nLabel, int nEdit)
{
    GetDlgItem(nLabel)->ShowWindow(SW_HIDE);
    GetDlgItem(nEdit)->ShowWindow(SW_HIDE);
}

void CPwdEditDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PWD_NAME, m_entry.m_strName);
    if (pDX->m_bSaveAndValidate) TrimStd(m_entry.m_strName);
    DDV_MaxChars(pDX, m_entry.m_strName, CAccountPassword::kMaxName);
    DDX_Text(pDX, IDC_PWD_OLD, m_entry.m_strOldPassword);
    DDV_MaxChars(pDX, m_entry.m_strOldPassword, CAccountPassword::kMaxPassword);
    DDX_Text(pDX, IDC_PWD_NEW, m_entry.m_strNewPassword);
    DDV_MaxChars(pDX, m_entry.m_strNewPassword, CAccountPassword::kMaxPassword);
    DDX_Text(pDX, IDC_PWD_CONFIRM, m_entry.m_strConfirm);
    DDV_MaxChars(pDX, m_entry.m_strConfirm, CAccountPassword::kMaxPassword);
}

void CPwdEditDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (const tagFIELD_FAULT fault = m_entry.Check()) {
        RefuseField(kFieldControls[fault.nField], fault.strText);
        return;
    }
    EndDialog(IDOK);
}
