/*
 * Drops the old connections when the dialog opens, then waits for one of two messages. A login
 * notice is relayed to the parent and closes with IDOK; a failure notice shows a message and
 * closes through OnCancel.
 */
#include "net/dialogs/INetConnectDlg.h"

#include "net/InetMessages.h"
#include "net/dialogs/InetConnections.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "res/InetDialogRes.h"

BEGIN_MESSAGE_MAP(CINetConnectDlg, CDialog)
    ON_MESSAGE(WM_INET_LOGGED_IN, OnLoggedIn)
    ON_MESSAGE(WM_QUOTE_SERVER_FAILED, OnServerFailed)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CINetConnectDlg::CINetConnectDlg(CWnd* pParentWnd) : CDialog(IDD_INET_CONNECT, pParentWnd) {}

BOOL CINetConnectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : {IDC_INET_REQUEST_STATUS, IDC_INET_PROGRESS})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_SHOW);
    TheInetConnections().DeleteSockets();
    SetDlgItemText(IDC_INET_REQUEST_STATUS, "正在聯接...");
    SetTimer(kStartTimer, kStartMs, nullptr);
    return TRUE;
}

void CINetConnectDlg::OnTimer(UINT_PTR nIDEvent)
{
    // A Windows timer repeats until killed, so this one fires once.
    KillTimer(nIDEvent);
}

LRESULT CINetConnectDlg::OnLoggedIn(WPARAM wParam, LPARAM lParam)
{
    // The reader lets go of its progress target before the dialog and its controls go away.
    if (CClientSocket* socket = TheInetConnections().pRequestSocket.get())
        socket->GetReader().SetProgress(nullptr);
    // SendMessage returns after the parent has handled the login, so that work is done before
    // DoModal returns IDOK.
    if (m_pParentWnd != nullptr)
        ::SendMessage(m_pParentWnd->GetSafeHwnd(), WM_INET_LOGGED_IN, wParam, lParam);
    EndDialog(IDOK);
    return 0;
}

LRESULT CINetConnectDlg::OnServerFailed(WPARAM, LPARAM)
{
    AfxMessageBox(LoadResString(IDS_INET_CONNECT_FAILED).c_str(), MB_OK);
    OnCancel();
    return 0;
}
