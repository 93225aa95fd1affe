// CMainFrame: the program's one window: the MDI frame with the menu bar, the standard, drawing
// and period toolbars, the management and toolbox panes, the status bar with its quote board,
// and the document windows. Its messages go to the frame core first (data changes, timers,
// receiving, the close), then to its own handlers, then to the commands other subsystems
// registered (CWindowRegistry); a command nobody handles is grey. Made with new by the
// application, shown maximised; it deletes itself when its window goes. The core and the
// workspace options must outlive it. User-interface thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "app/shell/ClipboardMonitorDlg.h"
#include "app/shell/MsgBarPane.h"
#include "app/shell/ToolBoxBar.h"
#include "app/shell/WorkspaceBar.h"
#include "platform/base/Clock.h"
#include "platform/ui/MDIFrameWndEx.h"
#include "platform/ui/MFCMenuBar.h"
#include "platform/ui/MFCToolBar.h"

class CCmdUI;
class CFormula;
class CMainFrameCore;
class CMenu;
class CStatusInfoDlg;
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
    // The status window (made with the frame; its window only when first shown).
    CStatusInfoDlg* GetStatusInfo() const { return m_pStatusInfo.get(); }
    // Chart views leave their drawing mode when the drawing toolbar goes.
    BOOL IsDrawToolBarShown() const { return m_bDrawToolBarShown; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The frame's own keys (F2, F11, Alt+S) come before every other accelerator, each only
    // where its command is enabled (elsewhere Alt+S is the menu bar's "系統(&S)"); Ctrl+Q opens
    // the options board (the key goes on to the focused window); a click at the frame's left
    // edge, off the docked bars, shows or hides the management pane instead. Then the active
    // child's accelerators, then the main frame's (resource 124). None of them takes a key that
    // a focused text field types or edits with (IsTextFieldKey), nor any key while a modal
    // window is up.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    HACCEL GetOwnAccelerators() const { return m_hAccel; }
    HACCEL GetOneKeyAccelerators() const { return m_hOneKeyAccel; }
    // Whether the command would run now, as its menu item would show it.
    bool IsCommandEnabled(UINT nID);
    CWorkspaceBar& GetWorkspace() { return m_wndWorkspace; }
    CToolBoxBar& GetToolBox() { return m_wndToolBox; }
    CMsgBarPane& GetMsgBar() { return m_wndMsgBar; }
    CClipboardMonitorDlg& GetClipboardMonitor() { return *m_pClipboardMonitor; }
    // The frame hears clipboard changes (the watch is on).
    bool IsWatchingClipboard() const { return m_bClipboardWatching; }

    // The chart-window opener changed the menu the bar holds: the window list the framework
    // appended to "視窗" goes, the bar is rebuilt and the active child activated again. 1.
    int RebuildMenuBar();
    // Before a pop-up opens: items that do not apply go, placeholders are replaced by their menu.
    void OnShowPopupMenu(CMenu& popup);
    // The toolbars' context menu at the screen point: the interface options.
    void OnToolbarContextMenu(CPoint point);
    // The toolbar's drop-down buttons (standard 173, drawing 145), after the toolbar was loaded.
    void OnResetToolbar(UINT nToolbarId);
    BOOL IsFullScreen() const { return m_bFullScreen; }
    // The width of status pane 4 for a frame W wide on a screen S wide.
    static int ClockPaneWidth(int frameWidth, int screenWidth);

    // Commands of the frame that the tests and the accelerators name.
    static constexpr UINT kNextIndexCommand = 32797;
    static constexpr UINT kFullScreenCommand = 32892;
    static constexpr UINT kCaptionCommand = 33154;
    static constexpr UINT kInitDataCommand = 33107;
    static constexpr UINT kRestoreDefaultsCommand = 33308;
    static constexpr UINT kInterfaceModeCommand = 33324;
    static constexpr UINT kClipboardWatchCommand = 33175;
    static constexpr UINT kPluginFirst = 6000;
    static constexpr UINT kPluginLast = 6199;
    // The index security F4 falls back to when no market has a main index.
    static constexpr const char* kFallbackIndexLabel = "TFFITX";

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnInitMenu(CMenu* pMenu);
    LRESULT OnStkAdded(WPARAM, LPARAM);
    LRESULT OnTickerNotify(WPARAM, LPARAM);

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
    void OnUpdateBatchCommand(CCmdUI* pCmdUI);
    void OnUpdateLeftAlone(CCmdUI*) {}
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnSize(UINT nType, int cx, int cy);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnOpenStockChart(WPARAM, LPARAM text);
    LRESULT OnPluginEvent(WPARAM wParam, LPARAM lParam);
    LRESULT OnDriverPassthrough(WPARAM text, LPARAM);
    LRESULT OnBestTradeSystem(WPARAM, LPARAM ticket);
    LRESULT OnIgnoredMessage(WPARAM, LPARAM) { return 0; }

    // The frame's own commands.
    void OnAccountBook();
    void OnUpdateAccountBook(CCmdUI* pCmdUI);
    void OnQuoteList();
    void OnNextWindow();
    void OnFullScreen();
    void OnUpdateFullScreen(CCmdUI* pCmdUI);
    void OnCaption();
    void OnUpdateCaption(CCmdUI* pCmdUI);
    void OnUpdateAutoHideToolbar(CCmdUI* pCmdUI);
    void OnAutoHideWorkspace();
    void OnUpdateAutoHideWorkspace(CCmdUI* pCmdUI);
    void OnInterfaceMode();
    void OnUpdateInterfaceMode(CCmdUI* pCmdUI);
    void OnNextIndex();
    LRESULT OnKbdIndexPosition(WPARAM wParam, LPARAM);
    void OnBoardIndex();
    void OnClockPane();
    void OnIndexCode(UINT nID);
    void OnNamedBlock(UINT nID);
    void OnListCommand(UINT nID);
    void OnBuiltInFormula(UINT nID);
    void OnNewFormula(UINT nID);
    void OnUpdateNewFormula(CCmdUI* pCmdUI);
    void OnOptionsForSelection();
    void OnOptionsNewWindow();
    void OnOptionsBoard();
    void OnInitData();
    void OnRestoreDefaults();
    void OnMasterNotice();
    void OnOnlineHelp();
    void OnOpenLink(UINT nID);
    void OnServiceNotice();
    void OnTransferHelp();
    void OnStartupPassword();
    void OnRemoteAlert();
    void OnStatusInfo();
    void OnInstallFolder();
    void OnUpdateProgramFolder(CCmdUI* pCmdUI);
    void OnPlugin(UINT nID);
    void OnUpdatePlugin(CCmdUI* pCmdUI);

    // The clipboard watch: joins (wParam 1, the option on) or leaves (0) the clipboard's change
    // notices, once each way.
    LRESULT OnClipboardWatch(WPARAM wParam, LPARAM);
    void OnClipboardUpdate();
    void OnClipboardWatchCommand();
    void OnUpdateClipboardWatchCommand(CCmdUI* pCmdUI);
    // A toolbox button was clicked: its command runs, unless a click ran one in the same second.
    void OnToolBoxItem();

    DECLARE_MESSAGE_MAP()

private:
    bool CreateBars();
    bool CreatePanes();
    void CreateRegisteredPanes();
    bool IsLeftEdgeClick(const MSG& msg) const;
    // A key of the one-key orders: the first press sends its command, a repeat nothing.
    bool IsOneKeyPress(MSG& msg) const;
    // One of the frame's own keys whose command is enabled: sent.
    bool IsOwnKeyPress(MSG& msg);
    void BuildAccelerators();
    void ShowBar(CControlBar& bar, bool show);
    // Shows or hides the bar and keeps its workspace flag in step.
    void ToggleBar(CMFCToolBar& bar, int& shown);
    // A registered command run or asked for its state; false when nobody registered it.
    bool OnRegisteredCommand(UINT nID, int nCode, void* pExtra);
    // Runs a registered command as if its menu item was chosen; false when nobody registered it.
    bool RunRegisteredCommand(UINT nID);
    void SaveOptionValues() const;
    void EnterFullScreen();
    void LeaveFullScreen();
    // The quote list's selected security, else the shared document's current one (and the
    // other way round when listFirst is false).
    StkHandle PickStk(bool listFirst) const;
    void OpenChart(const StkHandle& stk);
    CFormula* BuiltInFormula(int index);
    void ReplacePlaceholder(CMenu& popup, UINT placeholder);
    // The first pop-up of the menu as the button's drop-down; the frame keeps the menu.
    void SetButtonMenu(CMFCToolBar& bar, UINT nButton, UINT nMenu, bool showImage);

    CMainFrameCore& m_core;
    tagWORKSPACE_OPTIONS& m_workspace;
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndToolBar;
    CMFCToolBar m_wndDrawToolBar;
    CMFCToolBar m_wndPeriodToolBar;
    CWorkspaceBar m_wndWorkspace;
    CToolBoxBar m_wndToolBox;
    CMsgBarPane m_wndMsgBar;
    std::vector<std::unique_ptr<CDockablePane>> m_registeredPanes;  // CWindowRegistry's frame panes
    std::unique_ptr<CMyStatusBar> m_pStatusBar;
    std::unique_ptr<CStatusInfoDlg> m_pStatusInfo;  // one for the run; its window on demand
    std::unique_ptr<CClipboardMonitorDlg> m_pClipboardMonitor;  // likewise
    bool m_bClipboardWatching = false;
    time32_t m_tLastToolBoxClick = -1;
    HACCEL m_hAccel = nullptr;
    HACCEL m_hOneKeyAccel = nullptr;  // a held key's repeats send no more orders
    BOOL m_bDrawToolBarShown = FALSE;

    // Full screen and what it changed.
    BOOL m_bFullScreen = FALSE;
    CRect m_rcBeforeFullScreen;
    HWND m_hFullScreenChild = nullptr;
    bool m_bChildWasMaximized = false;
    DWORD m_dwChildCaption = 0;
    std::array<bool, 3> m_barsShown{};  // standard, drawing, period
    int m_nIndexCycle = 0;
    std::array<CFormula*, 8> m_builtInFormulas{};
    std::array<bool, 8> m_builtInLooked{};
    std::map<HMENU, UINT> m_rebuiltPopups;  // and the placeholder each stood for
    std::vector<std::unique_ptr<CMenu>> m_buttonMenus;
};
