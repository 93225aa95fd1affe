/*
 * Does blocking socket input and output for tests, in plain form or through OpenSSL, depending on
 * whether m_pSsl is set. The reading methods rest on RawRead, which reports end of stream,
 * time-out and error alike as 0, so an empty piece means that nothing more came. The object owns
 * its descriptor and gives it up in Close, which shares a lock with Abort because Abort may be
 * called from another thread.
 */
#include "platform/sys/tests/support/LoopbackConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr int kLimitSeconds = 10;

std::string OpenSslErrorText()
{
    // The preset text remains when OpenSSL has queued no error, as can happen when the peer just
    // goes away.
    char text[256] = "TLS failure";
    if (const unsigned long code = ERR_get_error(); code != 0)
        ERR_error_string_n(code, text, sizeof text);
    // Drops what is left in the thread's error queue, so a later failure does not report an old
    // cause.
    ERR_clear_error();
    return text;
}

}  // namespace

CLoopbackConnection::CLoopbackConnection(int fd) : m_fd(fd)
{
    // Set on the socket itself, so the limit also holds for the reads and writes OpenSSL makes on
    // it.
    timeval limit{kLimitSeconds, 0};
    setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

CLoopbackConnection::~CLoopbackConnection()
{
    Close();
}

std::unique_ptr<CLoopbackConnection> CLoopbackConnection::ConnectTo(int nPort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(nPort));
    // No object owns the descriptor yet, so a failure has to close it by hand.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<CLoopbackConnection>(fd);
}

long CLoopbackConnection::RawRead(char* data, std::size_t size)
{
    if (m_pSsl != nullptr) {
        // The narrowing to int is harmless because callers ask for one byte or at most kReadPiece.
        const int n = SSL_read(m_pSsl, data, static_cast<int>(size));
        return n > 0 ? n : 0;
    }
    ssize_t n;
    do
        n = recv(m_fd, data, size, 0);
    while (n < 0 && errno == EINTR);
    return n > 0 ? n : 0;
}

std::string CLoopbackConnection::ReadSome(std::size_t nMax)
{
    std::string bytes(std::min(nMax, kReadPiece), '\0');
    bytes.resize(static_cast<std::size_t>(RawRead(bytes.data(), bytes.size())));
    return bytes;
}

bool CLoopbackConnection::ReadExact(std::size_t nSize, std::string& out)
{
    out.clear();
    while (out.size() < nSize) {
        // Asks for just the missing rest, so bytes after nSize stay for the next read. On failure
        // out keeps what did come.
        const std::string piece = ReadSome(nSize - out.size());
        if (piece.empty())
            return false;
        out += piece;
    }
    return true;
}

bool CLoopbackConnection::ReadUntil(const std::string& strDelimiter, std::string& out,
                                    std::size_t nLimit)
{
    out.clear();
    // Reads byte by byte so that nothing behind the delimiter is taken; after a STARTTLS line
    // those bytes belong to the handshake.
    char byte = 0;
    while (out.size() < nLimit && RawRead(&byte, 1) == 1) {
        out += byte;
        if (out.size() >= strDelimiter.size() &&
            out.compare(out.size() - strDelimiter.size(), strDelimiter.size(), strDelimiter) == 0)
            return true;
    }
    return false;
}

std::string CLoopbackConnection::ReadToEnd()
{
    std::string all;
    for (std::string piece = ReadSome(); !piece.empty(); piece = ReadSome())
        all += piece;
    return all;
}

bool CLoopbackConnection::WaitReadable(int nMilliseconds)
{
    // Bytes OpenSSL has already decrypted no longer show on the socket, and poll alone would wait
    // although data is at hand.
    if (m_pSsl != nullptr && SSL_pending(m_pSsl) > 0)
        return true;
    pollfd p{m_fd, POLLIN, 0};
    // The end of the stream counts as readable too, which is how EndsWhileSending comes to its
    // empty read.
    return poll(&p, 1, nMilliseconds) == 1;
}

bool CLoopbackConnection::EndsWhileSending()
{
    constexpr int kPieces = 100;
    constexpr int kPauseMs = 20;
    for (int i = 0; i < kPieces; ++i) {
        if (!Write(std::string(64, 'x')))
            return true;
        // Drains whatever has come; the wait that finds nothing is also the pause before the next
        // piece.
        while (WaitReadable(kPauseMs)) {
            if (ReadSome().empty())
                return true;
        }
    }
    return false;
}

bool CLoopbackConnection::Write(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        long n;
        if (m_pSsl != nullptr)
            n = SSL_write(m_pSsl, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        else
            n = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // Only a plain send is repeated after a signal; MSG_NOSIGNAL turns a vanished peer into an
        // error here instead of a SIGPIPE.
        if (n <= 0 && !(n < 0 && errno == EINTR && m_pSsl == nullptr))
            return false;
        if (n > 0)
            sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool CLoopbackConnection::StartTls(const std::string& strCertFile, const std::string& strKeyFile)
{
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (context == nullptr || SSL_CTX_use_certificate_chain_file(context, strCertFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, strKeyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        m_strTlsError = OpenSslErrorText();
        SSL_CTX_free(context);
        return false;
    }
    m_pSsl = SSL_new(context);
    SSL_CTX_free(context);  // the session keeps its own reference
    SSL_set_fd(m_pSsl, m_fd);
    if (SSL_accept(m_pSsl) == 1)
        return true;
    // The text is fetched before the session is freed, and the null pointer afterwards keeps Close
    // from freeing it twice.
    m_strTlsError = OpenSslErrorText();
    SSL_free(m_pSsl);
    m_pSsl = nullptr;
    return false;
}

void CLoopbackConnection::ShutdownWrite()
{
    // The TLS closing notice has to go out before the socket's sending side is shut.
    if (m_pSsl != nullptr)
        SSL_shutdown(m_pSsl);
    shutdown(m_fd, SHUT_WR);
}

void CLoopbackConnection::Reset()
{
    // Lingering switched on with a time of 0 makes close send a reset and drop unsent data.
    const linger abortive{1, 0};
    setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    Close();
}

void CLoopbackConnection::Abort()
{
    // Shuts down without closing: the reader wakes up, while the descriptor number stays taken
    // until Close and cannot be reused under it. The lock keeps Close from slipping in between the
    // check and the call.
    const std::lock_guard<std::mutex> guard(m_lock);
    if (m_fd >= 0)
        shutdown(m_fd, SHUT_RDWR);
}

void CLoopbackConnection::Close()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    // Can be repeated, as after Reset and again in the destructor: SSL_free accepts null and m_fd
    // is -1 by then.
    SSL_free(m_pSsl);
    m_pSsl = nullptr;
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}
