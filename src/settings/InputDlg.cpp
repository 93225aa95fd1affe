/*
 * Fills the controls from a CTextInput, reads the text back on OK and closes only when the model's
 * Check finds no fault.
 */
#include "settings/InputDlg.h"

#include "platform/ui/EditDefs.h"
#include "res/SettingsDialogRes.h"

CInputDlg::CInputDlg(BOOL bPassword, CWnd* pParentWnd) : COkCancelDlg(IDD_INPUT, pParentWnd)
{
    m_input.m_bPassword = bPassword != FALSE;
}

BOOL CInputDlg::OnInitDialog()
{
    // Without a title the caption stays as it was.
    if (!m_input.m_strTitle.empty()) SetWindowText(m_input.m_strTitle.c_str());
    SetDlgItemText(IDC_INPUT_PROMPT, m_input.m_strPrompt.c_str());
    // Character 0 turns masking off, so the text shows as typed.
    SendDlgItemMessage(IDC_INPUT_TEXT, EM_SETPASSWORDCHAR, m_input.m_bPassword ? '*' : 0);
    return COkCancelDlg::OnInitDialog();
}

void CInputDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INPUT_TEXT, m_input.m_strText);
}

void CInputDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (const tagFIELD_FAULT fault = m_input.Check()) {
        RefuseField(IDC_INPUT_TEXT, fault.strText);
        return;
    }
    EndDialog(IDOK);
}
