// CMDIFrameWnd: the main frame of a multiple-document program: its client area is the MDI area
// (a QMdiArea) holding the child frames. Commands go first through the active child frame (its
// view, document and the child itself), then to this frame, the application, and last the
// frame's own window commands (cascade, tile, the open-window list). The menu bar shows the
// active child's menu, or the frame's own when no child is active.
#pragma once

#include "platform/ui/FrameWnd.h"

class CMDIChildWnd;
class QMdiArea;
class QMdiSubWindow;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)

public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // The active child frame (pbMaximized: whether it is maximised); null when there is none.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDINext();
    void MDIPrev();
    void MDICascade();
    // MDITILE_HORIZONTAL: one above the other; MDITILE_VERTICAL: side by side.
    void MDITile(int nType = MDITILE_HORIZONTAL);
    // The child frames in the order they were made.
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    // The same from the topmost down; a frame the client area does not stack comes last.
    std::vector<CMDIChildWnd*> GetChildFramesTopFirst() const;

    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // ---- platform side
    QMdiArea* GetMdiArea() const;
    // Called by a child frame as it goes.
    void ChildDestroyed(CMDIChildWnd* pChild);

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    BOOL OnFrameCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void OnSubWindowActivated(QMdiSubWindow* pSubWindow);
    void SetActiveChild(CMDIChildWnd* pChild);
    void AppendWindowList(CMenu* pPopupMenu);

    HWND m_hWndActiveChild = nullptr;
};
