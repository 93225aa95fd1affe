// CTradeReportDlg: the trading-system test report (dialog 293, "交易測試報告", modal): a ready
// text in a read-only box that fills the window above its "關閉" button.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class CTradeReportDlg : public CDialog {
public:
    explicit CTradeReportDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    std::string m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy);

private:
    DECLARE_MESSAGE_MAP()
};
