/*
 * Lets the user pick an account and, if it is protected, give its password. Each row of the combo
 * box carries its CInvester pointer, so the row confirmed with OK leads straight back to the
 * account, which the caller then reads through GetAccount.
 */
#include "invest/dialogs/InvestPwdDlg.h"

#include "foundation/ProgramObject.h"
#include "invest/InvesterArray.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "res/InvestDialogRes.h"

CInvestPwdDlg::CInvestPwdDlg(CWnd* pParent) : CDialog(IDD_INVEST_PWD, pParent) {}

CInvestPwdDlg::~CInvestPwdDlg() = default;

void CInvestPwdDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PWD_ACCOUNT, m_accounts);
    DDX_Text(pDX, IDC_PWD_PASSWORD, m_strPassword);
}

BOOL CInvestPwdDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (const CInvesterArray* accounts = CProgramObject<CInvesterArray>::Get())
        for (int i = 0; i < accounts->GetSize(); ++i) {
            CInvester* account = accounts->GetAccount(i);
            const int row = m_accounts.AddString(account->m_strName.c_str());
            // The row comes from AddString because a sorting combo box may insert the name
            // elsewhere than at i.
            m_accounts.SetItemDataPtr(row, account);
        }
    if (m_accounts.GetCount() > 0) m_accounts.SetCurSel(0);
    return TRUE;
}

void CInvestPwdDlg::OnOK()
{
    const int row = m_accounts.GetCurSel();
    // Without accounts no row is selected, and OK leaves the dialog open.
    if (row < 0 || !UpdateData(TRUE)) return;
    auto* account = static_cast<CInvester*>(m_accounts.GetItemDataPtr(row));
    const bool refused = account->HasPassword() && !account->CheckPassword(m_strPassword);
    // Emptied whether the password is accepted or refused; the next OK fetches it from the edit
    // again through UpdateData.
    m_strPassword.clear();
    if (refused) {
        AfxMessageBox(LoadResString(IDS_INV_WRONG_PASSWORD), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Only an accepted choice is the caller's: a refused one followed by Cancel gives none.
    m_pAccount = account;
    EndDialog(IDOK);
}
