#include "app/shell/MainFrame.h"

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "app/ClipboardMonitorEntry.h"
#include "app/FncDataLink.h"
#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildOptionFrame.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/MyStatusBar.h"
#include "app/shell/WorkspaceOptions.h"
#include "chartview/ChartViewMessages.h"
#include "drawing/ChartDrawList.h"
#include "formulas/FmlManageDlg.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "platform/res/ResString.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKeys.h"
#include "res/FrameRes.h"
#include "screening/BatchCalc.h"
#include "settings/ColorFontSchemes.h"
#include "settings/OptionHandOver.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"
#include "settings/pickers/SeleStkDlg.h"
#include "widgets/status/StatusInfoDlg.h"

namespace {

constexpr UINT kFormulaManagerCommand = 33320;  // "公式管理器"
constexpr const char* kStatusWindowEntry = "frame: status window";

constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr UINT kTickerCommand = 33126;
constexpr int kWorkspaceWidth = 180;
constexpr int kToolBoxWidth = 100;
constexpr int kMsgBarHeight = 120;

// "AccelerlatorOverride" of the order settings (read once, at the frame's making).
bool IsAcceleratorOverride()
{
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    int value = 0;
    return OpenSettingsKey(registry, CMainFrame::kOrderSettingsKey, false) && registry.ReadInt("AccelerlatorOverride", value) &&
           value != 0;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWndEx)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWndEx)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_INITMENU()
    ON_MESSAGE(WM_STK_ADDED, OnStkAdded)
    ON_MESSAGE(WM_TICKER_NOTIFY, OnTickerNotify)
    ON_COMMAND(ID_VIEW_WORKSPACE, OnViewWorkspace)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WORKSPACE, OnUpdateViewWorkspace)
    ON_COMMAND(ID_VIEW_TOOLBOX, OnViewToolBox)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBOX, OnUpdateViewToolBox)
    ON_COMMAND(ID_VIEW_DRAWBAR, OnViewDrawBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DRAWBAR, OnUpdateViewDrawBar)
    ON_COMMAND(ID_VIEW_PERIODBAR, OnViewPeriodBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PERIODBAR, OnUpdateViewPeriodBar)
    ON_COMMAND(AFX_IDW_TOOLBAR, OnViewStandardBar)
    ON_UPDATE_COMMAND_UI(AFX_IDW_TOOLBAR, OnUpdateViewStandardBar)
    ON_COMMAND(ID_CHAT, OnAcceptedCommand)
    ON_COMMAND(ID_INFO_BAR, OnAcceptedCommand)
    ON_COMMAND(ID_SELECT_STOCK, OnSelectStock)
    ON_COMMAND(ID_SYSTEM_OPTIONS, OnSystemOptions)
    ON_COMMAND(kFormulaManagerCommand, OnFormulaManager)
    ON_UPDATE_COMMAND_UI(ID_OPTIMIZER, OnUpdateBatchCommand)
    ON_UPDATE_COMMAND_UI(ID_SYSTEM_EVALUATION, OnUpdateBatchCommand)
    ON_UPDATE_COMMAND_UI(ID_BATCH_COMMAND, OnUpdateBatchCommand)
    ON_UPDATE_COMMAND_UI(33082, OnUpdateLeftAlone)
    ON_UPDATE_COMMAND_UI(33083, OnUpdateLeftAlone)
    ON_WM_INITMENUPOPUP()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_OPEN_STOCK_CHART, OnOpenStockChart)
    ON_MESSAGE(WM_PLUGIN_EVENT, OnPluginEvent)
    ON_MESSAGE(WM_DRIVER_PASSTHROUGH, OnDriverPassthrough)
    ON_MESSAGE(WM_BEST_TRADE_SYSTEM, OnBestTradeSystem)
    ON_MESSAGE(WM_USER + 187, OnIgnoredMessage)
    ON_MESSAGE(WM_USER + 202, OnIgnoredMessage)
    ON_MESSAGE(WM_USER + 311, OnIgnoredMessage)
    ON_COMMAND(32706, OnAccountBook)
    ON_UPDATE_COMMAND_UI(32706, OnUpdateAccountBook)
    ON_COMMAND(ID_QUOTE_LIST, OnQuoteList)
    ON_COMMAND(32900, OnNextWindow)
    ON_COMMAND(kFullScreenCommand, OnFullScreen)
    ON_UPDATE_COMMAND_UI(kFullScreenCommand, OnUpdateFullScreen)
    ON_COMMAND(kCaptionCommand, OnCaption)
    ON_UPDATE_COMMAND_UI(kCaptionCommand, OnUpdateCaption)
    ON_COMMAND(33132, OnAcceptedCommand)
    ON_UPDATE_COMMAND_UI(33132, OnUpdateAutoHideToolbar)
    ON_COMMAND(33133, OnAutoHideWorkspace)
    ON_UPDATE_COMMAND_UI(33133, OnUpdateAutoHideWorkspace)
    ON_COMMAND(kInterfaceModeCommand, OnInterfaceMode)
    ON_UPDATE_COMMAND_UI(kInterfaceModeCommand, OnUpdateInterfaceMode)
    ON_COMMAND(kNextIndexCommand, OnNextIndex)
    ON_MESSAGE(WM_KBD_INDEX_POSITION, OnKbdIndexPosition)
    ON_COMMAND(ID_INDICATOR_BOARD, OnBoardIndex)
    ON_COMMAND(ID_INDICATOR_CLOCK, OnClockPane)
    ON_COMMAND_RANGE(33396, 33401, OnIndexCode)
    ON_COMMAND_RANGE(33384, 33395, OnNamedBlock)
    ON_COMMAND_RANGE(33376, 33383, OnListCommand)
    ON_COMMAND_RANGE(33413, 33417, OnBuiltInFormula)
    ON_COMMAND_RANGE(33321, 33323, OnNewFormula)
    ON_UPDATE_COMMAND_UI_RANGE(33321, 33323, OnUpdateNewFormula)
    ON_COMMAND_RANGE(154, 156, OnBuiltInFormula)
    ON_COMMAND(33465, OnOptionsForSelection)
    ON_COMMAND(33355, OnOptionsNewWindow)
    ON_COMMAND(33312, OnOptionsBoard)
    ON_COMMAND(kInitDataCommand, OnInitData)
    ON_COMMAND(kRestoreDefaultsCommand, OnRestoreDefaults)
    ON_COMMAND(33148, OnMasterNotice)
    ON_COMMAND(57667, OnOnlineHelp)
    ON_COMMAND_RANGE(32700, 32705, OnOpenLink)
    ON_COMMAND_RANGE(33337, 33337, OnOpenLink)
    ON_COMMAND_RANGE(33344, 33344, OnOpenLink)
    ON_COMMAND_RANGE(33368, 33370, OnOpenLink)
    ON_COMMAND_RANGE(33429, 33429, OnOpenLink)
    ON_COMMAND_RANGE(172, 172, OnOpenLink)
    ON_COMMAND(33419, OnServiceNotice)
    ON_COMMAND(33420, OnTransferHelp)
    ON_COMMAND(33288, OnStartupPassword)
    ON_COMMAND(33022, OnRemoteAlert)
    ON_COMMAND(33093, OnStatusInfo)
    ON_COMMAND(ID_INDICATOR_RECEIVE, OnStatusInfo)
    ON_COMMAND(ID_TOOL_FILE_MANAGER, OnInstallFolder)
    ON_COMMAND(ID_TOOL_PROGRAM_FOLDER, OnInstallFolder)
    ON_UPDATE_COMMAND_UI(ID_TOOL_PROGRAM_FOLDER, OnUpdateProgramFolder)
    ON_COMMAND_RANGE(kPluginFirst, kPluginLast, OnPlugin)
    ON_UPDATE_COMMAND_UI_RANGE(kPluginFirst, kPluginLast, OnUpdatePlugin)
    ON_MESSAGE(WM_CLIPBOARD_WATCH, OnClipboardWatch)
    ON_WM_CLIPBOARDUPDATE()
    ON_COMMAND(kClipboardWatchCommand, OnClipboardWatchCommand)
    ON_UPDATE_COMMAND_UI(kClipboardWatchCommand, OnUpdateClipboardWatchCommand)
    ON_COMMAND(ID_TOOLBOX_ITEM, OnToolBoxItem)
END_MESSAGE_MAP()

CMainFrame::CMainFrame(CMainFrameCore& core, tagWORKSPACE_OPTIONS& workspace)
    : m_core(core), m_workspace(workspace), m_pStatusBar(std::make_unique<CMyStatusBar>(core))
{
}

CMainFrame::~CMainFrame()
{
    m_core.SetStatusPanes(nullptr);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The title stays what the frame sets, without a document's name.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    return CMDIFrameWndEx::PreCreateWindow(cs);
}

BOOL CMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands go the frame's way (views first); the core takes its messages before the frame.
    if (message != WM_COMMAND && m_core.OnWndMsg(message, wParam, lParam, pResult)) return TRUE;
    return CMDIFrameWndEx::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIFrameWndEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (m_core.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return pHandlerInfo == nullptr && OnRegisteredCommand(nID, nCode, pExtra);
}

bool CMainFrame::OnRegisteredCommand(UINT nID, int nCode, void* pExtra)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(nID);
    if (!command || !command->run) return false;
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->Enable(!command->enabled || command->enabled());
        if (command->checked) pCmdUI->SetCheck(command->checked() ? 1 : 0);
    } else if (nCode == static_cast<int>(CN_COMMAND)) command->run(*this);
    return true;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMDIFrameWndEx::OnCreate(lpcs) == -1) return -1;
    if (!CreateBars() || !CreatePanes() || !m_pStatusBar->CreateBar(this)) return -1;
    m_core.SetStatusPanes(m_pStatusBar.get());
    m_pStatusInfo = std::make_unique<CStatusInfoDlg>(this);
    // The alert manager's fired alerts reach the status window's alert page through it.
    CProgramObject<CStatusInfoDlg>::Install(m_pStatusInfo.get());
    m_pClipboardMonitor = std::make_unique<CClipboardMonitorDlg>(this);
    CClipboardMonitorEntry::ShowStks() = [monitor = m_pClipboardMonitor.get()](const StkArray& stks) {
        for (const StkHandle& stk : stks) monitor->AddStk(stk);
        monitor->ShowRestored();
    };
    // The watch starts with the option, once the frame runs.
    PostMessage(WM_CLIPBOARD_WATCH, 1, 0);
    m_core.Entries().updateQuoteCount.Join(kStatusWindowEntry, EStartupPlace::kMainFrame,
                                           [info = m_pStatusInfo.get()](bool newQuote) {
                                               info->UpdateQuoteCount(newQuote ? FALSE : TRUE);
                                           });
    m_core.Attach(m_hWnd);
    m_core.StartTimers();
    SetWindowText(g_Options.System.strAppTitle.c_str());
    if (g_Options.ScrollMsg.bShow) PostMessage(WM_COMMAND, kTickerCommand, 0);
    BuildAccelerators();
    ShowBar(m_wndPeriodToolBar, m_workspace.bToolbarPeriod != 0);
    ShowBar(m_wndDrawToolBar, m_workspace.bToolbarDraw != 0);
    ShowBar(m_wndToolBar, m_workspace.bToolbarStandard != 0);
    m_bDrawToolBarShown = m_wndDrawToolBar.IsVisible();
    CChartDrawList::s_bToolBarShown = m_bDrawToolBarShown;
    return 0;
}

bool CMainFrame::CreateBars()
{
    if (!m_wndMenuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE)) return false;
    m_wndMenuBar.SetWindowText("選單");
    m_wndMenuBar.SetHeight(23);
    // Toolbars that fail to load are left out. The standard and period toolbars are locked: the
    // customisation (33009) leaves them as the resources make them.
    if (m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle, CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) &&
        m_wndToolBar.LoadToolBar(IDR_STANDARD_TOOLBAR, TRUE)) {
        m_wndToolBar.SetStateImages(IDB_STANDARD_HOT, IDB_STANDARD_DISABLED);
        m_wndToolBar.SetSizes(CSize(26, 26), CSize(20, 20));
        m_wndToolBar.SetWindowText("標準工具");
        m_wndToolBar.SetHeight(28);
        OnResetToolbar(IDR_STANDARD_TOOLBAR);
    }
    if (m_wndDrawToolBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle | CBRS_HIDE_INPLACE, CRect(), ID_VIEW_DRAWBAR) &&
        m_wndDrawToolBar.LoadToolBar(IDR_DRAW_TOOLBAR)) {
        m_wndDrawToolBar.SetSizes(CSize(26, 26), CSize(20, 20));
        m_wndDrawToolBar.SetWindowText("畫線工具");
        m_wndDrawToolBar.SetHeight(28);
        OnResetToolbar(IDR_DRAW_TOOLBAR);
    }
    if (m_wndPeriodToolBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle | CBRS_HIDE_INPLACE, CRect(), ID_VIEW_PERIODBAR) &&
        m_wndPeriodToolBar.LoadToolBar(IDR_PERIOD_TOOLBAR, TRUE)) {
        m_wndPeriodToolBar.SetStateImages(0, IDB_PERIOD_DISABLED);
        m_wndPeriodToolBar.SetSizes(CSize(26, 26), CSize(20, 20));
        m_wndPeriodToolBar.SetWindowText("圖形週期");
        m_wndPeriodToolBar.SetHeight(28);
    }
    EnableDocking(CBRS_ALIGN_ANY);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    for (CControlBar* bar : {static_cast<CControlBar*>(&m_wndMenuBar), static_cast<CControlBar*>(&m_wndToolBar),
                             static_cast<CControlBar*>(&m_wndDrawToolBar), static_cast<CControlBar*>(&m_wndPeriodToolBar)})
        bar->EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_wndMenuBar);
    DockPane(&m_wndDrawToolBar);
    DockPaneLeftOf(&m_wndToolBar, &m_wndDrawToolBar);
    DockPane(&m_wndPeriodToolBar);
    return true;
}

bool CMainFrame::CreatePanes()
{
    const int height = std::max(GetSystemMetrics(SM_CYSCREEN) - 100, 200);
    const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_HIDE_INPLACE | WS_CAPTION;
    if (!m_wndWorkspace.Create("管理面板", this, CRect(0, 0, kWorkspaceWidth, height), TRUE, ID_VIEW_WORKSPACE, style) ||
        !m_wndToolBox.Create("工具箱", this, CRect(0, 0, kToolBoxWidth, height), TRUE, ID_TOOLBOX_ITEM, style))
        return false;
    // Out of sight until its first line.
    if (!m_wndMsgBar.Create("錯誤和警告", this, CRect(0, 0, 0, kMsgBarHeight), TRUE, ID_VIEW_MSGBAR,
                            (style & ~(WS_VISIBLE | CBRS_LEFT)) | CBRS_BOTTOM))
        return false;
    m_wndWorkspace.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    m_wndToolBox.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    m_wndMsgBar.EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_wndWorkspace);
    DockPane(&m_wndToolBox);
    DockPane(&m_wndMsgBar);
    CreateRegisteredPanes();
    return true;
}

void CMainFrame::CreateRegisteredPanes()
{
    for (int i = 0; i < static_cast<int>(EFramePane::count); ++i) {
        const auto kind = static_cast<EFramePane>(i);
        const CWindowRegistry::FramePane& create = CWindowRegistry::FindFramePane(kind);
        std::unique_ptr<CDockablePane> pane = create ? create(*this) : nullptr;
        if (!pane)
            continue;
        pane->EnableDocking(CBRS_ALIGN_ANY);
        pane->DockToFrameWindow(CBRS_ALIGN_BOTTOM);
        CWindowRegistry::SetMadeFramePane(kind, pane.get());
        m_registeredPanes.push_back(std::move(pane));
    }
}

void CMainFrame::BuildAccelerators()
{
    const bool override = IsAcceleratorOverride();
    const ACCEL entries[] = {
        {FVIRTKEY, static_cast<WORD>(VK_F2), static_cast<WORD>(override ? ID_F2_OVERRIDE : ID_QUOTE_LIST)},
        {FVIRTKEY, static_cast<WORD>(VK_F11), static_cast<WORD>(override ? ID_F11_OVERRIDE : ID_EX_RIGHTS)},
        {FVIRTKEY | FALT, static_cast<WORD>('S'), static_cast<WORD>(ID_ALT_S)},
        {FVIRTKEY | FCONTROL, static_cast<WORD>('T'), static_cast<WORD>(ID_ACCOUNT_BOOK)},
    };
    m_hAccel = CreateAcceleratorTable(entries, static_cast<int>(std::size(entries)));
    constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
    constexpr BYTE kCtrlAlt = FVIRTKEY | FCONTROL | FALT;
    const ACCEL oneKey[] = {
        {kCtrl, static_cast<WORD>(VK_INSERT), static_cast<WORD>(ID_ONE_KEY_BUY_OPEN)},
        {kCtrl, static_cast<WORD>(VK_PRIOR), static_cast<WORD>(ID_ONE_KEY_SELL_OPEN)},
        {kCtrl, static_cast<WORD>(VK_NEXT), static_cast<WORD>(ID_ONE_KEY_BUY_CLOSE)},
        {kCtrl, static_cast<WORD>(VK_DELETE), static_cast<WORD>(ID_ONE_KEY_SELL_CLOSE)},
        {kCtrlAlt, static_cast<WORD>(VK_F1), static_cast<WORD>(ID_ONE_KEY_F1)},
        {kCtrlAlt, static_cast<WORD>(VK_F2), static_cast<WORD>(ID_ONE_KEY_F2)},
        {kCtrlAlt, static_cast<WORD>(VK_F11), static_cast<WORD>(ID_ONE_KEY_F11)},
        {kCtrlAlt, static_cast<WORD>(VK_F12), static_cast<WORD>(ID_ONE_KEY_F12)},
    };
    m_hOneKeyAccel = CreateAcceleratorTable(oneKey, static_cast<int>(std::size(oneKey)));
}

void CMainFrame::OnDestroy()
{
    m_core.Entries().updateQuoteCount.Leave(kStatusWindowEntry);
    CProgramObject<CStatusInfoDlg>::Remove(m_pStatusInfo.get());
    if (m_pStatusInfo && ::IsWindow(m_pStatusInfo->GetSafeHwnd())) m_pStatusInfo->DestroyWindow();
    OnClipboardWatch(0, 0);
    CClipboardMonitorEntry::ShowStks() = nullptr;
    if (m_pClipboardMonitor) m_pClipboardMonitor->DestroyModeless();
    for (int i = 0; i < static_cast<int>(EFramePane::count); ++i)
        CWindowRegistry::SetMadeFramePane(static_cast<EFramePane>(i), nullptr);
    CMDIFrameWndEx::OnDestroy();
    CWindowRegistry::ReleaseCommandWindows();
    if (m_hAccel) DestroyAcceleratorTable(m_hAccel);
    m_hAccel = nullptr;
    if (m_hOneKeyAccel) DestroyAcceleratorTable(m_hOneKeyAccel);
    m_hOneKeyAccel = nullptr;
    m_core.SetStatusPanes(nullptr);
}

void CMainFrame::OnInitMenu(CMenu* pMenu)
{
    if (!pMenu) return;
    const std::string help = LoadResString(IDS_HELP_MENU);
    const std::string tip = LoadResString(IDS_TIP_OF_DAY);
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        std::string text;
        pMenu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        CMenu* popup = text == help ? pMenu->GetSubMenu(i) : nullptr;
        if (!popup) continue;
        std::string first;
        popup->GetMenuString(0, first, MF_BYPOSITION);
        if (first != tip) {
            popup->InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
            popup->InsertMenu(0, MF_BYPOSITION | MF_STRING, ID_TIP_OF_DAY, tip.c_str());
        }
        return;
    }
    // A menu without a help menu gains one holding only the tip of the day.
    static CMenu* tipMenu = [&] {
        auto* menu = new CMenu;
        menu->CreatePopupMenu();
        menu->AppendMenu(MF_STRING, ID_TIP_OF_DAY, tip.c_str());
        return menu;
    }();
    pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(tipMenu->Detach()), help.c_str());
    DrawMenuBar();
}

LRESULT CMainFrame::OnStkAdded(WPARAM, LPARAM)
{
    for (CMDIChildWnd* child : GetChildFrames())
        if (dynamic_cast<CChildOptionFrame*>(child)) child->SendMessage(WM_STK_ADDED, 0, 0);
    m_pStatusBar->RebindBoardStocks();
    return 0;
}

// The ticker window was closed by the user: its command closes it and records it as hidden.
LRESULT CMainFrame::OnTickerNotify(WPARAM, LPARAM)
{
    g_Options.ScrollMsg.bShow = 0;
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(kTickerCommand);
    if (command && command->run && command->checked && command->checked()) command->run(*this);
    return 0;
}

void CMainFrame::ShowBar(CControlBar& bar, bool show)
{
    if (::IsWindow(bar.GetSafeHwnd())) ShowPane(&bar, show ? TRUE : FALSE, FALSE, FALSE);
}

void CMainFrame::OnViewWorkspace()
{
    const bool show = !m_wndWorkspace.IsVisible();
    if (show) m_wndWorkspace.DockToFrameWindow(CBRS_ALIGN_LEFT);
    ShowBar(m_wndWorkspace, show);
}

void CMainFrame::OnUpdateViewWorkspace(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndWorkspace.IsVisible() ? 1 : 0);
}

void CMainFrame::OnViewToolBox()
{
    ShowBar(m_wndToolBox, !m_wndToolBox.IsVisible());
}

void CMainFrame::OnUpdateViewToolBox(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndToolBox.IsVisible() ? 1 : 0);
}

void CMainFrame::ToggleBar(CMFCToolBar& bar, int& shown)
{
    const bool show = !bar.IsVisible();
    shown = show ? 1 : 0;
    ShowBar(bar, show);
}

void CMainFrame::OnViewDrawBar()
{
    ToggleBar(m_wndDrawToolBar, m_workspace.bToolbarDraw);
    m_bDrawToolBarShown = m_workspace.bToolbarDraw;
    CChartDrawList::s_bToolBarShown = m_bDrawToolBarShown;
}

void CMainFrame::OnUpdateViewDrawBar(CCmdUI* pCmdUI)
{
    m_workspace.bToolbarDraw = m_wndDrawToolBar.IsVisible() ? 1 : 0;
    pCmdUI->SetCheck(m_workspace.bToolbarDraw);
}

void CMainFrame::OnViewPeriodBar()
{
    ToggleBar(m_wndPeriodToolBar, m_workspace.bToolbarPeriod);
}

void CMainFrame::OnUpdateViewPeriodBar(CCmdUI* pCmdUI)
{
    m_workspace.bToolbarPeriod = m_wndPeriodToolBar.IsVisible() ? 1 : 0;
    pCmdUI->SetCheck(m_workspace.bToolbarPeriod);
}

void CMainFrame::OnViewStandardBar()
{
    ToggleBar(m_wndToolBar, m_workspace.bToolbarStandard);
}

void CMainFrame::OnUpdateViewStandardBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndToolBar.IsVisible() ? 1 : 0);
}

void CMainFrame::OnSelectStock()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK || !picker.GetSelectedStock()) return;
    CMDIChildWnd* child = MDIGetActive();
    if (CView* view = child ? child->GetActiveView() : nullptr)
        PostStkMessage(view->GetSafeHwnd(), WM_SYNC_STOCK, 0, picker.GetSelectedStock());
}

void CMainFrame::OnFormulaManager()
{
    CFmlManageDlg manager(this);
    manager.DoModal();
}


void CMainFrame::OnSystemOptions()
{
    const CWindowRegistry::OptionSheet& sheet = CWindowRegistry::GetOptionSheet();
    if (!sheet) return;
    const float rightMargin = GetOptionValue(EOption::RightMargin);
    const tagOPTION_SHEET_RESULT result = sheet(this);
    if (!result.bOk) return;
    // The sheet installed the changed options; the formula runs read the provider's copy.
    if (CFncDataLink* link = CFncDataLink::GetInstalled()) link->SetSettings(GetFncSettings());
    SaveOptionValues();
    if (result.bDataChanged) m_core.Entries().broadcastReload.Each();
    if (result.bLookChanged) {
        m_pStatusBar->SetPaneTextColor(CMyStatusBar::kClockPane, g_ColorFontSchemes.GetTextColor(), FALSE);
        m_pStatusBar->Invalidate(FALSE);
        for (CMDIChildWnd* child : GetChildFrames())
            if (CView* view = child->GetActiveView()) view->SendMessage(WM_APPLY_OPTIONS, 0, 0);
    }
    if (GetOptionValue(EOption::RightMargin) != rightMargin) m_core.ReloadChartViews();
    OnClipboardWatch(static_cast<int>(GetOptionValue(EOption::ClipboardMonitor)) != 0 ? 1 : 0, 0);
}

void CMainFrame::OnUpdateBatchCommand(CCmdUI* pCmdUI)
{
    const bool landed = CWindowRegistry::FindRunnableCommand(pCmdUI->m_nID) != nullptr;
    pCmdUI->Enable(landed && !BatchCalcRunning().load());
}
