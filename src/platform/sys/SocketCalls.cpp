/*
 * Wraps the socket system calls so that errno never has to be read by the caller: each failure is
 * translated at once and stored as the thread's WinSock error. A connection starts with
 * OpenStreamSocket, whose IPv6 flag must then be given to StartConnect, since it decides which
 * address form the descriptor accepts. The functions keep no state of their own beyond that last
 * error.
 */
#include "platform/sys/SocketCalls.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sys/SocketErrors.h"

namespace {

// Reads errno, so it must run before any other call that could change it. The -1 lets callers
// return the result directly.
int Fail()
{
    WSASetLastError(WsaErrorFromErrno(errno));
    return -1;
}

}  // namespace

int OpenStreamSocket(bool* pIPv6)
{
    constexpr int kFlags = SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC;
    int fd = socket(AF_INET6, kFlags, 0);
    if (fd >= 0) {
        const int off = 0;
        // With V6ONLY off the one socket also reaches IPv4 hosts, through the mapped addresses
        // StartConnect builds.
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        *pIPv6 = true;
        return fd;
    }
    *pIPv6 = false;
    fd = socket(AF_INET, kFlags, 0);
    return fd >= 0 ? fd : Fail();
}

bool ReopenStreamSocket(int fd, bool* pIPv6)
{
    const int fresh = OpenStreamSocket(pIPv6);
    if (fresh < 0)
        return false;
    // dup3 keeps close-on-exec; the old connection goes with the old description.
    const bool moved = dup3(fresh, fd, O_CLOEXEC) == fd;
    // The error is recorded before close, which may overwrite errno. The temporary descriptor is
    // closed either way, as after dup3 the socket lives on under fd.
    if (!moved)
        Fail();
    close(fresh);
    return moved;
}

bool StartConnect(int fd, bool bSocketIPv6, const tagSOCKET_ADDRESS& address, UINT nPort)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (bSocketIPv6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(static_cast<uint16_t>(nPort));
        if (address.bIPv6) {
            std::memcpy(&in6->sin6_addr, address.bytes, 16);
        } else {  // the IPv4-mapped form ::ffff:a.b.c.d
            in6->sin6_addr.s6_addr[10] = 0xFF;
            in6->sin6_addr.s6_addr[11] = 0xFF;
            std::memcpy(&in6->sin6_addr.s6_addr[12], address.bytes, 4);
        }
        length = sizeof(sockaddr_in6);
    } else {
        if (address.bIPv6) {
            WSASetLastError(WSAEAFNOSUPPORT);
            return false;
        }
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(static_cast<uint16_t>(nPort));
        std::memcpy(&in->sin_addr, address.bytes, 4);
        length = sizeof(sockaddr_in);
    }
    int rc;
    do
        rc = connect(fd, reinterpret_cast<const sockaddr*>(&storage), length);
    while (rc != 0 && errno == EINTR);
    // On a non-blocking socket EINPROGRESS is the normal answer; the outcome is learned later,
    // when the socket turns writable or reports an error.
    if (rc == 0 || errno == EINPROGRESS)
        return true;
    Fail();
    return false;
}

long SendOnSocket(int fd, const void* data, std::size_t size)
{
    ssize_t n;
    do
        n = send(fd, data, size, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    // A full send buffer also ends here, as -1 with WSAEWOULDBLOCK. A count below size is a
    // partial send, and the caller must send the rest.
    return n >= 0 ? n : Fail();
}

long ReceiveOnSocket(int fd, void* data, std::size_t size)
{
    ssize_t n;
    do
        n = recv(fd, data, size, 0);
    while (n < 0 && errno == EINTR);
    // For a non-zero size, 0 means the peer has ended its side; no data yet is -1 with
    // WSAEWOULDBLOCK.
    return n >= 0 ? n : Fail();
}

int WaitSocketWritable(int fd, int nTimeoutMs)
{
    pollfd entry{fd, POLLOUT, 0};
    int rc;
    do
        rc = poll(&entry, 1, nTimeoutMs);
    while (rc < 0 && errno == EINTR);
    return rc < 0 ? Fail() : (rc > 0 ? 1 : 0);
}

bool SetSocketOption(int fd, int nLevel, int nOption, const void* value, int nSize)
{
    if (value == nullptr || nSize < 0) {
        WSASetLastError(WSAEFAULT);
        return false;
    }
    if (setsockopt(fd, nLevel, nOption, value, static_cast<socklen_t>(nSize)) == 0)
        return true;
    Fail();
    return false;
}

bool ShutDownSocket(int fd, int nHow)
{
    static constexpr int kHow[] = {SHUT_RD, SHUT_WR, SHUT_RDWR};
    // The range check must come before nHow indexes the table.
    if (nHow < 0 || nHow > 2) {
        WSASetLastError(WSAEINVAL);
        return false;
    }
    if (shutdown(fd, kHow[nHow]) == 0)
        return true;
    Fail();
    return false;
}

bool LocalSocketName(int fd, std::string& strAddress, UINT& nPort)
{
    sockaddr_storage name{};
    socklen_t size = sizeof name;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&name), &size) != 0) {
        Fail();
        return false;
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (name.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(name);
        nPort = ntohs(v6.sin6_port);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr))
            inet_ntop(AF_INET, v6.sin6_addr.s6_addr + 12, text, sizeof text);
        else
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    } else {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(name);
        nPort = ntohs(v4.sin_port);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    }
    strAddress = text;
    return true;
}

void CloseSocket(int fd)
{
    close(fd);
}
