/*
 * Accepts connections on one thread and runs the handler for each on another, while m_lock guards
 * the connection list and the stop flag that these threads share with the test. Connections stay
 * listed after they end, so the list serves both for counting and for aborting at shutdown.
 */
#include "platform/sys/tests/support/LoopbackTcpServer.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackListen.h"

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(30);

// A client that hangs up while a handler writes gives that handler EPIPE instead of ending the
// test program. Blocked on the handler's thread only, so the code under test stays exposed.
void BlockBrokenPipeOnThisThread()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace

CLoopbackTcpServer::CLoopbackTcpServer(Handler handler, int nReceiveBuffer)
    : m_handler(std::move(handler))
{
    // The port is filled in before the constructor returns, so a test can connect at once.
    m_listen = ListenOnLoopback(nReceiveBuffer, &m_nPort);
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

CLoopbackTcpServer::~CLoopbackTcpServer()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Set under the same lock as the abort loop: a connection is either listed already and
        // aborted here, or accepted later and dropped by AcceptLoop.
        m_bStopping = true;
        for (const auto& connection : m_connections)
            connection->Abort();
    }
    ::shutdown(m_listen, SHUT_RDWR);
    // The shutdown wakes the blocked accept4. Closing waits for the join, so the descriptor's
    // number can't be reused under the acceptor.
    m_acceptor.join();
    ::close(m_listen);
    // Only the acceptor adds threads and it has ended, so the list is read without the lock.
    for (std::thread& thread : m_threads)
        thread.join();
}

std::string CLoopbackTcpServer::Host()
{
    return "127.0.0.1";
}

std::size_t CLoopbackTcpServer::Accepted() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    // Counts ended connections too, so the number never falls.
    return m_connections.size();
}

bool CLoopbackTcpServer::WaitForAccepted(std::size_t nCount) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, kWaitLimit, [&] { return m_connections.size() >= nCount; });
}

void CLoopbackTcpServer::AcceptLoop()
{
    for (;;) {
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        const std::lock_guard<std::mutex> guard(m_lock);
        if (fd < 0 || m_bStopping) {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        auto connection = std::make_shared<CLoopbackConnection>(fd);
        m_connections.push_back(connection);
        m_threads.emplace_back([this, connection] { Serve(connection); });
        m_changed.notify_all();
    }
}

void CLoopbackTcpServer::Serve(const std::shared_ptr<CLoopbackConnection>& connection)
{
    BlockBrokenPipeOnThisThread();
    m_handler(*connection);
    connection->Close();
}
