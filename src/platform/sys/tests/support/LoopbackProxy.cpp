#include "platform/sys/tests/support/LoopbackProxy.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/sys/tests/support/LoopbackConnection.h"

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(30);
constexpr int kFirstBytesWaitMs = 200;
constexpr std::size_t kHugeHeaderBytes = 20 * 1024;

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

int PortAt(const std::string& bytes, std::size_t offset)
{
    return (static_cast<unsigned char>(bytes[offset]) << 8) | static_cast<unsigned char>(bytes[offset + 1]);
}

std::string AddressText(int family, const std::string& bytes)
{
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(family, bytes.data(), text, sizeof text);
    return text;
}

std::string Base64(const std::string& text)
{
    std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    encoded.resize(static_cast<std::size_t>(n));
    return encoded;
}

int ConnectTo(const std::string& strHost, int nPort)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(strHost.c_str(), std::to_string(nPort).c_str(), &hints, &list) != 0)
        return -1;
    int fd = -1;
    for (addrinfo* item = list; item != nullptr && fd < 0; item = item->ai_next) {
        fd = socket(item->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && connect(fd, item->ai_addr, item->ai_addrlen) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(list);
    return fd;
}

std::string FirstBytes(int fd)
{
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kFirstBytesWaitMs) != 1)
        return {};
    std::string bytes(4096, '\0');
    const ssize_t n = recv(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

// Copies both ways until either side ends.
void Relay(int a, int b)
{
    char buffer[4096];
    for (;;) {
        pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        if (poll(p, 2, 10000) <= 0)
            return;
        for (int i = 0; i < 2; ++i) {
            if ((p[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            const ssize_t n = recv(p[i].fd, buffer, sizeof buffer, 0);
            if (n <= 0 || send(p[1 - i].fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                return;
        }
    }
}

std::string HugeHeaders()
{
    std::string reply = "HTTP/1.1 200 Connection established\r\n";
    while (reply.size() < kHugeHeaderBytes)
        reply += "X-Padding: " + std::string(64, 'x') + "\r\n";
    return reply + "\r\n";
}

// Whether an HTTP head holds a Proxy-Authorization line of that value: the name in any case, as
// header names are, the value exactly.
bool HasCredentials(const std::string& head, const std::string& value)
{
    static const std::string name = "\r\nproxy-authorization:";
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
        const std::size_t start = head.find_first_not_of(' ', at + name.size());
        if (start != std::string::npos && head.compare(start, value.size() + 2, value + "\r\n") == 0)
            return true;
    }
    return false;
}

}  // namespace

CLoopbackProxy::CLoopbackProxy(Kind kind, std::string strUser, std::string strPassword, Fault fault)
    : m_kind(kind),
      m_strUser(std::move(strUser)),
      m_strPassword(std::move(strPassword)),
      m_fault(fault),
      m_server([this](CLoopbackConnection& client) { Serve(client); })
{
}

std::vector<std::string> CLoopbackProxy::Handshakes() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_handshakes;
}

bool CLoopbackProxy::WaitForHandshakes(std::size_t nCount) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, kWaitLimit, [&] { return m_handshakes.size() >= nCount; });
}

void CLoopbackProxy::Record(const std::string& log)
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_handshakes.push_back(log);
    }
    m_changed.notify_all();
}

void CLoopbackProxy::Serve(CLoopbackConnection& client)
{
    std::string log;
    tagDESTINATION destination;
    bool accepted = false;
    switch (m_kind) {
    case Kind::kSocks4:
    case Kind::kSocks4A: accepted = ReadSocks4(client, log, destination); break;
    case Kind::kSocks5: accepted = ReadSocks5(client, log, destination); break;
    case Kind::kHttp: accepted = ReadHttp(client, log, destination); break;
    }
    Record(log);
    if (!accepted)
        return;
    switch (m_fault) {
    case Fault::kRefuse: client.Write(RefusalReply()); return;
    case Fault::kHugeHeaders: client.Write(HugeHeaders()); return;
    case Fault::kMalformed:
        client.Write(m_kind == Kind::kHttp ? std::string("garbage\r\n\r\n") : Bytes({4, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
        return;
    default: break;
    }
    const int target = ConnectTo(destination.strHost, destination.nPort);
    if (target < 0) {
        client.Write(RefusalReply());
        return;
    }
    if (client.Write(SuccessReply() + FirstBytes(target)))
        Relay(client.Fd(), target);
    close(target);
}

bool CLoopbackProxy::ReadSocks4(CLoopbackConnection& client, std::string& log, tagDESTINATION& destination)
{
    std::string head, user;
    if (!client.ReadExact(8, head) || !client.ReadUntil(std::string(1, '\0'), user, 256))
        return false;
    log = head + user;
    user.pop_back();
    destination.nPort = PortAt(head, 2);
    const bool named = head[4] == 0 && head[5] == 0 && head[6] == 0 && head[7] != 0;
    if (named) {
        std::string host;
        if (!client.ReadUntil(std::string(1, '\0'), host, 256))
            return false;
        log += host;
        host.pop_back();
        destination.strHost = host;
    } else {
        destination.strHost = AddressText(AF_INET, head.substr(4, 4));
    }
    if (m_fault == Fault::kCloseMidHandshake)
        return false;
    if (head[0] != 4 || head[1] != 1 || (named && m_kind != Kind::kSocks4A) ||
        (!m_strUser.empty() && user != m_strUser)) {
        client.Write(RefusalReply());
        return false;
    }
    return true;
}

bool CLoopbackProxy::ReadSocks5(CLoopbackConnection& client, std::string& log, tagDESTINATION& destination)
{
    std::string greeting, methods;
    if (!client.ReadExact(2, greeting) || !client.ReadExact(static_cast<unsigned char>(greeting[1]), methods))
        return false;
    log = greeting + methods;
    if (m_fault == Fault::kCloseMidHandshake)
        return false;
    const char wanted = m_strUser.empty() ? 0x00 : 0x02;
    if (greeting[0] != 5 || methods.find(wanted) == std::string::npos) {
        client.Write(Bytes({5, 0xFF}));
        return false;
    }
    client.Write(Bytes({5, wanted}));
    if (wanted == 0x02) {
        std::string head, user, length, password;
        if (!client.ReadExact(2, head) || !client.ReadExact(static_cast<unsigned char>(head[1]), user) ||
            !client.ReadExact(1, length) || !client.ReadExact(static_cast<unsigned char>(length[0]), password))
            return false;
        log += head + user + length + password;
        const bool good = head[0] == 1 && user == m_strUser && password == m_strPassword;
        client.Write(Bytes({1, good ? 0 : 1}));
        if (!good)
            return false;
    }
    std::string request, address, port;
    if (!client.ReadExact(4, request))
        return false;
    switch (request[3]) {
    case 1: client.ReadExact(4, address); destination.strHost = AddressText(AF_INET, address); break;
    case 4: client.ReadExact(16, address); destination.strHost = AddressText(AF_INET6, address); break;
    case 3: {
        std::string length;
        client.ReadExact(1, length);
        client.ReadExact(static_cast<unsigned char>(length[0]), address);
        destination.strHost = address;
        address = length + address;
        break;
    }
    default: return false;
    }
    if (!client.ReadExact(2, port))
        return false;
    log += request + address + port;
    destination.nPort = PortAt(port, 0);
    return request[0] == 5 && request[1] == 1;
}

bool CLoopbackProxy::ReadHttp(CLoopbackConnection& client, std::string& log, tagDESTINATION& destination)
{
    if (!client.ReadUntil("\r\n\r\n", log))
        return false;
    if (m_fault == Fault::kCloseMidHandshake)
        return false;
    const std::string prefix = "CONNECT ";
    const std::size_t end = log.find(' ', prefix.size());
    const std::string target = log.compare(0, prefix.size(), prefix) == 0 && end != std::string::npos
                                   ? log.substr(prefix.size(), end - prefix.size())
                                   : std::string();
    const std::size_t colon = target.rfind(':');
    if (colon == std::string::npos)
        return false;
    destination.strHost = target.substr(0, colon);
    if (destination.strHost.size() > 2 && destination.strHost.front() == '[')
        destination.strHost = destination.strHost.substr(1, destination.strHost.size() - 2);
    destination.nPort = std::stoi(target.substr(colon + 1));
    if (!m_strUser.empty() && !HasCredentials(log, "Basic " + Base64(m_strUser + ":" + m_strPassword))) {
        client.Write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                     "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n");
        return false;
    }
    return true;
}

std::string CLoopbackProxy::SuccessReply() const
{
    switch (m_kind) {
    case Kind::kSocks4:
    case Kind::kSocks4A: return Bytes({0, 0x5A, 0, 0, 0, 0, 0, 0});
    case Kind::kSocks5: return Bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    case Kind::kHttp: break;
    }
    return "HTTP/1.1 200 Connection established\r\n\r\n";
}

std::string CLoopbackProxy::RefusalReply() const
{
    switch (m_kind) {
    case Kind::kSocks4:
    case Kind::kSocks4A: return Bytes({0, 0x5B, 0, 0, 0, 0, 0, 0});
    case Kind::kSocks5: return Bytes({5, 5, 0, 1, 0, 0, 0, 0, 0, 0});
    case Kind::kHttp: break;
    }
    return "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n";
}
