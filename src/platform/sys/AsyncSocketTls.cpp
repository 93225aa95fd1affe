// CAsyncSocket's TLS: the handshake driven by the socket's own notices, then reads and writes
// through the session.
#include "platform/sys/AsyncSocket.h"

#include "platform/sys/TlsContext.h"
#include "platform/sys/TlsSession.h"

namespace {

// While the handshake runs the socket needs these notices whatever its owner selected.
constexpr long kHandshakeEvents = FD_READ | FD_WRITE | FD_CLOSE;

}  // namespace

BOOL CAsyncSocket::StartTls(LPCSTR lpszHostName, const CTlsContext* pTrust)
{
    if (m_hSocket == INVALID_SOCKET)
        return Refuse(WSAENOTSOCK);
    if (lpszHostName == nullptr || *lpszHostName == '\0')
        return Refuse(WSAEINVAL);
    if (m_pTls != nullptr || m_pTlsTrust != nullptr)
        return Refuse(WSAEALREADY);
    if (m_state == State::kFailed)
        return Refuse(WSAENOTCONN);
    m_pTlsTrust = pTrust != nullptr ? pTrust : &CTlsContext::System();
    m_strTlsHost = lpszHostName;
    m_strTlsError.clear();
    if (m_state != State::kConnected)
        return TRUE;
    if (!MakeTlsSession())
        return Refuse(WSAEINVAL);
    // The handshake starts at the write notice, so that its end is always a notice and never
    // a call back into the caller of StartTls.
    Rearm(FD_WRITE);
    return TRUE;
}

bool CAsyncSocket::MakeTlsSession()
{
    m_pTls = std::make_unique<CTlsSession>(*m_pTlsTrust, Fd(), m_strTlsHost);
    m_pTlsTrust = nullptr;
    if (!m_pTls->IsValid()) {
        m_strTlsError = m_pTls->ErrorText();
        m_pTls.reset();
        return false;
    }
    m_lTlsEvents = kHandshakeEvents;
    UpdateSelection();
    return true;
}

void CAsyncSocket::BeginTls()
{
    if (MakeTlsSession())
        ContinueTls();
    else
        FailTls(m_strTlsError);
}

void CAsyncSocket::ContinueTls()
{
    switch (m_pTls->Handshake()) {
    case CTlsSession::Step::kDone:
        m_lTlsEvents = 0;
        UpdateSelection();
        // Armed before the notice, which may delete this socket: bytes that came with the
        // handshake's last flight and the room to write are told after it.
        Rearm(FD_READ, m_pTls->HasBuffered());
        Rearm(FD_WRITE);
        OnSocketNotice(FD_CONNECT, 0);
        return;
    case CTlsSession::Step::kWantRead: Rearm(FD_READ); return;
    case CTlsSession::Step::kWantWrite: Rearm(FD_WRITE); return;
    default: FailTls(m_pTls->ErrorText()); return;
    }
}

void CAsyncSocket::FailTls(const std::string& strReason)
{
    m_strTlsError = strReason;
    m_state = State::kFailed;
    m_lTlsEvents = 0;
    UpdateSelection();
    OnSocketNotice(FD_CONNECT, WSAECONNABORTED);
}

int CAsyncSocket::ReceiveTls(void* lpBuf, int nBufLen)
{
    if (!m_pTls->IsEstablished())
        return SocketError(WSAEWOULDBLOCK);
    CTlsSession::Step step = CTlsSession::Step::kDone;
    const long n = m_pTls->Read(lpBuf, nBufLen, &step);
    if (n > 0) {
        Rearm(FD_READ, m_pTls->HasBuffered());
        return static_cast<int>(n);
    }
    switch (step) {
    case CTlsSession::Step::kClosed: return 0;
    case CTlsSession::Step::kWantRead: Rearm(FD_READ); return SocketError(WSAEWOULDBLOCK);
    case CTlsSession::Step::kWantWrite: Rearm(FD_WRITE); return SocketError(WSAEWOULDBLOCK);
    default: m_strTlsError = m_pTls->ErrorText(); return SocketError(WSAECONNRESET);
    }
}

int CAsyncSocket::SendTls(const void* lpBuf, int nBufLen)
{
    if (!m_pTls->IsEstablished())
        return SocketError(WSAEWOULDBLOCK);
    CTlsSession::Step step = CTlsSession::Step::kDone;
    const long n = m_pTls->Write(lpBuf, nBufLen, &step);
    if (n > 0)
        return static_cast<int>(n);
    switch (step) {
    case CTlsSession::Step::kWantWrite: Rearm(FD_WRITE); return SocketError(WSAEWOULDBLOCK);
    case CTlsSession::Step::kWantRead: Rearm(FD_READ); return SocketError(WSAEWOULDBLOCK);
    default: m_strTlsError = m_pTls->ErrorText(); return SocketError(WSAECONNRESET);
    }
}
