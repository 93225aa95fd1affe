// CRecallHisDlg: the modal picker of the day history recall shows, one row per recorded day of
// the list (scanned on first use). OK takes the chosen row's day when it is a date from 1970 up
// to today, and makes that row the list's current index; the caller then reads GetDay. The list
// must outlive the dialog. User-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"

class CRecallDateList;

class CRecallHisDlg : public CDialog {
public:
    explicit CRecallHisDlg(CRecallDateList& dates, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // A row that is no such date is refused with "請選擇正確日期" and the dialog stays open.
    void OnOK() override;
    // The chosen day (yyyymmdd) after OK; 0 before.
    int GetDay() const { return m_nDay; }

private:
    CRecallDateList& m_dates;
    int m_nDay = 0;
};
