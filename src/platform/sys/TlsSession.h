// One TLS client session over a connected non-blocking socket, for CAsyncSocket: the handshake
// with the server's chain and name verified, then reads and writes. Each call says what the
// socket must wait for instead of blocking. A failure keeps a short text, the certificate check's
// own words when that is what failed. Used on one thread.
#pragma once

#include <string>

class CTlsContext;
struct ssl_st;

class CTlsSession {
public:
    enum class Step { kDone, kWantRead, kWantWrite, kClosed, kFailed };
    // What the session's socket calls met, kept by its BIO.
    struct tagSOCKET_STATE {
        int fd = -1;
        int nErrno = 0;
        bool bEnded = false;
    };

    // strHost: the name (or address) the certificate must be for.
    CTlsSession(const CTlsContext& context, int fd, const std::string& strHost);
    ~CTlsSession();
    CTlsSession(const CTlsSession&) = delete;
    CTlsSession& operator=(const CTlsSession&) = delete;

    bool IsValid() const { return m_pSsl != nullptr; }
    bool IsEstablished() const { return m_bEstablished; }
    Step Handshake();
    // The bytes taken or given (> 0), or 0 with *pStep set: kWantRead / kWantWrite would block,
    // kClosed the peer ended the stream, kFailed see ErrorText.
    long Read(void* data, int size, Step* pStep);
    long Write(const void* data, int size, Step* pStep);
    // Decrypted bytes wait that the socket will not report.
    bool HasBuffered() const;
    // Says close_notify, without waiting for the answer.
    void SendClose();
    const std::string& ErrorText() const { return m_strError; }

private:
    Step Classify(int result);

    tagSOCKET_STATE m_socket;
    ssl_st* m_pSsl = nullptr;
    bool m_bEstablished = false;
    std::string m_strError;
};
