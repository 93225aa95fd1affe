#include "platform/sys/UnixSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include "platform/sys/SyncApi.h"

namespace {

constexpr int kListenBacklog = 64;

bool MakeAddress(const std::string& path, sockaddr_un& addr)
{
    if (!CUnixSocket::FitsAddress(path))
        return false;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int NewSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

bool SetNonBlocking(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// A socket file nobody listens on any more (its process ended without removing it).
bool IsDeadSocketFile(const std::string& path, const sockaddr_un& addr)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode))
        return false;
    int probe = NewSocket();
    if (probe < 0)
        return false;
    bool refused = connect(probe, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 &&
                   errno == ECONNREFUSED;
    close(probe);
    return refused;
}

}  // namespace

// A new socket for `path`, set up by `setUp` (bind or connect), then made non-blocking.
template <typename SetUp>
bool CUnixSocket::OpenAt(const std::string& path, SetUp setUp)
{
    Close();
    sockaddr_un addr;
    if (!MakeAddress(path, addr))
        return false;
    int fd = NewSocket();
    if (fd < 0)
        return false;
    if (!setUp(fd, addr) || !SetNonBlocking(fd)) {
        close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

CUnixSocket::~CUnixSocket()
{
    Close();
}

CUnixSocket::CUnixSocket(CUnixSocket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

CUnixSocket& CUnixSocket::operator=(CUnixSocket&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void CUnixSocket::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

bool CUnixSocket::FitsAddress(const std::string& path)
{
    return !path.empty() && path.size() < sizeof(sockaddr_un::sun_path) &&
           path.find('\0') == std::string::npos;
}

CUnixSocket::Deadline CUnixSocket::DeadlineAfter(DWORD timeoutMs)
{
    if (timeoutMs == INFINITE)
        return Deadline::max();
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
}

bool CUnixSocket::Listen(const std::string& path)
{
    return OpenAt(path, [&](int fd, const sockaddr_un& addr) {
        auto bindIt = [&] { return bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0; };
        bool bound = bindIt();
        if (!bound && errno == EADDRINUSE && IsDeadSocketFile(path, addr) && unlink(path.c_str()) == 0)
            bound = bindIt();
        return bound && listen(fd, kListenBacklog) == 0;
    });
}

bool CUnixSocket::Connect(const std::string& path)
{
    return OpenAt(path, [](int fd, const sockaddr_un& addr) {
        int rc;
        do
            rc = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        while (rc != 0 && errno == EINTR);
        return rc == 0;
    });
}

CUnixSocket CUnixSocket::Accept()
{
    int fd = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    return CUnixSocket(fd);
}

bool CUnixSocket::GetPeer(DWORD& pid, DWORD& uid) const
{
    ucred cred {};
    socklen_t len = sizeof cred;
    if (getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return false;
    pid = static_cast<DWORD>(cred.pid);
    uid = static_cast<DWORD>(cred.uid);
    return true;
}

bool CUnixSocket::IsStale() const
{
    pollfd p {m_fd, POLLIN, 0};
    int rc = poll(&p, 1, 0);
    return rc != 0;
}

bool CUnixSocket::WaitFor(short events, Deadline deadline) const
{
    for (;;) {
        int timeout = -1;
        if (deadline != Deadline::max()) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            timeout = static_cast<int>(std::min<long long>(left.count(), 1 << 30));
        }
        pollfd p {m_fd, events, 0};
        int rc = poll(&p, 1, timeout);
        if (rc > 0)
            return true;
        if (rc < 0 && errno != EINTR)
            return false;
    }
}

bool CUnixSocket::SendAll(const void* data, std::size_t size, Deadline deadline)
{
    auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = send(m_fd, bytes, size, MSG_NOSIGNAL);
        if (n > 0) {
            bytes += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool CUnixSocket::RecvAll(void* data, std::size_t size, Deadline deadline)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        long n = ReadSome(bytes, size);
        if (n < 0)
            return false;
        if (n == 0 && !WaitFor(POLLIN, deadline))
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

long CUnixSocket::ReadSome(void* data, std::size_t size)
{
    for (;;) {
        ssize_t n = recv(m_fd, data, size, 0);
        if (n > 0)
            return static_cast<long>(n);
        if (n == 0)
            return -1;
        if (errno == EINTR)
            continue;
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
    }
}
