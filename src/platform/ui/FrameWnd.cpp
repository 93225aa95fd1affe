/*
 * Runs a frame window from creation to self-deletion and connects its view, document, menu bar and
 * control bars. LoadFrame loads menu and accelerators and then creates the window; OnCreate builds
 * the menu bar and the view, and InitialUpdateFrame sends the first update and activates the view.
 * Afterwards commands pass from the active view to the frame and on to the application, while idle
 * passes refresh the bars and the title. The frame deletes itself with its window, so code that
 * may destroy it keeps the window handle and tests that instead of using members.
 */
#include "platform/ui/FrameWnd.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

#include "platform/gdi/SysColor.h"
#include "platform/res/LoadString.h"
#include "platform/res/ResModule.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/BarCustomization.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/MenuCmdUI.h"
#include "platform/ui/MenuRenderer.h"
#include "platform/ui/ResImage.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndBridge.h"
#include "platform/ui/WndState.h"
#include "platform/ui/WndWidget.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUIMessage)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

// A menu bar's mnemonics (Alt+S of "系統(&S)") are Qt shortcuts, which run before any window sees
// the key: the focused window's pre-translation gets the key first, as on Windows, where a menu's
// keys are reached only by keys no accelerator took.
class CMenuBarKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true ends the shortcut here, so the menu opens only when the pre-translation
        // did not take the key.
        if (event->type() == QEvent::Shortcut)
            return CWndBridge::PreTranslateShortcut(static_cast<QShortcutEvent*>(event));
        return QObject::eventFilter(watched, event);
    }
};

constexpr const char* kMenuKeysProperty = "lanwispMenuBarKeys";

// The first line of a resource string: a frame's title.
std::string TitleOf(UINT nIDResource)
{
    const std::string text = LoadString(nIDResource);
    // Without a line break find gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\n'));
}

}  // namespace

CFrameWnd::CFrameWnd()
{
    SetBackgroundColor(GetSysColor(COLOR_APPWORKSPACE));
}

CFrameWnd::~CFrameWnd()
{
    // The permanent map is asked first, so a handle that now belongs to another object, or to
    // none, is not destroyed from here.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    if (m_hMenuDefault != nullptr) {
        CMenu menu;  // the frame's own menu goes with it
        menu.Attach(m_hMenuDefault);
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    CMenu menu;
    // The menu has to be loaded before Create, because OnCreate, which runs inside it, makes
    // m_hMenuDefault the current menu and builds the bar from it.
    if (menu.LoadMenu(nIDResource))
        m_hMenuDefault = menu.Detach();
    LoadAccelTable(nIDResource);
    const std::string title = TitleOf(nIDResource);
    if (!Create(nullptr, title.c_str(), dwDefaultStyle, rectDefault, pParentWnd, nullptr, 0, pContext))
        return FALSE;  // the frame is gone
    LoadFrameIcon(nIDResource);
    // With a context the first update is left to InitialUpdateFrame, which sends the same message;
    // sending it here too would update the views twice.
    if (pContext == nullptr)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

void CFrameWnd::LoadFrameIcon(UINT nIDResource)
{
    if (const HICON hIcon = LoadIcon(nullptr, nIDResource)) {
        SetIcon(hIcon, TRUE);
        SetIcon(hIcon, FALSE);
        GetWidget()->setWindowIcon(QIcon(QPixmap::fromImage(GetIconImage(hIcon))));
    }
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    // The menu name is taken as a resource id carried in the pointer, not as text. A menu already
    // loaded by LoadFrame wins.
    if (lpszMenuName != nullptr && m_hMenuDefault == nullptr) {
        CMenu menu;
        if (menu.LoadMenu(static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszMenuName))))
            m_hMenuDefault = menu.Detach();
    }
    m_strTitle = lpszWindowName != nullptr ? lpszWindowName : "";
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, 0, pContext);
}

void CFrameWnd::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWndState& s = State();
    // Two widgets make up the frame: the QMainWindow holds the menu bar, toolbars and docks, and
    // the central widget is the client area carrying the window's handle.
    auto* body = new QMainWindow(pParent);
    body->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    // QMainWindow makes itself a top-level window even when it has a parent; plain widget flags
    // embed a child frame in its parent.
    if ((cs.style & WS_CHILD) != 0)
        body->setWindowFlags(Qt::Widget);
    auto* client = new CWndWidget(m_hWnd, body);
    body->setCentralWidget(client);
    s.pOuter = body;
    s.pBody = body;
    s.pClient = client;
    s.bSelfDrawn = true;
}

// A frame must be created with new, since it frees itself here once its window is gone. After a
// call that can destroy the window, the object may no longer exist.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}

QMainWindow* CFrameWnd::GetMainWindowWidget() const
{
    return qobject_cast<QMainWindow*>(State().pBody.data());
}

bool CFrameWnd::IsChildFrame() const
{
    return (State().dwStyle & WS_CHILD) != 0;
}

// ---- creation, layout and closing

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (Default() == -1)
        return -1;
    m_hMenuCurrent = m_hMenuDefault;
    RebuildMenuBar();
    if (!OnCreateClient(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams)))
        return -1;
    // The view was sized from the client area as it stood when it was created, so it is fitted
    // again once everything is in place.
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return nullptr;
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(pObject);
    // The class may yield nothing or an object that is no window; deleting null does nothing, so
    // one path serves both.
    if (pView == nullptr) {
        delete pObject;
        return nullptr;
    }
    CRect rect;
    GetClientRect(&rect);
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, nID, pContext))
        return nullptr;  // the view deleted itself
    return pView;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = GetActiveView();
    if (pView == nullptr) {
        // The first pane is searched at any depth, so a view nested inside another window is found
        // too. It is set without notification because the activation call follows after the first
        // update.
        pView = dynamic_cast<CView*>(GetDescendantWindow(AFX_IDW_PANE_FIRST));
        if (pView != nullptr)
            SetActiveView(pView, FALSE);
    }
    if (bMakeVisible) {
        // An update handler may close the frame, and this object with it, so the handle is copied
        // beforehand and no member is touched once it has become invalid.
        const HWND hWnd = m_hWnd;
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        if (!::IsWindow(hWnd))
            return;
        ActivateFrame(-1);
        if (CView* pActive = GetActiveView())
            pActive->OnActivateView(TRUE, pActive, pActive);
    }
    (void)pDoc;
    OnUpdateFrameTitle(TRUE);
}

// -1 lets the frame choose: the first call, or a hidden window, shows it normally, and a minimised
// one is restored. Otherwise it stays -1 and the window is only raised, so a maximised frame keeps
// its size.
void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!m_bShownOnce || GetWidget()->isHidden())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    m_bShownOnce = true;
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView == nullptr)
        return;
    CRect rect;
    GetClientRect(&rect);
    pView->MoveWindow(&rect);
}

void CFrameWnd::OnSize(UINT, int, int)
{
    Default();
    RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd*)
{
    if (CView* pView = GetActiveView())
        pView->SetFocus();
    else
        Default();
}

void CFrameWnd::OnDestroy()
{
    // Cleared before the default handling, so that focus or commands arriving during the teardown
    // find no active view.
    m_pViewActive = nullptr;
    Default();
}

// The document is asked first and can refuse. The main window then needs the application's consent
// for all modified documents and closes them all. Another frame closes its document if it is the
// last one showing it and the document deletes itself; failing that, only the frame goes.
void CFrameWnd::OnClose()
{
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this))
        return;
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        if (!pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        if (::IsWindow(m_hWnd))
            DestroyWindow();
        return;
    }
    if (pDoc != nullptr && pDoc->m_bAutoDelete && pDoc->IsOnlyFrame(this)) {
        pDoc->OnCloseDocument();  // destroys this frame with the document's other windows
        return;
    }
    DestroyWindow();
}

// ---- views and title

CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pOld = m_pViewActive;
    if (pOld == pViewNew)
        return;
    // Stored before the notifications, so a handler that calls GetActiveView already sees the new
    // view.
    m_pViewActive = pViewNew;
    if (bNotify && pOld != nullptr)
        pOld->OnActivateView(FALSE, pViewNew, pOld);
    if (bNotify && pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pOld);
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without FWS_ADDTOTITLE the frame's text is left as the program set it.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    std::string title = m_strTitle;
    CDocument* pDoc = GetActiveDocument();
    // With a document "Map1" and the frame title "Editor" the text becomes "Map1 - Editor"; with
    // an empty frame title it is just "Map1".
    if (bAddToTitle && pDoc != nullptr)
        title = pDoc->GetTitle() + (title.empty() ? "" : " - " + title);
    // Idle passes come through here again and again, so the window text is set only when it
    // differs.
    if (GetWindowText() != title)
        SetWindowText(title.c_str());
}

void CFrameWnd::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    OnUpdateFrameTitle(TRUE);
}

// ---- menus and accelerators

CMenu* CFrameWnd::GetMenu() const
{
    return CMenu::FromHandle(m_hMenuCurrent);
}

BOOL CFrameWnd::SetMenu(CMenu* pMenu)
{
    // m_hMenuDefault is left alone, so OnUpdateFrameMenu with null can return to it. The
    // destructor frees only that default menu; one given here remains the caller's to free.
    m_hMenuCurrent = pMenu != nullptr ? pMenu->GetSafeHmenu() : nullptr;
    RebuildMenuBar();
    return TRUE;
}

void CFrameWnd::DrawMenuBar()
{
    RebuildMenuBar();
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    m_hMenuCurrent = hMenuAlt != nullptr ? hMenuAlt : m_hMenuDefault;
    RebuildMenuBar();
}

void CFrameWnd::RebuildMenuBar()
{
    QMainWindow* body = GetMainWindowWidget();
    if (body == nullptr || IsChildFrame())
        return;
    // A pop-up of the bar may be open: the bar is rebuilt once it has closed.
    if (QApplication::activePopupWidget() != nullptr) {
        // The flag folds several requests into one timer. If a pop-up is still open when it fires,
        // the call arms the next one.
        if (!m_bMenuRebuildPending) {
            m_bMenuRebuildPending = true;
            const HWND hWnd = m_hWnd;
            // The timer is tied to the body, so Qt drops it if the widget goes first. The frame is
            // looked up again by handle because it may have been deleted meanwhile.
            QTimer::singleShot(0, body, [hWnd] {
                if (auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd))) {
                    pFrame->m_bMenuRebuildPending = false;
                    pFrame->RebuildMenuBar();
                }
            });
        }
        return;
    }
    if (m_hMenuCurrent == nullptr || CMenu::FromHandle(m_hMenuCurrent) == nullptr) {
        // menuWidget is asked because menuBar would create an empty bar where there is none.
        if (body->menuWidget() != nullptr)
            body->menuWidget()->hide();
        return;
    }
    const HWND hWnd = m_hWnd;
    QMenuBar* bar = body->menuBar();
    // Rebuilding keeps the same QMenuBar, so the property marks it as filtered; otherwise each
    // rebuild would install one more filter. The bar is the filter's parent and deletes it.
    if (!bar->property(kMenuKeysProperty).toBool()) {
        bar->installEventFilter(new CMenuBarKeys(bar));
        bar->setProperty(kMenuKeysProperty, true);
    }
    // Commands are posted, not sent, so Qt has finished with the menu before a handler runs that
    // may rebuild the bar or destroy the frame.
    CMenuRenderer::FillBar(bar, m_hMenuCurrent, hWnd, [hWnd](UINT nID) { ::PostMessage(hWnd, WM_COMMAND, nID, 0); },
                           &CBarCustomization::LoadHiddenCommands);
    bar->show();
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    const HACCEL hAccel = LoadAccelerators(nullptr, nIDResource);
    // A failed load leaves the accelerator table loaded earlier in use.
    if (hAccel == nullptr)
        return FALSE;
    m_hAccelTable = hAccel;
    return TRUE;
}

BOOL CFrameWnd::OnDrawMenuImage(CDC*, UINT, const CRect&)
{
    return FALSE;
}

BOOL CFrameWnd::LoadMenuImages(UINT nIDToolBarResource)
{
    const tagTOOLBAR_RES* toolbar = FindToolBarResource(nIDToolBarResource);
    const tagBITMAP_RES* bitmap = FindBitmapResource(nIDToolBarResource);
    if (toolbar == nullptr || bitmap == nullptr)
        return FALSE;
    // Separators, entries with id 0, have no tile in the bitmap, so the tile number advances only
    // for real commands: for 101, 0, 102 the tiles are 0 and 1.
    int image = 0;
    for (const UINT nID : toolbar->commands) {
        if (nID != 0)
            CMenuRenderer::AddCommandImage(nID, DecodeBitmapTile(*bitmap, image++));
    }
    return TRUE;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || pPopupMenu == nullptr)
        return;
    const HMENU hMenu = pPopupMenu->GetSafeHmenu();
    for (int i = 0; i < pPopupMenu->GetMenuItemCount(); ++i) {
        const UINT nID = pPopupMenu->GetMenuItemID(i);
        // 0 is a separator and -1 an item that opens a submenu; neither has a command to update.
        if (nID == 0 || nID == static_cast<UINT>(-1))
            continue;
        CMenuCmdUI state;
        state.m_pMenu = pPopupMenu;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        // An item without a handler is disabled only while m_bAutoMenuEnable is set and its id
        // lies below 0xF000.
        state.DoUpdate(this, m_bAutoMenuEnable && nID < 0xF000);
        // An update handler may have destroyed the menu.
        if (CMenu::FromHandle(hMenu) == nullptr)
            return;
    }
}

// ---- control bars

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // A bar listed twice would be updated twice in each idle pass. The list holds plain pointers,
    // and a bar has to be removed before it is deleted.
    if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) == m_listControlBars.end())
        m_listControlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_listControlBars.erase(std::remove(m_listControlBars.begin(), m_listControlBars.end(), pBar),
                            m_listControlBars.end());
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
}

void CFrameWnd::EnableAutoHidePanes(DWORD dwDockStyle)
{
    m_dwAutoHideStyle = dwDockStyle;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    if (pBar != nullptr)
        pBar->DockInFrame(this, nDockBarID);
}

void CFrameWnd::DockPane(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    DockControlBar(pBar, nDockBarID, lpRect);
}

void CFrameWnd::DockPaneLeftOf(CControlBar* pBar, CControlBar* pLeftOf)
{
    QMainWindow* body = GetMainWindowWidget();
    auto* bar = pBar != nullptr ? qobject_cast<QToolBar*>(pBar->GetWidget()) : nullptr;
    auto* before = pLeftOf != nullptr ? qobject_cast<QToolBar*>(pLeftOf->GetWidget()) : nullptr;
    // Placing one bar before another works only between two toolbars in a main window; anything
    // else is docked in the ordinary way.
    if (body == nullptr || bar == nullptr || before == nullptr) {
        DockControlBar(pBar);
        return;
    }
    body->insertToolBar(before, bar);
    bar->show();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    // SW_SHOWNA shows the bar without activating it, so the focus stays where the user is working.
    if (pBar != nullptr)
        pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CFrameWnd::ShowPane(CControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL)
{
    ShowControlBar(pBar, bShow, bDelay);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* pBar : m_listControlBars) {
        if (pBar->GetDlgCtrlID() == static_cast<int>(nID))
            return pBar;
    }
    return nullptr;
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // Sent rather than posted, so the caller's text need only stay valid during this call.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    auto* pBar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
    if (pBar == nullptr)
        return 0;
    std::string text;
    // A text takes precedence over a resource id, and with neither the pane is emptied. Of a
    // resource string only the part before the first line break is shown.
    if (lParam != 0) {
        text = reinterpret_cast<LPCTSTR>(lParam);
    } else if (wParam != 0) {
        text = LoadString(static_cast<UINT>(wParam));
        text = text.substr(0, text.find('\n'));
    }
    pBar->SetPaneText(0, text.c_str());
    return 0;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // An update handler may add or remove bars, which would invalidate iterators of the live list.
    // The copy is walked instead, and each pointer is looked up in the live list before use, so a
    // bar removed meanwhile is skipped.
    const std::vector<CControlBar*> bars = m_listControlBars;
    for (CControlBar* pBar : bars) {
        if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) != m_listControlBars.end())
            pBar->OnUpdateCmdUI(this, TRUE);
    }
    OnUpdateFrameTitle(TRUE);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUIMessage(WPARAM, LPARAM)
{
    OnIdleUpdateCmdUI();
    return 0;
}

// ---- commands

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view comes first, then the frame's own handlers, then, except for a child frame, the
    // application. The built-in bar toggle comes last, so a handler of the program for the same id
    // wins.
    if (CView* pView = GetActiveView(); pView != nullptr && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (IsChildFrame())
        return OnFrameCommand(nID, nCode, pExtra, pHandlerInfo);
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return OnFrameCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnFrameCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A command whose id equals the control id of a listed bar shows or hides that bar, without an
    // entry in the message map.
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == nullptr || nID == 0)
        return FALSE;
    // With handler info the caller only asks whether someone would handle the command, so the
    // target is reported and nothing is toggled.
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = nullptr;
        return TRUE;
    }
    // The bar's own style bit is read, so a bar counts as shown even while the frame itself is
    // hidden.
    const bool visible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
        static_cast<CCmdUI*>(pExtra)->SetCheck(visible ? 1 : 0);
        return TRUE;
    }
    if (nCode == static_cast<int>(CN_COMMAND)) {
        ShowControlBar(pBar, !visible, FALSE);
        return TRUE;
    }
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The range runs from key down through the character messages to WM_SYSCHAR; mouse, timer and
    // other messages skip the accelerator lookup. TRUE means the key has become a command and must
    // not be dispatched as well.
    const bool key = pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSCHAR;
    return key && m_hAccelTable != nullptr && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg) ? TRUE : FALSE;
}
