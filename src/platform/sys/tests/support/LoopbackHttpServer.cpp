#include "platform/sys/tests/support/LoopbackHttpServer.h"

#include <chrono>
#include <cstdlib>
#include <strings.h>

#include "platform/sys/tests/support/LoopbackConnection.h"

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

// The Content-Length of a request head, 0 when it has none.
std::size_t ContentLength(const std::string& head)
{
    static const std::string name = "\r\ncontent-length:";
    for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2))
        if (strncasecmp(head.c_str() + at, name.c_str(), name.size()) == 0)
            return std::strtoul(head.c_str() + at + name.size(), nullptr, 10);
    return 0;
}

}  // namespace

CLoopbackHttpServer::CLoopbackHttpServer() : CLoopbackHttpServer(std::string(), std::string()) {}

CLoopbackHttpServer::CLoopbackHttpServer(std::string strCertFile, std::string strKeyFile)
    : m_strCertFile(std::move(strCertFile)),
      m_strKeyFile(std::move(strKeyFile)),
      m_server([this](CLoopbackConnection& connection) { Serve(connection); })
{
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    Release();
}

std::string CLoopbackHttpServer::Url() const
{
    return (m_strCertFile.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(Port());
}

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

bool CLoopbackHttpServer::ReadRequest(CLoopbackConnection& connection, std::string& request)
{
    if (!connection.ReadUntil("\r\n\r\n", request))
        return false;
    std::string body;
    connection.ReadExact(ContentLength(request), body);
    request += body;
    return true;
}

void CLoopbackHttpServer::Serve(CLoopbackConnection& connection)
{
    std::string request;
    if ((!m_strCertFile.empty() && !connection.StartTls(m_strCertFile, m_strKeyFile)) ||
        !ReadRequest(connection, request))
        return;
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
    const std::string body = answer.cut ? answer.body.substr(0, answer.body.size() / 2) : answer.body;
    connection.Write("HTTP/1.0 " + std::to_string(answer.status) + " " + StatusText(answer.status) + "\r\n" +
                     "Content-Length: " + std::to_string(answer.body.size()) + "\r\n" + answer.headers +
                     "Connection: close\r\n\r\n" + body);
}
