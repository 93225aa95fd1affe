// CINetConnectDlg: "登入行情伺服器", the small progress dialog shown while a connection logs in.
// It starts from no connection (both sockets deleted); the login answer is passed on to the
// parent and ends it with OK, a failed connection is told and ends it with Cancel.
// User-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"

class CINetConnectDlg : public CDialog {
public:
    static constexpr UINT_PTR kStartTimer = 1;
    static constexpr UINT kStartMs = 300;

    explicit CINetConnectDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    LRESULT OnLoggedIn(WPARAM wParam, LPARAM lParam);
    LRESULT OnServerFailed(WPARAM, LPARAM);
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};
