/*
 * Keeps one queue per thread, owned by a thread-local holder and found from other threads through
 * a registry of weak pointers. Posts, timers and the quit request are stored under the queue's
 * mutex and taken out by Peek or Get on the owning thread. A sent message travels as a shared
 * record: the receiver runs the window procedure with its mutex released, then writes the result
 * under the sender's mutex and wakes the sender. Every arrival goes through WakeLocked, which
 * rouses a blocked Get and, where attached, the Qt pump.
 */
#include "platform/sys/ThreadQueue.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/Clock.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/QtPump.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/WndTable.h"

struct CThreadQueue::SentCall {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Keeps the sender's queue alive until the reply is written, since Complete locks that queue's
    // mutex.
    std::shared_ptr<CThreadQueue> sender;
    LRESULT result = 0;
    bool done = false;  // guarded by the sender's mutex
};

namespace {

struct Registry {
    std::mutex mutex;
    // Weak, so that the registry never prolongs a queue's life; OfThread gives null once the owner
    // has let go.
    std::unordered_map<DWORD, std::weak_ptr<CThreadQueue>> queues;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Closes the thread's queue when the thread ends without EndCurrentThread.
struct QueueHolder {
    std::shared_ptr<CThreadQueue> queue;
    ~QueueHolder() { CThreadQueue::EndCurrentThread(); }
};

thread_local QueueHolder t_holder;

const HWND kThreadOnly = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));

bool WindowWanted(HWND hWnd, HWND filter)
{
    // A null filter takes everything; kThreadOnly takes only messages without a window.
    return filter == nullptr || (filter == kThreadOnly ? hWnd == nullptr : hWnd == filter);
}

bool InRange(UINT message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

}  // namespace

MSG CThreadQueue::MakeMsg(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MSG{hWnd, message, wParam, lParam, GetTickCount(), POINT{0, 0}};
}

std::shared_ptr<CThreadQueue> CThreadQueue::Current()
{
    if (!t_holder.queue) {
        auto queue = std::make_shared<CThreadQueue>(GetCurrentThreadId());
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        r.queues[queue->ThreadId()] = queue;
        t_holder.queue = std::move(queue);
    }
    // Runs on each call, not just the first, and after the registry's lock has been released.
    CQtPump::AttachIfAppThread(t_holder.queue);
    return t_holder.queue;
}

CThreadQueue* CThreadQueue::CurrentIfAny()
{
    return t_holder.queue.get();
}

std::shared_ptr<CThreadQueue> CThreadQueue::OfThread(DWORD threadId)
{
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.queues.find(threadId);
    return it == r.queues.end() ? nullptr : it->second.lock();
}

void CThreadQueue::EndCurrentThread()
{
    // The local pointer keeps the queue alive through Close, while the holder is already empty, so
    // a second call does nothing.
    if (auto queue = std::move(t_holder.queue))
        queue->Close();
}

CThreadQueue::CThreadQueue(DWORD threadId) : m_threadId(threadId) {}

CThreadQueue::~CThreadQueue() = default;

void CThreadQueue::Close()
{
    std::deque<std::shared_ptr<SentCall>> waiting;
    {
        // Closing and emptying are one step under the lock: a sender either gets its call into the
        // swapped list and is answered below, or is refused by PushSent.
        std::lock_guard lock(m_mutex);
        m_closed = true;
        waiting.swap(m_sent);
        m_posted.clear();
        m_timers.clear();
    }
    // Done without m_mutex, because Complete takes the sender's mutex; holding both could deadlock
    // two queues that close while sending to each other.
    for (auto& call : waiting)
        Complete(*call, 0);
    CWndTable::RemoveAllOf(this);
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.queues.find(m_threadId);
    // The entry is erased only if it is still this queue's, as the system may reuse a thread id.
    if (it != r.queues.end() && it->second.lock().get() == this)
        r.queues.erase(it);
}

bool CThreadQueue::Post(const MSG& msg)
{
    std::lock_guard lock(m_mutex);
    if (m_closed)
        return false;
    m_posted.push_back(msg);
    WakeLocked();
    return true;
}

bool CThreadQueue::PostQuit(int exitCode)
{
    std::lock_guard lock(m_mutex);
    if (m_closed)
        return false;
    // Quit is a flag, not a queued message: a second request before retrieval just replaces the
    // code, and messages already posted still come out first.
    m_quitPosted = true;
    m_quitCode = exitCode;
    WakeLocked();
    return true;
}

LRESULT CThreadQueue::SendFrom(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto self = Current();
    auto call = std::make_shared<SentCall>(SentCall{hWnd, message, wParam, lParam, self});
    if (!PushSent(call))
        return 0;
    self->WaitForReply(*call);
    // Read without a lock: WaitForReply saw done under the mutex that Complete held while writing
    // the result.
    return call->result;
}

bool CThreadQueue::PushSent(const std::shared_ptr<SentCall>& call)
{
    std::lock_guard lock(m_mutex);
    if (m_closed)
        return false;
    m_sent.push_back(call);
    WakeLocked();
    return true;
}

// Runs on the sending thread, on its own queue: messages that other threads send to this
// thread's windows are handled while the reply is awaited, so two threads that send to each
// other cannot deadlock.
void CThreadQueue::WaitForReply(SentCall& call)
{
    std::unique_lock lock(m_mutex);
    while (!call.done) {
        if (!DeliverOneSentLocked(lock))
            m_cv.wait(lock);
    }
}

bool CThreadQueue::DeliverOneSentLocked(std::unique_lock<std::mutex>& lock)
{
    if (m_sent.empty())
        return false;
    // The call leaves the queue before the lock is dropped, so a nested Peek or Get inside the
    // window procedure cannot deliver it twice. Unlocking is needed because that procedure may
    // post, set timers or send.
    auto call = std::move(m_sent.front());
    m_sent.pop_front();
    lock.unlock();
    DeliverSent(*call);
    lock.lock();
    return true;
}

void CThreadQueue::DeliverSent(SentCall& call)
{
    // The window is looked up at delivery, not at sending; if it is gone by then, the sender gets
    // 0.
    CMsgWnd* pWnd = CWndTable::FindOnThread(call.hWnd, this);
    LRESULT result = 0;
    try {
        if (pWnd != nullptr)
            result = pWnd->WindowProc(call.message, call.wParam, call.lParam);
    } catch (...) {
        // The sender must be released even when the procedure throws, or it would wait forever;
        // the exception goes on in the receiving thread.
        Complete(call, 0);
        throw;
    }
    Complete(call, result);
}

void CThreadQueue::Complete(SentCall& call, LRESULT result)
{
    CThreadQueue& sender = *call.sender;
    {
        std::lock_guard lock(sender.m_mutex);
        call.result = result;
        call.done = true;
    }
    sender.m_cv.notify_all();
}

void CThreadQueue::SetTimer(HWND hWnd, UINT_PTR id, UINT elapseMs)
{
    std::lock_guard lock(m_mutex);
    if (m_closed)
        return;
    const auto due = Clock::now() + std::chrono::milliseconds(elapseMs);
    // A timer is known by window and id together; setting it again restarts it with the new period
    // instead of adding a second one.
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; });
    if (it != m_timers.end())
        *it = Timer{hWnd, id, elapseMs, due};
    else
        m_timers.push_back(Timer{hWnd, id, elapseMs, due});
    WakeLocked();
}

UINT CThreadQueue::GetTimerElapse(HWND hWnd, UINT_PTR id)
{
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; });
    return it == m_timers.end() ? 0 : it->elapseMs;
}

bool CThreadQueue::KillTimer(HWND hWnd, UINT_PTR id)
{
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; });
    if (it == m_timers.end())
        return false;
    m_timers.erase(it);
    return true;
}

void CThreadQueue::ForgetWindow(HWND hWnd)
{
    // Sent calls stay queued, because their senders are still waiting and need an answer.
    std::lock_guard lock(m_mutex);
    std::erase_if(m_posted, [&](const MSG& m) { return m.hwnd == hWnd; });
    std::erase_if(m_timers, [&](const Timer& t) { return t.hWnd == hWnd; });
}

bool CThreadQueue::Peek(MSG* out, HWND filter, UINT first, UINT last, bool remove)
{
    std::unique_lock lock(m_mutex);
    // Sent messages are handled whatever the filter says, even when nothing is then found to
    // return.
    while (DeliverOneSentLocked(lock)) {
    }
    return TakeLocked(out, filter, first, last, remove);
}

bool CThreadQueue::Get(MSG* out, HWND filter, UINT first, UINT last)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (DeliverOneSentLocked(lock))
            continue;
        if (TakeLocked(out, filter, first, last, true))
            return out->message != WM_QUIT;
        // The wait ends at the nearest timer that the filter would accept; the loop then looks
        // again, so a spurious or unrelated wake-up does no harm.
        if (auto due = NextDueLocked(filter, first, last))
            m_cv.wait_until(lock, *due);
        else
            m_cv.wait(lock);
    }
}

// Posted messages first, then the quit request, then the earliest due timer, as on Windows.
bool CThreadQueue::TakeLocked(MSG* out, HWND filter, UINT first, UINT last, bool remove)
{
    for (auto it = m_posted.begin(); it != m_posted.end(); ++it) {
        if (WindowWanted(it->hwnd, filter) && InRange(it->message, first, last)) {
            *out = *it;
            if (remove)
                m_posted.erase(it);
            return true;
        }
    }
    // The window filter is not consulted here: a quit request is found under any of them, provided
    // the range includes WM_QUIT.
    if (m_quitPosted && InRange(WM_QUIT, first, last)) {
        *out = MakeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(m_quitCode), 0);
        if (remove)
            m_quitPosted = false;
        return true;
    }
    if (!InRange(WM_TIMER, first, last))
        return false;
    const auto now = Clock::now();
    Timer* due = nullptr;
    for (Timer& t : m_timers) {
        if (t.due <= now && WindowWanted(t.hWnd, filter) && (due == nullptr || t.due < due->due))
            due = &t;
    }
    if (due == nullptr)
        return false;
    *out = MakeMsg(due->hWnd, WM_TIMER, due->id, 0);
    // The next tick counts from now, not from the missed due time, so late ticks do not pile up: a
    // 100 ms timer due at 1000 and taken at 1250 is next due at 1350. Without remove it stays due
    // and is found again.
    if (remove)
        due->due = now + std::chrono::milliseconds(due->elapseMs);
    return true;
}

std::optional<CThreadQueue::Clock::time_point> CThreadQueue::NextDueLocked(HWND filter, UINT first,
                                                                          UINT last) const
{
    std::optional<Clock::time_point> next;
    if (!InRange(WM_TIMER, first, last))
        return next;
    for (const Timer& t : m_timers) {
        if (WindowWanted(t.hWnd, filter) && (!next || t.due < *next))
            next = t.due;
    }
    return next;
}

std::optional<CThreadQueue::Clock::time_point> CThreadQueue::NextTimerDue()
{
    std::lock_guard lock(m_mutex);
    return NextDueLocked(nullptr, 0, 0);
}

void CThreadQueue::WakeLocked()
{
    m_cv.notify_all();
    // One wake covers all arrivals until the pump calls ClearWakePending: three posts before that
    // call Wake once.
    if (m_pump != nullptr && !m_wakePending) {
        m_wakePending = true;
        m_pump->Wake();
    }
}

void CThreadQueue::AttachPump(CQtPump* pump)
{
    std::lock_guard lock(m_mutex);
    m_pump = pump;
    // A wake pending from before does not count for the new pump; anything already queued, timers
    // included, wakes it at once.
    m_wakePending = false;
    if (!m_posted.empty() || !m_sent.empty() || m_quitPosted || !m_timers.empty())
        WakeLocked();
}

void CThreadQueue::DetachPump(const CQtPump* pump)
{
    std::lock_guard lock(m_mutex);
    // A pump that has since been replaced must not detach its successor.
    if (m_pump == pump)
        m_pump = nullptr;
}

bool CThreadQueue::HasPump()
{
    std::lock_guard lock(m_mutex);
    return m_pump != nullptr;
}

void CThreadQueue::ClearWakePending()
{
    std::lock_guard lock(m_mutex);
    m_wakePending = false;
}
