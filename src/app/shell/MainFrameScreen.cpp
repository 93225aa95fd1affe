// The main frame's screen modes: full screen, the caption and the width of the clock pane.
#include "app/shell/MainFrame.h"
#include "app/shell/MyStatusBar.h"
#include "app/shell/WorkspaceOptions.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/WndStyles.h"

int CMainFrame::ClockPaneWidth(int frameWidth, int screenWidth)
{
    constexpr int kWidth = 50;
    if (frameWidth <= screenWidth) return kWidth;
    // The borders of a maximised frame hang over the screen's edges; the clock keeps its room.
    const int over = frameWidth - screenWidth;
    return over + kWidth - (over == 8 ? 8 : 4);
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIFrameWndEx::OnSize(nType, cx, cy);
    if (!m_pStatusBar || !::IsWindow(m_pStatusBar->GetSafeHwnd())) return;
    // Only a maximised frame's borders hang over the screen's edges; a frame the user made
    // wider than the screen keeps the plain width.
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    CRect frame;
    GetWindowRect(&frame);
    m_pStatusBar->SetPaneWidth(CMyStatusBar::kClockPane, ClockPaneWidth(IsZoomed() ? frame.Width() : screen, screen));
}

void CMainFrame::OnFullScreen()
{
    if (m_bFullScreen) LeaveFullScreen();
    else EnterFullScreen();
}

void CMainFrame::OnUpdateFullScreen(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bFullScreen ? 1 : 0);
}

void CMainFrame::EnterFullScreen()
{
    BOOL maximized = FALSE;
    CMDIChildWnd* child = MDIGetActive(&maximized);
    if (!child) return;
    GetWindowRect(&m_rcBeforeFullScreen);
    m_hFullScreenChild = child->GetSafeHwnd();
    m_bChildWasMaximized = maximized != FALSE;
    m_dwChildCaption = child->GetStyle() & WS_CAPTION;
    child->ShowWindow(SW_HIDE);
    ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    const int border = GetSystemMetrics(SM_CXFRAME);
    MoveWindow(-border, -border, GetSystemMetrics(SM_CXSCREEN) + 2 * border, GetSystemMetrics(SM_CYSCREEN) + 2 * border);
    child->ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    child->ShowWindow(SW_SHOWMAXIMIZED);
    m_barsShown = {m_wndToolBar.IsVisible() != FALSE, m_wndDrawToolBar.IsVisible() != FALSE,
                   m_wndPeriodToolBar.IsVisible() != FALSE};
    for (CControlBar* bar : {static_cast<CControlBar*>(&m_wndMenuBar), static_cast<CControlBar*>(&m_wndToolBar),
                             static_cast<CControlBar*>(&m_wndDrawToolBar), static_cast<CControlBar*>(&m_wndPeriodToolBar)})
        ShowBar(*bar, false);
    m_bFullScreen = TRUE;
}

void CMainFrame::LeaveFullScreen()
{
    ModifyStyle(0, WS_CAPTION, SWP_FRAMECHANGED);
    auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(m_hFullScreenChild));
    if (child && m_dwChildCaption) child->ModifyStyle(0, m_dwChildCaption, SWP_FRAMECHANGED);
    MoveWindow(&m_rcBeforeFullScreen);
    RecalcLayout();
    if (child) {
        if (m_bChildWasMaximized) MDIMaximize(child);
        else MDIRestore(child);
    }
    ShowBar(m_wndMenuBar, true);
    ShowBar(m_wndToolBar, m_barsShown[0]);
    ShowBar(m_wndDrawToolBar, m_barsShown[1]);
    ShowBar(m_wndPeriodToolBar, m_barsShown[2]);
    m_hFullScreenChild = nullptr;
    m_bFullScreen = FALSE;
}

void CMainFrame::OnCaption()
{
    const bool shown = (GetStyle() & WS_CAPTION) != 0;
    if (shown) ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    else ModifyStyle(0, WS_CAPTION, SWP_FRAMECHANGED);
    m_workspace.bTitlebarShown = shown ? 0 : 1;
}

void CMainFrame::OnUpdateCaption(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck((GetStyle() & WS_CAPTION) != 0 ? 1 : 0);
}
