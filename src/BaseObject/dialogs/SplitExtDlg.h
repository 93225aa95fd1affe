// CSplitExtDlg: the modal editor of the advanced ex-rights settings of the securities' options:
// forward before a pivot date and backward after it, or three date ranges with a kind each.
// OK stores them in the options (GetStkOptions); the option store writes them to its file.
// User-interface thread only.
#pragma once

#include "platform/base/Clock.h"
#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CSplitExtDlg : public CDialog {
public:
    explicit CSplitExtDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // Ranges whose second end lies before the first are refused with the mode and the dates
    // stored and the kinds kept.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
    int m_nMode = 0;               // 0 pivot date, 1 three ranges
    time32_t m_tTimes[3] = {};     // the pivot date, the ends of the first and second range
    int m_nKinds[3] = {};          // 0 unadjusted, 1 forward, 2 backward
};
