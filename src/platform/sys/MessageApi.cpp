/*
 * Turns window handles into the queue and object behind them and passes each call on. Calls that
 * name a window look it up in CWndTable and act on the queue of the window's own thread;
 * retrieving, quitting and posting without a window use the caller's queue. Dispatching looks the
 * window up again and calls its WindowProc directly.
 */
#include "platform/sys/MessageApi.h"

#include <algorithm>

#include "platform/sys/MsgWnd.h"
#include "platform/sys/ThreadQueue.h"
#include "platform/sys/WinThread.h"
#include "platform/sys/WndTable.h"

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd == nullptr)
        return CThreadQueue::Current()->Post(CThreadQueue::MakeMsg(nullptr, message, wParam, lParam));
    CWndTable::Entry entry;
    if (!CWndTable::Find(hWnd, &entry))
        return FALSE;
    return entry.queue->Post(CThreadQueue::MakeMsg(hWnd, message, wParam, lParam)) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWndTable::Entry entry;
    if (!CWndTable::Find(hWnd, &entry))
        return 0;
    // On the window's own thread the queue is bypassed: waiting there for an answer would block
    // the very thread that has to give it.
    if (entry.queue.get() == CThreadQueue::CurrentIfAny())
        return entry.pWnd->WindowProc(message, wParam, lParam);
    return entry.queue->SendFrom(hWnd, message, wParam, lParam);
}

BOOL PostThreadMessage(DWORD idThread, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto queue = CThreadQueue::OfThread(idThread);
    if (!queue)
        return FALSE;
    return queue->Post(CThreadQueue::MakeMsg(nullptr, message, wParam, lParam)) ? TRUE : FALSE;
}

void PostQuitMessage(int nExitCode)
{
    CThreadQueue::Current()->PostQuit(nExitCode);
}

BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    return CThreadQueue::Current()->Get(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax) ? TRUE : FALSE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
    return CThreadQueue::Current()->Peek(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove) ? TRUE
                                                                                           : FALSE;
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    if (lpMsg == nullptr || lpMsg->hwnd == nullptr)
        return 0;
    // Looked up again at this point because the window may have gone since the message was
    // retrieved.
    CMsgWnd* pWnd = CWndTable::FindOnThread(lpMsg->hwnd, CThreadQueue::CurrentIfAny());
    return pWnd != nullptr ? pWnd->WindowProc(lpMsg->message, lpMsg->wParam, lpMsg->lParam) : 0;
}

BOOL DispatchWaitingMessages()
{
    MSG msg;
    // Peeking without removing makes sure that GetMessage, which waits on an empty queue, has
    // something to take. Messages that handlers post during the loop are dispatched too, so it
    // ends when a peek finds nothing.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(0);
            return FALSE;
        }
        CWinThread::DispatchForCurrentThread(msg);
    }
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    CWndTable::Entry entry;
    return hWnd != nullptr && CWndTable::Find(hWnd, &entry) ? TRUE : FALSE;
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpTimerFunc)
{
    CWndTable::Entry entry;
    if (lpTimerFunc != nullptr || !CWndTable::Find(hWnd, &entry))
        return 0;
    // A period of 0 or 1 becomes 10 ms, and 0xFFFFFFFF becomes 0x7FFFFFFF.
    entry.queue->SetTimer(hWnd, nIDEvent, std::clamp(nElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM));
    return nIDEvent;
}

UINT GetTimerElapse(HWND hWnd, UINT_PTR nIDEvent)
{
    CWndTable::Entry entry;
    // 0 stands for a missing window as well as for a timer that isn't running.
    return CWndTable::Find(hWnd, &entry) ? entry.queue->GetTimerElapse(hWnd, nIDEvent) : 0;
}

BOOL KillTimer(HWND hWnd, UINT_PTR nIDEvent)
{
    CWndTable::Entry entry;
    if (!CWndTable::Find(hWnd, &entry))
        return FALSE;
    return entry.queue->KillTimer(hWnd, nIDEvent) ? TRUE : FALSE;
}
