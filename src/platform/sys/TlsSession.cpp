/*
 * Runs a TLS client over a caller's socket by giving OpenSSL a BIO whose read and write functions
 * call recv and send. Each such call leaves its errno and end-of-stream mark in m_socket. When an
 * SSL call does not succeed, Classify combines OpenSSL's error, the verification result and that
 * record into one Step. The socket is used but not closed here.
 */
#include "platform/sys/TlsSession.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "platform/sys/SocketAddress.h"
#include "platform/sys/TlsContext.h"

namespace {

// A socket BIO that sends with MSG_NOSIGNAL, so a peer gone mid-write is an error, never a
// SIGPIPE that ends the program. It keeps what the last call met, since errno is no witness by
// the time OpenSSL reports.
CTlsSession::tagSOCKET_STATE& StateOf(BIO* bio)
{
    return *static_cast<CTlsSession::tagSOCKET_STATE*>(BIO_get_data(bio));
}

void Note(BIO* bio, ssize_t n)
{
    CTlsSession::tagSOCKET_STATE& state = StateOf(bio);
    state.nErrno = n < 0 ? errno : 0;
    // Once the end has been seen the mark stays, whatever later calls return.
    state.bEnded = state.bEnded || n == 0;
}

bool ShouldRetry(long n)
{
    // errno must still be that of the socket call, so nothing that could change it may come
    // between the two.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

int WriteToSocket(BIO* bio, const char* data, int size)
{
    BIO_clear_retry_flags(bio);
    const ssize_t n = send(StateOf(bio).fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
    // Only a read of 0 bytes means the peer ended, so a send that did not fail is noted as 1.
    Note(bio, n < 0 ? n : 1);
    if (ShouldRetry(n))
        BIO_set_retry_write(bio);
    return static_cast<int>(n);
}

int ReadFromSocket(BIO* bio, char* data, int size)
{
    BIO_clear_retry_flags(bio);
    const ssize_t n = recv(StateOf(bio).fd, data, static_cast<size_t>(size), 0);
    Note(bio, n);
    if (ShouldRetry(n))
        BIO_set_retry_read(bio);
    return static_cast<int>(n);
}

long ControlSocket(BIO*, int command, long, void*)
{
    // OpenSSL flushes during the handshake and takes 0 as failure; nothing is buffered here, so
    // there is nothing to do but agree.
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

BIO_METHOD* SocketMethod()
{
    // Made once, on first use, and shared by all sessions; a static's initialisation is
    // thread-safe.
    static BIO_METHOD* s_method = [] {
        BIO_METHOD* method = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "lanwisp socket");
        BIO_meth_set_write(method, WriteToSocket);
        BIO_meth_set_read(method, ReadFromSocket);
        BIO_meth_set_ctrl(method, ControlSocket);
        return method;
    }();
    return s_method;
}

std::string ErrorQueueText()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return {};
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// The certificate must be for this name, or for this address when it is one (a name also goes
// out as SNI, an address never does).
bool SetExpectedPeer(SSL* ssl, const std::string& strHost)
{
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    // A wildcard must fill its whole label: *.name can match, w*.name cannot.
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    tagSOCKET_ADDRESS address;
    if (tagSOCKET_ADDRESS::Parse(strHost, address))
        return X509_VERIFY_PARAM_set1_ip(param, address.bytes, address.bIPv6 ? 16 : 4) == 1;
    return SSL_set1_host(ssl, strHost.c_str()) == 1 &&
           SSL_set_tlsext_host_name(ssl, strHost.c_str()) == 1;
}

}  // namespace

CTlsSession::CTlsSession(const CTlsContext& context, int fd, const std::string& strHost)
{
    BIO* bio = context.IsValid() ? BIO_new(SocketMethod()) : nullptr;
    if (bio == nullptr) {
        m_strError = context.IsValid() ? "cannot set up TLS" : context.ErrorText();
        return;
    }
    m_socket.fd = fd;
    // The BIO points into this object, so the session must stay where it is while m_pSsl lives.
    // Without the init mark OpenSSL refuses to read or write through the BIO.
    BIO_set_data(bio, &m_socket);
    BIO_set_init(bio, 1);
    m_pSsl = SSL_new(context.Handle());
    if (m_pSsl == nullptr) {
        BIO_free(bio);
        m_strError = "cannot set up TLS";
        return;
    }
    // From here the SSL object owns the BIO, and SSL_free releases both; before this point the BIO
    // has to be freed by hand.
    SSL_set_bio(m_pSsl, bio, bio);
    // Without a name to check, the session is refused rather than run with the chain alone
    // verified.
    if (strHost.empty() || !SetExpectedPeer(m_pSsl, strHost)) {
        SSL_free(m_pSsl);
        m_pSsl = nullptr;
        m_strError = "the server's name cannot be checked: " + strHost;
    }
}

CTlsSession::~CTlsSession()
{
    SSL_free(m_pSsl);
}

CTlsSession::Step CTlsSession::Handshake()
{
    const int result = SSL_connect(m_pSsl);
    if (result == 1) {
        m_bEstablished = true;
        return Step::kDone;
    }
    const Step step = Classify(result);
    if (step != Step::kClosed)
        return step;
    // An end of stream is normal later on, but before the handshake is done it counts as a
    // failure.
    m_strError = "the server closed the connection during the TLS handshake";
    return Step::kFailed;
}

long CTlsSession::Read(void* data, int size, Step* pStep)
{
    const int n = SSL_read(m_pSsl, data, size);
    if (n > 0)
        return n;
    *pStep = Classify(n);
    return 0;
}

long CTlsSession::Write(const void* data, int size, Step* pStep)
{
    // May take fewer bytes than size. After kWantRead or kWantWrite the same data must be offered
    // again.
    const int n = SSL_write(m_pSsl, data, size);
    if (n > 0)
        return n;
    *pStep = Classify(n);
    return 0;
}

bool CTlsSession::HasBuffered() const
{
    // A read can leave part of a record behind: from a 16000-byte record, reading 4096 leaves
    // 11904 here, although the socket may have nothing more to report.
    return SSL_pending(m_pSsl) > 0;
}

void CTlsSession::SendClose()
{
    // OpenSSL does not allow a shutdown before the handshake is complete. The result is ignored,
    // so its errors are cleared to keep them from colouring the next call.
    if (m_bEstablished)
        SSL_shutdown(m_pSsl);
    ERR_clear_error();
}

CTlsSession::Step CTlsSession::Classify(int result)
{
    // Must come before the error queue is emptied, because SSL_get_error looks at it.
    const int error = SSL_get_error(m_pSsl, result);
    switch (error) {
    case SSL_ERROR_WANT_READ: return Step::kWantRead;
    case SSL_ERROR_WANT_WRITE: return Step::kWantWrite;
    case SSL_ERROR_ZERO_RETURN: return Step::kClosed;
    default: break;
    }
    const long verify = SSL_get_verify_result(m_pSsl);
    // Asked before the general error text, since this one names the reason, such as an expired
    // certificate.
    if (!m_bEstablished && verify != X509_V_OK) {
        ERR_clear_error();
        m_strError = std::string("certificate verify failed: ") + X509_verify_cert_error_string(verify);
        return Step::kFailed;
    }
    m_strError = ErrorQueueText();
    // With no OpenSSL error the socket's own record decides: a seen end or no errno means closed,
    // while a reset connection gives kFailed with the system's text.
    if (m_strError.empty() && error == SSL_ERROR_SYSCALL) {
        if (m_socket.bEnded || m_socket.nErrno == 0)
            return Step::kClosed;
        m_strError = std::strerror(m_socket.nErrno);
    }
    if (m_strError.empty())
        m_strError = "TLS failure";
    return Step::kFailed;
}
