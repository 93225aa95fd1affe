// Receives WM_COPYDATA from other processes for one window: a hidden window on that window's
// thread that serves the window's channel socket "<runtime folder>/copydata.<pid>.<hwnd>". Each
// payload is sent to the window as WM_COPYDATA on its own thread, whole and in the order it was
// sent, and the window's result goes back to the sender. Senders are the processes the kernel
// names (SO_PEERCRED), of this user only; SetAllowedPeer narrows them to one process. A refused
// payload is dropped and reported to the refusal callback (on the channel's thread).
// Open, Close and destruction on the window's thread, never inside its WM_COPYDATA handler.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/sys/CopyDataServer.h"
#include "platform/sys/MsgWnd.h"

class CCopyDataReceiver : public CMsgWnd {
public:
    CCopyDataReceiver() = default;
    ~CCopyDataReceiver() override;

    // Starts receiving for hWnd, a window of the calling thread.
    bool Open(HWND hWnd);
    void Close();
    bool IsOpen() const { return m_server.IsRunning(); }

    // 0 accepts every process of this user; any other value only that process.
    void SetAllowedPeer(DWORD pid) { m_server.SetAllowedPeer(pid); }
    void SetRefusedHandler(CCopyDataServer::RefusedHandler handler);

    // Inside a WM_COPYDATA handler the channel called: the sending process; else 0.
    static DWORD CurrentSenderPid();
    // The socket of window hWnd of process pid; empty when there is no safe runtime folder.
    static std::string SocketPath(DWORD pid, HWND hWnd);

protected:
    DECLARE_MESSAGE_MAP()

private:
    struct tagPENDING;

    bool HandOver(DWORD pid, WPARAM wParam, const COPYDATASTRUCT& cds, LRESULT& result);
    LRESULT OnDeliver(WPARAM wParam, LPARAM lParam);

    HWND m_hTarget = nullptr;
    CCopyDataServer m_server;
    std::mutex m_lock;
    std::condition_variable m_changed;
    tagPENDING* m_pending = nullptr;
    bool m_stopping = false;
};
