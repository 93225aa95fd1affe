#include "analysis/market/dialogs/CalendarDlg.h"

#include "res/AnalysisToolsRes.h"

BEGIN_MESSAGE_MAP(CCalendarDlg, COkCancelDlg)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CCalendarDlg::CCalendarDlg(CWnd* pParent) : COkCancelDlg(IDD_CALENDAR, pParent) {}

int CCalendarDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (COkCancelDlg::OnCreate(lpCreateStruct) == -1) return -1;
    return m_panel.Create(CPoint(5, 5), this, IDC_CALENDAR_PANEL) ? 0 : -1;
}

BOOL CCalendarDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "關閉");
    return TRUE;
}

BOOL CCalendarDlg::PreTranslateMessage(MSG* pMsg)
{
    // W, A, S, D and the arrows belong to the panel, not to the dialog's focus moves.
    return CWnd::PreTranslateMessage(pMsg);
}
