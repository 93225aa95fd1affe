/*
 * Builds an MDI child frame out of Qt widgets and keeps it in step with its main frame. A
 * QMdiSubWindow holds a QMainWindow body, whose central widget is the client area. LoadFrame leads
 * through Create to CreateWidgets and PlaceCreated; ActivateFrame then shows the window and asks
 * the main frame to make it active. The main frame answers with WM_MDIACTIVATE, on which the child
 * hands over its menu and notifies its view. On destruction the child reports back so that another
 * can take its place.
 */
#include "platform/ui/MDIChildWnd.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

#include "platform/ui/CreateContext.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndState.h"
#include "platform/ui/WndStyles.h"
#include "platform/ui/WndWidget.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

namespace {

constexpr int kCascadeStep = 24;

}  // namespace

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    // A parent of another type fails here; the main window is tried only when none is given.
    auto* pFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd());
    if (pFrame == nullptr)
        return FALSE;
    // Children of one template share its menu and accelerator handles. Without a template only
    // accelerators are loaded, and the shared menu stays as it is, null by default.
    if (pContext != nullptr && pContext->m_pNewDocTemplate != nullptr) {
        m_hMenuShared = pContext->m_pNewDocTemplate->m_hMenuShared;
        m_hAccelTable = pContext->m_pNewDocTemplate->m_hAccelTable;
    } else {
        LoadAccelTable(nIDResource);
    }
    if (!Create(nullptr, nullptr, dwDefaultStyle, rectDefault, pFrame, pContext))
        return FALSE;  // the frame is gone
    LoadFrameIcon(nIDResource);
    return TRUE;
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr)
        pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (pParentWnd == nullptr)
        return FALSE;
    m_strTitle = lpszWindowName != nullptr ? lpszWindowName : "";
    return CreateEx(WS_EX_MDICHILD, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, 0, pContext);
}

void CMDIChildWnd::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWndState& s = State();
    auto* sub = new QMdiSubWindow;
    // Closing in Qt must not delete the widget, which State() still refers to; its end is left to
    // the window's destruction.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* body = new QMainWindow(sub);
    // A QMainWindow is a top-level window by default; as Qt::Widget it can sit inside the
    // subwindow.
    body->setWindowFlags(Qt::Widget);
    auto* client = new CWndWidget(m_hWnd, body);
    body->setCentralWidget(client);
    sub->setWidget(body);
    // WS_CAPTION is two bits, one of them WS_BORDER, so only the whole mask tells a caption from a
    // plain border.
    if ((cs.style & WS_CAPTION) != WS_CAPTION)
        sub->setWindowFlags(Qt::FramelessWindowHint);
    if (cs.lpszName != nullptr)
        sub->setWindowTitle(QString::fromUtf8(cs.lpszName));
    if (auto* area = qobject_cast<QMdiArea*>(pParent))
        area->addSubWindow(sub);
    else
        sub->setParent(pParent);
    s.pOuter = sub;
    s.pBody = body;
    s.pClient = client;
    s.bSelfDrawn = true;
}

void CMDIChildWnd::PlaceCreated(const CREATESTRUCT& cs)
{
    if (cs.x != CW_USEDEFAULT && cs.cx != CW_USEDEFAULT) {
        CWnd::PlaceCreated(cs);
        return;
    }
    // Each new window a step further down and right, two thirds of the area large.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    QMdiArea* area = pFrame != nullptr ? pFrame->GetMdiArea() : nullptr;
    const QSize space = area != nullptr ? area->viewport()->size() : QSize(640, 480);
    // With three child frames n is 2 and the offset 48; with nine, n is 8 and the offset starts
    // again at 0. An area 1200 by 900 gives a window of 800 by 600, and a small one no less than
    // 320 by 240.
    const int n = pFrame != nullptr ? static_cast<int>(pFrame->GetChildFrames().size()) - 1 : 0;
    const int offset = (std::max(n, 0) % 8) * kCascadeStep;
    CREATESTRUCT placed = cs;
    placed.x = offset;
    placed.y = offset;
    placed.cx = std::max(space.width() * 2 / 3, 320);
    placed.cy = std::max(space.height() * 2 / 3, 240);
    CWnd::PlaceCreated(placed);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return dynamic_cast<CMDIFrameWnd*>(GetParent());
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    return CFrameWnd::OnCreate(lpcs);
}

void CMDIChildWnd::OnDestroy()
{
    // Must come before the base class: ChildDestroyed recognises the active child by its window
    // handle.
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->ChildDestroyed(this);
    CFrameWnd::OnDestroy();
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    CView* pView = GetActiveView();
    // On leaving, the menu is left alone: the main frame sees to it, through the next child's
    // activation or by itself when there is none.
    if (bActivate) {
        if (pFrame != nullptr)
            pFrame->OnUpdateFrameMenu(m_hMenuShared);
        if (pView != nullptr)
            pView->OnActivateView(TRUE, pView, pView);
    } else if (pView != nullptr) {
        pView->OnActivateView(FALSE, pView, pView);
    }
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy()
{
    DestroyWindow();
}

void CMDIChildWnd::MDIMaximize()
{
    ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIChildWnd::MDIRestore()
{
    ShowWindow(SW_RESTORE);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = pFrame != nullptr ? pFrame->MDIGetActive(&bMaximized) : nullptr;
    if (nCmdShow == -1) {
        // A child already shown and not minimised keeps -1, so its size is left alone, unless
        // another active child is maximised: then this one is maximised too.
        if (bMaximized && pActive != this)
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (!m_bShownOnce || GetWidget()->isHidden())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    m_bShownOnce = true;
    ApplySystemMenu();
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    MDIActivate();
}

CMenu* CMDIChildWnd::GetSystemMenu(BOOL bRevert)
{
    // Replacing the menu deletes the old one, so pointers from earlier calls are void after
    // bRevert.
    if (bRevert || !m_pSystemMenu) {
        m_pSystemMenu = std::make_unique<CMenu>();
        m_pSystemMenu->CreatePopupMenu();
        const std::pair<UINT, const char*> items[] = {{SC_RESTORE, "還原(&R)"},   {SC_MOVE, "移動(&M)"},
                                                      {SC_SIZE, "大小(&S)"},      {SC_MINIMIZE, "最小化(&N)"},
                                                      {SC_MAXIMIZE, "最大化(&X)"}, {SC_CLOSE, "關閉(&C)\tCtrl+F4"}};
        for (const auto& [id, text] : items)
            m_pSystemMenu->AppendMenu(MF_STRING, id, text);
    }
    return m_pSystemMenu.get();
}

void CMDIChildWnd::ApplySystemMenu()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget());
    if (sub == nullptr || !m_pSystemMenu)
        return;
    const bool closable = (m_pSystemMenu->GetMenuState(SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    if (sub->windowFlags().testFlag(Qt::WindowCloseButtonHint) == closable)
        return;
    sub->setWindowFlag(Qt::WindowCloseButtonHint, closable);
    if (QMenu* menu = sub->systemMenu()) {
        // Qt's own close entry is found by the standard shortcut or, failing that, by its English
        // text.
        for (QAction* action : menu->actions())
            if (action->shortcut() == QKeySequence::Close || action->text().contains(QStringLiteral("Close")))
                action->setEnabled(closable);
    }
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDoc = GetActiveDocument();
    const std::string title = bAddToTitle && pDoc != nullptr ? pDoc->GetTitle() : m_strTitle;
    if (GetWindowText() != title)
        SetWindowText(title.c_str());
}

void CMDIChildWnd::OnStyleChanged(DWORD dwOldStyle, DWORD dwNewStyle)
{
    if (((dwOldStyle ^ dwNewStyle) & WS_CAPTION) == 0)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget());
    if (sub == nullptr)
        return;
    // Read first, because changing window flags can hide a Qt widget; it is then shown again the
    // way it was.
    const bool visible = !sub->isHidden();
    const bool maximized = sub->isMaximized();
    sub->setWindowFlag(Qt::FramelessWindowHint, (dwNewStyle & WS_CAPTION) != WS_CAPTION);
    if (maximized)
        sub->showMaximized();
    else if (visible)
        sub->show();
    // Gaining or losing the caption changes the client area.
    SendSizeIfChanged();
}

void CMDIChildWnd::OnTextChanged()
{
    if (QWidget* sub = GetWidget())
        sub->setWindowTitle(QString::fromStdString(State().strText));
}
