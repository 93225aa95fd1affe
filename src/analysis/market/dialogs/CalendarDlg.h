// CCalendarDlg: the modal "陰陽日曆" (dialog 102): the lunar calendar panel and one button
// "關閉". The panel reads its own keys, so the dialog does no dialog-key processing.
// User-interface thread only.
#pragma once

#include "analysis/market/dialogs/CalendarFrm.h"
#include "widgets/OkCancelDlg.h"

class CCalendarDlg : public COkCancelDlg {
public:
    explicit CCalendarDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CCalendarFrm& GetPanel() { return m_panel; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    CCalendarFrm m_panel;
};
