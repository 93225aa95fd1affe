/*
 * Ties an object to a window handle and to the queue of the thread that creates it, and routes its
 * messages. CreateEx registers the handle and sends WM_CREATE; WindowProc then tries the message
 * map for each message and falls back to DefWindowProc. DestroyWindow sends the closing messages
 * and undoes the registration, and has to run on the creating thread. The message being handled is
 * kept per thread, so that Default can pass it on.
 */
#include "platform/sys/MsgWnd.h"

#include "platform/sys/ThreadQueue.h"
#include "platform/sys/WinThread.h"
#include "platform/sys/WndTable.h"

IMPLEMENT_DYNAMIC(CMsgWnd, CCmdTarget)

namespace {

// The message the calling thread is handling, for Default(). Kept per thread, not per window,
// because a handler may delete its window.
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
thread_local CurrentMessage t_current{WM_NULL, 0, 0};

}  // namespace

CMsgWnd::~CMsgWnd()
{
    if (m_hWnd == nullptr)
        return;
    // By now the derived part is gone, so the message map in use is this class's own. A derived
    // class whose WM_DESTROY handler must run has to call DestroyWindow earlier.
    if (CWndTable::FindOnThread(m_hWnd, CThreadQueue::CurrentIfAny()) == this) {
        DestroyWindow();
        return;
    }
    // Destroyed from another thread: no messages can be sent, but the handle must not outlive
    // the object.
    CWndTable::Entry entry;
    if (CWndTable::Find(m_hWnd, &entry) && entry.pWnd == this) {
        CWndTable::Remove(m_hWnd);
        entry.queue->ForgetWindow(m_hWnd);
    }
}

BOOL CMsgWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName,
                       DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                       UINT_PTR, LPVOID lpParam)
{
    if (::IsWindow(m_hWnd))
        return FALSE;
    // Registered before WM_CREATE goes out, so the handler can already set timers and post
    // messages to its window.
    m_hWnd = CWndTable::Add(this, CThreadQueue::Current());
    // Height stands before width and y before x, in the order of the structure's fields. It lives
    // on the stack, so a handler must not keep the pointer.
    CREATESTRUCT cs{lpParam,          hWndParent,    nHeight, nWidth,        y, x,
                    static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CMsgWnd::DestroyWindow()
{
    CThreadQueue* queue = CThreadQueue::CurrentIfAny();
    // Refuses when there is no window, when a handler of the closing messages calls it again, and
    // when the caller isn't on the window's thread.
    if (m_hWnd == nullptr || m_bDestroying || CWndTable::FindOnThread(m_hWnd, queue) != this)
        return FALSE;
    m_bDestroying = true;
    const HWND hWnd = m_hWnd;
    // The handle is still valid during both messages, so handlers can stop timers or send last
    // messages.
    WindowProc(WM_DESTROY, 0, 0);
    WindowProc(WM_NCDESTROY, 0, 0);
    // Out of the table first, so no new message can find the window; then the queue drops what is
    // left. The other way round, a message posted in between would stay behind.
    CWndTable::Remove(hWnd);
    queue->ForgetWindow(hWnd);
    m_hWnd = nullptr;
    m_bDestroying = false;
    // The main window of a thread ends the thread's message loop when it goes.
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr && pThread->m_pMainWnd == this) {
        pThread->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    // Comes last because an object may delete itself there; no member is touched afterwards.
    PostNcDestroy();
    return TRUE;
}

LRESULT CMsgWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Saved because sends nest: if a WM_TIMER handler sends its window another message, Default
    // must see WM_TIMER again once that send returns. After a handled message just locals and
    // thread state are used, as the handler may have deleted the window.
    const CurrentMessage outer = t_current;
    t_current = CurrentMessage{message, wParam, lParam};
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    t_current = outer;
    return result;
}

BOOL CMsgWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands are matched by id and code along the OnCmdMsg route, other messages by number
    // alone. A FALSE from either sends the message to DefWindowProc.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (entry == nullptr)
        return FALSE;
    *pResult = entry->pfn(this, wParam, lParam, 0, nullptr);
    return TRUE;
}

BOOL CMsgWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The low word is the command id, the high word the code: 0x00000065 is command 101 with code
    // 0, CN_COMMAND.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

LRESULT CMsgWnd::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    // Closing destroys the window unless a WM_CLOSE handler takes the message and doesn't call
    // Default.
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

LRESULT CMsgWnd::Default()
{
    // Uses the parameters as they arrived, whatever the handler did to its own copies; call it
    // from inside a handler.
    return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam);
}

CMsgWnd* CMsgWnd::FromHandlePermanent(HWND hWnd)
{
    return CWndTable::FindOnThread(hWnd, CThreadQueue::CurrentIfAny());
}

UINT_PTR CMsgWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CMsgWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

BOOL CMsgWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // After DestroyWindow the handle is null, and the global call then posts to the calling
    // thread's own queue instead of failing.
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CMsgWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
