// CSeleDayDataDlg: the modal picker of the trading days whose history packages the download list
// fetches: the weekdays of a range (1990-01-01 up to the list's end date), several at a time.
// OK tells the list of every picked day and keeps the last as the chosen name. User-interface
// thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CSeleDayDataDlg : public CDialog {
public:
    // The days go to pParent as WM_DOWNLOAD_ADD_NAME; lastDay is the latest day offered.
    CSeleDayDataDlg(CWnd* pParent, int kind, time32_t lastDay);

    // After IDOK: the last picked day as "%Y%m%d".
    const std::string& GetChosenName() const { return m_strChosen; }
    // The days listed, newest first.
    const std::vector<time32_t>& GetShownDays() const { return m_shown; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRangeChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillDays();

    int m_nKind;
    time32_t m_lastDay;
    std::string m_strChosen;
    std::vector<time32_t> m_shown;
    CDateTimeCtrl m_from;
    CDateTimeCtrl m_to;
    CListBox m_days;
};
