/*
 * Turns the Qt events of one window's widgets into Windows messages and tells Qt whether each
 * event is used up. eventFilter finds the window by its handle and passes the event to the outer
 * or client handler; size, move, focus and activation go straight to the window, while mouse,
 * wheel, key and character input passes through DispatchInput. There the message is offered for
 * pre-translation, then sent, and a per-thread record notes whether it ended in default
 * processing. A filter result of true keeps the event from the Qt widget, false lets Qt go on with
 * it. Any send may destroy the window, so code that needs it afterwards checks the handle again.
 */
#include "platform/ui/WndBridge.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include "platform/base/Clock.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/InputState.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndState.h"

namespace {

// The events a disabled window must not see. Resize, focus, enter and leave are not among them, so
// those still reach a disabled window.
bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

// The input message being dispatched, to learn whether it reached DefWindowProc.
struct InputInFlight {
    HWND hWnd = nullptr;
    UINT message = 0;
    bool bDefault = false;
};
thread_local InputInFlight t_input;
// The window that lost the focus last, for the wParam of WM_SETFOCUS.
HWND g_hLostFocus = nullptr;

// The thread object, when there is one, decides how a message is pre-translated; otherwise the
// message climbs from its window through all parents, as the null stop window sets no limit.
BOOL PreTranslateInput(MSG* pMsg)
{
    if (CWinThread* pThread = AfxGetThread())
        return pThread->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT flags = 0;
    if (buttons.testFlag(Qt::LeftButton)) flags |= MK_LBUTTON;
    if (buttons.testFlag(Qt::RightButton)) flags |= MK_RBUTTON;
    if (buttons.testFlag(Qt::MiddleButton)) flags |= MK_MBUTTON;
    if (mods.testFlag(Qt::ShiftModifier)) flags |= MK_SHIFT;
    if (mods.testFlag(Qt::ControlModifier)) flags |= MK_CONTROL;
    return flags;
}

UINT ButtonMessage(Qt::MouseButton button, QEvent::Type type)
{
    // Relies on Windows numbering down, up and double-click consecutively for each button: a right
    // release is WM_RBUTTONDOWN (0x0204) + 1 = 0x0205, WM_RBUTTONUP. Other buttons give 0, which
    // OnMouse leaves to Qt.
    const int kind = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonRelease ? 1 : 2;
    switch (button) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + static_cast<UINT>(kind);
    case Qt::RightButton: return WM_RBUTTONDOWN + static_cast<UINT>(kind);
    case Qt::MiddleButton: return WM_MBUTTONDOWN + static_cast<UINT>(kind);
    default: return 0;
    }
}

LPARAM PointParam(QPoint p)
{
    // Each coordinate is cut to a signed 16-bit word so that negative ones survive: x = -5 becomes
    // 0xFFFB, which a handler reads back as -5. Under capture, points left of or above the client
    // area are ordinary.
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())), static_cast<WORD>(static_cast<short>(p.y())));
}

// The characters a key press types: its text, or the control code Windows gives keys that
// carry none.
QString TypedText(const QKeyEvent* e, UINT vk)
{
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    // Ctrl with a letter gives control codes 1 to 26, so Ctrl+C gives 3. This and the Ctrl+Enter
    // case come before the event's own text, which would otherwise win.
    if (ctrl && vk >= 'A' && vk <= 'Z')
        return QString(QChar(static_cast<char16_t>(vk - 'A' + 1)));
    if (ctrl && vk == VK_RETURN)
        return QStringLiteral("\n");  // a line feed, as Windows gives Ctrl+Enter
    if (!e->text().isEmpty())
        return e->text();
    switch (vk) {
    case VK_RETURN: return QStringLiteral("\r");
    case VK_BACK: return QStringLiteral("\b");
    case VK_TAB: return QStringLiteral("\t");
    case VK_ESCAPE: return QString(QChar(0x1B));
    default: return QString();
    }
}

}  // namespace

CWndBridge::CWndBridge(HWND hWnd, QObject* parent) : QObject(parent), m_hWnd(hWnd) {}

// Eaten means pre-translation took the message or its window is gone, so nothing was sent. Default
// means the message reached the window's default processing, Handled that it did not.
// Pre-translation gets a pointer to msg, so what is sent is msg as it stands afterwards, not the
// arguments.
CWndBridge::Outcome CWndBridge::DispatchInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const QPoint cursor = QCursor::pos();
    MSG msg{hWnd, message, wParam, lParam, GetTickCount(), POINT{cursor.x(), cursor.y()}};
    if (PreTranslateInput(&msg) || !::IsWindow(msg.hwnd))
        return Outcome::Eaten;
    // A handler can cause further input to be dispatched before it returns, for instance from a
    // nested event loop. Saving and restoring the record keeps the inner message from overwriting
    // the outer one's result.
    const InputInFlight outer = t_input;
    t_input = InputInFlight{msg.hwnd, msg.message, false};
    ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    const bool bDefault = t_input.bDefault;
    t_input = outer;
    return bDefault ? Outcome::Default : Outcome::Handled;
}

// Offers a Qt shortcut to pre-translation as the key-down it came from, aimed at the focused
// window. Only the offer is made: a message nobody takes is not sent, and false is returned.
// Sequences of several keys, keys without a virtual key and a focus outside the program's windows
// are refused at once.
bool CWndBridge::PreTranslateShortcut(const QShortcutEvent* event)
{
    const QKeySequence& keys = event->key();
    CWnd* pFocus = CWnd::FromWidget(QApplication::focusWidget());
    if (keys.count() != 1 || pFocus == nullptr)
        return false;
    const Qt::KeyboardModifiers mods = keys[0].keyboardModifiers();
    const UINT vk = VirtualKeyFromQt(keys[0].key(), mods);
    if (vk == 0)
        return false;
    // A key sequence says nothing of the mouse, so the buttons already on record are passed back
    // unchanged.
    CInputState::NoteModifiers(mods, CInputState::Buttons());
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool sys = (alt && !mods.testFlag(Qt::ControlModifier)) || vk == VK_F10;
    // Bit 0 is a repeat count of 1 and bit 29 says Alt is down, so Alt+X carries 0x20000001 and
    // Ctrl+S carries 1.
    const LPARAM lParam = alt ? LPARAM{1} | (LPARAM{1} << 29) : LPARAM{1};
    const QPoint cursor = QCursor::pos();
    MSG msg{pFocus->GetSafeHwnd(), sys ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lParam, GetTickCount(), POINT{cursor.x(), cursor.y()}};
    return PreTranslateInput(&msg) != FALSE;
}

void CWndBridge::NoteDefault(HWND hWnd, UINT message)
{
    // Only the message in flight counts; other messages a handler sends along the way may reach
    // default processing without changing the outcome.
    if (t_input.hWnd == hWnd && t_input.message == message)
        t_input.bDefault = true;
}

bool CWndBridge::eventFilter(QObject* watched, QEvent* event)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd);
    if (pWnd == nullptr)
        return false;
    const CWndState& state = pWnd->State();
    bool bEaten = false;
    if (watched == state.pOuter)
        bEaten = OnOuterEvent(pWnd, event);
    // The window may have gone while its outer widget's event was handled.
    pWnd = CWnd::FromHandlePermanent(m_hWnd);
    // Not an else branch: where one widget is both outer and client, an event the first step left
    // alone goes through the second too.
    if (!bEaten && pWnd != nullptr && watched == pWnd->State().pClient)
        bEaten = OnClientEvent(pWnd, event);
    return bEaten;
}

bool CWndBridge::OnOuterEvent(CWnd* pWnd, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
        pWnd->SendMoveIfChanged();
        return false;
    case QEvent::Resize:
        pWnd->SendSizeIfChanged();
        return false;
    case QEvent::WindowStateChange:
        OnStateChange(pWnd, static_cast<QWindowStateChangeEvent*>(event));
        return false;
    case QEvent::Close:
        // Ignoring the event keeps Qt from closing the widget itself; what happens to the window
        // is up to its WM_CLOSE handling.
        event->ignore();
        pWnd->SendMessage(WM_CLOSE);
        return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Qt also sends activation events to the widgets inside a window; only the top-level one
        // gets WM_ACTIVATE.
        if (pWnd->GetWidget()->isWindow())
            pWnd->SendMessage(WM_ACTIVATE, event->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0);
        return false;
    default:
        return false;
    }
}

void CWndBridge::OnStateChange(CWnd* pWnd, QWindowStateChangeEvent* event)
{
    const HWND hWnd = pWnd->GetSafeHwnd();
    QWidget* outer = pWnd->State().pOuter;
    // True only on the change into the minimized state, and not while bMinimizing is set, so a
    // minimize already under way does not raise a second SC_MINIMIZE.
    const bool minimized = outer != nullptr && outer->isWindow() && outer->isMinimized() &&
                           !(event->oldState() & Qt::WindowMinimized) && !pWnd->State().bMinimizing;
    if (minimized)
        pWnd->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The minimize command may have destroyed the window, so pWnd is compared with the handle's
    // current object before it is used.
    if (CWnd::FromHandle(hWnd) == pWnd)
        pWnd->SendSizeIfChanged();
}

bool CWndBridge::OnClientEvent(CWnd* pWnd, QEvent* event)
{
    if (IsInputEvent(event->type()) && !pWnd->IsWindowEnabled())
        return true;  // a disabled window takes no input, as on Windows
    switch (event->type()) {
    case QEvent::Resize:
        pWnd->SendSizeIfChanged();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return OnMouse(pWnd, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        return OnWheel(pWnd, static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return OnKey(pWnd, static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
    case QEvent::InputMethod: {
        const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
        // An input method event without committed text, such as one that only updates the
        // composition, is left to Qt.
        return !text.isEmpty() && OnChars(pWnd->GetSafeHwnd(), text, WM_CHAR, 1);
    }
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(event);
        // The mouse's context menu follows WM_RBUTTONUP; only the keyboard's is sent here.
        if (e->reason() == QContextMenuEvent::Keyboard)
            DispatchInput(pWnd->GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()),
                          MAKELPARAM(0xFFFF, 0xFFFF));
        return true;
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A popup borrows the focus only for a while. Both focus events skip that reason, so
        // WM_KILLFOCUS and WM_SETFOCUS stay paired.
        if (reason != Qt::PopupFocusReason)
            pWnd->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(g_hLostFocus), 0);
        return false;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason)
            return false;
        g_hLostFocus = pWnd->GetSafeHwnd();
        // Qt has already moved its focus widget when FocusOut arrives, so this is the window
        // gaining the focus, or null when it is none of the program's.
        CWnd* pNew = CWnd::FromWidget(QApplication::focusWidget());
        pWnd->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(pNew != nullptr ? pNew->GetSafeHwnd() : nullptr), 0);
        return false;
    }
    case QEvent::Enter:
        CInputState::SetMouseWindow(pWnd->GetSafeHwnd());
        return false;
    case QEvent::Leave:
        if (pWnd->State().bTrackLeave) {
            // Cleared before sending, so one request gives one WM_MOUSELEAVE and a request made by
            // the handler itself is kept.
            pWnd->State().bTrackLeave = false;
            pWnd->SendMessage(WM_MOUSELEAVE);
        }
        return false;
    default:
        return false;
    }
}

bool CWndBridge::OnMouse(CWnd* pWnd, QMouseEvent* event)
{
    const UINT message = event->type() == QEvent::MouseMove ? WM_MOUSEMOVE : ButtonMessage(event->button(), event->type());
    if (message == 0)
        return false;
    CInputState::NoteModifiers(event->modifiers(), event->buttons());
    // While a window has the capture it gets every mouse message.
    CWnd* pTarget = pWnd;
    const HWND hCapture = ::GetCapture();
    if (hCapture != nullptr && hCapture != pWnd->GetSafeHwnd()) {
        if (CWnd* pCapture = CWnd::FromHandlePermanent(hCapture))
            pTarget = pCapture;
    }
    QWidget* client = pTarget->GetClientWidget();
    if (client == nullptr)
        return true;
    // The screen position is used because the event's local one belongs to the widget Qt chose,
    // not to the capture window. With the target's client origin at (100, 50), a pointer at (90,
    // 60) becomes (-10, 10).
    const QPoint global = CInputState::Clamp(event->globalPosition().toPoint());
    const HWND hTarget = pTarget->GetSafeHwnd();
    CInputState::SetMouseWindow(hTarget);
    // The cursor is asked for on moves, presses and double-clicks, but not during capture.
    if (hCapture == nullptr && message != WM_LBUTTONUP && message != WM_RBUTTONUP && message != WM_MBUTTONUP) {
        ::SendMessage(hTarget, WM_SETCURSOR, reinterpret_cast<WPARAM>(hTarget), MAKELPARAM(HTCLIENT, message));
        if (!::IsWindow(hTarget))
            return true;
    }
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
        CWnd* pTop = pTarget->GetTopLevelParent();
        const LRESULT activate = ::SendMessage(hTarget, WM_MOUSEACTIVATE,
                                               reinterpret_cast<WPARAM>(pTop != nullptr ? pTop->GetSafeHwnd() : hTarget),
                                               MAKELPARAM(HTCLIENT, message));
        // The two "eat" answers drop the press for the window and for Qt alike.
        if (activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT || !::IsWindow(hTarget))
            return true;
    }
    const UINT flags = MouseKeyFlags(event->buttons(), event->modifiers());
    const Outcome outcome = DispatchInput(hTarget, message, flags, PointParam(client->mapFromGlobal(global)));
    return outcome != Outcome::Default;
}

bool CWndBridge::OnWheel(CWnd* pWnd, QWheelEvent* event)
{
    CInputState::NoteModifiers(event->modifiers(), event->buttons());
    const QPoint delta = event->angleDelta();
    // Vertical movement wins when both are present: a delta of (30, 120) is sent as WM_MOUSEWHEEL
    // with 120. Qt and Windows both count 120 for a notch, so the value needs no scaling.
    const bool bHorizontal = delta.y() == 0 && delta.x() != 0;
    const int value = bHorizontal ? delta.x() : delta.y();
    if (value == 0)
        return true;
    const UINT flags = MouseKeyFlags(event->buttons(), event->modifiers());
    const QPoint global = event->globalPosition().toPoint();
    // Unlike the other mouse messages, wheel messages carry screen coordinates, so the point is
    // not mapped to the client area.
    const Outcome outcome = DispatchInput(pWnd->GetSafeHwnd(), bHorizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL,
                                          MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(static_cast<short>(value))),
                                          PointParam(global));
    return outcome != Outcome::Default;
}

bool CWndBridge::OnKey(CWnd* pWnd, QKeyEvent* event, bool bDown)
{
    // A key the focused child window left unused comes up to its parents in Qt; on Windows it
    // was the child's message alone (a cell editor's Tab is not the list's, nor the frame's).
    if (CWnd* pFocus = CWnd::FromWidget(QApplication::focusWidget()); pFocus != nullptr && pFocus != pWnd && pWnd->IsChild(pFocus))
        return true;
    CInputState::NoteModifiers(event->modifiers(), CInputState::Buttons());
    const UINT vk = VirtualKeyFromQt(event->key(), event->modifiers());
    if (vk != 0)
        CInputState::NoteKey(vk, bDown);
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    // Alt makes a system key, but not together with Ctrl, since Ctrl+Alt is how AltGr types
    // characters. F10 is a system key even alone.
    const bool sys = (alt && !event->modifiers().testFlag(Qt::ControlModifier)) || vk == VK_F10;
    const HWND hWnd = pWnd->GetSafeHwnd();
    const LPARAM lParam = KeyMessageParam(event, vk, bDown);
    // Stays Handled for a key without a virtual key: no key message goes out, yet its text is
    // still sent as characters and Qt does not see the event.
    Outcome outcome = Outcome::Handled;
    if (vk != 0) {
        const UINT message = bDown ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        outcome = DispatchInput(hWnd, message, vk, lParam);
    }
    // Characters follow a key-down that nobody used up beforehand.
    if (bDown && outcome != Outcome::Eaten && ::IsWindow(hWnd))
        OnChars(hWnd, TypedText(event, vk), sys ? WM_SYSCHAR : WM_CHAR, lParam);
    return outcome != Outcome::Default;
}

bool CWndBridge::OnChars(HWND hWnd, const QString& text, UINT message, LPARAM lParam)
{
    // Goes by whole code points, so a character outside the 16-bit range, such as U+1F600, arrives
    // as one message and not as two surrogates. The window is checked each time because handling
    // one character may destroy it.
    for (const char32_t ch : text.toUcs4()) {
        if (!::IsWindow(hWnd))
            break;
        DispatchInput(hWnd, message, ch, lParam);
    }
    return true;
}
