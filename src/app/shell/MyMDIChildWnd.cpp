#include "app/shell/MyMDIChildWnd.h"

#include "app/LayoutItem.h"
#include "app/ShellMessages.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNCREATE(CMyMDIChildWnd, CMDIChildWndEx)

BEGIN_MESSAGE_MAP(CMyMDIChildWnd, CMDIChildWndEx)
    ON_MESSAGE(WM_NARROW_MODE, OnNarrowMode)
END_MESSAGE_MAP()

BOOL CMyMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The caption is the frame's own text, never the document's name.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    return CMDIChildWndEx::PreCreateWindow(cs);
}

void CMyMDIChildWnd::SaveLayoutItem(CLayoutItem& item)
{
    m_placement.length = sizeof(WINDOWPLACEMENT);
    GetWindowPlacement(&m_placement);
    if (IsZoomed()) m_placement.showCmd = SW_SHOWMAXIMIZED;
    item.m_wp = m_placement;
}

LRESULT CMyMDIChildWnd::OnNarrowMode(WPARAM, LPARAM narrow)
{
    if (narrow > 0) ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED | SWP_NOCOPYBITS);
    else ModifyStyle(0, WS_CAPTION, SWP_FRAMECHANGED | SWP_NOCOPYBITS);
    return 0;
}

LRESULT CMyMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CMDIFrameWnd* frame = message == WM_SIZE ? GetMDIFrame() : nullptr;
    BOOL maximized = FALSE;
    CMDIChildWnd* active = frame ? frame->MDIGetActive(&maximized) : nullptr;
    if (!maximized || active == this || active == nullptr) return CMDIChildWndEx::WindowProc(message, wParam, lParam);
    // Behind a maximised child a resize is not drawn.
    SetRedraw(FALSE);
    const LRESULT result = CMDIChildWndEx::WindowProc(message, wParam, lParam);
    SetRedraw(TRUE);
    return result;
}
