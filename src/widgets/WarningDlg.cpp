/*
 * Ties the dialog to its template; CDialog does the rest.
 */
#include "widgets/WarningDlg.h"

#include "res/WidgetDialogRes.h"

CWarningDlg::CWarningDlg(CWnd* pParent) : CDialog(IDD_WARNING, pParent) {}
