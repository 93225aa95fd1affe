/*
 * Counts the seconds down by a timer and ends the dialog with OnOK when none are left.
 * OnInitDialog shows the first number and starts the timer; OnTimer does the rest.
 */
#include "widgets/TimeOutDlg.h"

#include "res/WidgetDialogRes.h"

namespace {

constexpr UINT kTickMs = 1000;

}  // namespace

BEGIN_MESSAGE_MAP(CTimeOutDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CTimeOutDlg::CTimeOutDlg(CWnd* pParent) : CDialog(IDD_TIMEOUT, pParent) {}

void CTimeOutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TIMEOUT_QUESTION, m_strQuestion);
}

BOOL CTimeOutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemInt(IDC_TIMEOUT_COUNT, static_cast<UINT>(m_nSecondsLeft), TRUE);
    SetTimer(kCountdownTimer, kTickMs);
    return TRUE;
}

void CTimeOutDlg::OnTimer(UINT_PTR nIDEvent)
{
    // From 10, the tenth tick gives 0. The timer is stopped before OnOK, so it does not go on
    // counting below that.
    if (--m_nSecondsLeft == 0) {
        KillTimer(kCountdownTimer);
        OnOK();
    }
    SetDlgItemInt(IDC_TIMEOUT_COUNT, static_cast<UINT>(m_nSecondsLeft), TRUE);
    CDialog::OnTimer(nIDEvent);
}
