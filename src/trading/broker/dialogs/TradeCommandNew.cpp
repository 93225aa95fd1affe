/*
 * Collects the input for a pair of closing orders and leaves it in the public members. The
 * caller's texts and starting values must be set before the dialog opens, since OnInitDialog puts
 * them on show. OnOK closes only after the controls could be read and m_action is no longer -1.
 */
#include "trading/broker/dialogs/TradeCommandNew.h"

#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/VirtualKeys.h"
#include "res/BrokerDialogRes.h"

CTradeCommandNew::CTradeCommandNew(CWnd* pParent) : CDialog(IDD_TC_NEW, pParent) {}

void CTradeCommandNew::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TC_NEW_LOTS, m_lots);
    DDX_Radio(pDX, IDC_TC_NEW_BUY_TODAY, m_action);
    DDX_Radio(pDX, IDC_TC_NEW_LAST, m_element);
    DDX_Text(pDX, IDC_TC_NEW_STOP, m_stopPrice);
    DDX_Text(pDX, IDC_TC_NEW_PROFIT, m_profitPrice);
}

BOOL CTradeCommandNew::OnInitDialog()
{
    SetDlgItemText(IDC_TC_NEW_POSITION, m_positionText.c_str());
    SetDlgItemText(IDC_TC_NEW_CONTRACT, m_contractText.c_str());
    return CDialog::OnInitDialog();
}

void CTradeCommandNew::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // A command without an action would close nothing the user can tell.
    if (m_action < 0) {
        AfxMessageBox("請選擇動作", MB_OK | MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}

BOOL CTradeCommandNew::PreTranslateMessage(MSG* pMsg)
{
    const CWnd* ok = GetDlgItem(IDOK);
    // Enter would otherwise press the default button from any field. With the focus on OK it
    // passes through and confirms.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && (ok == nullptr || pMsg->hwnd != ok->GetSafeHwnd())) {
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}
