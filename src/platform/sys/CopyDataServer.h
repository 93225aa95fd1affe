// Serves one channel socket: every complete payload goes to the handler on the server's own
// thread, in the order its sender sent it, and the handler's result goes back to the sender.
// The sending process is the one the kernel names for the connection (SO_PEERCRED); processes
// of other users are never served, and SetAllowedPeer narrows the senders to one process.
// Payloads of refused senders are dropped and reported to the refusal callback, never handled.
// Start/Stop from one owning thread (never from a callback); the setters are thread-safe.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/sys/CopyDataFrame.h"
#include "platform/sys/WinMessages.h"
#include "platform/sys/UnixSocket.h"

// A payload that was not handled: who sent it and what it claimed to be.
struct tagREFUSEDCOPYDATA {
    DWORD dwPid;        // the sending process, as the kernel reports it
    DWORD dwUid;
    DWORD_PTR dwData;
    DWORD cbData;
    bool bMalformed;    // the frame itself was broken; the connection was closed
};

class CCopyDataServer {
public:
    // Returns false when the payload could not be handed on (its window is gone).
    using Handler = std::function<bool(DWORD senderPid, WPARAM wParam, const COPYDATASTRUCT& cds,
                                       LRESULT& result)>;
    using RefusedHandler = std::function<void(const tagREFUSEDCOPYDATA&)>;

    CCopyDataServer();
    ~CCopyDataServer();
    CCopyDataServer(const CCopyDataServer&) = delete;
    CCopyDataServer& operator=(const CCopyDataServer&) = delete;

    // Creates the socket at `path` and starts serving; false when it is running or the socket
    // cannot be made.
    bool Start(const std::string& path, Handler handler);
    // Stops serving (after a handler that runs has returned), closes every connection and
    // removes the socket file.
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

    // 0 accepts every process of this user; any other value accepts only that process. Payloads
    // of other processes are read and dropped without being kept.
    void SetAllowedPeer(DWORD pid) { m_allowedPid = pid; }
    // How long a connection may owe a frame without sending (kCopyDataSilenceMs; tests shorten it).
    // Before Start.
    void SetSilenceTimeout(DWORD ms) { m_silenceMs = ms; }
    void SetRefusedHandler(RefusedHandler handler);

private:
    struct tagCONNECTION;

    void Run();
    int PollTimeout() const;
    void CloseSilent();
    // Closes the connection and gives back what its payload had announced.
    void Close(tagCONNECTION& conn);
    void AcceptWaiting();
    void ReadFrom(tagCONNECTION& conn);
    bool TakeHead(tagCONNECTION& conn);
    static std::size_t PayloadLeft(const tagCONNECTION& conn);
    static BYTE* PayloadRoom(tagCONNECTION& conn);
    void Deliver(tagCONNECTION& conn);
    void Report(const tagREFUSEDCOPYDATA& refused);

    std::string m_path;
    Handler m_handler;
    std::mutex m_refusedLock;
    RefusedHandler m_refused;
    std::atomic<DWORD> m_allowedPid {0};
    DWORD m_silenceMs = kCopyDataSilenceMs;
    std::size_t m_bytesInFlight = 0;  // announced by the payloads being read (server thread)
    int m_wakeFd = -1;
    CUnixSocket m_listener;
    std::vector<std::unique_ptr<tagCONNECTION>> m_connections;
    std::thread m_thread;
};
