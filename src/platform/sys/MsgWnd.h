// A window without a screen presence: a handle, a message map and timers, owned by the thread
// that created it, which is the only thread its messages and timers are delivered on. Used as a
// hidden message-only window by itself; platform/ui's CWnd derives from it and adds the widget.
// Create and destroy it on its own thread; the object must outlive its handle (the destructor
// destroys a window still alive).
#pragma once

#include "platform/sys/CmdTarget.h"
#include "platform/sys/MessageApi.h"

class CMsgWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CMsgWnd)

public:
    CMsgWnd() = default;
    ~CMsgWnd() override;

    // Makes the handle on the calling thread and sends WM_CREATE (with a CREATESTRUCT of these
    // arguments); a window that answers WM_CREATE with -1 is destroyed again. The class name,
    // styles, position and parent carry no meaning for a window without a screen presence.
    // FALSE when this object already has a live window or the creation was refused.
    virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName,
                          DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                          UINT_PTR nIDorHMenu, LPVOID lpParam = nullptr);
    // Sends WM_DESTROY and WM_NCDESTROY, forgets the handle with its queued messages and timers,
    // then calls PostNcDestroy. FALSE when there is no window or the caller is another thread.
    virtual BOOL DestroyWindow();

    // Routes one message: WM_COMMAND to OnCommand, the others to the message map, and what
    // nothing handled to DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE with *pResult set when the map (or OnCommand) handled the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // What a window does with a message nobody handled: WM_CLOSE destroys it, the rest give 0.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object of a live window of the calling thread, or null.
    static CMsgWnd* FromHandlePermanent(HWND hWnd);

    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    HWND m_hWnd = nullptr;

protected:
    // DefWindowProc with the message being handled, for a handler that wants the default too.
    LRESULT Default();
    // Called last by DestroyWindow, after the handle is gone; a window that owns itself
    // deletes itself here.
    virtual void PostNcDestroy() {}

    int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
    void OnDestroy() { Default(); }
    void OnClose() { Default(); }
    void OnTimer(UINT_PTR) { Default(); }

private:
    bool m_bDestroying = false;
};
