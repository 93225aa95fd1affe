// CWndBridge: turns the Qt events of a window's widgets into its Windows messages (platform
// side). Installed as the event filter of the window's outer and client widgets and owned by the
// outer one. Input messages pass PreTranslateMessage first; an input event goes on to Qt only when
// the window left the message to its default processing, so native widgets keep working.
#pragma once

#include <QObject>

#include "platform/sys/WinMessages.h"

class CWnd;
class QKeyEvent;
class QMouseEvent;
class QShortcutEvent;
class QWheelEvent;
class QWindowStateChangeEvent;

class CWndBridge : public QObject {
public:
    enum class Outcome { Eaten, Handled, Default };

    CWndBridge(HWND hWnd, QObject* parent);

    // Sends an input message through PreTranslateMessage to its window.
    static Outcome DispatchInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The key of a Qt shortcut about to run (a menu bar's mnemonic) as a key-down through the
    // focused window's PreTranslateMessage: true when the program took it.
    static bool PreTranslateShortcut(const QShortcutEvent* event);
    // Called by DefWindowProc: the message reached the default processing.
    static void NoteDefault(HWND hWnd, UINT message);
    // A mouse event of a widget inside the window's client (a scroll area's viewport) as the
    // window's mouse message; true when the window did not leave it to its default processing.
    static bool OnMouse(CWnd* pWnd, QMouseEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnClientEvent(CWnd* pWnd, QEvent* event);
    bool OnOuterEvent(CWnd* pWnd, QEvent* event);
    // A minimise by the user (the window manager) is told as WM_SYSCOMMAND SC_MINIMIZE.
    void OnStateChange(CWnd* pWnd, QWindowStateChangeEvent* event);
    bool OnWheel(CWnd* pWnd, QWheelEvent* event);
    bool OnKey(CWnd* pWnd, QKeyEvent* event, bool bDown);
    bool OnChars(HWND hWnd, const QString& text, UINT message, LPARAM lParam);

    HWND m_hWnd;
};
