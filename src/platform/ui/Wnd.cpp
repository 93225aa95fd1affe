/*
 * Gives Windows-style windows a Qt body: a handle gets an outer and a client widget, which may be
 * the same one, and CWndState holds what both share. CreateEx fills that state and creates the
 * handle; WindowProc builds the widgets on WM_CREATE and releases them on WM_NCDESTROY, after the
 * children. Changes of place go to Qt first and are then reported as WM_SIZE and WM_MOVE if they
 * differ from the last report. Invalid areas gather in a region until WM_PAINT, and self-drawn
 * windows keep their pixels in a backing image. Handlers may destroy the window, so many paths
 * look the handle up again after sending.
 */
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstring>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/ui/TextKeys.h"
#include "platform/ui/InputState.h"
#include "platform/ui/ModalKeyRedirect.h"
#include "platform/ui/WndBridge.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndScrollHost.h"
#include "platform/ui/UiMessages.h"
#include "platform/ui/WndState.h"
#include "platform/ui/WndWidget.h"

IMPLEMENT_DYNCREATE(CWnd, CMsgWnd)

const CWnd CWnd::wndTop(0);
// SetWindowPos recognises these four objects by their address. They have no window, and the number
// passed to the constructor is not kept.
const CWnd CWnd::wndBottom(1);
const CWnd CWnd::wndTopMost(2);
const CWnd CWnd::wndNoTopMost(3);

namespace {

// Dynamic property that carries the window's id on its widgets. FromWidget climbs the Qt parents
// in search of it, and ReleaseWidgets clears it so that a widget waiting for deletion no longer
// leads to a window.
constexpr char kHwndProperty[] = "lwHwnd";
constexpr int kDefaultX = 80;
constexpr int kDefaultY = 60;
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

QRect ToQRect(const RECT& r)
{
    // The right and bottom of a RECT lie one past the last pixel, so plain subtraction gives the
    // size.
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

CRect ToCRect(const QRect& r)
{
    // QRect::right() is left + width - 1, so the exclusive edge is computed from the width: left
    // 10 and width 5 give 15, where right() would say 14.
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

void RemoveHandle(std::vector<HWND>& list, HWND hWnd)
{
    list.erase(std::remove(list.begin(), list.end(), hWnd), list.end());
}

int BorderOf(DWORD dwStyle, DWORD dwExStyle)
{
    // The client edge wins over the thin borders and is not added to them: WS_BORDER together with
    // WS_EX_CLIENTEDGE gives 2, not 3.
    if ((dwExStyle & WS_EX_CLIENTEDGE) != 0)
        return 2;
    return ((dwStyle & WS_BORDER) != 0 || (dwExStyle & WS_EX_STATICEDGE) != 0) ? 1 : 0;
}

// Qt gives a widget its parent's updates-disabled state whenever it is (re)parented, windows
// included, and never gives it back to a window when the parent's updates resume: a pop-up made
// while its owner's frame had its redraw off (a child window being opened) never painted. A
// top-level window paints by its own redraw state alone, as on Windows.
void KeepOwnRedraw(const CWndState& s)
{
    if (QWidget* outer = s.pOuter; outer != nullptr && outer->isWindow())
        outer->setUpdatesEnabled(s.bRedraw);
}

}  // namespace

CScrollBar* AfxScrollBarFromLParam(LPARAM lParam)
{
    // Scroll bar controls derive from CWnd alone, so their object starts with the CWnd.
    return reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
}

CWnd::CWnd() : m_pState(std::make_unique<CWndState>())
{
    m_pState->crBackground = GetSysColor(COLOR_WINDOW);
}

CWnd::CWnd(int) : m_pState(std::make_unique<CWndState>()) {}

// By now the derived part of the object is gone, so overrides in derived classes are no longer
// reached. A class whose handlers must see the destruction has to destroy its window earlier.
CWnd::~CWnd()
{
    // Destroyed here, while the object is still a CWnd, so the widgets go with the handle.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

// ---- creation and destruction

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // A rectangle starting at CW_USEDEFAULT asks for the default place and size.
    const bool defaultPlace = rect.left == CW_USEDEFAULT;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    defaultPlace ? CW_USEDEFAULT : rect.right - rect.left,
                    defaultPlace ? CW_USEDEFAULT : rect.bottom - rect.top,
                    pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr, nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, UINT_PTR nIDorHMenu,
                    LPVOID lpParam)
{
    // Widgets live on the Qt thread; other threads keep message-only windows (CMsgWnd).
    const QCoreApplication* app = QCoreApplication::instance();
    // These refusals leave the object alone, without PostNcDestroy: a window that already exists
    // must not be disturbed by a second attempt to create it.
    if (::IsWindow(m_hWnd) || app == nullptr || QThread::currentThread() != app->thread())
        return FALSE;
    CREATESTRUCT cs{lpParam, hWndParent, nHeight, nWidth, y, x, static_cast<LONG>(dwStyle),
                    lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        // A derived class may delete the object in PostNcDestroy, so no member may be touched
        // between this call and the return.
        PostNcDestroy();
        return FALSE;
    }
    // PreCreateWindow may have changed the structure, so style, parent, class and text are taken
    // from cs from here on; the id still comes from the parameter.
    const auto style = static_cast<DWORD>(cs.style);
    CWnd* pParent = FromHandle(cs.hwndParent);
    if ((style & WS_CHILD) != 0 && pParent == nullptr) {
        PostNcDestroy();
        return FALSE;
    }
    *m_pState = CWndState{};
    // The state has just been reset, so a font or background colour set on the object before
    // creation is gone; the window class's values take their place.
    CWndState& s = *m_pState;
    const tagWNDCLASS_INFO info = GetWndClassInfo(cs.lpszClass);
    // GetStyle reads these three bits from the widget, which the user or the window manager can
    // change at any time; a stored copy would go stale.
    s.dwStyle = style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    s.dwExStyle = cs.dwExStyle;
    // For a window that is not a child this argument is a menu handle, not an id.
    s.nID = (style & WS_CHILD) != 0 ? static_cast<UINT>(nIDorHMenu) : 0;
    s.strText = cs.lpszName != nullptr ? cs.lpszName : "";
    s.nClassStyle = info.nClassStyle;
    s.hClassCursor = info.hCursor;
    s.crBackground = info.crBackground;
    s.hIcon[1] = info.hIcon;
    // A child is tied to the parent as given. Another window is tied to the top-level window above
    // the given one: a pop-up created with a button as its parent is owned by the dialog the
    // button is in.
    if ((style & WS_CHILD) != 0)
        s.hWndParent = pParent->GetSafeHwnd();
    else if (pParent != nullptr)
        s.hWndOwner = pParent->GetTopLevelParent()->GetSafeHwnd();

    // WM_CREATE (handled in WindowProc) makes the widgets once the handle exists.
    if (!CMsgWnd::CreateEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, style, cs.x, cs.y, cs.cx, cs.cy,
                           cs.hwndParent, nIDorHMenu, cs.lpCreateParams)) {
            return FALSE;  // the object may be gone (PostNcDestroy)
    }
    // Frame, size and position are reported before the window is shown, so handlers can lay out
    // the contents while nothing of them is on the screen yet.
    SendFrameChanged();
    SendSizeIfChanged();
    SendMoveIfChanged();
    // Qt shows every child that was never hidden along with its parent; a Windows child without
    // WS_VISIBLE stays hidden until it is shown.
    if ((style & (WS_CHILD | WS_VISIBLE)) == WS_CHILD && m_pState->pOuter != nullptr)
        m_pState->pOuter->hide();
    // Maximised wins over minimised, and either one shows the window even without WS_VISIBLE.
    if ((style & WS_MAXIMIZE) != 0)
        ShowWindow(SW_SHOWMAXIMIZED);
    else if ((style & WS_MINIMIZE) != 0)
        ShowWindow(SW_SHOWMINIMIZED);
    else if ((style & WS_VISIBLE) != 0)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CWnd::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    // Scroll bars or a border need a CWndScrollHost around the client, and the host is then the
    // outer widget. Without them one CWndWidget plays both parts and pOuter equals pClient, so
    // code that walks over both may meet the same widget twice.
    CWndState& s = *m_pState;
    const auto style = static_cast<DWORD>(cs.style);
    // A top-level window's border is the window manager's frame.
    const int border = (style & WS_CHILD) != 0 ? BorderOf(style, cs.dwExStyle) : BorderOf(0, cs.dwExStyle);
    auto* client = new CWndWidget(m_hWnd, nullptr);
    if ((style & (WS_HSCROLL | WS_VSCROLL)) != 0 || border > 0) {
        auto* host = new CWndScrollHost(pParent, border);
        client->setParent(host);
        host->SetClient(client);
        s.pOuter = host;
    } else {
        client->setParent(pParent);
        s.pOuter = client;
    }
    s.pClient = client;
    s.bSelfDrawn = true;
    s.bars[0].bShown = (style & WS_HSCROLL) != 0;
    s.bars[1].bShown = (style & WS_VSCROLL) != 0;
    if ((style & WS_CHILD) == 0) {
        Qt::WindowFlags flags = Qt::Window;
        // WS_CAPTION consists of two bits, one of which is WS_BORDER, so the whole mask is
        // compared: a window with WS_BORDER alone gets no title bar.
        if ((style & WS_CAPTION) != WS_CAPTION)
            flags |= Qt::FramelessWindowHint;
        if ((cs.dwExStyle & WS_EX_TOOLWINDOW) != 0)
            flags |= Qt::Tool;
        if ((cs.dwExStyle & WS_EX_TOPMOST) != 0)
            flags |= Qt::WindowStaysOnTopHint;
        // With Qt::Window the widget is a window of its own although it has a Qt parent, which
        // then acts as its owner.
        s.pOuter->setWindowFlags(flags);
    }
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr || FromHandlePermanent(m_hWnd) != this)
        return FALSE;
    // The capture is let go while the handle still stands; otherwise it would go on naming a
    // window that no longer exists.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    return CMsgWnd::DestroyWindow();
}

void CWnd::DestroyChildren()
{
    // Works on a copy of both lists, because each window takes itself out of them in
    // ReleaseWidgets. Every handle is looked up just before use, since destroying one window may
    // take another one in the copy with it.
    std::vector<HWND> windows = m_pState->children;
    windows.insert(windows.end(), m_pState->owned.begin(), m_pState->owned.end());
    for (HWND hChild : windows) {
        if (CWnd* pChild = FromHandlePermanent(hChild))
            pChild->DestroyWindow();
    }
}

void CWnd::ReleaseWidgets()
{
    CWndState& s = *m_pState;
    // The input state must not go on naming this window as the one under the mouse.
    if (CInputState::MouseWindow() == m_hWnd)
        CInputState::SetMouseWindow(nullptr);
    for (QWidget* widget : {s.pClient.data(), s.pOuter.data()}) {
        if (widget == nullptr)
            continue;
        widget->setProperty(kHwndProperty, QVariant());
        if (s.pBridge != nullptr)
            widget->removeEventFilter(s.pBridge);
    }
    if (QWidget* outer = s.pOuter) {
        // This may run inside an event of the very widget, so it is hidden at once but deleted
        // when control is back in the event loop. The client goes with its host, or is the same
        // widget.
        outer->hide();
        outer->deleteLater();
    }
    s.pBridge = nullptr;
    s.pOuter = nullptr;
    s.pClient = nullptr;
    s.pBacking.reset();
    // The parent's and the owner's lists hold bare handles, so the window has to sign off from
    // both.
    if (CWnd* pParent = FromHandlePermanent(s.hWndParent))
        RemoveHandle(pParent->m_pState->children, m_hWnd);
    if (CWnd* pOwner = FromHandlePermanent(s.hWndOwner))
        RemoveHandle(pOwner->m_pState->owned, m_hWnd);
}

void CWnd::PostNcDestroy() {}

// ---- messages

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The test on pOuter keeps this to one time for a window. The widgets come before the hooks
    // and the WM_CREATE handler, so that the handler can already create children in the client
    // widget.
    if (message == WM_CREATE && m_pState->pOuter == nullptr) {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        CWnd* pParent = FromHandle(cs->hwndParent);
        QWidget* parentWidget = nullptr;
        // A child goes into its parent's client widget. A pop-up hangs on the outer widget of the
        // top-level window above its owner, from which Qt takes the window it belongs to.
        if ((cs->style & WS_CHILD) != 0)
            parentWidget = pParent->GetClientWidget();
        else if (pParent != nullptr)
            parentWidget = pParent->GetTopLevelParent()->GetWidget();
        CreateWidgets(*cs, parentWidget);
        KeepOwnRedraw(*m_pState);
        InstallWidgets(*cs);
    }
    if (!m_pState->hooks.empty())
        CallMessageHooks(message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return CMsgWnd::WindowProc(message, wParam, lParam);
    // The hooks have seen the message and are dropped. Children and owned windows go next, while
    // this handle still stands, then the window's own handling runs.
    m_pState->hooks.clear();
    DestroyChildren();
    const LRESULT result = CMsgWnd::WindowProc(message, wParam, lParam);
    // Still reads m_hWnd and the state, so a WM_NCDESTROY handler must leave the object alive.
    ReleaseWidgets();
    return result;
}

void CWnd::HookMessages(CWnd* pHook)
{
    // Hooks are kept as handles, not pointers, so that CallMessageHooks can notice a hook window
    // that is gone and drop it. A second request by the same hook changes nothing, and a window
    // that does not exist takes no hooks.
    std::vector<HWND>& hooks = m_pState->hooks;
    if (pHook != nullptr && ::IsWindow(m_hWnd) && std::find(hooks.begin(), hooks.end(), pHook->GetSafeHwnd()) == hooks.end())
        hooks.push_back(pHook->GetSafeHwnd());
}

void CWnd::UnhookMessages(CWnd* pHook)
{
    std::vector<HWND>& hooks = m_pState->hooks;
    if (pHook != nullptr) std::erase(hooks, pHook->GetSafeHwnd());
}

void CWnd::CallMessageHooks(UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::vector<HWND> hooks = m_pState->hooks;  // a hook may unhook itself
    for (HWND hHook : hooks) {
        CWnd* pHook = FromHandlePermanent(hHook);
        if (pHook == nullptr || !::IsWindow(hHook))
            std::erase(m_pState->hooks, hHook);
        else
            pHook->OnHookedMessage(this, message, wParam, lParam);
    }
}

void CWnd::OnHookedMessage(CWnd*, UINT, WPARAM, LPARAM) {}

void CWnd::InstallWidgets(const CREATESTRUCT& cs)
{
    // Runs inside WM_CREATE, when the handle is known: it ties the widgets to the handle, enters
    // the window in its parent's or owner's list and applies what the creation structure asks for.
    CWndState& s = *m_pState;
    const QVariant id = QVariant::fromValue(static_cast<quint32>(HWNDToId(m_hWnd)));
    s.pBridge = new CWndBridge(m_hWnd, s.pOuter);
    for (QWidget* widget : {s.pOuter.data(), s.pClient.data()}) {
        widget->setProperty(kHwndProperty, id);
        // Where outer and client are one widget this happens twice, which does no harm: Qt moves a
        // filter that is already installed and does not add it again.
        widget->installEventFilter(s.pBridge);
    }
    if (CWnd* pParent = FromHandlePermanent(s.hWndParent))
        pParent->m_pState->children.push_back(m_hWnd);
    if (CWnd* pOwner = FromHandlePermanent(s.hWndOwner))
        pOwner->m_pState->owned.push_back(m_hWnd);
    if ((cs.style & WS_CHILD) == 0 && !s.strText.empty())
        s.pOuter->setWindowTitle(QString::fromStdString(s.strText));
    if ((cs.style & WS_DISABLED) != 0)
        s.pOuter->setEnabled(false);
    // The place comes before the backing image, which is made to the client's size.
    PlaceCreated(cs);
    if (s.bSelfDrawn)
        ResizeBacking();
}

void CWnd::PlaceCreated(const CREATESTRUCT& cs)
{
    QWidget* outer = m_pState->pOuter;
    const bool child = (cs.style & WS_CHILD) != 0;
    const bool defaultPos = cs.x == CW_USEDEFAULT;
    const bool defaultSize = cs.cx == CW_USEDEFAULT;
    // The x value decides for both coordinates and cx for both extents, so y and cy are not looked
    // at when a default is asked for. A child's default place is its parent's corner, and a
    // negative extent becomes 0.
    const int x = defaultPos ? (child ? 0 : kDefaultX) : cs.x;
    const int y = defaultPos ? (child ? 0 : kDefaultY) : cs.y;
    const int cx = defaultSize ? kDefaultWidth : std::max(0, cs.cx);
    const int cy = defaultSize ? kDefaultHeight : std::max(0, cs.cy);
    outer->move(x, y);
    outer->resize(cx, cy);
    // The host has to place its client inside the new size before anybody reads the client's size.
    RelayoutHost();
    m_pState->rcNormal = CRect(x, y, x + cx, y + cy);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWndBridge::NoteDefault(m_hWnd, message);
    CWnd* pParent = (m_pState->dwStyle & WS_CHILD) != 0 ? GetParent() : nullptr;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(&ps);
        EndPaint(&ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseBackground(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const char*>(lParam);
        m_pState->strText = text != nullptr ? text : "";
        // Qt shows the text of a window with a title; a child's text is just kept in the state,
        // and OnTextChanged lets a derived class react to it.
        if (QWidget* outer = m_pState->pOuter; outer != nullptr && outer->isWindow())
            outer->setWindowTitle(QString::fromStdString(m_pState->strText));
        OnTextChanged();
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || wParam == 0)
            return 0;
        // One place is kept for the terminator: "Hello" read into a buffer of 4 gives "Hel" and
        // the result 3. A buffer size of 0 was turned away above, so the subtraction cannot wrap.
        const size_t n = std::min<size_t>(m_pState->strText.size(), wParam - 1);
        std::memcpy(buffer, m_pState->strText.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(m_pState->strText.size());
    case WM_SETFONT:
        // The message carries a CFont pointer in place of a font handle. The window does not own
        // the font, which has to live as long as it is set here.
        m_pState->pFont = reinterpret_cast<CFont*>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_pState->pFont);
    case WM_SETREDRAW:
        // Qt holds the painting of the window and its children; it repaints them when let go.
        m_pState->bRedraw = wParam != 0;
        if (QWidget* outer = m_pState->pOuter)
            outer->setUpdatesEnabled(wParam != 0);
        return 0;
    case WM_SETCURSOR:
        // The parent is asked before the class cursor is used, and its default handling asks its
        // own parent in turn, so the outermost window has the first say.
        if (pParent != nullptr && pParent->SendMessage(WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (static_cast<short>(LOWORD(lParam)) == HTCLIENT && m_pState->hClassCursor != nullptr) {
            ::SetCursor(m_pState->hClassCursor);
            return TRUE;
        }
        return FALSE;
    case WM_MOUSEACTIVATE:
        if (pParent != nullptr) {
            // Zero from the parent means no opinion; a nonzero answer from above is passed down
            // unchanged.
            if (const LRESULT answer = pParent->SendMessage(WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        }
        return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
        // Unless somebody handles them, these climb from child to parent and end at the first
        // window that is not a child.
        return pParent != nullptr ? pParent->SendMessage(message, wParam, lParam) : 0;
    case WM_NCLBUTTONDOWN:
        // A press on the caption (or what a window declares its caption) moves the window: the
        // window manager takes over until the button goes up.
        if (QWidget* outer = m_pState->pOuter; outer != nullptr && wParam == HTCAPTION)
            if (QWindow* window = outer->window()->windowHandle())
                window->startSystemMove();
        return 0;
    case WM_RBUTTONUP: {
        // The halves of lParam are signed 16-bit numbers: without the cast to short, -5 would be
        // read as 65531. The screen point is packed the same way below, since it is negative on a
        // screen left of or above the primary one.
        CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        ClientToScreen(&pt);
        return SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd),
                           MAKELPARAM(static_cast<WORD>(static_cast<short>(pt.x)), static_cast<WORD>(static_cast<short>(pt.y))));
    }
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command for itself, so they are masked off: 0xF062
        // still means SC_CLOSE.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: return SendMessage(WM_CLOSE);
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: ShowWindow(SW_MAXIMIZE); return 0;
        case SC_RESTORE: ShowWindow(SW_RESTORE); return 0;
        default: return 0;
        }
    default:
        return CMsgWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    // The high word is the control's notification code. No update handler is asked here, and a
    // control with id 0 has nothing to route by.
    if (lParam != 0)  // a control's notification
        return nID != 0 ? OnCmdMsg(nID, HIWORD(wParam), nullptr, nullptr) : FALSE;
    // A menu item or accelerator: a command whose update handler disables it does not run.
    CTestCmdUI state;
    state.m_nID = nID;
    // The update handler is asked at the moment of the command, so an accelerator is refused by
    // the same rule that greys the menu item.
    OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
    // A disabled command counts as handled, which ends its routing.
    if (!state.m_bEnabled)
        return TRUE;
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

namespace {

// Message numbers of the controls' notifications (the control layer names them).
constexpr UINT kReflectBase = 0xBC00;
constexpr UINT kCtlColor = 0x0019;
constexpr UINT kCtlColorFirst = 0x0132;  // WM_CTLCOLORMSGBOX
constexpr UINT kCtlColorLast = 0x0138;   // WM_CTLCOLORSTATIC
constexpr UINT kDeleteItem = 0x002D;
constexpr UINT kVKeyToItem = 0x002E;
constexpr UINT kCharToItem = 0x002F;
constexpr UINT kCompareItem = 0x0039;

}  // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Notifications have a path of their own: the parent's entry is found by the code and sender's
    // id in the NMHDR, not by the message number alone.
    if (message == WM_NOTIFY) {
        *pResult = 0;
        return OnNotify(wParam, lParam, pResult);
    }
    // The control that caused the message is offered it first, and this window's map sees it only
    // if the control declines.
    if (CWnd* pChild = ChildOfMessage(message, wParam, lParam); pChild != nullptr && pChild != this) {
        // The control's handler may destroy this window, and perhaps the object with it. The
        // copied handle lets that be tested without touching a member; a message whose window is
        // gone counts as handled.
        const HWND hWnd = m_hWnd;
        if (pChild->OnChildNotify(message, wParam, lParam, pResult) || !::IsWindow(hWnd))
            return TRUE;
    }
    return CMsgWnd::OnWndMsg(message, wParam, lParam, pResult);
}

CWnd* CWnd::ChildOfMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Finds the control behind a message. Some messages carry its handle in lParam, the owner-draw
    // ones its id in wParam, which is looked up among the direct children. With lParam 0 a command
    // comes from a menu or accelerator, and a scroll message from the window's own bar, as
    // ScrollBarAction sends it; neither has a control to ask.
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case kVKeyToItem:
    case kCharToItem:
        return lParam != 0 ? FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case kDeleteItem:
    case kCompareItem:
        return wParam != 0 ? GetDlgItem(static_cast<int>(wParam)) : nullptr;  // 0: a menu's
    default:
        if (message >= kCtlColorFirst && message <= kCtlColorLast)
            return FromHandle(reinterpret_cast<HWND>(lParam));
        return nullptr;
    }
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Looks in the control's own map for an entry at kReflectBase plus the message number. For
    // WM_COMMAND, WM_NOTIFY and the colour messages the handler's return value decides, and zero
    // gives the parent its turn; for the rest, having an entry is enough.
    const AFX_MSGMAP* map = GetMessageMap();
    if (message == WM_COMMAND) {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(map, kReflectBase + WM_COMMAND, HIWORD(wParam), 0);
        if (entry == nullptr || !entry->pfn(this, wParam, lParam, 0, nullptr))
            return FALSE;
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* entry = hdr != nullptr ? FindMessageEntry(map, kReflectBase + WM_NOTIFY, hdr->code, 0) : nullptr;
        return entry != nullptr && entry->pfn(this, wParam, lParam, 0, pResult) != 0;
    }
    if (message >= kCtlColorFirst && message <= kCtlColorLast) {
        // The whole range of colour messages shares one entry number, and the kind tells them
        // apart: 0x0138 gives 0x0138 - 0x0132 = 6.
        const UINT kind = message - kCtlColorFirst;
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(map, kReflectBase + kCtlColor, 0, kind);
        LRESULT brush = 0;
        if (entry == nullptr || !entry->pfn(this, wParam, lParam, kind, &brush))
            return FALSE;
        if (pResult != nullptr)
            *pResult = brush;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(map, kReflectBase + message, 0, 0);
    if (entry == nullptr)
        return FALSE;
    const LRESULT result = entry->pfn(this, wParam, lParam, 0, nullptr);
    if (pResult != nullptr)
        *pResult = result;
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The sender is taken from the header's hwndFrom. It may answer first through its reflected
    // entries; after that this window's map is searched by code and id. OnWndMsg has already set
    // the result to 0 for a handler that leaves it alone.
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr == nullptr)
        return FALSE;
    const HWND hWnd = m_hWnd;
    if (CWnd* pChild = FromHandle(hdr->hwndFrom); pChild != nullptr && pChild != this) {
        if (pChild->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult) || !::IsWindow(hWnd))
            return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), WM_NOTIFY, hdr->code, static_cast<UINT>(hdr->idFrom));
    return entry != nullptr && entry->pfn(this, wParam, lParam, static_cast<UINT>(hdr->idFrom), pResult) != 0;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // A key a text field types or edits with stays in the field's own window: the windows that
    // own it (a modeless tool window under its dialog, the frame) never see it. A window a modal
    // dialog disabled takes none of the keys typed into it either.
    const bool key = pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSCHAR;
    const bool textKey = key && IsTextFieldKey(*pMsg);
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        // A handle without a CWnd ends the walk, as there is no object to ask for the next step.
        if (pWnd == nullptr)
            break;
        const CWndState& s = *pWnd->m_pState;
        // The walk follows the parent, and the owner where there is no parent: from an edit field
        // to its tool window and on to the frame that owns the tool window.
        const HWND hNext = s.hWndParent != nullptr ? s.hWndParent : s.hWndOwner;
        // The window a key is meant for is asked even if it is disabled, while windows above it
        // must be enabled. Messages other than keys are offered regardless.
        const bool asked = !key || hWnd == pMsg->hwnd || pWnd->IsWindowEnabled();
        if (asked && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // The test comes after the call, so the stop window itself has still been asked. A text
        // key ends at the first window without a parent, which has also had its turn.
        if (hWnd == hWndStop || (textKey && s.hWndParent == nullptr))
            break;
        hWnd = hNext;
    }
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // The handlers may create or destroy children, so the loop runs over a copy and looks each
    // handle up.
    const std::vector<HWND> children = m_pState->children;
    for (HWND hChild : children) {
        CWnd* pChild = FromHandlePermanent(hChild);
        if (pChild == nullptr)
            continue;
        pChild->SendMessage(message, wParam, lParam);
        // The message may have destroyed the child; it is entered only if its handle still leads
        // to the same object.
        if (bDeep && FromHandlePermanent(hChild) == pChild)
            pChild->SendMessageToDescendants(message, wParam, lParam, bDeep);
    }
}

// ---- handles and relations

CWnd* CWnd::FromHandle(HWND hWnd)
{
    // The cast turns a message-only window, which is a CMsgWnd but no CWnd, into null. No
    // temporary objects are made for unknown handles, so FromHandlePermanent gives the same
    // answer.
    return dynamic_cast<CWnd*>(CMsgWnd::FromHandlePermanent(hWnd));
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return FromHandle(hWnd);
}

CWnd* CWnd::FromWidget(const QWidget* pWidget)
{
    // Finds the nearest window at or above a widget, so an untagged Qt widget inside a control
    // leads to the control. A tag whose window no longer exists is passed over and the climb goes
    // on.
    for (const QWidget* w = pWidget; w != nullptr; w = w->parentWidget()) {
        const QVariant id = w->property(kHwndProperty);
        if (id.isValid()) {
            if (CWnd* pWnd = FromHandle(HWNDFromId(id.value<quint32>())))
                return pWnd;
        }
    }
    return nullptr;
}

CWnd* CWnd::GetParent() const
{
    const CWndState& s = *m_pState;
    // A window without a parent names its owner here, as on Windows. Code that means real parents
    // alone reads hWndParent, as IsChild does.
    return FromHandle(s.hWndParent != nullptr ? s.hWndParent : s.hWndOwner);
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    CWnd* pOld = GetParent();
    CWndState& s = *m_pState;
    // Only a child that has widgets can move to another parent. In the other cases nothing
    // changes, and the parent it has is returned.
    if (pWndNewParent == nullptr || pWndNewParent == this || (s.dwStyle & WS_CHILD) == 0 || s.pOuter == nullptr)
        return pOld;
    if (CWnd* pParent = FromHandle(s.hWndParent))
        RemoveHandle(pParent->m_pState->children, m_hWnd);
    s.hWndParent = pWndNewParent->GetSafeHwnd();
    // The window goes to the end of the new parent's list, so it becomes the last sibling for
    // GetWindow.
    pWndNewParent->m_pState->children.push_back(m_hWnd);
    // Qt hides a widget when its parent changes, so its own state is read before the move and put
    // back after it.
    const bool visible = !s.pOuter->isHidden();
    s.pOuter->setParent(pWndNewParent->GetClientWidget());
    s.pOuter->setVisible(visible);
    return pOld;
}

CWnd* CWnd::GetOwner() const
{
    // An owner set explicitly comes first; a child without one answers to its parent.
    return m_pState->hWndOwner != nullptr ? FromHandle(m_pState->hWndOwner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    // Changes whom GetOwner names. The lists that DestroyChildren works from are not touched here.
    m_pState->hWndOwner = pOwnerWnd != nullptr ? pOwnerWnd->GetSafeHwnd() : nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    if (nCmd == GW_CHILD)
        return m_pState->children.empty() ? nullptr : FromHandle(m_pState->children.front());
    if (nCmd == GW_OWNER)
        return FromHandle(m_pState->hWndOwner);
    CWnd* pParent = FromHandle(m_pState->hWndParent);
    if (pParent == nullptr)
        return nullptr;
    // The siblings stand in the order in which they joined the parent, by creation or SetParent.
    // Raising or lowering a window does not reorder this list, so next and previous say nothing
    // about which one lies on top.
    const std::vector<HWND>& siblings = pParent->m_pState->children;
    const auto it = std::find(siblings.begin(), siblings.end(), m_hWnd);
    switch (nCmd) {
    case GW_HWNDFIRST: return FromHandle(siblings.front());
    case GW_HWNDLAST: return FromHandle(siblings.back());
    case GW_HWNDNEXT: return it != siblings.end() && it + 1 != siblings.end() ? FromHandle(*(it + 1)) : nullptr;
    case GW_HWNDPREV: return it != siblings.begin() && it != siblings.end() ? FromHandle(*(it - 1)) : nullptr;
    default: return nullptr;
    }
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    // Direct children only; with equal ids the one that joined first is found. GetDescendantWindow
    // searches deeper.
    for (HWND hChild : m_pState->children) {
        CWnd* pChild = FromHandle(hChild);
        if (pChild != nullptr && pChild->m_pState->nID == static_cast<UINT>(nID))
            return pChild;
    }
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID) const
{
    if (CWnd* pChild = GetDlgItem(nID)) {
        // A child with its parent's id has priority (the first pane of a splitter).
        if (CWnd* pInner = pChild->GetDlgItem(nID))
            return pInner;
        return pChild;
    }
    // Reached if no direct child has the id: each child's whole subtree is searched before the
    // next child's.
    for (HWND hChild : m_pState->children) {
        CWnd* pChild = FromHandle(hChild);
        if (CWnd* pFound = pChild != nullptr ? pChild->GetDescendantWindow(nID) : nullptr)
            return pFound;
    }
    return nullptr;
}

namespace {

CWnd::PFN_TAKEOVER g_pfnTakeOver = nullptr;

}  // namespace

void CWnd::SetTakeOverHandler(PFN_TAKEOVER pfnTakeOver)
{
    g_pfnTakeOver = pfnTakeOver;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Needs a handler and an object without a window of its own; the taking over itself is the
    // handler's work, and its answer is the result.
    return g_pfnTakeOver != nullptr && m_hWnd == nullptr && g_pfnTakeOver(this, hWnd);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* pControl = pParent != nullptr ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return pControl != nullptr && SubclassWindow(pControl->GetSafeHwnd());
}

int CWnd::GetDlgCtrlID() const
{
    return static_cast<int>(m_pState->nID);
}

int CWnd::SetDlgCtrlID(int nID)
{
    const int old = static_cast<int>(m_pState->nID);
    m_pState->nID = static_cast<UINT>(nID);
    return old;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    // Climbs from pWnd through real parents. Owners do not count, so a dialog is not a child of
    // the frame that owns it, and a window is not its own child.
    for (const CWnd* p = pWnd != nullptr ? FromHandle(pWnd->m_pState->hWndParent) : nullptr; p != nullptr;
         p = FromHandle(p->m_pState->hWndParent)) {
        if (p == this)
            return TRUE;
    }
    return FALSE;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* p = this;
    // Owners are not followed either, so a pop-up is its own top-level parent. If a parent's
    // handle has no CWnd, the last window reached is the answer.
    while (p->m_pState->hWndParent != nullptr) {
        CWnd* pParent = FromHandle(p->m_pState->hWndParent);
        if (pParent == nullptr)
            break;
        p = pParent;
    }
    return const_cast<CWnd*>(p);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // GetParent passes from a pop-up to its owner, so a dialog finds the frame that owns it. A
    // frame does not find itself here; GetTopLevelFrame starts with the window itself and then
    // climbs to the outermost frame.
    for (CWnd* p = GetParent(); p != nullptr; p = p->GetParent()) {
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(p))
            return pFrame;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    auto* pFrame = const_cast<CFrameWnd*>(dynamic_cast<const CFrameWnd*>(this));
    if (pFrame == nullptr)
        pFrame = GetParentFrame();
    while (pFrame != nullptr) {
        CFrameWnd* pUp = pFrame->GetParentFrame();
        if (pUp == nullptr)
            break;
        pFrame = pUp;
    }
    return pFrame;
}

// ---- style and text

DWORD CWnd::GetStyle() const
{
    const CWndState& s = *m_pState;
    DWORD style = s.dwStyle;
    if (const QWidget* outer = s.pOuter) {
        // isHidden tells the window's own flag: a child that is shown in a hidden parent keeps
        // WS_VISIBLE, while IsWindowVisible says no.
        if (!outer->isHidden()) style |= WS_VISIBLE;
        // The window's own state: a child of a disabled parent is not WS_DISABLED itself, or a
        // control re-created from its style (subclassing) would stay disabled for good.
        if (outer->testAttribute(Qt::WA_ForceDisabled)) style |= WS_DISABLED;
        if (outer->isMaximized()) style |= WS_MAXIMIZE;
        if (outer->isMinimized()) style |= WS_MINIMIZE;
    }
    return style;
}

DWORD CWnd::GetExStyle() const
{
    return m_pState->dwExStyle;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    // The comparison includes the bits read from the widget: taking WS_VISIBLE from a window that
    // is already hidden is no change and returns FALSE.
    const DWORD before = GetStyle();
    const DWORD after = (before & ~dwRemove) | dwAdd;
    if (before == after)
        return FALSE;
    // These four are left out of the store because GetStyle reads them from the widget; visibility
    // and the disabled state are carried out by the calls below.
    m_pState->dwStyle = after & ~(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE);
    // The exclusive or has a bit set just where old and new style differ, so each step runs for a
    // real change alone.
    if ((before ^ after) & WS_DISABLED)
        EnableWindow((after & WS_DISABLED) == 0);
    if ((before ^ after) & WS_VISIBLE)
        ShowWindow((after & WS_VISIBLE) != 0 ? SW_SHOWNA : SW_HIDE);
    if ((before ^ after) & WS_HSCROLL)
        ShowScrollBar(SB_HORZ, (after & WS_HSCROLL) != 0);
    if ((before ^ after) & WS_VSCROLL)
        ShowScrollBar(SB_VERT, (after & WS_VSCROLL) != 0);
    if ((before ^ after) & WS_BORDER) {
        // The border belongs to the scroll host, which CreateWidgets makes for a window created
        // with a scroll bar or border style. A thicker border leaves less room for the client, so
        // the size is reported again.
        if (auto* host = dynamic_cast<CWndScrollHost*>(m_pState->pOuter.data())) {
            host->SetBorder(BorderOf(after, m_pState->dwExStyle));
            SendSizeIfChanged();
        }
    }
    if ((before ^ after) & (WS_HSCROLL | WS_VSCROLL | WS_BORDER))
        SendFrameChanged();
    OnStyleChanged(before, after);
    return TRUE;
}

// The layer lays the frame out itself; a window hears of a change as it would on Windows.
void CWnd::SendFrameChanged()
{
    CRect rect;
    GetWindowRect(&rect);
    // With FALSE in wParam, lParam points to one rectangle. What a handler writes into it is not
    // used afterwards.
    SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect)));
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    const DWORD before = m_pState->dwExStyle;
    m_pState->dwExStyle = (before & ~dwRemove) | dwAdd;
    QWidget* outer = m_pState->pOuter;
    if (outer != nullptr && outer->isWindow() && ((before ^ m_pState->dwExStyle) & WS_EX_TOPMOST) != 0) {
        // Changing a window flag makes Qt hide the window and attach it to its parent again. So
        // the visibility is read first and put back, and between the two the window gets its own
        // redraw state again.
        const bool visible = outer->isVisible();
        outer->setWindowFlag(Qt::WindowStaysOnTopHint, (m_pState->dwExStyle & WS_EX_TOPMOST) != 0);
        KeepOwnRedraw(*m_pState);
        outer->setVisible(visible);
    }
    if (outer != nullptr && outer->isWindow() && (m_pState->dwExStyle & WS_EX_LAYERED) == 0)
        outer->setWindowOpacity(1.0);  // a window that stops being layered is opaque again
    return before != m_pState->dwExStyle;
}

void CWnd::OnStyleChanged(DWORD, DWORD) {}

void CWnd::OnTextChanged() {}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString != nullptr ? lpszString : ""));
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    // A negative buffer size becomes 0, for which the default handling of WM_GETTEXT returns 0
    // without touching the buffer.
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(std::max(nMaxCount, 0)),
                                          reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(std::string& rString) const
{
    const int length = GetWindowTextLength();
    // The extra place is for the terminator that WM_GETTEXT writes. The string is then cut to the
    // number of characters copied, so the terminator does not become part of the text.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int n = GetWindowText(text.data(), length + 1);
    text.resize(static_cast<size_t>(std::max(n, 0)));
    rString = std::move(text);
}

std::string CWnd::GetWindowText() const
{
    std::string text;
    GetWindowText(text);
    return text;
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return reinterpret_cast<CFont*>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // Slot 1 holds the big icon, which CreateEx fills from the window class, and slot 0 the small
    // one. The handle is stored and the old one returned; nothing is destroyed here.
    HICON& slot = m_pState->hIcon[bBigIcon ? 1 : 0];
    const HICON hOld = slot;
    slot = hIcon;
    return hOld;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return m_pState->hIcon[bBigIcon ? 1 : 0];
}

// ---- geometry

void CWnd::GetClientRect(LPRECT lpRect) const
{
    const QWidget* client = m_pState->pClient;
    *lpRect = client != nullptr ? RECT{0, 0, client->width(), client->height()} : RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    const QWidget* outer = m_pState->pOuter;
    if (outer == nullptr) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    // A top-level window's rectangle includes the window manager's frame. A child's is its outer
    // widget moved to screen coordinates, scroll bars and border included.
    const QRect r = outer->isWindow() ? outer->frameGeometry() : QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    *lpRect = ToCRect(r);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    // Without a client widget the point stays as it is.
    if (const QWidget* client = m_pState->pClient) {
        const QPoint p = client->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
        *lpPoint = POINT{p.x(), p.y()};
    }
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    // A RECT has the memory layout of two points, left-top and right-bottom, so both corners are
    // converted in place.
    auto* points = reinterpret_cast<LPPOINT>(lpRect);
    ClientToScreen(&points[0]);
    ClientToScreen(&points[1]);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    if (const QWidget* client = m_pState->pClient) {
        const QPoint p = client->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
        *lpPoint = POINT{p.x(), p.y()};
    }
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    auto* points = reinterpret_cast<LPPOINT>(lpRect);
    ScreenToClient(&points[0]);
    ScreenToClient(&points[1]);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    // Goes by way of the screen. With this client area at (100, 50) and the target's at (80, 40),
    // the point (5, 5) becomes (105, 55) and then (25, 15). A null target stops at the screen
    // coordinates.
    for (UINT i = 0; i < nCount; ++i) {
        ClientToScreen(&lpPoint[i]);
        if (pwndTo != nullptr)
            pwndTo->ScreenToClient(&lpPoint[i]);
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* outer = m_pState->pOuter;
    if (outer == nullptr)
        return FALSE;
    if ((nFlags & SWP_NOMOVE) == 0)
        outer->move(x, y);
    if ((nFlags & SWP_NOSIZE) == 0) {
        // The size is the window rectangle's, frame included, as GetWindowRect gives it.
        const QSize frame = outer->isWindow() ? outer->frameGeometry().size() - outer->size() : QSize(0, 0);
        // QWidget::resize sets the size without the frame, so the frame is taken off first: a
        // width of 400 with 8 pixels of frame makes the widget 392 wide. A size smaller than the
        // frame ends at 0.
        outer->resize(std::max(0, cx - frame.width()), std::max(0, cy - frame.height()));
    }
    if ((nFlags & SWP_NOZORDER) == 0 && pWndInsertAfter != nullptr) {
        // The four special windows are told by address; another window is a sibling that this one
        // is placed under.
        if (pWndInsertAfter == &wndTopMost || pWndInsertAfter == &wndNoTopMost)
            ModifyStyleEx(pWndInsertAfter == &wndTopMost ? 0 : WS_EX_TOPMOST, pWndInsertAfter == &wndTopMost ? WS_EX_TOPMOST : 0);
        else if (pWndInsertAfter == &wndTop)
            outer->raise();
        else if (pWndInsertAfter == &wndBottom)
            outer->lower();
        else if (QWidget* sibling = pWndInsertAfter->GetWidget())
            outer->stackUnder(sibling);
    }
    // Order matters from here: the host lays out its client, the normal place is noted, and only
    // then do the messages go out, whose handlers read the new size. Showing or hiding comes last.
    RelayoutHost();
    if ((nFlags & SWP_FRAMECHANGED) != 0)
        SendFrameChanged();
    // The normal place is what a restore goes back to, so the geometry of a maximised or minimised
    // window must not overwrite it.
    if (!outer->isMaximized() && !outer->isMinimized())
        m_pState->rcNormal = ToCRect(outer->geometry());
    SendMoveIfChanged();
    SendSizeIfChanged();
    if ((nFlags & SWP_SHOWWINDOW) != 0)
        ShowWindow((nFlags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
    else if ((nFlags & SWP_HIDEWINDOW) != 0)
        ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    const QWidget* outer = m_pState->pOuter;
    if (lpwndpl == nullptr || outer == nullptr)
        return FALSE;
    lpwndpl->flags = 0;
    // Maximised and minimised are tested before hidden, so a hidden window that is maximised still
    // reports SW_SHOWMAXIMIZED.
    lpwndpl->showCmd = outer->isMaximized() ? SW_SHOWMAXIMIZED
                       : outer->isMinimized() ? SW_SHOWMINIMIZED
                       : outer->isHidden() ? SW_HIDE
                                           : SW_SHOWNORMAL;
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    // While the window is maximised or minimised its geometry is not the normal one, so the
    // rectangle noted earlier is given; a child gives the noted one too.
    lpwndpl->rcNormalPosition = outer->isWindow() && !outer->isMaximized() && !outer->isMinimized()
                                    ? ToCRect(outer->geometry())
                                    : m_pState->rcNormal;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    if (lpwndpl == nullptr || m_pState->pOuter == nullptr)
        return FALSE;
    const CRect r(lpwndpl->rcNormalPosition);
    // Restored first, because SetWindowPos notes the normal place only for a window in its normal
    // state. The show command then brings the window into the state asked for, with the new
    // rectangle to return to.
    if (m_pState->pOuter->isMaximized() || m_pState->pOuter->isMinimized())
        ShowWindow(SW_RESTORE);
    SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(static_cast<int>(lpwndpl->showCmd));
    return TRUE;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* outer = m_pState->pOuter;
    if (outer == nullptr)
        return;
    CWnd* pOwner = pAlternateOwner != nullptr ? pAlternateOwner : GetOwner();
    CRect area;
    // A top-level window is centred over its owner, a child in its parent's client area, and a
    // window with neither on the screen.
    if (pOwner != nullptr && (m_pState->dwStyle & WS_CHILD) == 0) {
        pOwner->GetWindowRect(&area);
    } else if (CWnd* pParent = GetParent(); pParent != nullptr && (m_pState->dwStyle & WS_CHILD) != 0) {
        pParent->GetClientRect(&area);
    } else {
        area = CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    }
    // An owner at 100 that is 600 wide and a window 200 wide give 100 + (600 - 200) / 2 = 300. A
    // window larger than the area gets a place left of or above it.
    int x = area.left + (area.Width() - outer->width()) / 2;
    int y = area.top + (area.Height() - outer->height()) / 2;
    // As on Windows, a window centred over an owner near the screen's edge stays on the screen.
    const QScreen* screen = (m_pState->dwStyle & WS_CHILD) == 0 ? QGuiApplication::primaryScreen() : nullptr;
    if (const QRect work = screen != nullptr ? screen->availableGeometry() : QRect(); !work.isEmpty()) {
        // The maximum is taken last, so for a window larger than the work area the left and top
        // edges win and its title stays in reach.
        x = std::max(work.left(), std::min(x, work.left() + work.width() - outer->width()));
        y = std::max(work.top(), std::min(y, work.top() + work.height() - outer->height()));
    }
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::SetWindowRgn(const CRgn* pRgn, BOOL bRedraw)
{
    QWidget* outer = m_pState->pOuter;
    if (outer == nullptr)
        return 0;
    if (pRgn == nullptr)
        outer->clearMask();
    else
        outer->setMask(pRgn->GetRegion());
    if (bRedraw)
        outer->update();
    return 1;
}

void CWnd::BringWindowToTop()
{
    if (QWidget* outer = m_pState->pOuter) {
        outer->raise();
        if (outer->isWindow())
            outer->activateWindow();
    }
}

// ---- state

namespace {

// As on Windows, a top-level window has its maximised size at once: a window manager answers
// later (without one, never), and what the window laid out meanwhile would be laid out small.
// The normal place is kept for the restore.
void ShowMaximized(CWndState& state)
{
    QWidget& outer = *state.pOuter;
    const QScreen* screen = outer.screen();
    if (outer.isWindow() && !outer.isMaximized() && screen != nullptr) {
        // Noted before the geometry changes. Qt would otherwise take the enlarged size for the
        // normal one, so the flag tells ShowNormal to put the window back from rcNormal.
        state.rcNormal = ToCRect(outer.geometry());
        state.bSizedToMaximize = true;
        const QWindow* window = outer.windowHandle();
        // setGeometry places the area inside the frame, so the frame's margins are taken off to
        // keep the frame on the screen too.
        outer.setGeometry(screen->availableGeometry().marginsRemoved(window != nullptr ? window->frameMargins() : QMargins()));
    }
    outer.showMaximized();
}

void ShowNormal(CWndState& state)
{
    QWidget& outer = *state.pOuter;
    // Read before showNormal, which clears the state. A window that was not maximised keeps the
    // place it has, although the flag is cleared in both cases.
    const bool wasMaximized = outer.isMaximized();
    outer.showNormal();
    if (wasMaximized && state.bSizedToMaximize)
        outer.setGeometry(QRect(state.rcNormal.left, state.rcNormal.top, state.rcNormal.Width(), state.rcNormal.Height()));
    state.bSizedToMaximize = false;
}

}  // namespace

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* outer = m_pState->pOuter;
    if (outer == nullptr)
        return FALSE;
    // isHidden is the window's own flag, so a child in a hidden parent can be shown and counts as
    // visible for the return value, which tells the state before the call.
    const bool wasVisible = !outer->isHidden();
    const bool show = nCmdShow != SW_HIDE;
    if (show != wasVisible) {
        const HWND hWnd = m_hWnd;
        // Sent before the change, and just when visibility turns over. The handler may destroy the
        // window, so the handle is looked up again before Qt is asked for anything.
        SendMessage(WM_SHOWWINDOW, show, 0);
        if (FromHandle(hWnd) != this || m_pState->pOuter == nullptr)
            return wasVisible;
    }
    const bool bActivate = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE;
    // Qt decides about activation while it shows the window, so the attribute has to be set before
    // the switch.
    if (show && outer->isWindow())
        outer->setAttribute(Qt::WA_ShowWithoutActivating, !bActivate);
    switch (nCmdShow) {
    case SW_HIDE: outer->hide(); break;
    case SW_SHOWMAXIMIZED: ShowMaximized(*m_pState); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        m_pState->bMinimizing = true;
        outer->showMinimized();
        m_pState->bMinimizing = false;
        break;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE: ShowNormal(*m_pState); break;
    // The remaining commands, SW_SHOW and SW_SHOWNA among them, show the window without asking for
    // a normal, maximised or minimised state.
    default: outer->show(); break;
    }
    if (show && outer->isWindow() && bActivate)
        outer->activateWindow();
    // Showing can change the size, so the host lays out its client before place and size are
    // compared with the last report.
    RelayoutHost();
    SendMoveIfChanged();
    SendSizeIfChanged();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    const QWidget* outer = m_pState->pOuter;
    // True only if the parents are shown as well, unlike the window's own flag that GetStyle
    // gives.
    return outer != nullptr && outer->isVisible();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* outer = m_pState->pOuter;
    if (outer == nullptr)
        return FALSE;
    // The window's own state, as on Windows: a child disabled while its parent is disabled stays
    // disabled when the parent is enabled again.
    const bool wasDisabled = outer->testAttribute(Qt::WA_ForceDisabled);
    // Nothing changes, so no WM_ENABLE is sent. The result is the earlier disabled state: TRUE
    // means the window was disabled before the call.
    if (wasDisabled == !bEnable)
        return wasDisabled;
    outer->setEnabled(bEnable != FALSE);
    // Qt disables the windows a widget owns with it; Windows leaves owned pop-ups (a modal
    // dialog over its disabled owner) as they were.
    if (!bEnable) {
        // findChildren goes through the whole subtree, so pop-ups of nested widgets are found too.
        // One that was disabled in its own right stays disabled.
        for (QWidget* owned : outer->findChildren<QWidget*>()) {
            if (owned->isWindow() && !owned->testAttribute(Qt::WA_ForceDisabled))
                owned->setEnabled(true);
        }
    }
    SendMessage(WM_ENABLE, bEnable, 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    const QWidget* outer = m_pState->pOuter;
    // Takes the parents into account: a control in a disabled dialog counts as disabled, though
    // its style lacks WS_DISABLED.
    return outer != nullptr && outer->isEnabled();
}

BOOL CWnd::IsIconic() const
{
    const QWidget* outer = m_pState->pOuter;
    return outer != nullptr && outer->isMinimized();
}

BOOL CWnd::IsZoomed() const
{
    const QWidget* outer = m_pState->pOuter;
    return outer != nullptr && outer->isMaximized();
}

CWnd* CWnd::SetFocus()
{
    CWnd* pOld = GetFocus();
    if (QWidget* client = m_pState->pClient) {
        client->setFocus(Qt::OtherFocusReason);
        // Until its window is active Qt may forget the focus asked for there; the keys typed
        // before the activation go where the program put the focus (ModalKeyRedirect).
        client->window()->setProperty(kAskedFocusProperty, QVariant::fromValue(reinterpret_cast<qulonglong>(m_hWnd)));
    }
    return pOld;
}

CWnd* CWnd::GetFocus()
{
    // A Qt widget nested in a control counts as the control. Null when no widget of this program
    // has the focus.
    return FromWidget(QApplication::focusWidget());
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    return FromWidget(QApplication::widgetAt(point.x, point.y));
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* pOld = GetActiveWindow();
    if (QWidget* outer = m_pState->pOuter)
        outer->window()->activateWindow();
    return pOld;
}

CWnd* CWnd::GetActiveWindow()
{
    return FromWidget(QApplication::activeWindow());
}

BOOL CWnd::SetForegroundWindow()
{
    if (QWidget* outer = m_pState->pOuter) {
        outer->window()->raise();
        outer->window()->activateWindow();
        return TRUE;
    }
    return FALSE;
}

CWnd* CWnd::GetForegroundWindow()
{
    // Covers this program's windows alone, so the answer is null while another program is in
    // front.
    return GetActiveWindow();
}

// ---- painting

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    CWndState& s = *m_pState;
    QWidget* client = s.pClient;
    if (client == nullptr)
        return;
    // Clipped to the client area; a rectangle wholly outside it asks for nothing.
    const QRect area = lpRect != nullptr ? ToQRect(*lpRect).intersected(client->rect()) : client->rect();
    if (area.isEmpty())
        return;
    // A window that does not draw itself leaves the bookkeeping to Qt, so invalid stays empty and
    // PaintNow has nothing to do.
    if (!s.bSelfDrawn) {
        client->update(area);
        return;
    }
    s.invalid += area;
    // Once a caller has asked for erasing, a later call without it does not take that back.
    s.bErase = s.bErase || bErase;
    // With redraw off the area is still collected; just the request to Qt is left out.
    if (s.bRedraw)
        client->update(area);
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    if (pRgn == nullptr) {
        Invalidate(bErase);
        return;
    }
    CRect box;
    // The bounding box stands in for the region, so more may be repainted: two small squares in
    // opposite corners make everything between them invalid.
    pRgn->GetRgnBox(&box);
    InvalidateRect(&box, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    CWndState& s = *m_pState;
    if (lpRect == nullptr)
        s.invalid = QRegion();
    else
        s.invalid -= ToQRect(*lpRect);
    // With nothing left to paint, the request to erase lapses as well.
    if (s.invalid.isEmpty())
        s.bErase = false;
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL) const
{
    const QRect box = m_pState->invalid.boundingRect();
    if (lpRect != nullptr)
        *lpRect = box.isEmpty() ? RECT{0, 0, 0, 0} : ToCRect(box);
    return !box.isEmpty();
}

void CWnd::UpdateWindow()
{
    CWndState& s = *m_pState;
    if (s.invalid.isEmpty() || s.pClient == nullptr)
        return;
    // Taken before painting, since TakeInvalidRegion empties the region. WM_PAINT draws into the
    // backing image; the update of this box then brings the new pixels to the screen.
    const QRect box = s.invalid.boundingRect();
    const HWND hWnd = m_hWnd;
    PaintNow();
    // The paint handler may have destroyed the window, so the state is read only if the handle
    // still leads to this object.
    if (FromHandle(hWnd) == this && s.pClient != nullptr)
        s.pClient->update(box);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    if ((flags & RDW_INVALIDATE) != 0) {
        if (prgnUpdate != nullptr)
            InvalidateRgn(prgnUpdate, (flags & RDW_ERASE) != 0);
        else
            InvalidateRect(lpRectUpdate, (flags & RDW_ERASE) != 0);
    }
    if ((flags & RDW_VALIDATE) != 0)
        ValidateRect(lpRectUpdate);
    if ((flags & RDW_ALLCHILDREN) != 0) {
        const std::vector<HWND> children = m_pState->children;
        for (HWND hChild : children) {
            // Children are redrawn whole, because the rectangle and region are in this window's
            // coordinates. The flags go along, so the redraw reaches all levels below.
            if (CWnd* pChild = FromHandle(hChild))
                pChild->RedrawWindow(nullptr, nullptr, flags);
        }
    }
    if ((flags & RDW_UPDATENOW) != 0)
        UpdateWindow();
    else if (QWidget* outer = m_pState->pOuter; outer != nullptr && (flags & RDW_FRAME) != 0)
        outer->update();
    return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    SendMessage(WM_SETREDRAW, bRedraw, 0);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    CWndState& s = *m_pState;
    QWidget* client = s.pClient;
    if (client == nullptr)
        return;
    QRect area = lpRect != nullptr ? ToQRect(*lpRect) : client->rect();
    if (lpClipRect != nullptr)
        area = area.intersected(ToQRect(*lpClipRect));
    // A QImage takes one painter at a time, so the pixels stay where they are while a context is
    // drawing on the image.
    if (s.bSelfDrawn && s.pBacking && s.nDrawing == 0) {
        // Source and target overlap, so the part is copied out before it is drawn in its new
        // place; the clip keeps it from spilling over the scrolled area.
        const QImage part = s.pBacking->copy(area);
        QPainter painter(s.pBacking.get());
        painter.setClipRect(area);
        painter.drawImage(area.topLeft() + QPoint(xAmount, yAmount), part);
    }
    QRegion uncovered(area);
    // What the moved area no longer covers: an area 50 rows high scrolled by -10 leaves rows 40 to
    // 49 uncovered, and these become invalid.
    uncovered -= area.translated(xAmount, yAmount);
    // Areas still waiting for paint travel with the pixels. This has to come before the uncovered
    // strips are added, which are already in their final place.
    s.invalid.translate(xAmount, yAmount);
    s.invalid &= client->rect();
    for (const QRect& r : uncovered) {
        const CRect cr = ToCRect(r);
        InvalidateRect(&cr, TRUE);
    }
    client->update(area);
    // Child windows move along only if the whole client area is scrolled.
    if (lpRect == nullptr) {
        for (HWND hChild : s.children) {
            if (CWnd* pChild = FromHandle(hChild); pChild != nullptr && pChild->GetWidget() != nullptr)
                pChild->GetWidget()->move(pChild->GetWidget()->pos() + QPoint(xAmount, yAmount));
        }
    }
}

CDC* CWnd::GetDC()
{
    // The caller owns the context and gives it back with ReleaseDC, which deletes it. A context of
    // another kind, or null, is refused there with 0 and left alone.
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* pDC)
{
    auto* pClientDC = dynamic_cast<CClientDC*>(pDC);
    if (pClientDC == nullptr)
        return 0;
    delete pClientDC;
    return 1;
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    auto* pDC = new CPaintDC(this);
    // PAINTSTRUCT carries just the handle, so the CPaintDC is remembered here; EndPaint finds it
    // by that handle and deletes it. Without EndPaint the context stays open.
    m_pState->openPaints.push_back(pDC);
    *lpPaint = pDC->m_ps;
    return pDC;
}

void CWnd::EndPaint(LPPAINTSTRUCT lpPaint)
{
    if (lpPaint == nullptr || lpPaint->hdc == nullptr)
        return;
    // The context of BeginPaint is the CPaintDC that holds this handle.
    auto& open = m_pState->openPaints;
    for (auto it = open.begin(); it != open.end(); ++it) {
        if ((*it)->GetSafeHdc() == lpPaint->hdc) {
            CPaintDC* pDC = *it;
            open.erase(it);
            delete pDC;
            break;
        }
    }
    // With the handle cleared, a second EndPaint on the same structure does nothing.
    lpPaint->hdc = nullptr;
}

QRegion CWnd::TakeInvalidRegion(PAINTSTRUCT* ps)
{
    CWndState& s = *m_pState;
    const QRect bounds = s.pClient != nullptr ? s.pClient->rect() : QRect();
    const QRegion region = s.invalid.intersected(bounds);
    std::memset(ps, 0, sizeof(*ps));
    ps->fErase = s.bErase;
    ps->rcPaint = ToCRect(region.boundingRect());
    // Emptied before any painting, so an area invalidated by the paint handler itself starts a new
    // region and is not lost when the painting ends.
    s.invalid = QRegion();
    s.bErase = false;
    return region;
}

void CWnd::PaintNow()
{
    CWndState& s = *m_pState;
    // bPainting stops a paint handler that calls UpdateWindow from starting a second WM_PAINT
    // inside the first. With redraw off the region is kept for later.
    if (!s.bSelfDrawn || s.bPainting || !s.bRedraw || s.invalid.isEmpty())
        return;
    s.bPainting = true;
    const HWND hWnd = m_hWnd;
    ::SendMessage(hWnd, WM_PAINT, 0, 0);
    // The handler may have destroyed the window together with the object, so the flag is reset
    // only if the handle still exists.
    if (::IsWindow(hWnd))
        s.bPainting = false;
}

BOOL CWnd::EraseBackground(HDC hDC)
{
    const COLORREF color = m_pState->crBackground;
    // CLR_NONE stands for a window that erases nothing by itself; FALSE tells the sender that the
    // background was not filled.
    if (color == CLR_NONE || hDC == nullptr)
        return FALSE;
    CDC dc;
    dc.Attach(hDC);
    CRect rect;
    GetClientRect(&rect);
    CBrush brush(color);
    dc.FillRect(&rect, &brush);
    // The handle belongs to the sender of the message, so dc gives it back before it is destroyed.
    dc.Detach();
    return TRUE;
}

void CWnd::SetBackgroundColor(COLORREF crBackground)
{
    m_pState->crBackground = crBackground;
}

QWidget* CWnd::GetWidget() const
{
    return m_pState->pOuter;
}

QWidget* CWnd::GetClientWidget() const
{
    return m_pState->pClient;
}

// Null for a window that does not draw itself or has no image yet. The pointer becomes stale when
// ResizeBacking replaces the image.
QImage* CWnd::GetBackingImage() const
{
    return m_pState->bSelfDrawn && m_pState->pBacking ? m_pState->pBacking.get() : nullptr;
}

void CWnd::DrawingStarted()
{
    // Counts the drawings in progress on the client. While the count is above 0, ResizeBacking
    // keeps the old image and ScrollWindow moves no pixels, so each call needs its DrawingEnded.
    ++m_pState->nDrawing;
}

void CWnd::DrawingEnded(bool bScreenChanged)
{
    CWndState& s = *m_pState;
    // One end too many leaves the count at 0; below zero, the next drawing would go unnoticed.
    s.nDrawing = std::max(0, s.nDrawing - 1);
    // The last drawing is over, so a change of size that had to wait is carried out now.
    if (s.nDrawing == 0 && s.bResizePending)
        ResizeBacking();
    if (bScreenChanged && s.pClient != nullptr)
        s.pClient->update();
}

// The backing image follows the client size; its old pixels stay where they were and the whole
// client becomes invalid, as for a class that redraws on every size change.
void CWnd::ResizeBacking()
{
    CWndState& s = *m_pState;
    if (!s.bSelfDrawn || s.pClient == nullptr)
        return;
    // At least one pixel each way, because a QImage without extent is null and cannot be painted
    // on.
    const QSize size = s.pClient->size().expandedTo(QSize(1, 1));
    if (s.pBacking && s.pBacking->size() == size) {
        s.bResizePending = false;
        return;
    }
    // Replacing the image now would pull it from under a drawing or leave another holder with
    // outdated pixels. The flag makes DrawingEnded try again.
    if (s.nDrawing > 0 || (s.pBacking && s.pBacking.use_count() > 1)) {
        s.bResizePending = true;
        return;
    }
    auto image = std::make_shared<QImage>(size, QImage::Format_RGB32);
    // Where the window grows, the old pixels do not reach, so the new image starts in the
    // background colour, or white if the window has none.
    image->fill(s.crBackground == CLR_NONE ? QColor(Qt::white) : ToQColor(s.crBackground));
    if (s.pBacking) {
        QPainter painter(image.get());
        painter.drawImage(0, 0, *s.pBacking);
    }
    s.pBacking = std::move(image);
    s.bResizePending = false;
    Invalidate(TRUE);
}

void CWnd::RelayoutHost()
{
    if (auto* host = dynamic_cast<CWndScrollHost*>(m_pState->pOuter.data()))
        host->Relayout();
}

UINT CWnd::SizeType() const
{
    const QWidget* outer = m_pState->pOuter;
    // A window can be minimised while it still counts as maximised, so minimised is tested first.
    if (outer != nullptr && outer->isMinimized())
        return SIZE_MINIMIZED;
    if (outer != nullptr && outer->isMaximized())
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void CWnd::SendSizeIfChanged()
{
    CWndState& s = *m_pState;
    if (s.pClient == nullptr || m_hWnd == nullptr)
        return;
    const CSize size(s.pClient->width(), s.pClient->height());
    const UINT type = SizeType();
    // The type counts too: a window that becomes maximised without a change of size still gets
    // WM_SIZE.
    if (size == s.lastSize && type == s.lastSizeType)
        return;
    // Noted before the message goes out. A WM_SIZE handler that moves the window or sets scroll
    // bars comes back here and would otherwise be sent the same size again and again.
    s.lastSize = size;
    s.lastSizeType = type;
    // The image must have the new size before a handler draws in answer to WM_SIZE.
    ResizeBacking();
    if (type == SIZE_RESTORED && s.pOuter != nullptr && !s.pOuter->isWindow())
        s.rcNormal = ToCRect(s.pOuter->geometry());
    SendMessage(WM_SIZE, type, MAKELPARAM(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

void CWnd::SendMoveIfChanged()
{
    CWndState& s = *m_pState;
    if (s.pClient == nullptr || s.pOuter == nullptr || m_hWnd == nullptr)
        return;
    // The position is that of the client area's corner, not the window's: on the screen for a
    // top-level window, in the parent's widget for a child. A child at (10, 10) with a border of 2
    // reports (12, 12).
    const QPoint origin = s.pOuter->isWindow() ? s.pClient->mapToGlobal(QPoint(0, 0))
                                               : s.pClient->mapTo(s.pOuter->parentWidget() != nullptr ? s.pOuter->parentWidget() : s.pOuter.data(), QPoint(0, 0));
    const CPoint pos(origin.x(), origin.y());
    if (pos == s.lastPos)
        return;
    // Noted before the message, so a handler that comes back here with the same position stops at
    // the test above.
    s.lastPos = pos;
    if (!s.pOuter->isMaximized() && !s.pOuter->isMinimized() && !s.pOuter->isWindow())
        s.rcNormal = ToCRect(s.pOuter->geometry());
    SendMessage(WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(static_cast<short>(pos.x)), static_cast<WORD>(static_cast<short>(pos.y))));
}

// ---- mouse capture

CWnd* CWnd::SetCapture()
{
    const HWND hOld = ::GetCapture();
    CWnd* pOld = FromHandle(hOld);
    if (hOld == m_hWnd)
        return pOld;
    // The new holder is recorded before the old one hears of its loss, so a WM_CAPTURECHANGED
    // handler finds the change already made. The new handle is in lParam.
    CInputState::SetCapture(m_hWnd);
    if (pOld != nullptr) {
        if (QWidget* client = pOld->GetClientWidget())
            client->releaseMouse();
        pOld->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(m_hWnd));
    }
    // Qt lets only a visible widget grab the mouse; for a hidden one the capture is just recorded.
    if (QWidget* client = m_pState->pClient; client != nullptr && client->isVisible())
        client->grabMouse();
    return pOld;
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

// ---- scroll bars

namespace {

int BarIndex(int nBar)
{
    // The answer is -1 for values other than the window's own two bars, SB_BOTH included, so
    // callers test it before using it as an index.
    return nBar == SB_HORZ ? 0 : nBar == SB_VERT ? 1 : -1;
}

}  // namespace

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL)
{
    const int i = BarIndex(nBar);
    if (i < 0 || lpScrollInfo == nullptr)
        return FALSE;
    SCROLLINFO& info = m_pState->bars[i].info;
    const UINT mask = lpScrollInfo->fMask;
    // Just the fields named in the mask are taken over; the others keep their earlier values.
    if ((mask & SIF_RANGE) != 0) {
        info.nMin = lpScrollInfo->nMin;
        info.nMax = lpScrollInfo->nMax;
    }
    if ((mask & SIF_PAGE) != 0)
        info.nPage = lpScrollInfo->nPage;
    if ((mask & SIF_POS) != 0)
        info.nPos = lpScrollInfo->nPos;
    // Unlike the other bits this one is remembered, because ApplyScrollBar needs it later; a call
    // without it clears it.
    info.fMask = (info.fMask & ~SIF_DISABLENOSCROLL) | (mask & SIF_DISABLENOSCROLL);
    // The position stays within what the range and page allow.
    const int limit = std::max(info.nMin, info.nMax - std::max<int>(static_cast<int>(info.nPage), 1) + 1);
    // With the range 0 to 99 and a page of 10 the limit is 99 - 10 + 1 = 90, so a position of 95
    // becomes 90. A page of 0 counts as 1 and allows 99. The limit is never below nMin, as clamp
    // requires.
    info.nPos = std::clamp(info.nPos, info.nMin, limit);
    ApplyScrollBar(nBar);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    const int i = BarIndex(nBar);
    if (i < 0 || lpScrollInfo == nullptr)
        return FALSE;
    const tagSCROLLBAR_STATE& bar = m_pState->bars[i];
    // A mask in the structure wins; the parameter counts when that mask is 0.
    const UINT mask = lpScrollInfo->fMask != 0 ? lpScrollInfo->fMask : nMask;
    if ((mask & SIF_RANGE) != 0) {
        lpScrollInfo->nMin = bar.info.nMin;
        lpScrollInfo->nMax = bar.info.nMax;
    }
    if ((mask & SIF_PAGE) != 0)
        lpScrollInfo->nPage = bar.info.nPage;
    if ((mask & SIF_POS) != 0)
        lpScrollInfo->nPos = bar.info.nPos;
    if ((mask & SIF_TRACKPOS) != 0) {
        const QScrollBar* qbar = m_pState->pScrollBar[i];
        // During a drag this is the slider's own position as a full int, while the scroll messages
        // carry just 16 bits of it.
        lpScrollInfo->nTrackPos = qbar != nullptr && bar.bTracking ? qbar->sliderPosition() : bar.info.nPos;
    }
    return TRUE;
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    const int old = GetScrollPos(nBar);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(nBar, &info, bRedraw);
    return old;
}

int CWnd::GetScrollPos(int nBar) const
{
    const int i = BarIndex(nBar);
    // The stored position, which stays put during a drag until the program sets a new one.
    return i < 0 ? 0 : m_pState->bars[i].info.nPos;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(nBar, &info, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    const int i = BarIndex(nBar);
    *lpMinPos = i < 0 ? 0 : m_pState->bars[i].info.nMin;
    *lpMaxPos = i < 0 ? 0 : m_pState->bars[i].info.nMax;
}

int CWnd::GetScrollLimit(int nBar) const
{
    const int i = BarIndex(nBar);
    if (i < 0)
        return 0;
    const SCROLLINFO& info = m_pState->bars[i].info;
    // The last position that still shows a full page, by the formula of SetScrollInfo;
    // ApplyScrollBar uses it as the Qt bar's maximum.
    return std::max(info.nMin, info.nMax - std::max<int>(static_cast<int>(info.nPage), 1) + 1);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (static_cast<int>(nBar) == bar || nBar == static_cast<UINT>(SB_BOTH)) {
            // Notes the wish; whether the bar appears also depends on its range, which
            // ApplyScrollBar looks at.
            m_pState->bars[BarIndex(bar)].bShown = bShow != FALSE;
            ApplyScrollBar(bar);
        }
    }
}

BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags)
{
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (nSBFlags == bar || nSBFlags == SB_BOTH) {
            // Just ESB_DISABLE_BOTH disables a bar. With another value, disabling a single arrow
            // included, the bar is enabled.
            m_pState->bars[BarIndex(bar)].bEnabled = nArrowFlags != ESB_DISABLE_BOTH;
            ApplyScrollBar(bar);
        }
    }
    return TRUE;
}

void CWnd::ApplyScrollBar(int nBar)
{
    const int i = BarIndex(nBar);
    auto* host = dynamic_cast<CWndScrollHost*>(m_pState->pOuter.data());
    // Without a scroll host there is no bar to show; the values stay in the state and can still be
    // read.
    if (i < 0 || host == nullptr)
        return;
    tagSCROLLBAR_STATE& bar = m_pState->bars[i];
    const SCROLLINFO& info = bar.info;
    const int span = info.nMax - info.nMin;
    // A page that covers the range leaves nothing to scroll: 0 to 99 is a span of 99, so a page of
    // 99 still scrolls and one of 100 does not. Such a bar disappears, or with SIF_DISABLENOSCROLL
    // stays visible but disabled.
    const bool hasRange = span > 0 && (info.nPage == 0 || static_cast<int>(info.nPage) <= span);
    const bool visible = bar.bShown && (hasRange || (info.fMask & SIF_DISABLENOSCROLL) != 0);
    // The callbacks hold the handle and look the window up when they run, so one that arrives
    // after the window is gone does nothing.
    const HWND hWnd = m_hWnd;
    QScrollBar* qbar = host->Bar(
        i, [hWnd, nBar](int action) {
            if (CWnd* pWnd = CWnd::FromHandle(hWnd))
                pWnd->ScrollBarAction(nBar, action);
        },
        [hWnd, nBar] {
            if (CWnd* pWnd = CWnd::FromHandle(hWnd))
                pWnd->ScrollBarReleased(nBar);
        });
    m_pState->pScrollBar[i] = qbar;
    // Setting range and value would otherwise send Qt's change signals, as if something had
    // happened at the bar.
    const QSignalBlocker block(qbar);
    qbar->setRange(info.nMin, GetScrollLimit(nBar));
    qbar->setPageStep(std::max<int>(static_cast<int>(info.nPage), 1));
    qbar->setSingleStep(1);
    // During a drag the thumb belongs to the mouse; ScrollBarReleased puts it on the stored
    // position afterwards.
    if (!bar.bTracking)
        qbar->setValue(info.nPos);
    qbar->setEnabled(bar.bEnabled && hasRange);
    // A bar that comes or goes changes the client's size. This stands last because a WM_SIZE
    // handler may well set scroll values and so enter this method again.
    if (host->IsBarVisible(i) != visible) {
        host->SetBarVisible(i, visible);
        SendSizeIfChanged();
    }
}

void CWnd::ScrollBarAction(int nBar, int action)
{
    const int i = BarIndex(nBar);
    QScrollBar* qbar = m_pState->pScrollBar[i];
    if (qbar == nullptr)
        return;
    UINT code = SB_ENDSCROLL;
    // The same codes serve both bars, since the horizontal names have the same values:
    // SB_LINERIGHT equals SB_LINEDOWN. An action not listed sends nothing.
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    default: return;
    }
    // Read before the thumb is put back below, as the message carries the position the bar wanted
    // to go to.
    const int track = qbar->sliderPosition();
    if (code == SB_THUMBTRACK) {
        m_pState->bars[i].bTracking = true;
    } else {
        // The window moves the thumb itself (SetScrollPos), as Windows scroll bars do.
        qbar->setSliderPosition(m_pState->bars[i].info.nPos);
    }
    // After a page click at 20 with a page of 10 the slider wants 30, is set back to 20, and the
    // window hears SB_PAGEDOWN with 30. The thumb moves when the handler calls SetScrollPos.
    SendMessage(nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(track)), 0);
}

void CWnd::ScrollBarReleased(int nBar)
{
    const int i = BarIndex(nBar);
    QScrollBar* qbar = m_pState->pScrollBar[i];
    // Acts at the end of a drag alone; releasing an arrow or the page area, which leaves bTracking
    // unset, sends nothing.
    if (qbar == nullptr || !m_pState->bars[i].bTracking)
        return;
    const int track = qbar->sliderPosition();
    const HWND hWnd = m_hWnd;
    const UINT message = nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(track)), 0);
    // Either message may lead a handler to destroy the window, so the handle is tested after each
    // before going on.
    if (!::IsWindow(hWnd))
        return;
    SendMessage(message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    if (!::IsWindow(hWnd))
        return;
    // Cleared after both messages, so that their handlers still read the slider's position through
    // SIF_TRACKPOS. ApplyScrollBar then puts the thumb on the stored position: a program that
    // ignored the drag sees it jump back.
    m_pState->bars[i].bTracking = false;
    ApplyScrollBar(nBar);
}

// ---- menus and message boxes

CMenu* CWnd::GetMenu() const
{
    return nullptr;
}

BOOL CWnd::SetMenu(CMenu*)
{
    return FALSE;
}

void CWnd::DrawMenuBar() {}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}
