// CTimeOutDlg: a yes/no question (dialog IDD_TIMEOUT, "是" IDOK, "否" IDCANCEL) that answers yes
// by itself when the user does nothing for ten seconds; a counter shows the seconds left. The
// caller sets the question, runs DoModal and takes IDOK as yes.
// In tests the layer's modal hook answers it as the user would: a click of IDOK or IDCANCEL, or
// timer kCountdownTimer sent to it seconds-left times (SecondsLeft) to let it run out.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class CTimeOutDlg : public CDialog {
public:
    static constexpr UINT_PTR kCountdownTimer = 1;
    static constexpr int kSeconds = 10;

    explicit CTimeOutDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    int SecondsLeft() const { return m_nSecondsLeft; }

    std::string m_strQuestion;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent);

private:
    DECLARE_MESSAGE_MAP()

    int m_nSecondsLeft = kSeconds;
};
