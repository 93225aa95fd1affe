/*
 * Turns epoll edges into window messages. A socket is entered with Add, watched from BeginConnect
 * and forgotten with Remove; in between, its entry holds flags saying which notices are armed.
 * Edges from the thread, new selections and Rearm calls all end in Evaluate, which checks the
 * socket's present state and posts what is due. One mutex guards the entries, so the owner's calls
 * and the thread never work on them together.
 */
#include "platform/sys/SocketPoller.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/sys/AsyncSocket.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/SocketErrors.h"
#include "platform/sys/SocketWnd.h"

namespace {

// Socket ids count up from 1, so 0 can't be mistaken for one of them.
constexpr uint64_t kWakeId = 0;
constexpr int kEventsPerWait = 64;
// Edge-triggered: each change is told once, so a socket whose notice waits for its owner
// costs nothing meanwhile.
constexpr unsigned kWatchedEvents = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;

bool BytesWaiting(int fd)
{
    int count = 0;
    return ioctl(fd, FIONREAD, &count) == 0 && count > 0;
}

bool Writable(int fd)
{
    pollfd p{fd, POLLOUT, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) != 0;
}

// Reading SO_ERROR also clears it, so each error is obtained once; a second call gives 0 unless a
// new one has come up.
int PendingError(int fd)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return WsaErrorFromErrno(errno);
    return error == 0 ? 0 : WsaErrorFromErrno(error);
}

// Both values must fit in 16 bits: a refused connection, 10061, travels as 0x274D in the high
// word.
void Post(HWND hWnd, long lEvent, int nError)
{
    ::PostMessage(hWnd, WM_SOCKET_NOTIFY, 0,
                  MAKELPARAM(static_cast<WORD>(lEvent), static_cast<WORD>(nError)));
}

}  // namespace

CSocketPoller& CSocketPoller::Instance()
{
    static CSocketPoller s_poller;
    return s_poller;
}

CSocketPoller::CSocketPoller()
{
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = kWakeId;
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &event);
    // Started last, because Run uses both descriptors at once.
    m_thread = std::thread([this] { Run(); });
}

CSocketPoller::~CSocketPoller()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_bStopping = true;
    }
    const uint64_t one = 1;
    // Wakes a thread that sleeps in epoll_wait without a time limit. The flag is set before this,
    // and the descriptors are closed after the join, when the thread no longer uses them.
    [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
    m_thread.join();
    close(m_wake);
    close(m_epoll);
}

void CSocketPoller::Run()
{
    epoll_event events[kEventsPerWait];
    for (;;) {
        const int count = epoll_wait(m_epoll, events, kEventsPerWait, -1);
        if (count < 0 && errno != EINTR)
            return;
        // Taken after the wait, so other threads can add or remove sockets while this one sleeps.
        // An interrupted wait gives -1 and the loop below runs zero times.
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_bStopping)
            return;
        for (int i = 0; i < count; ++i) {
            // Looked up by id, as the socket may have been removed between the wait and the lock.
            // Ids are counted up rather than taken from descriptors, so a late edge doesn't reach
            // a new socket that got the same number.
            tagENTRY* entry = events[i].data.u64 == kWakeId ? nullptr : Find(events[i].data.u64);
            if (entry != nullptr)
                OnEdge(*entry, events[i].events);
        }
    }
}

CSocketPoller::tagENTRY* CSocketPoller::Find(UINT_PTR id)
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

UINT_PTR CSocketPoller::Add(int fd, HWND hWnd)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    const UINT_PTR id = m_nNextId++;
    tagENTRY& entry = m_entries[id];
    entry.fd = fd;
    entry.hWnd = hWnd;
    return id;
}

void CSocketPoller::Remove(UINT_PTR id)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    tagENTRY* entry = Find(id);
    if (entry == nullptr)
        return;
    // Must happen while the descriptor is still open, hence before the caller closes it.
    if (entry->bWatched)
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, entry->fd, nullptr);
    m_entries.erase(id);
}

void CSocketPoller::Select(UINT_PTR id, long lEvents)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    tagENTRY* entry = Find(id);
    if (entry == nullptr)
        return;
    // Only newly set bits arm a notice: going from FD_READ to FD_READ with FD_WRITE gives
    // FD_WRITE, and a read notice already posted stays disarmed.
    const long added = lEvents & ~entry->lSelect;
    entry->lSelect = lEvents;
    if (added & FD_READ)
        entry->bReadArmed = true;
    // During a connect this is left to OnEdge, which arms writing once the connection stands.
    if ((added & FD_WRITE) && !entry->bConnecting)
        entry->bWriteArmed = true;
    Evaluate(*entry);
}

bool CSocketPoller::BeginConnect(UINT_PTR id)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    tagENTRY* entry = Find(id);
    if (entry == nullptr || entry->bWatched)
        return false;
    // The lock is held to the end, so an edge that comes at once is handled after both flags are
    // set.
    entry->bConnecting = true;
    epoll_event event{};
    event.events = kWatchedEvents;
    event.data.u64 = id;
    // Registering reports a connection that is already done, so none is missed.
    if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, entry->fd, &event) != 0) {
        entry->bConnecting = false;
        return false;
    }
    entry->bWatched = true;
    return true;
}

void CSocketPoller::Rearm(UINT_PTR id, long lEvent, bool bMoreWaiting)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    tagENTRY* entry = Find(id);
    if (entry == nullptr)
        return;
    if (lEvent == FD_READ) {
        // Bytes held above the socket are invisible to BytesWaiting, so Evaluate would miss them;
        // the notice is posted here and counts as the one outstanding.
        if (bMoreWaiting && (entry->lSelect & FD_READ)) {
            Post(entry->hWnd, FD_READ, 0);
            entry->bReadArmed = false;
            return;
        }
        entry->bReadArmed = true;
    } else if (lEvent == FD_WRITE) {
        entry->bWriteArmed = true;
    }
    // Bytes left over from a partial receive cause no new edge, so the state has to be checked
    // again here.
    Evaluate(*entry);
}

void CSocketPoller::OnEdge(tagENTRY& entry, unsigned events)
{
    if (entry.bConnecting) {
        if ((events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) == 0)
            return;
        entry.bConnecting = false;
        const int error = PendingError(entry.fd);
        // Posted before Evaluate runs, so the connect notice precedes any read or write notice.
        // After a failure the entry stays silent until it is removed.
        Post(entry.hWnd, FD_CONNECT, error);
        if (error != 0) {
            entry.bConnectFailed = true;
            return;
        }
        entry.bWriteArmed = true;
    }
    if (entry.bConnectFailed)
        return;
    if (events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR))
        entry.bPeerClosed = true;
    Evaluate(entry);
}

void CSocketPoller::Evaluate(tagENTRY& entry)
{
    if (!entry.bWatched || entry.bConnecting || entry.bConnectFailed)
        return;
    const long select = entry.lSelect;
    const bool waiting = BytesWaiting(entry.fd);
    // With close selected, a peer that sent 100 bytes and left causes a read notice first; once
    // they are received, Rearm comes back here, finds nothing waiting and the close notice goes
    // out. Without it, the end is told as a read, so that the owner's receive can find it.
    const bool endAsRead = entry.bPeerClosed && (select & FD_CLOSE) == 0;
    if ((select & FD_READ) && entry.bReadArmed && (waiting || endAsRead)) {
        Post(entry.hWnd, FD_READ, 0);
        entry.bReadArmed = false;
    }
    // The close notice waits until what the peer sent before it has been read.
    if ((select & FD_CLOSE) && entry.bPeerClosed && !entry.bClosePosted &&
        !((select & FD_READ) && waiting)) {
        Post(entry.hWnd, FD_CLOSE, PendingError(entry.fd));
        entry.bClosePosted = true;
    }
    if ((select & FD_WRITE) && entry.bWriteArmed && Writable(entry.fd)) {
        Post(entry.hWnd, FD_WRITE, 0);
        // Disarmed until Rearm, or a fresh selection, asks for it again; otherwise each later edge
        // would post another notice.
        entry.bWriteArmed = false;
    }
}
