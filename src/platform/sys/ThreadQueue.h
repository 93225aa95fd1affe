// The message queue of one thread: posted messages, messages sent from other threads, timers
// and the quit request. Made on a thread's first use of windows or messages and closed when the
// thread ends (its windows are forgotten then and waiting senders get 0). Posting, sending,
// timers and quitting are thread-safe; retrieving happens on the owning thread only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/sys/WinMessages.h"

class CQtPump;

class CThreadQueue : public std::enable_shared_from_this<CThreadQueue> {
public:
    using Clock = std::chrono::steady_clock;

    // The calling thread's queue, made on first use. On the Qt application's thread it is also
    // tied to Qt's event loop, which then delivers its messages and timers.
    static std::shared_ptr<CThreadQueue> Current();
    // The calling thread's queue without making one: null when it has none.
    static CThreadQueue* CurrentIfAny();
    // The queue of that thread, or null when it has none (yet) or has ended.
    static std::shared_ptr<CThreadQueue> OfThread(DWORD threadId);
    // Closes the calling thread's queue, if any; called when a thread ends.
    static void EndCurrentThread();

    // A message stamped with the current tick count.
    static MSG MakeMsg(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    explicit CThreadQueue(DWORD threadId);
    ~CThreadQueue();
    CThreadQueue(const CThreadQueue&) = delete;
    CThreadQueue& operator=(const CThreadQueue&) = delete;

    DWORD ThreadId() const { return m_threadId; }

    // Any thread. False once the queue is closed.
    bool Post(const MSG& msg);
    bool PostQuit(int exitCode);
    // Delivers the message on this queue's thread and waits for its result; while waiting, the
    // calling thread handles the messages sent to its own windows. 0 when the queue closes first.
    LRESULT SendFrom(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void SetTimer(HWND hWnd, UINT_PTR id, UINT elapseMs);
    bool KillTimer(HWND hWnd, UINT_PTR id);
    // The period of a running timer; 0 when it is not running.
    UINT GetTimerElapse(HWND hWnd, UINT_PTR id);
    // Drops the window's queued messages and timers.
    void ForgetWindow(HWND hWnd);

    // Owning thread only. Both first handle every message sent from other threads. Filter:
    // null any window and the thread's own messages, (HWND)-1 thread messages only, else that
    // window; first = last = 0 takes every number.
    bool Peek(MSG* out, HWND filter, UINT first, UINT last, bool remove);
    // Waits for a message; false when it is WM_QUIT.
    bool Get(MSG* out, HWND filter, UINT first, UINT last);
    // When the nearest timer is due (for Qt's loop).
    std::optional<Clock::time_point> NextTimerDue();

    // The Qt pump of this queue, attached on the application's thread.
    void AttachPump(CQtPump* pump);
    void DetachPump(const CQtPump* pump);
    bool HasPump();
    // Called by the pump before it drains, so that newer arrivals wake it again.
    void ClearWakePending();

private:
    struct SentCall;
    struct Timer {
        HWND hWnd;
        UINT_PTR id;
        UINT elapseMs;
        Clock::time_point due;
    };

    bool PushSent(const std::shared_ptr<SentCall>& call);
    void WaitForReply(SentCall& call);
    void DeliverSent(SentCall& call);
    void Complete(SentCall& call, LRESULT result);
    bool DeliverOneSentLocked(std::unique_lock<std::mutex>& lock);
    bool TakeLocked(MSG* out, HWND filter, UINT first, UINT last, bool remove);
    std::optional<Clock::time_point> NextDueLocked(HWND filter, UINT first, UINT last) const;
    void WakeLocked();
    void Close();

    const DWORD m_threadId;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_closed = false;
    std::deque<MSG> m_posted;
    std::deque<std::shared_ptr<SentCall>> m_sent;
    std::vector<Timer> m_timers;
    bool m_quitPosted = false;
    int m_quitCode = 0;
    CQtPump* m_pump = nullptr;
    bool m_wakePending = false;
};
