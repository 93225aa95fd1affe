// CSetRemoteAlertDlg: the modal text-message alert settings ("手機短信遠程報警"): the switch,
// the number alerts go to (required while the switch is on), a further recipient text and the
// gateway account with its masked password; "測試" sends a test message through the installed
// sender and is disabled without one. It starts from the caller's settings and holds the
// edited ones after IDOK; the caller keeps them. User-interface thread only.
#pragma once

#include "widgets/OkCancelDlg.h"
#include "settings/RemoteAlertSettings.h"

class CSetRemoteAlertDlg : public COkCancelDlg {
public:
    explicit CSetRemoteAlertDlg(const tagSMS_OPTIONS& settings, CWnd* pParentWnd = nullptr);

    // After IDOK.
    const tagSMS_OPTIONS& GetSettings() const { return m_alert.m_settings; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTest();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    CMyButton m_btnTest;
    CRemoteAlertSettings m_alert;
};
