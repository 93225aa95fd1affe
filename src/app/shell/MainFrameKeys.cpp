// The frame's keyboard and mouse pre-translation, the clipboard watch and the toolbox's commands.
#include "BaseObject/StkData.h"
#include "app/ClipboardStkFinder.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/BackupDlg.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MainFrameCore.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/ui/TextKeys.h"
#include "platform/ui/VirtualKeys.h"
#include "res/FrameRes.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

constexpr UINT kBackupCommand = 33161;
// A pane narrower than this is taken for one being dragged in: the click goes to it.
constexpr int kNarrowPaneWidth = 16;

bool IsClipboardOptionOn() { return static_cast<int>(GetOptionValue(EOption::ClipboardMonitor)) != 0; }

// A shown bar docked at any side: a click on a toolbar docked at the left edge presses its
// button rather than toggling the pane.
bool IsDockedBarInUse(const CControlBar& bar)
{
    return ::IsWindow(bar.GetSafeHwnd()) && bar.IsVisible() && !bar.IsFloating() && bar.GetCurrentAlignment() != 0;
}

}  // namespace

bool CMainFrame::IsOneKeyPress(MSG& msg) const
{
    constexpr LPARAM kRepeat = LPARAM{1} << 30;
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (!down || (msg.lParam & kRepeat) == 0) return ::TranslateAccelerator(m_hWnd, m_hOneKeyAccel, &msg) != 0;
    // A held one-key key is eaten, not sent again: one press, one send.
    return FindAccelerator(m_hOneKeyAccel, msg) != nullptr;
}

bool CMainFrame::IsOwnKeyPress(MSG& msg)
{
    // Where its command does not apply the key goes on: Alt+S beside no intraday chart is the
    // menu bar's "系統(&S)".
    const ACCEL* entry = FindAccelerator(m_hAccel, msg);
    return entry != nullptr && IsCommandEnabled(entry->cmd) && ::TranslateAccelerator(m_hWnd, m_hAccel, &msg) != 0;
}

bool CMainFrame::IsCommandEnabled(UINT nID)
{
    CTestCmdUI state;
    state.m_nID = nID;
    state.DoUpdate(this, TRUE);
    return state.m_bEnabled != FALSE;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // While a modal window is up (the frame disabled) the keys typed into it are its own, and a
    // key typed or edited with in a text field is the field's, whatever window holds it.
    const bool key = pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSCHAR && IsWindowEnabled();
    if (key && IsTextFieldKey(*pMsg)) return FALSE;
    if (key && m_hAccel && IsOwnKeyPress(*pMsg)) return TRUE;
    if (key && m_hOneKeyAccel && IsOneKeyPress(*pMsg)) return TRUE;
    if (key && pMsg->message == WM_KEYDOWN && pMsg->wParam == 'Q' && GetKeyState(VK_CONTROL) < 0) OnOptionsForSelection();
    const bool click = pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_NCLBUTTONDOWN;
    if (click && IsLeftEdgeClick(*pMsg)) {
        PostMessage(WM_COMMAND, ID_VIEW_WORKSPACE, 0);
        return TRUE;
    }
    return CMDIFrameWndEx::PreTranslateMessage(pMsg);
}

bool CMainFrame::IsLeftEdgeClick(const MSG& msg) const
{
    // Client clicks carry their window's client point, the others a screen point.
    // Only the frame's own windows: a tool window above the frame's edge keeps its clicks.
    CWnd* target = CWnd::FromHandle(msg.hwnd);
    if (!target || (target != this && !IsChild(target))) return false;
    CPoint point(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
    if (msg.message == WM_LBUTTONDOWN) target->ClientToScreen(&point);
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    const int left = IsZoomed() ? -4 : 1;
    if (point.x < left || point.x > 8 || point.y < client.top || point.y > client.bottom) return false;
    for (const CControlBar* bar : {static_cast<const CControlBar*>(&m_wndMenuBar), static_cast<const CControlBar*>(&m_wndToolBar),
                                   static_cast<const CControlBar*>(&m_wndDrawToolBar),
                                   static_cast<const CControlBar*>(&m_wndPeriodToolBar)}) {
        if (!IsDockedBarInUse(*bar)) continue;
        CRect rect;
        bar->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (rect.PtInRect(point)) return false;
    }
    if (m_wndWorkspace.IsVisible()) {
        CRect pane;
        m_wndWorkspace.GetWindowRect(&pane);
        if (pane.Width() < kNarrowPaneWidth) return false;
    }
    return true;
}

LRESULT CMainFrame::OnClipboardWatch(WPARAM wParam, LPARAM)
{
    if (wParam != 0 && IsClipboardOptionOn() && !m_bClipboardWatching) {
        m_bClipboardWatching = AddClipboardFormatListener(m_hWnd) != FALSE;
        tagSYSTEM_OPTIONS& options = g_Options.System;
        if (!options.bClipboardCodes && !options.bClipboardNames) options.bClipboardCodes = 1;
    } else if (wParam == 0 && m_bClipboardWatching) {
        RemoveClipboardFormatListener(m_hWnd);
        m_bClipboardWatching = false;
    }
    return 0;
}

// The copied text is read, searched and dropped here; it is never kept or logged.
void CMainFrame::OnClipboardUpdate()
{
    if (!IsClipboardOptionOn() || !m_pClipboardMonitor || !IsClipboardFormatAvailable(CF_UNICODETEXT)) return;
    const std::string text = GetClipboardText();
    const tagSYSTEM_OPTIONS& options = g_Options.System;
    const StkArray found = CClipboardStkFinder::Find(text, m_core.GetStore().GetAllStks(), options.bClipboardCodes != 0,
                                                     options.bClipboardNames != 0);
    if (found.empty()) return;
    for (const StkHandle& stk : found) m_pClipboardMonitor->AddStk(stk);
    m_pClipboardMonitor->ShowRestored();
}

void CMainFrame::OnClipboardWatchCommand()
{
    const bool on = !IsClipboardOptionOn();
    SetOptionValue(EOption::ClipboardMonitor, on ? 1.0f : 0.0f);
    OnClipboardWatch(on ? 1 : 0, 0);
    if (on && m_pClipboardMonitor && !::IsWindow(m_pClipboardMonitor->GetSafeHwnd())) m_pClipboardMonitor->ShowRestored();
}

void CMainFrame::OnUpdateClipboardWatchCommand(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsClipboardOptionOn() ? 1 : 0);
}

void CMainFrame::OnToolBoxItem()
{
    const time32_t now = Time32Now();
    if (now == m_tLastToolBoxClick) return;
    m_tLastToolBoxClick = now;
    const int page = m_wndToolBox.GetActivePage();
    if (const UINT command = CToolBoxBar::CommandOf(page, m_wndToolBox.GetSelectedItem(page)); page >= 0 && command != 0)
        PostMessage(WM_COMMAND, command, 0);
}

// "數據備份(&B)" goes through the registry like the other tool dialogs, so that the data
// manager may take it over.
extern "C" const bool lanwisp_backup_registration = [] {
    CWindowRegistry::RegisterCommand(kBackupCommand, {[](CWnd& frame) { CBackupDlg(&frame).DoModal(); }, {}, {}, {}});
    return true;
}();
