// CControlBar: base of the bars a frame holds (toolbars, the status bar, panes): its bar style
// (CBRS_*), where it may dock and is docked, and the idle update of its items' command state.
// A bar made as a child of a frame joins the frame's bar list until it is destroyed. Bars are
// usually members of their frame; they do not delete themselves.
#pragma once

#include "platform/ui/AfxIds.h"
#include "platform/ui/Wnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    DWORD GetPaneStyle() const { return m_dwBarStyle; }
    void SetPaneStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    // The sides (CBRS_ALIGN_*) the bar may dock at.
    virtual void EnableDocking(DWORD dwDockStyle);
    DWORD GetEnabledAlignment() const { return m_dwDockStyle; }
    // CBRS_ALIGN_* of the side the bar is docked at; 0 while it floats or is not docked.
    virtual DWORD GetCurrentAlignment() const;
    BOOL IsHorizontal() const;
    virtual BOOL IsFloating() const;
    // Shown (not hidden by the program or the user).
    virtual BOOL IsVisible() const;
    CFrameWnd* GetDockingFrame() const;

    // Updates the state of the bar's items through pTarget's update handlers.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // Docks the bar in the frame at the side nDockBarID (AFX_IDW_DOCKBAR_*) or, when 0, at its
    // alignment.
    virtual void DockInFrame(CFrameWnd* pFrame, UINT nDockBarID);

protected:
    // Makes the bar as a child of pParentWnd and joins its frame's bar list: the bar-style bits
    // of dwStyle (CBRS_*) stay with the bar, the rest are the window's style.
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszName = nullptr,
                   const RECT& rect = CRect());
    // Joins the parent frame's bar list (called once the window exists).
    void RegisterWithFrame();
    void PlaceCreated(const CREATESTRUCT& cs) override;
    // The Qt side of the bar's alignment or of a dock bar id.
    static int QtArea(DWORD dwStyle, UINT nDockBarID);
    // The Qt sides of CBRS_ALIGN_* bits, as toolbar and dock areas number them alike.
    static int QtAreaFlags(DWORD dwDockStyle);

    void OnDestroy();

    DECLARE_MESSAGE_MAP()

    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;
    HWND m_hWndFrame = nullptr;
};
