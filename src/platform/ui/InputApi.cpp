/*
 * Answers Win32-style input and metrics queries from CInputState, Qt and fixed numbers, and turns
 * synthetic input into Qt events. Key and button queries read what CInputState has noted, not the
 * devices. The synthetic calls use QApplication::sendEvent, so the target has handled the event
 * before they return. keybd_event also writes the key into CInputState, which makes it visible to
 * GetKeyState; SendInput passes its virtual-key entries through keybd_event.
 */
#include "platform/ui/InputApi.h"

#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>

#include "platform/ui/InputState.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndState.h"

namespace {

// The cast makes this negative, so callers may test either the 0x8000 bit or a value below zero.
constexpr SHORT kDown = static_cast<SHORT>(0x8000);

// Modifiers and mouse buttons come from the latest noted flags, other keys from the key table.
// Qt's flags do not tell left from right, so VK_LSHIFT and VK_RSHIFT both answer for either Shift
// key.
bool IsDown(int vk)
{
    const Qt::KeyboardModifiers mods = CInputState::Modifiers();
    const Qt::MouseButtons buttons = CInputState::Buttons();
    switch (static_cast<UINT>(vk)) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT: return mods.testFlag(Qt::ShiftModifier);
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL: return mods.testFlag(Qt::ControlModifier);
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: return mods.testFlag(Qt::AltModifier);
    case VK_LBUTTON: return buttons.testFlag(Qt::LeftButton);
    case VK_RBUTTON: return buttons.testFlag(Qt::RightButton);
    case VK_MBUTTON: return buttons.testFlag(Qt::MiddleButton);
    default: return CInputState::IsKeyDown(static_cast<UINT>(vk));
    }
}

// With available set, the space taken by desktop panels is left out. Without a screen the
// rectangle is empty.
QRect ScreenGeometry(bool available)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QRect();
    return available ? screen->availableGeometry() : screen->geometry();
}

// The buttons held by synthetic input, between its calls.
Qt::MouseButtons g_syntheticButtons;

// Does nothing, and leaves the held buttons as they were, when no widget can take the event.
void SendMouse(QEvent::Type type, Qt::MouseButton button)
{
    const QPoint global = QCursor::pos();
    QWidget* target = QWidget::mouseGrabber();
    if (target == nullptr)
        target = QApplication::widgetAt(global);
    if (target == nullptr)
        return;
    // The held set changes before the event is built, because Qt's buttons() includes the button
    // on its press and no longer has it on its release. Left down then right down sends Left, then
    // Left and Right.
    if (type == QEvent::MouseButtonPress)
        g_syntheticButtons |= button;
    else if (type == QEvent::MouseButtonRelease)
        g_syntheticButtons &= ~button;
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, local, QPointF(global), button, g_syntheticButtons, CInputState::Modifiers());
    QApplication::sendEvent(target, &event);
}

// NoModifier means an ordinary key; the callers test for it before touching any flag.
Qt::KeyboardModifier ModifierOfKey(BYTE vk)
{
    switch (vk) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT: return Qt::ShiftModifier;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL: return Qt::ControlModifier;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

// The keyboard's state changes whether or not a window takes the key, as a real key's does.
void NoteDeviceKey(BYTE vk, bool bDown)
{
    // Starts from the current flags so that pressing Shift keeps a held Control. NoteModifiers
    // replaces both sets, hence the buttons are passed back unchanged.
    Qt::KeyboardModifiers mods = CInputState::Modifiers();
    if (const Qt::KeyboardModifier own = ModifierOfKey(vk); own != Qt::NoModifier)
        mods.setFlag(own, bDown);
    CInputState::NoteModifiers(mods, CInputState::Buttons());
    CInputState::NoteKey(vk, bDown);
}

}  // namespace

// Only the down bit is reported; the low bit stays clear, so a toggle state such as Caps Lock's
// cannot be read from it.
SHORT GetKeyState(int nVirtKey)
{
    return IsDown(nVirtKey) ? kDown : 0;
}

// Reads the same noted state as GetKeyState, so the two agree at any moment.
SHORT GetAsyncKeyState(int vKey)
{
    return IsDown(vKey) ? kDown : 0;
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    if (lpPoint == nullptr)
        return FALSE;
    // The real pointer may be outside the clip rectangle, so the position is clamped for the
    // caller.
    const QPoint p = CInputState::Clamp(QCursor::pos());
    *lpPoint = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    QCursor::setPos(CInputState::Clamp(QPoint(x, y)));
    return TRUE;
}

BOOL ClipCursor(LPCRECT lpRect)
{
    if (lpRect == nullptr) {
        CInputState::SetClip(std::nullopt);
        return TRUE;
    }
    // The clip must be stored before Clamp is called, since Clamp reads it. The pointer is then
    // moved only if it lies outside.
    CInputState::SetClip(CRect(*lpRect));
    const QPoint now = QCursor::pos();
    const QPoint inside = CInputState::Clamp(now);
    if (inside != now)
        QCursor::setPos(inside);
    return TRUE;
}

BOOL GetClipCursor(LPRECT lpRect)
{
    if (lpRect == nullptr)
        return FALSE;
    const auto clip = CInputState::Clip();
    if (clip) {
        *lpRect = *clip;
    } else {
        // QRect's right() and bottom() are the last pixel inside, while a RECT ends one past it: a
        // 1920 pixel wide screen at 0 has right() 1919 and is reported as 1920.
        const QRect s = ScreenGeometry(false);
        *lpRect = RECT{s.left(), s.top(), s.right() + 1, s.bottom() + 1};
    }
    return TRUE;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    if (lpEventTrack == nullptr)
        return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(lpEventTrack->hwndTrack);
    if (pWnd == nullptr)
        return FALSE;
    // Without TME_LEAVE the request changes nothing and still succeeds.
    if ((lpEventTrack->dwFlags & TME_LEAVE) != 0)
        pWnd->State().bTrackLeave = (lpEventTrack->dwFlags & TME_CANCEL) == 0;
    return TRUE;
}

HWND GetCapture()
{
    const HWND hWnd = CInputState::Capture();
    // The stored handle can outlast its window, so it is checked before it is given out.
    return ::IsWindow(hWnd) ? hWnd : nullptr;
}

BOOL ReleaseCapture()
{
    const HWND hWnd = CInputState::Capture();
    if (hWnd == nullptr)
        return TRUE;
    // Cleared before the window is told, so a WM_CAPTURECHANGED handler that calls GetCapture gets
    // null and one that calls ReleaseCapture returns at once.
    CInputState::SetCapture(nullptr);
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd)) {
        if (QWidget* client = pWnd->GetClientWidget())
            client->releaseMouse();
        pWnd->SendMessage(WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

UINT GetDoubleClickTime()
{
    return static_cast<UINT>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

BOOL MessageBeep(UINT)
{
    QApplication::beep();
    return TRUE;
}

int GetSystemMetrics(int nIndex)
{
    constexpr int kCaption = 23;
    switch (nIndex) {
    case SM_CXSCREEN: return ScreenGeometry(false).width();
    case SM_CYSCREEN: return ScreenGeometry(false).height();
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED: return ScreenGeometry(true).width();
    // The work area less one caption: 1040 available pixels give 1017.
    case SM_CYFULLSCREEN: return ScreenGeometry(true).height() - kCaption;
    case SM_CYMAXIMIZED: return ScreenGeometry(true).height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB: return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, UINT_PTR)
{
    const bool bUp = (dwFlags & KEYEVENTF_KEYUP) != 0;
    // Qt's key event flips its own modifier in the state it is given, so it gets the state before the key,
    // and a modifier already noted as held (a press seen twice) must not flip back to released.
    Qt::KeyboardModifiers before = CInputState::Modifiers();
    // Shift down is therefore sent without the Shift flag, and Shift up with it.
    if (const Qt::KeyboardModifier own = ModifierOfKey(bVk); own != Qt::NoModifier)
        before.setFlag(own, bUp);
    // Noted before the event goes out, so a handler asking GetKeyState already sees the new state.
    NoteDeviceKey(bVk, !bUp);
    const int key = QtKeyFromVirtualKey(bVk);
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    // A code without a Qt key has still been noted above, but sends no event.
    if (key == 0 || target == nullptr)
        return;
    // A letter types its capital with Shift held, as the keyboard does.
    const QChar typed(key < 0x80 ? key : 0);
    const bool capital = typed.isLetter() && before.testFlag(Qt::ShiftModifier);
    // Only presses with a key code below 0x80 carry text: A gives "a", or "A" with Shift, while
    // Enter and the arrows have larger Qt codes and give none.
    const QString text = key < 0x80 && !bUp ? QString(capital ? typed : typed.toLower()) : QString();
    // The scan code given comes with the key, as in a key message's flags.
    QKeyEvent event(bUp ? QEvent::KeyRelease : QEvent::KeyPress, key, before, bScan, 0, 0, text);
    QApplication::sendEvent(target, &event);
}

UINT SendInput(UINT cInputs, INPUT* pInputs, int)
{
    // Counts the keyboard entries, including those that found no widget to go to; other entry
    // types are skipped and not counted. A null array gives 0.
    UINT sent = 0;
    for (UINT i = 0; pInputs != nullptr && i < cInputs; ++i) {
        const KEYBDINPUT& key = pInputs[i].ki;
        if (pInputs[i].type != INPUT_KEYBOARD)
            continue;
        ++sent;
        if ((key.dwFlags & KEYEVENTF_UNICODE) == 0) {
            keybd_event(static_cast<BYTE>(key.wVk), 0, key.dwFlags, 0);
            continue;
        }
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr)
            target = QApplication::activeWindow();
        if (target == nullptr)
            continue;
        const bool bUp = (key.dwFlags & KEYEVENTF_KEYUP) != 0;
        // In a Unicode entry wScan holds a UTF-16 unit, not a scan code. This path leaves
        // CInputState alone, unlike the virtual-key path.
        const QChar ch(static_cast<char16_t>(key.wScan));
        if (ch.unicode() >= 0x80) {
            // Text beyond ASCII comes as an input method's committed text, as typed Chinese does.
            if (!bUp) {
                QInputMethodEvent commit;
                commit.setCommitString(QString(ch));
                QApplication::sendEvent(target, &commit);
            }
            // The text was committed on the press, so the release has nothing to send.
            continue;
        }
        // Printable ASCII has the key code of its upper-case character.
        QKeyEvent event(bUp ? QEvent::KeyRelease : QEvent::KeyPress, ch.toUpper().unicode(),
                        CInputState::Modifiers(), bUp ? QString() : QString(ch));
        QApplication::sendEvent(target, &event);
    }
    return sent;
}

void mouse_event(DWORD dwFlags, DWORD dx, DWORD dy, DWORD, UINT_PTR)
{
    if ((dwFlags & MOUSEEVENTF_MOVE) != 0) {
        const QPoint now = QCursor::pos();
        // A move to the left or up arrives as a wrapped DWORD: 0xFFFFFFFF becomes -1. SetCursorPos
        // keeps the result inside the clip.
        SetCursorPos(now.x() + static_cast<int>(dx), now.y() + static_cast<int>(dy));
        // Sent ahead of the buttons, so a press in the same call happens at the new position.
        SendMouse(QEvent::MouseMove, Qt::NoButton);
    }
    const struct {
        DWORD flag;
        QEvent::Type type;
        Qt::MouseButton button;
    } steps[] = {
        {MOUSEEVENTF_LEFTDOWN, QEvent::MouseButtonPress, Qt::LeftButton},
        {MOUSEEVENTF_LEFTUP, QEvent::MouseButtonRelease, Qt::LeftButton},
        {MOUSEEVENTF_RIGHTDOWN, QEvent::MouseButtonPress, Qt::RightButton},
        {MOUSEEVENTF_RIGHTUP, QEvent::MouseButtonRelease, Qt::RightButton},
        {MOUSEEVENTF_MIDDLEDOWN, QEvent::MouseButtonPress, Qt::MiddleButton},
        {MOUSEEVENTF_MIDDLEUP, QEvent::MouseButtonRelease, Qt::MiddleButton},
    };
    // Down comes before up for each button, so LEFTDOWN and LEFTUP together make a click.
    // SendMouse looks up its target anew for each step, as a press may change which widget holds
    // the mouse.
    for (const auto& step : steps) {
        if ((dwFlags & step.flag) != 0)
            SendMouse(step.type, step.button);
    }
}
