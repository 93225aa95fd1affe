/*
 * Creates the bar's window, storing the bar style first so that it is already set while creation
 * runs, and registers with the frame only once the window exists.
 */
#include "platform/ui/Pane.h"

IMPLEMENT_DYNAMIC(CPane, CControlBar)

BOOL CPane::Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                   DWORD dwControlBarStyle, CCreateContext* pContext)
{
    m_dwBarStyle = dwControlBarStyle;
    if (!CWnd::Create(lpszClassName, nullptr, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    RegisterWithFrame();
    return TRUE;
}

void CPane::PlaceCreated(const CREATESTRUCT& cs)
{
    // A plain pane is placed like any child window.
    CWnd::PlaceCreated(cs);
}
