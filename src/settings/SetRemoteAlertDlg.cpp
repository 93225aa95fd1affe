#include "settings/SetRemoteAlertDlg.h"

#include "platform/ui/CtrlMessageMap.h"
#include "res/SettingsDialogRes.h"

BEGIN_MESSAGE_MAP(CSetRemoteAlertDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_SMS_TEST, OnTest)
END_MESSAGE_MAP()

CSetRemoteAlertDlg::CSetRemoteAlertDlg(const tagSMS_OPTIONS& settings, CWnd* pParentWnd)
    : COkCancelDlg(IDD_REMOTE_ALERT, pParentWnd), m_alert(settings)
{
}

BOOL CSetRemoteAlertDlg::OnInitDialog()
{
    const BOOL result = COkCancelDlg::OnInitDialog();
    m_btnTest.EnableWindow(GetRemoteAlertSender() ? TRUE : FALSE);
    return result;
}

void CSetRemoteAlertDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SMS_TEST, m_btnTest);
    tagSMS_OPTIONS& s = m_alert.m_settings;
    DDX_Check(pDX, IDC_SMS_SEND_ALERT, s.bSendAlert);
    DDX_Text(pDX, IDC_SMS_ALERT_TO, s.strAlertSendTo);
    DDX_Text(pDX, IDC_SMS_SEND_TO, s.strSendTo);
    DDX_Text(pDX, IDC_SMS_ACCOUNT, s.strPhoneNumber);
    DDX_Text(pDX, IDC_SMS_PASSWORD, s.strPassword);
    DDX_Text(pDX, IDC_SMS_GATEWAY, s.strGateway);
}

void CSetRemoteAlertDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (const tagFIELD_FAULT fault = m_alert.Check()) {
        RefuseField(fault.nField == CRemoteAlertSettings::kGateway ? IDC_SMS_GATEWAY : IDC_SMS_ALERT_TO, fault.strText);
        return;
    }
    EndDialog(IDOK);
}

void CSetRemoteAlertDlg::OnTest()
{
    if (!UpdateData(TRUE)) return;
    if (const tagFIELD_FAULT fault = m_alert.SendTest()) RefuseField(IDC_SMS_ALERT_TO, fault.strText);
}
