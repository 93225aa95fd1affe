// CIndiRefreshSettingDlg: "自設指標自動更新設定" (dialog 428), the interval in seconds of the
// automatic update of the indicator report's columns in the quote list (0 off, at most 600).
// The caller sets m_nInterval, calls DoModal and reads it back on IDOK. User-interface thread only.
#pragma once

#include "widgets/OkCancelDlg.h"

class CIndiRefreshSettingDlg : public COkCancelDlg {
public:
    static constexpr int kMaxSeconds = 600;

    explicit CIndiRefreshSettingDlg(CWnd* pParent = nullptr);

    UINT m_nInterval = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
