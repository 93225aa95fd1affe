/*
 * Carries a WM_COPYDATA payload from the channel's thread to the window's thread and brings the
 * result back. HandOver publishes one tagPENDING in m_pending, posts to the receiver's own window
 * and blocks; OnDeliver sends the payload to the target and marks it Done. m_lock guards
 * m_pending, its state and m_stopping, and m_changed wakes the waiting side.
 */
#include "platform/sys/CopyDataReceiver.h"

#include <chrono>
#include <unistd.h>

#include "platform/sys/RuntimeDir.h"

namespace {

// Posted to the receiver's own window: a payload waits to be handed to the target.
constexpr UINT WM_COPYDATA_PENDING = WM_USER + 1;
// How often a waiting hand-over looks whether the receiving thread is still there.
constexpr auto kAliveCheck = std::chrono::milliseconds(100);

// Set only while OnDeliver's SendMessage runs, so CurrentSenderPid gives 0 outside that call and
// on other threads.
thread_local DWORD t_senderPid = 0;

}  // namespace

// Lives on HandOver's stack and points at the caller's payload without copying it, so HandOver
// must not return while the state is Delivering.
struct CCopyDataReceiver::tagPENDING {
    enum class State { Queued, Delivering, Done, Cancelled };
    DWORD pid;
    WPARAM wParam;
    const COPYDATASTRUCT* cds;
    State state = State::Queued;
    bool delivered = false;
    LRESULT result = 0;
};

BEGIN_MESSAGE_MAP(CCopyDataReceiver, CMsgWnd)
    ON_MESSAGE(WM_COPYDATA_PENDING, OnDeliver)
END_MESSAGE_MAP()

CCopyDataReceiver::~CCopyDataReceiver()
{
    Close();
}

std::string CCopyDataReceiver::SocketPath(DWORD pid, HWND hWnd)
{
    std::string folder = CRuntimeDir::Path();
    if (folder.empty())
        return {};
    // Process 1234 and window id 56 give "copydata.1234.56" in the runtime folder.
    return folder + "/copydata." + std::to_string(pid) + "." + std::to_string(HWNDToId(hWnd));
}

DWORD CCopyDataReceiver::CurrentSenderPid()
{
    return t_senderPid;
}

void CCopyDataReceiver::SetRefusedHandler(CCopyDataServer::RefusedHandler handler)
{
    m_server.SetRefusedHandler(std::move(handler));
}

bool CCopyDataReceiver::Open(HWND hWnd)
{
    if (IsOpen() || !FromHandlePermanent(hWnd))
        return false;
    std::string path = SocketPath(static_cast<DWORD>(getpid()), hWnd);
    if (path.empty() || !CreateEx(0, nullptr, "CopyDataReceiver", 0, 0, 0, 0, 0, nullptr, 0))
        return false;
    m_hTarget = hWnd;
    m_stopping = false;
    auto handOver = [this](DWORD pid, WPARAM wParam, const COPYDATASTRUCT& cds, LRESULT& result) {
        return HandOver(pid, wParam, cds, result);
    };
    if (!m_server.Start(path, handOver)) {
        // Undone so that Open can be tried again.
        DestroyWindow();
        m_hTarget = nullptr;
        return false;
    }
    return true;
}

void CCopyDataReceiver::Close()
{
    {
        std::lock_guard guard(m_lock);
        // Set under the same lock as the cancelling: a HandOver either sees m_stopping or has
        // already published a record that is cancelled here. One in Delivering is left alone, as
        // OnDeliver is still using it.
        m_stopping = true;
        if (m_pending && m_pending->state == tagPENDING::State::Queued)
            m_pending->state = tagPENDING::State::Cancelled;
    }
    m_changed.notify_all();
    // Stopped before the window is destroyed, because HandOver posts to m_hWnd.
    m_server.Stop();
    if (m_hWnd)
        DestroyWindow();
    m_hTarget = nullptr;
}

// On the channel's thread: hands the payload to the window's thread and waits until it was
// handled there, the receiver closes, or that thread is gone.
bool CCopyDataReceiver::HandOver(DWORD pid, WPARAM wParam, const COPYDATASTRUCT& cds, LRESULT& result)
{
    tagPENDING pending {pid, wParam, &cds};
    std::unique_lock lock(m_lock);
    if (m_stopping)
        return false;
    m_pending = &pending;
    lock.unlock();
    // The lock is free during the post, so OnDeliver may be done before it is taken again; the
    // loop below then ends at once.
    bool posted = ::PostMessage(m_hWnd, WM_COPYDATA_PENDING, 0, 0);
    lock.lock();
    if (!posted)
        pending.state = tagPENDING::State::Cancelled;
    // Wakes at least every 100 ms to see whether the window still exists. Only a Queued record is
    // given up then.
    while (pending.state == tagPENDING::State::Queued || pending.state == tagPENDING::State::Delivering) {
        if (!m_changed.wait_for(lock, kAliveCheck, [&] {
                return pending.state == tagPENDING::State::Done || pending.state == tagPENDING::State::Cancelled;
            }) &&
            pending.state == tagPENDING::State::Queued && !::IsWindow(m_hWnd))
            pending.state = tagPENDING::State::Cancelled;
    }
    m_pending = nullptr;
    result = pending.result;
    return pending.delivered;
}

// On the window's thread: sends the waiting payload to the target as WM_COPYDATA.
LRESULT CCopyDataReceiver::OnDeliver(WPARAM, LPARAM)
{
    std::unique_lock lock(m_lock);
    tagPENDING* pending = m_pending;
    if (!pending || pending->state != tagPENDING::State::Queued)
        return 0;
    // Claims the record, so Close and the alive check no longer cancel it while the lock is
    // released for the target's handler.
    pending->state = tagPENDING::State::Delivering;
    lock.unlock();
    bool alive = ::IsWindow(m_hTarget);
    LRESULT result = 0;
    if (alive) {
        t_senderPid = pending->pid;
        result = ::SendMessage(m_hTarget, WM_COPYDATA, pending->wParam,
                               reinterpret_cast<LPARAM>(pending->cds));
        t_senderPid = 0;
    }
    lock.lock();
    pending->result = result;
    pending->delivered = alive;
    // Once this is set and the lock released, HandOver may return and the record is gone; only
    // m_changed is used after that.
    pending->state = tagPENDING::State::Done;
    lock.unlock();
    m_changed.notify_all();
    return 0;
}
