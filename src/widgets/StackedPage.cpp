#include "widgets/StackedPage.h"

#include "platform/ui/VirtualKeys.h"

CStackedPage::CStackedPage(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CStackedPage::CStackedPage(LPCTSTR lpszTemplateName, CWnd* pParent) : CDialog(lpszTemplateName, pParent) {}

BOOL CStackedPage::PreTranslateMessage(MSG* pMsg)
{
    // The dialog around the page takes Tab and the arrows; Enter and Escape end at the page's own
    // (empty) OK and Cancel, unless the focused control wants them.
    const bool bEnterOrEscape =
        pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE);
    return bEnterOrEscape ? IsDialogMessage(pMsg) : FALSE;
}
