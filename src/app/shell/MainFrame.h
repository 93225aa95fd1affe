// CMainFrame: the program's one window: the MDI frame with the menu bar, the standard, drawing
// and period toolbars, the management and toolbox panes, the status bar with its quote board,
// and the document windows. Its messages go to the frame core first (data changes, timers,
// receiving, the close), then to its own handlers, then to the commands other subsystems
// registered (CWindowRegistry); a command nobody handles is grey. Made with new by the
// application, shown maximised; it deletes itself when its window goes. The core and the
// workspace options must outlive it. User-interface thread only.
#pragma once

#include <memory>

#include "app/shell/ToolBoxBar.h"
#include "app/shell/WorkspaceBar.h"
#include "platform/ui/MDIFrameWndEx.h"
#include "platform/ui/MFCMenuBar.h"
#include "platform/ui/MFCToolBar.h"

class CCmdUI;
class CMainFrameCore;
class CMyStatusBar;
struct tagWORKSPACE_OPTIONS;

class CMainFrame : public CMDIFrameWndEx {
    DECLARE_DYNAMIC(CMainFrame)

public:
    // The frame's accelerators: F2 the quote list, F11 the ex-rights adjustment, Alt+S; with
    // the order settings' "AccelerlatorOverride" F2 and F11 go to the order plug-in instead.
    static constexpr const char* kOrderSettingsKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Settings\\OrderSettings";

    CMainFrame(CMainFrameCore& core, tagWORKSPACE_OPTIONS& workspace);
    ~CMainFrame() override;

    CMainFrameCore& GetCore() { return m_core; }
    CMyStatusBar& GetStatusBar() { return *m_pStatusBar; }
    CMFCMenuBar& GetMenuBar() { return m_wndMenuBar; }
    CMFCToolBar& GetStandardBar() { return m_wndToolBar; }
    CMFCToolBar& GetDrawBar() { return m_wndDrawToolBar; }
    CMFCToolBar& GetPeriodBar() { return m_wndPeriodToolBar; }
    // Chart views leave their drawing mode when the drawing toolbar goes.
    BOOL IsDrawToolBarShown() const { return m_bDrawToolBarShown; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnInitMenu(CMenu* pMenu);
    LRESULT OnStkAdded(WPARAM, LPARAM);

    void OnViewWorkspace();
    void OnUpdateViewWorkspace(CCmdUI* pCmdUI);
    void OnViewToolBox();
    void OnUpdateViewToolBox(CCmdUI* pCmdUI);
    void OnViewDrawBar();
    void OnUpdateViewDrawBar(CCmdUI* pCmdUI);
    void OnViewPeriodBar();
    void OnUpdateViewPeriodBar(CCmdUI* pCmdUI);
    void OnViewStandardBar();
    void OnUpdateViewStandardBar(CCmdUI* pCmdUI);
    void OnAcceptedCommand() {}
    void OnSelectStock();
    void OnSystemOptions();
    void OnFormulaManager();
    void OnFormulaBrowser();
    void OnUpdateBatchCommand(CCmdUI* pCmdUI);
    void OnUpdateLeftAlone(CCmdUI*) {}

    DECLARE_MESSAGE_MAP()

private:
    bool CreateBars();
    bool CreatePanes();
    void BuildAccelerators();
    void ShowBar(CControlBar& bar, bool show);
    // A registered command run or asked for its state; false when nobody registered it.
    bool OnRegisteredCommand(UINT nID, int nCode, void* pExtra);

    CMainFrameCore& m_core;
    tagWORKSPACE_OPTIONS& m_workspace;
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndToolBar;
    CMFCToolBar m_wndDrawToolBar;
    CMFCToolBar m_wndPeriodToolBar;
    CWorkspaceBar m_wndWorkspace;
    CToolBoxBar m_wndToolBox;
    std::unique_ptr<CMyStatusBar> m_pStatusBar;
    HACCEL m_hAccel = nullptr;
    BOOL m_bDrawToolBarShown = FALSE;
};
