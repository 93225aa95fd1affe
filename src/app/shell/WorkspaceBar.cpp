/*
 * Builds a pane of registered trees with a tab strip below them and shows one tree at a time.
 * OnCreate makes the trees, sorts them and only then inserts the tabs, so a tab's index is also
 * its index in m_tabs; the other methods rely on that. Tab clicks and callers both end in ShowTab,
 * which switches the trees and has Layout place them. The pane publishes itself in s_pWorkspace
 * between creation and destruction.
 */
#include "app/shell/WorkspaceBar.h"

#include <algorithm>
#include <array>

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"

namespace {

// Also the id in the message map's TCN_SELCHANGE entry; the two must agree or tab clicks change
// nothing.
constexpr UINT IDC_WORKSPACE_TABS = 1;
constexpr int kTabStripHeight = 24;

struct tagTAB_INFO {
    EWorkspaceTree kind;
    const char* pszText;
};
// In the order the trees are made.
constexpr std::array<tagTAB_INFO, 3> kTrees{{
    {EWorkspaceTree::blocks, "板塊"},
    {EWorkspaceTree::formulas, "公式"},
    {EWorkspaceTree::drawings, "畫線"},
}};

// The result of the search is not tested, so the kind must be one of kTrees. The kinds in m_tabs
// are all taken from that table.
const char* TabText(EWorkspaceTree kind)
{
    return std::find_if(kTrees.begin(), kTrees.end(), [kind](const tagTAB_INFO& t) { return t.kind == kind; })->pszText;
}

}  // namespace

IMPLEMENT_DYNAMIC(CWorkspaceBar, CDockablePane)

BEGIN_MESSAGE_MAP(CWorkspaceBar, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY(TCN_SELCHANGE, IDC_WORKSPACE_TABS, OnTabChange)
END_MESSAGE_MAP()

CWorkspaceBar::CWorkspaceBar() = default;
CWorkspaceBar::~CWorkspaceBar() = default;

int CWorkspaceBar::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1) return -1;
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM, CRect(0, 0, 0, 0), this, IDC_WORKSPACE_TABS)) return -1;
    for (const tagTAB_INFO& info : kTrees) {
        // An empty function means that no subsystem registered this tree.
        const CWindowRegistry::WorkspaceWindow& create = CWindowRegistry::FindWorkspaceTree(info.kind);
        if (!create) continue;
        if (std::unique_ptr<CWnd> tree = create(*this)) m_tabs.push_back({info.kind, std::move(tree)});
    }
    // Creation order differs from display order: the trees are made as kTrees lists them, then
    // arranged by the value of their kind. This must come before the tabs are inserted.
    std::stable_sort(m_tabs.begin(), m_tabs.end(), [](const tagTAB& a, const tagTAB& b) { return a.kind < b.kind; });
    for (int i = 0; i < GetTabCount(); ++i) m_wndTabs.InsertItem(i, TabText(GetTabKind(i)));
    s_pWorkspace = this;
    // Hides all trees but the first; with no tabs it does nothing.
    ShowTab(0);
    return 0;
}

void CWorkspaceBar::OnDestroy()
{
    // Clears the pointer only if it still names this pane, so a pane created later keeps its
    // place.
    if (s_pWorkspace == this) s_pWorkspace = nullptr;
    Default();
}

CWnd* CWorkspaceBar::GetTabTree(int tab) const
{
    // A negative index asks for the selected tab. Without a tab window or a selection it stays -1,
    // and the result is null.
    if (tab < 0) tab = ::IsWindow(m_wndTabs.GetSafeHwnd()) ? m_wndTabs.GetCurSel() : -1;
    return tab >= 0 && tab < GetTabCount() ? m_tabs[static_cast<size_t>(tab)].tree.get() : nullptr;
}

CWnd* CWorkspaceBar::FindTree(EWorkspaceTree kind) const
{
    const auto it = std::find_if(m_tabs.begin(), m_tabs.end(), [kind](const tagTAB& t) { return t.kind == kind; });
    return it != m_tabs.end() ? it->tree.get() : nullptr;
}

void CWorkspaceBar::ShowTab(int tab)
{
    if (tab < 0 || tab >= GetTabCount()) return;
    // After a click the control has already moved its selection, so only a call from code needs to
    // set it.
    if (m_wndTabs.GetCurSel() != tab) m_wndTabs.SetCurSel(tab);
    for (int i = 0; i < GetTabCount(); ++i) GetTabTree(i)->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
    Layout();
}

void CWorkspaceBar::OnTabChange(NMHDR*, LRESULT*)
{
    ShowTab(m_wndTabs.GetCurSel());
}

void CWorkspaceBar::OnSize(UINT, int, int)
{
    Default();
    Layout();
}

void CWorkspaceBar::Layout()
{
    // A size message can arrive while OnCreate is still in Default(), before the tab strip exists.
    if (!::IsWindow(m_wndTabs.GetSafeHwnd())) return;
    CRect client;
    GetClientRect(&client);
    // A client height of 300 gives the trees 0 to 276 and the strip 276 to 300. At height 10 the
    // maximum keeps the edge at 0 instead of -14: the strip gets the 10 and the trees no height.
    const int treeBottom = std::max(client.top, client.bottom - kTabStripHeight);
    m_wndTabs.MoveWindow(client.left, treeBottom, client.Width(), client.bottom - treeBottom);
    for (int i = 0; i < GetTabCount(); ++i) GetTabTree(i)->MoveWindow(client.left, client.top, client.Width(), treeBottom - client.top);
}

// A right click selects the item under the mouse in the shown tree; the pane shows no menu.
void CWorkspaceBar::OnContextMenu(CWnd*, CPoint point)
{
    auto* tree = dynamic_cast<CTreeCtrl*>(GetTabTree());
    // The point (-1, -1) means the menu was asked for from the keyboard, so there is no item under
    // a mouse to select.
    if (!tree || (point.x == -1 && point.y == -1)) return;
    CPoint inTree = point;
    tree->ScreenToClient(&inTree);
    if (HTREEITEM hItem = tree->HitTest(inTree)) tree->SelectItem(hItem);
}

BOOL CWorkspaceBar::PreTranslateMessage(MSG* pMsg)
{
    // Caught before dispatch, so the focused tree never sees the Escape key; it is consumed even
    // when there is no main window.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        if (CWnd* frame = AfxGetMainWnd()) frame->SetFocus();
        return TRUE;
    }
    return CDockablePane::PreTranslateMessage(pMsg);
}
