// The process's one socket-watching thread (epoll). It posts each readiness of a watched socket
// to the socket's window as WM_SOCKET_NOTIFY, by WinSock's rules: a read notice, once posted,
// waits for the next receive (Rearm) before another comes; a write notice comes once the
// connection stands and again after a send that would block; the close notice comes once, when
// the peer has gone and what it sent before has been read. A socket selecting read but not close
// hears of the peer's end as one more read notice. Only selected events are posted, except the
// connect notice, which always is. Thread-safe.
#pragma once

#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/sys/WndHandle.h"

class CSocketPoller {
public:
    static CSocketPoller& Instance();

    ~CSocketPoller();
    CSocketPoller(const CSocketPoller&) = delete;
    CSocketPoller& operator=(const CSocketPoller&) = delete;

    // Starts knowing the socket; nothing is watched before BeginConnect. Never returns 0.
    UINT_PTR Add(int fd, HWND hWnd);
    // After this nothing more is posted for the id; the caller may close the descriptor then.
    void Remove(UINT_PTR id);
    // The events to post; events newly selected are told again if their condition holds.
    void Select(UINT_PTR id, long lEvents);
    // Watches a connection that has just been started; its end comes as the connect notice.
    bool BeginConnect(UINT_PTR id);
    // The owner received (FD_READ) or met a full send buffer (FD_WRITE): the notice may come
    // again. bMoreWaiting: bytes wait above the socket (decrypted or handed back), so the read
    // notice is posted at once.
    void Rearm(UINT_PTR id, long lEvent, bool bMoreWaiting = false);

private:
    struct tagENTRY {
        int fd = -1;
        HWND hWnd = nullptr;
        long lSelect = 0;
        bool bWatched = false;
        bool bConnecting = false;
        bool bConnectFailed = false;
        bool bReadArmed = true;
        bool bWriteArmed = false;
        bool bPeerClosed = false;
        bool bClosePosted = false;
    };

    CSocketPoller();
    void Run();
    void OnEdge(tagENTRY& entry, unsigned events);
    // Posts what is due now; under the lock.
    void Evaluate(tagENTRY& entry);
    tagENTRY* Find(UINT_PTR id);

    std::mutex m_lock;
    std::unordered_map<UINT_PTR, tagENTRY> m_entries;
    UINT_PTR m_nNextId = 1;
    int m_epoll = -1;
    int m_wake = -1;
    bool m_bStopping = false;
    std::thread m_thread;
};
