// A TCP server on 127.0.0.1 for tests of network clients: each connection is handed to the
// handler on a thread of its own, as a CLoopbackConnection the server closes when the handler
// returns. The destructor stops accepting, ends the connections still open (a handler blocked
// in a read sees the end of the stream) and waits for every handler.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CLoopbackConnection;

class CLoopbackTcpServer {
public:
    using Handler = std::function<void(CLoopbackConnection&)>;

    // nReceiveBuffer: a small kernel receive buffer (bytes) for each connection, so that a
    // handler that stops reading soon stalls its client; 0 keeps the system's.
    explicit CLoopbackTcpServer(Handler handler, int nReceiveBuffer = 0);
    ~CLoopbackTcpServer();
    CLoopbackTcpServer(const CLoopbackTcpServer&) = delete;
    CLoopbackTcpServer& operator=(const CLoopbackTcpServer&) = delete;

    int Port() const { return m_nPort; }
    // "127.0.0.1".
    static std::string Host();
    std::size_t Accepted() const;
    // Waits (up to a generous limit) until that many connections came.
    bool WaitForAccepted(std::size_t nCount) const;

private:
    void AcceptLoop();
    void Serve(const std::shared_ptr<CLoopbackConnection>& connection);

    Handler m_handler;
    int m_listen = -1;
    int m_nPort = 0;
    bool m_bStopping = false;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<std::shared_ptr<CLoopbackConnection>> m_connections;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};
