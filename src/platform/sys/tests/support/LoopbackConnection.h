// One accepted connection of a loopback test server, or a test's own connection to a server
// (ConnectTo). Its calls block, each for at most ten seconds, so a test that goes wrong fails
// instead of hanging. Plain at first; StartTls makes it the server side of TLS (implicit, or
// STARTTLS after a plain greeting). Used by one thread; Abort may come from any thread. Reads
// take memory only for the bytes that came, whatever length a peer's header claims.
#pragma once

#include <memory>
#include <mutex>
#include <string>

struct ssl_st;

class CLoopbackConnection {
public:
    explicit CLoopbackConnection(int fd);
    ~CLoopbackConnection();
    // A connection to 127.0.0.1 at the port; null when none could be made.
    static std::unique_ptr<CLoopbackConnection> ConnectTo(int nPort);
    CLoopbackConnection(const CLoopbackConnection&) = delete;
    CLoopbackConnection& operator=(const CLoopbackConnection&) = delete;

    // What comes next, up to nMax bytes (at most kReadPiece at a time); empty at the end of the
    // stream or on time-out.
    static constexpr std::size_t kReadPiece = 64 * 1024;
    std::string ReadSome(std::size_t nMax = 4096);
    bool ReadExact(std::size_t nSize, std::string& out);
    // Up to and including strDelimiter; false when the stream ends first or nLimit bytes pass.
    bool ReadUntil(const std::string& strDelimiter, std::string& out, std::size_t nLimit = 65536);
    // Everything until the peer ends the stream.
    std::string ReadToEnd();
    // Waits up to nMilliseconds for something to read (without reading it).
    bool WaitReadable(int nMilliseconds);
    // Whether the peer ends the stream while this side goes on sending small pieces (for about
    // two seconds), reading and dropping what comes meanwhile: a server that waits for a body
    // it was promised would keep taking them instead.
    bool EndsWhileSending();
    bool Write(const std::string& bytes);

    // The server side of a TLS handshake with this certificate and key (PEM files).
    bool StartTls(const std::string& strCertFile, const std::string& strKeyFile);
    const std::string& TlsError() const { return m_strTlsError; }

    void ShutdownWrite();
    // Ends the connection with a reset instead of an orderly close.
    void Reset();
    // Any thread: ends the stream under a handler blocked in a read.
    void Abort();
    void Close();
    int Fd() const { return m_fd; }

private:
    long RawRead(char* data, std::size_t size);

    int m_fd = -1;
    ssl_st* m_pSsl = nullptr;
    std::string m_strTlsError;
    std::mutex m_lock;
};
