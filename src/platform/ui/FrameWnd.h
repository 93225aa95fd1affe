// CFrameWnd: a frame window over a QMainWindow: a client area holding its view, a menu bar of our
// own menus, control bars (toolbars, status bar, docking panes) and an accelerator table.
// Commands go to the active view (and through it to its document), then to the frame, then, for a
// top-level frame, to the application; the first handler wins. Menu items are updated by the
// command-update handlers before their pop-up opens, bars on idle. A frame deletes itself after
// its window is destroyed, so it is made with new.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/AfxIds.h"
#include "platform/ui/Wnd.h"

class CControlBar;
class CDocument;
class CView;
class QMainWindow;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;

    // Makes the frame from resource nIDResource: its title (the text before the first "\n" of
    // the string of that id), menu, accelerators and icon.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // lpszMenuName: a menu resource number (MAKEINTRESOURCE) or null.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    // ---- views and documents
    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    // The active frame below this one (the active MDI child); this frame for others.
    virtual CFrameWnd* GetActiveFrame();
    virtual CDocument* GetActiveDocument();
    // Makes the context's view as a child with that id; null on failure.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Sends WM_INITIALUPDATE to the views and shows the frame when bMakeVisible.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // nCmdShow -1: as the frame is (shown normally the first time).
    virtual void ActivateFrame(int nCmdShow = -1);
    // Places the view (the child AFX_IDW_PANE_FIRST) over the whole client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCTSTR lpszTitle);
    std::string GetTitle() const { return m_strTitle; }

    // ---- menus and accelerators
    CMenu* GetMenu() const override;
    BOOL SetMenu(CMenu* pMenu) override;
    // Rebuilds the menu bar from the menu it holds.
    void DrawMenuBar() override;
    BOOL LoadAccelTable(UINT nIDResource);
    // Shows hMenu in the menu bar (null: the frame's own menu).
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    // Draws the image of a menu item of nCmdID; FALSE when it has none (the toolbar image of the
    // command, if any, is used then).
    virtual BOOL OnDrawMenuImage(CDC* pDC, UINT nCmdID, const CRect& rectImage);
    // Lets the menu items of the toolbar resource's commands show its images.
    BOOL LoadMenuImages(UINT nIDToolBarResource);
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    BOOL m_bAutoMenuEnable = TRUE;

    // ---- control bars
    void EnableDocking(DWORD dwDockStyle);
    void EnableAutoHidePanes(DWORD dwDockStyle);
    // Docks the bar at the side nDockBarID names (AFX_IDW_DOCKBAR_*), else at its alignment.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockPane(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // Docks pBar beside pLeftOf, in the same row.
    void DockPaneLeftOf(CControlBar* pBar, CControlBar* pLeftOf);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void ShowPane(CControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    CControlBar* GetControlBar(UINT nID) const;
    // Every control bar of the frame, in the order they were made.
    const std::vector<CControlBar*>& GetControlBars() const { return m_listControlBars; }
    // The first pane's text of the status bar.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);

    // ---- commands and messages
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Updates the command state of the control bars (idle time).
    void OnIdleUpdateCmdUI();

    // ---- platform side
    QMainWindow* GetMainWindowWidget() const;
    // Called by control bars as they are made and destroyed.
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    void PostNcDestroy() override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The frame's own answers to the commands of its bars (show or hide a bar by its id), tried
    // after every handler; TRUE when it handled the command or query.
    virtual BOOL OnFrameCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // The menu of the menu bar changed: rebuild the bar (the MDI frame adds its window list).
    void RebuildMenuBar();
    // Gives the frame the icon resource of that number, when there is one.
    void LoadFrameIcon(UINT nIDResource);
    bool IsChildFrame() const;

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CView* m_pViewActive = nullptr;
    std::string m_strTitle;
    UINT m_nIDResource = 0;
    HMENU m_hMenuCurrent = nullptr;  // the menu the menu bar shows
    std::vector<CControlBar*> m_listControlBars;
    DWORD m_dwDockStyle = 0;
    DWORD m_dwAutoHideStyle = 0;
    bool m_bMenuRebuildPending = false;
    bool m_bShownOnce = false;
};
