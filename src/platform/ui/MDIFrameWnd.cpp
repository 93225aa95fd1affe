/*
 * Runs the main window of an MDI program: a QMainWindow with a QMdiArea in which the child frames
 * live. The active child is held as a handle, and a change to another child goes through
 * SetActiveChild, whether Qt reports it or the program asks; ChildDestroyed clears the handle
 * directly. Commands in OnCmdMsg and accelerator keys are offered to the active child first and to
 * the frame after. The order of GetChildFrames numbers the window list, both when the menu is
 * filled and when a pick is carried out.
 */
#include "platform/ui/MDIFrameWnd.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

#include "platform/gdi/SysColor.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUIMessage)
END_MESSAGE_MAP()

namespace {

constexpr int kWindowListSize = static_cast<int>(AFX_IDM_LAST_MDICHILD - AFX_IDM_FIRST_MDICHILD + 1);

bool IsWindowMenu(CMenu* pMenu)
{
    // The menu is known by its commands, not its title, so an ordinary popup with an id from
    // ID_WINDOW_NEW to ID_WINDOW_TILE_VERT gets the window list.
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        const UINT nID = pMenu->GetMenuItemID(i);
        if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_TILE_VERT)
            return true;
    }
    return false;
}

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

void CMDIFrameWnd::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWndState& s = State();
    auto* body = new QMainWindow(pParent);
    body->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    if ((cs.style & WS_CHILD) != 0)
        body->setWindowFlags(Qt::Widget);
    auto* area = new QMdiArea(body);
    const COLORREF back = GetSysColor(COLOR_APPWORKSPACE);
    area->setBackground(QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    body->setCentralWidget(area);
    const HWND hWnd = m_hWnd;
    // The lambda holds the handle, not this: Qt can still report activations while the frame is
    // going down, and the lookup has to succeed before the frame is touched. With area as context
    // the connection ends with the area.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [hWnd](QMdiSubWindow* sub) {
        if (auto* pFrame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(hWnd)))
            pFrame->OnSubWindowActivated(sub);
    });
    s.pOuter = body;
    s.pBody = body;
    s.pClient = area;
    s.bSelfDrawn = false;
}

QMdiArea* CMDIFrameWnd::GetMdiArea() const
{
    return qobject_cast<QMdiArea*>(State().pClient.data());
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const
{
    std::vector<CMDIChildWnd*> frames;
    // Other kinds of child window are left out. The order of children is kept, since a place in
    // this result is the number used by AppendWindowList and OnFrameCommand.
    for (HWND hChild : State().children) {
        if (auto* pChild = dynamic_cast<CMDIChildWnd*>(FromHandle(hChild)))
            frames.push_back(pChild);
    }
    return frames;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFramesTopFirst() const
{
    std::vector<CMDIChildWnd*> made = GetChildFrames();
    std::vector<CMDIChildWnd*> frames;
    if (QMdiArea* area = GetMdiArea()) {
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);  // bottom first
        for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
            auto* pChild = dynamic_cast<CMDIChildWnd*>(FromWidget(*it));
            if (pChild != nullptr && std::find(made.begin(), made.end(), pChild) != made.end())
                frames.push_back(pChild);
        }
    }
    // Children that Qt's stack does not list go to the end: with A, B, C stacked bottom to top and
    // D missing there, the result is C, B, A, D.
    for (CMDIChildWnd* pChild : made) {
        if (std::find(frames.begin(), frames.end(), pChild) == frames.end())
            frames.push_back(pChild);
    }
    return frames;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    auto* pChild = dynamic_cast<CMDIChildWnd*>(FromHandle(m_hWndActiveChild));
    if (pbMaximized != nullptr)
        *pbMaximized = pChild != nullptr && pChild->IsZoomed();
    return pChild;
}

void CMDIFrameWnd::OnSubWindowActivated(QMdiSubWindow* pSubWindow)
{
    if (pSubWindow == nullptr) {
        // The frame lost the input focus; the current child stays the active one.
        QMdiArea* area = GetMdiArea();
        if (area != nullptr && area->currentSubWindow() != nullptr && MDIGetActive() != nullptr)
            return;
        SetActiveChild(nullptr);
        return;
    }
    SetActiveChild(dynamic_cast<CMDIChildWnd*>(FromWidget(pSubWindow)));
}

void CMDIFrameWnd::SetActiveChild(CMDIChildWnd* pChild)
{
    CMDIChildWnd* pOld = MDIGetActive();
    // MDIActivate can lead here twice for one change, through Qt's signal and directly; the second
    // call ends here.
    if (pOld == pChild)
        return;
    const HWND hOld = pOld != nullptr ? pOld->GetSafeHwnd() : nullptr;
    const HWND hNew = pChild != nullptr ? pChild->GetSafeHwnd() : nullptr;
    // Set before the messages go out, so that a handler calling MDIGetActive finds the new child.
    // The old child is told first, and the new one is looked up again by handle, since that
    // handler may have destroyed it.
    m_hWndActiveChild = hNew;
    if (pOld != nullptr)
        pOld->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hOld), reinterpret_cast<LPARAM>(hNew));
    if (CWnd* pNew = FromHandle(hNew))
        pNew->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hOld), reinterpret_cast<LPARAM>(hNew));
    else
        OnUpdateFrameMenu(nullptr);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::ChildDestroyed(CMDIChildWnd* pChild)
{
    if (pChild == nullptr || pChild->GetSafeHwnd() != m_hWndActiveChild)
        return;
    // Cleared first, so that MDIActivate below does not send a deactivation to the window being
    // destroyed.
    m_hWndActiveChild = nullptr;
    CMDIChildWnd* pNext = nullptr;
    // No break: the last visible one wins. With A, B and C in the list and C closing, B is next.
    for (CMDIChildWnd* pOther : GetChildFrames()) {
        if (pOther != pChild && pOther->IsWindowVisible())
            pNext = pOther;
    }
    if (pNext != nullptr) {
        MDIActivate(pNext);
    } else {
        OnUpdateFrameMenu(nullptr);
        OnUpdateFrameTitle(TRUE);
    }
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* pChild = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    QMdiArea* area = GetMdiArea();
    if (pChild == nullptr || area == nullptr)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pChild->GetWidget()))
        area->setActiveSubWindow(sub);
    // Qt may raise no signal, for example if this subwindow is already its current one, so the
    // record is updated here too.
    SetActiveChild(pChild);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd != nullptr)
        pWnd->ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd != nullptr)
        pWnd->ShowWindow(SW_RESTORE);
}

void CMDIFrameWnd::MDINext()
{
    if (QMdiArea* area = GetMdiArea())
        area->activateNextSubWindow();
}

void CMDIFrameWnd::MDIPrev()
{
    if (QMdiArea* area = GetMdiArea())
        area->activatePreviousSubWindow();
}

void CMDIFrameWnd::MDICascade()
{
    if (QMdiArea* area = GetMdiArea())
        area->cascadeSubWindows();
}

void CMDIFrameWnd::MDITile(int nType)
{
    QMdiArea* area = GetMdiArea();
    if (area == nullptr)
        return;
    std::vector<CMDIChildWnd*> frames;
    for (CMDIChildWnd* pChild : GetChildFrames()) {
        if (pChild->IsWindowVisible() && !pChild->IsIconic())
            frames.push_back(pChild);
    }
    if (frames.empty())
        return;
    const QRect r = area->viewport()->rect();
    const int n = static_cast<int>(frames.size());
    // MDITILE_VERTICAL is 0, so only the horizontal bit can be tested.
    const bool horizontal = (nType & MDITILE_HORIZONTAL) != 0;
    for (int i = 0; i < n; ++i) {
        if (frames[static_cast<size_t>(i)]->IsZoomed())
            frames[static_cast<size_t>(i)]->ShowWindow(SW_RESTORE);
        if (horizontal) {
            const int h = r.height() / n;
            // The last tile takes what the division leaves: 100 high for three gives 33, 33 and
            // 34, at 0, 33 and 66.
            frames[static_cast<size_t>(i)]->MoveWindow(0, i * h, r.width(), i == n - 1 ? r.height() - i * h : h);
        } else {
            const int w = r.width() / n;
            frames[static_cast<size_t>(i)]->MoveWindow(i * w, 0, i == n - 1 ? r.width() - i * w : w, r.height());
        }
    }
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild != nullptr ? static_cast<CFrameWnd*>(pChild) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The child's handler may delete this frame. The local copy lets the lookup below find out
    // without touching a member.
    const HWND hWnd = m_hWnd;
    if (CMDIChildWnd* pChild = MDIGetActive(); pChild != nullptr && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (FromHandle(hWnd) != this)
        return TRUE;  // the command closed the frame
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnFrameCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const bool windowCommand = nID == ID_WINDOW_CASCADE || nID == ID_WINDOW_TILE_HORZ || nID == ID_WINDOW_TILE_VERT ||
                               nID == ID_WINDOW_ARRANGE || nID == ID_NEXT_PANE || nID == ID_PREV_PANE;
    const bool listItem = nID >= AFX_IDM_FIRST_MDICHILD && nID <= AFX_IDM_LAST_MDICHILD;
    if (!windowCommand && !listItem)
        return CFrameWnd::OnFrameCommand(nID, nCode, pExtra, pHandlerInfo);
    // With pHandlerInfo set the caller only asks who would handle the command; nothing may be run.
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = nullptr;
        return TRUE;
    }
    const std::vector<CMDIChildWnd*> frames = GetChildFrames();
    // Means something for list items only; the window commands use it neither for the update nor
    // in the switch, where each has its own case.
    const size_t listIndex = nID - AFX_IDM_FIRST_MDICHILD;
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->Enable(listItem ? listIndex < frames.size() : !frames.empty());
        if (listItem)
            pCmdUI->SetCheck(listIndex < frames.size() && frames[listIndex] == MDIGetActive() ? 1 : 0);
        return TRUE;
    }
    if (nCode != static_cast<int>(CN_COMMAND))
        return FALSE;
    switch (nID) {
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); break;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); break;
    case ID_NEXT_PANE: MDINext(); break;
    case ID_PREV_PANE: MDIPrev(); break;
    case ID_WINDOW_ARRANGE: break;
    default:
        // The list can have shrunk since the menu was filled. ActivateFrame also brings back a
        // minimised child.
        if (listIndex < frames.size())
            frames[listIndex]->ActivateFrame(-1);
        break;
    }
    return TRUE;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // WM_KEYDOWN to WM_SYSCHAR takes in the key, character and system key messages. The child's
    // table is tried before the base class, so its keys win, but the command is sent to this
    // frame's window.
    const bool key = pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSCHAR;
    CMDIChildWnd* pChild = MDIGetActive();
    if (key && pChild != nullptr && pChild->m_hAccelTable != nullptr &&
        ::TranslateAccelerator(m_hWnd, pChild->m_hAccelTable, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    std::string title = m_strTitle;
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    // Title "Editor" and document "Plan" give "Editor - Plan"; without a document the bare title
    // stays.
    if (bAddToTitle && pDoc != nullptr)
        title += " - " + pDoc->GetTitle();
    if (GetWindowText() != title)
        SetWindowText(title.c_str());
}

void CMDIFrameWnd::AppendWindowList(CMenu* pPopupMenu)
{
    // The list stands at the end of the menu after a separator: drop last time's, add today's.
    int first = -1;
    for (int i = 0; i < pPopupMenu->GetMenuItemCount() && first < 0; ++i) {
        const UINT nID = pPopupMenu->GetMenuItemID(i);
        if (nID >= AFX_IDM_FIRST_MDICHILD && nID <= AFX_IDM_LAST_MDICHILD)
            first = i;
    }
    if (first >= 0) {
        // A separator has id 0 and goes with the list. With two commands, a separator and two
        // windows, first is 3 and from is 2, so the two commands remain. Deleting from the end
        // keeps the positions before it unchanged.
        const int from = first > 0 && pPopupMenu->GetMenuItemID(first - 1) == 0 ? first - 1 : first;
        while (pPopupMenu->GetMenuItemCount() > from)
            pPopupMenu->DeleteMenu(static_cast<UINT>(pPopupMenu->GetMenuItemCount() - 1), MF_BYPOSITION);
    }
    const std::vector<CMDIChildWnd*> frames = GetChildFrames();
    if (frames.empty())
        return;
    pPopupMenu->AppendMenu(MF_SEPARATOR);
    const CMDIChildWnd* pActive = MDIGetActive();
    for (int i = 0; i < static_cast<int>(frames.size()) && i < kWindowListSize; ++i) {
        char text[300];
        std::snprintf(text, sizeof(text), "&%d %s", i + 1, frames[static_cast<size_t>(i)]->GetWindowText().c_str());
        // The third frame gets AFX_IDM_FIRST_MDICHILD + 2, which OnFrameCommand turns back into
        // index 2.
        pPopupMenu->AppendMenu(MF_STRING | (frames[static_cast<size_t>(i)] == pActive ? MF_CHECKED : 0),
                               AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i), text);
    }
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // Filled before the base class sees the popup, so that it meets the new entries too.
    if (!bSysMenu && pPopupMenu != nullptr && IsWindowMenu(pPopupMenu))
        AppendWindowList(pPopupMenu);
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

LRESULT CMDIFrameWnd::OnIdleUpdateCmdUIMessage(WPARAM, LPARAM)
{
    OnIdleUpdateCmdUI();
    // Inactive children are updated as well, not just the active one.
    for (CMDIChildWnd* pChild : GetChildFrames())
        pChild->OnIdleUpdateCmdUI();
    return 0;
}
