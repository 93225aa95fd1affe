// CDockablePane: a pane that docks at a side of its frame, floats or is hidden (a QDockWidget),
// with a caption and a self-drawn client area where its child windows live. Closing the pane
// hides it. Auto-hide keeps the pane out of sight until it is shown again; Qt has no side strip
// for hidden panes, so a hidden pane comes back only through ShowPane.
#pragma once

#include "platform/ui/Pane.h"

class CDockablePane : public CPane {
    DECLARE_DYNAMIC(CDockablePane)

public:
    CDockablePane();
    ~CDockablePane() override;

    // rect gives the pane's first width (docked left or right) or height (top or bottom).
    BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_HIDE_INPLACE | WS_CAPTION,
                DWORD dwTabbedStyle = 0, DWORD dwControlBarStyle = 0);
    BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_HIDE_INPLACE | WS_CAPTION);

    void EnableDocking(DWORD dwDockStyle) override;
    // Docks the pane at the frame's side dwAlignment (CBRS_ALIGN_*).
    void DockToFrameWindow(DWORD dwAlignment);
    void FloatPane(const RECT& rectFloat);
    void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate);
    BOOL IsAutoHideMode() const { return m_bAutoHide; }
    void SetAutoHideMode(BOOL bMode, DWORD dwAlignment);
    void DockInFrame(CFrameWnd* pFrame, UINT nDockBarID) override;

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    void OnTextChanged() override;
    void PlaceCreated(const CREATESTRUCT&) override {}
    void OnClose();
    // The pane's background is the look's bar background.
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bAutoHide = FALSE;
    CSize m_sizeDefault;
};
