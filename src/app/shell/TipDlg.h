// CTipDlg: the tip of the day (dialog 117): one usable line of the installation's "tips.txt" at
// a time, going on where the last run stopped ("Tip" key: FilePos, TimeStamp; a file with another
// time stamp starts over), and whether it shows at start-up (StartUp, stored inverted, written
// only by "關閉"). A line is usable unless it begins with a blank, a tab, a line end or ";". A file
// without a usable line shows "提示文字檔案不存在" and "下一個" is disabled. User-interface thread.
#pragma once

#include <cstdio>
#include <string>

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Dialog.h"

class CTipDlg : public CDialog {
public:
    static constexpr int kMaxLine = 1000;

    explicit CTipDlg(CWnd* pParent = nullptr);
    ~CTipDlg() override;
    CTipDlg(const CTipDlg&) = delete;
    CTipDlg& operator=(const CTipDlg&) = delete;

    BOOL IsShownAtStartup() const { return m_bStartup; }
    const std::string& GetTipText() const { return m_strTip; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnNextTip();
    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    // The next usable line into m_strTip; false when the file has none (or cannot be read).
    bool GetNextTipString();

    BOOL m_bStartup = TRUE;
    std::string m_strTip;
    FILE* m_pStream = nullptr;
    bool m_bUsable = false;
};
