#include "platform/sys/tests/support/LoopbackHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/sys/tests/support/LoopbackListen.h"

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(30);

std::string StatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

void SendAll(int socket, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

CLoopbackHttpServer::CLoopbackHttpServer()
{
    m_listen = ListenOnLoopback(0, &m_port);
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
        m_released = true;
    }
    m_changed.notify_all();
    ::shutdown(m_listen, SHUT_RDWR);
    ::close(m_listen);
    m_acceptor.join();
    for (std::thread& connection : m_connections)
        connection.join();
}

std::string CLoopbackHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void CLoopbackHttpServer::Answer(const std::string& prefix, const tagANSWER& answer)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_answers[prefix] = answer;
}

std::vector<std::string> CLoopbackHttpServer::Targets() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_targets;
}

std::vector<std::string> CLoopbackHttpServer::Requests() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

bool CLoopbackHttpServer::WaitForRequests(std::size_t count) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, kWaitLimit, [&] { return m_targets.size() >= count; });
}

void CLoopbackHttpServer::Release()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_released = true;
    }
    m_changed.notify_all();
}

void CLoopbackHttpServer::AcceptLoop()
{
    for (;;) {
        const int socket = ::accept(m_listen, nullptr, nullptr);
        const std::lock_guard<std::mutex> lock(m_lock);
        if (socket < 0 || m_stopping) {
            if (socket >= 0)
                ::close(socket);
            return;
        }
        m_connections.emplace_back([this, socket] { Serve(socket); });
    }
}

CLoopbackHttpServer::tagANSWER CLoopbackHttpServer::Find(const std::string& target) const
{
    const tagANSWER* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, answer] : m_answers)
        if (target.rfind(prefix, 0) == 0 && (best == nullptr || prefix.size() > bestLength)) {
            best = &answer;
            bestLength = prefix.size();
        }
    if (best != nullptr)
        return *best;
    tagANSWER missing;
    missing.status = 404;
    return missing;
}

void CLoopbackHttpServer::Serve(int socket)
{
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    const size_t start = request.find(' ') + 1;
    const std::string target = request.substr(start, request.find(' ', start) - start);
    tagANSWER answer;
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_targets.push_back(target);
        m_requests.push_back(request);
        answer = Find(target);
        m_changed.notify_all();
        if (answer.held)
            m_changed.wait(lock, [&] { return m_released; });
    }
    SendAll(socket, "HTTP/1.0 " + std::to_string(answer.status) + " " + StatusText(answer.status) + "\r\n" +
                        "Content-Length: " + std::to_string(answer.body.size()) + "\r\n" + answer.headers +
                        "Connection: close\r\n\r\n" + answer.body);
    ::close(socket);
}
