// A Unix stream socket, close-on-exec and non-blocking, that owns its descriptor. Timed whole
// transfers take a deadline on the steady clock. One user at a time; movable, not copyable.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/base/WinTypes.h"

class CUnixSocket {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    CUnixSocket() = default;
    ~CUnixSocket();
    CUnixSocket(CUnixSocket&& other) noexcept;
    CUnixSocket& operator=(CUnixSocket&& other) noexcept;
    CUnixSocket(const CUnixSocket&) = delete;
    CUnixSocket& operator=(const CUnixSocket&) = delete;

    // Binds and listens on `path`; a socket file left by an ended process is replaced.
    bool Listen(const std::string& path);
    bool Connect(const std::string& path);
    // The next waiting connection; an invalid socket when there is none.
    CUnixSocket Accept();
    void Close();

    bool IsValid() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }

    // The process and user at the other end, as the kernel recorded them at connect time.
    bool GetPeer(DWORD& pid, DWORD& uid) const;
    // True when the peer hung up or sent bytes nobody asked for.
    bool IsStale() const;

    bool SendAll(const void* data, std::size_t size, Deadline deadline);
    bool RecvAll(void* data, std::size_t size, Deadline deadline);
    // Reads what is waiting: the byte count, 0 when nothing is, -1 when the peer closed or failed.
    long ReadSome(void* data, std::size_t size);

    // True when `path` fits a socket address.
    static bool FitsAddress(const std::string& path);
    static Deadline DeadlineAfter(DWORD timeoutMs);

private:
    explicit CUnixSocket(int fd) : m_fd(fd) {}
    template <typename SetUp>
    bool OpenAt(const std::string& path, SetUp setUp);
    bool WaitFor(short events, Deadline deadline) const;

    int m_fd = -1;
};
