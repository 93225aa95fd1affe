#include "net/AsyncProxySocket.h"

namespace {

constexpr int kReadChunk = 1024;
constexpr int kMaxPort = 65535;
// The handshake's own notices, whatever the owner selected.
constexpr long kHandshakeEvents = FD_READ | FD_CLOSE;

}  // namespace

CAsyncProxySocket::CAsyncProxySocket() = default;

CAsyncProxySocket::~CAsyncProxySocket() = default;

BOOL CAsyncProxySocket::SetProxy(int nProxyType)
{
    return SetProxy(nProxyType, std::string(), 0, std::string(), std::string());
}

BOOL CAsyncProxySocket::SetProxy(int nProxyType, const std::string& strProxyHost, int nProxyPort)
{
    return SetProxy(nProxyType, strProxyHost, nProxyPort, std::string(), std::string());
}

BOOL CAsyncProxySocket::SetProxy(int nProxyType, const std::string& strProxyHost, int nProxyPort,
                                 const std::string& strUser, const std::string& strPassword)
{
    if (nProxyType < PROXYTYPE_NOPROXY || nProxyType > PROXYTYPE_HTTP11) {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    m_nProxyType = nProxyType;
    m_strProxyHost = strProxyHost;
    m_nProxyPort = nProxyPort;
    m_strUser = strUser;
    m_strPassword = strUser.empty() ? std::string() : strPassword;
    return TRUE;
}

BOOL CAsyncProxySocket::Connect(LPCSTR lpszHostAddress, UINT nHostPort)
{
    if (m_nProxyType == PROXYTYPE_NOPROXY)
        return CAsyncSocket::Connect(lpszHostAddress, nHostPort);
    int refusal = 0;
    if (m_hSocket == INVALID_SOCKET)
        refusal = WSAENOTSOCK;
    else if (m_nOperation != 0)
        refusal = WSAEALREADY;
    else if (IsTlsAwaited())
        refusal = WSAEOPNOTSUPP;
    else if (m_strProxyHost.empty() || m_nProxyPort <= 0 || m_nProxyPort > kMaxPort || lpszHostAddress == nullptr)
        refusal = WSAEINVAL;
    if (refusal != 0) {
        WSASetLastError(refusal);
        return FALSE;
    }
    auto pHandshake = std::make_unique<CProxyHandshake>(m_nProxyType, lpszHostAddress, nHostPort,
                                                        m_strUser, m_strPassword);
    if (!pHandshake->IsValid()) {
        m_strErrorText = pHandshake->ErrorText();
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    if (!CAsyncSocket::Connect(m_strProxyHost.c_str(), static_cast<UINT>(m_nProxyPort)) &&
        GetLastError() != WSAEWOULDBLOCK)
        return FALSE;
    m_pHandshake = std::move(pHandshake);
    m_nOperation = PROXYOP_CONNECT;
    m_nError = PROXYERROR_NOERROR;
    m_strErrorText.clear();
    SelectOwnEvents(kHandshakeEvents);
    WSASetLastError(WSAEWOULDBLOCK);
    return FALSE;
}

int CAsyncProxySocket::Send(const void* lpBuf, int nBufLen)
{
    if (m_nOperation == 0)
        return CAsyncSocket::Send(lpBuf, nBufLen);
    m_bSendRefused = true;
    WSASetLastError(m_nError != PROXYERROR_NOERROR ? WSAENOTCONN : WSAEWOULDBLOCK);
    return SOCKET_ERROR;
}

int CAsyncProxySocket::Receive(void* lpBuf, int nBufLen)
{
    if (m_nOperation == 0)
        return CAsyncSocket::Receive(lpBuf, nBufLen);
    WSASetLastError(m_nError != PROXYERROR_NOERROR ? WSAENOTCONN : WSAEWOULDBLOCK);
    return SOCKET_ERROR;
}

void CAsyncProxySocket::Close()
{
    ResetOperation();
    m_nError = PROXYERROR_NOERROR;
    CAsyncSocket::Close();
}

void CAsyncProxySocket::ResetOperation()
{
    m_pHandshake.reset();
    m_nOperation = 0;
    m_bSendRefused = false;
}

int CAsyncProxySocket::GetProxyStep() const
{
    return m_pHandshake != nullptr && m_nError == PROXYERROR_NOERROR ? m_pHandshake->Step() : 0;
}

void CAsyncProxySocket::OnProxyOperationFailed(int) {}

void CAsyncProxySocket::OnListenFinished(unsigned long, int) {}

void CAsyncProxySocket::OnSocketNotice(long lEvent, int nErrorCode)
{
    if (m_nOperation == 0) {
        CAsyncSocket::OnSocketNotice(lEvent, nErrorCode);
        return;
    }
    if (m_nError != PROXYERROR_NOERROR)
        return;
    switch (lEvent) {
    case FD_CONNECT: OnProxyConnected(nErrorCode); break;
    case FD_READ: OnProxyReply(); break;
    case FD_CLOSE: Fail(PROXYERROR_CLOSED, "the proxy closed the connection during the handshake"); break;
    default: break;
    }
}

// The link to the proxy stands (or failed): the owner hears of it, as of any connection.
void CAsyncProxySocket::OnProxyConnected(int nErrorCode)
{
    if (nErrorCode != 0) {
        ResetOperation();
        SelectOwnEvents(0);
        CAsyncSocket::OnSocketNotice(FD_CONNECT, nErrorCode);
        return;
    }
    if (m_pHandshake->NeedsAddress()) {
        LookUpHost(m_pHandshake->Host(), true, [this](int nError, const std::vector<tagSOCKET_ADDRESS>& addresses) {
            OnDestinationLookedUp(nError, addresses);
        });
    } else if (!SendRequest()) {
        return;
    }
    CAsyncSocket::OnSocketNotice(FD_CONNECT, 0);
}

void CAsyncProxySocket::OnDestinationLookedUp(int nErrorCode, const std::vector<tagSOCKET_ADDRESS>& addresses)
{
    if (m_nOperation == 0 || m_nError != PROXYERROR_NOERROR)
        return;
    if (nErrorCode != 0 || addresses.empty()) {
        Fail(PROXYERROR_DESTINATION, "the destination's name has no IPv4 address for a SOCKS 4 proxy");
        return;
    }
    m_pHandshake->SetAddress(addresses.front());
    SendRequest();
}

// False when the request could not go out; the failure has been told, and this socket may be
// gone.
bool CAsyncProxySocket::SendRequest()
{
    return SendToProxy(m_pHandshake->Begin());
}

bool CAsyncProxySocket::SendToProxy(const std::string& bytes)
{
    // A handshake message is far smaller than a new connection's send buffer.
    if (CAsyncSocket::Send(bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size()))
        return true;
    Fail(PROXYERROR_NETWORK, "cannot send to the proxy (" + std::to_string(GetLastError()) + ")");
    return false;
}

void CAsyncProxySocket::OnProxyReply()
{
    BYTE buffer[kReadChunk];
    const int n = CAsyncSocket::Receive(buffer, kReadChunk);
    if (n == SOCKET_ERROR) {
        if (GetLastError() != WSAEWOULDBLOCK)
            Fail(PROXYERROR_NETWORK, "the connection to the proxy failed (" + std::to_string(GetLastError()) + ")");
        return;
    }
    if (n == 0) {
        Fail(PROXYERROR_CLOSED, "the proxy closed the connection during the handshake");
        return;
    }
    for (int offset = 0; offset < n;) {
        int consumed = 0;
        std::string next;
        switch (m_pHandshake->Take(buffer + offset, n - offset, &consumed, &next)) {
        case CProxyHandshake::Result::kMore: return;
        case CProxyHandshake::Result::kSend:
            if (!SendToProxy(next))
                return;
            offset += consumed;
            break;
        case CProxyHandshake::Result::kDone: CompleteTunnel(buffer + offset + consumed, n - offset - consumed); return;
        case CProxyHandshake::Result::kFailed: Fail(m_pHandshake->Error(), m_pHandshake->ErrorText()); return;
        }
    }
}

// Bytes that came behind the proxy's answer are the destination's: they are read next.
void CAsyncProxySocket::CompleteTunnel(const BYTE* pLeftover, int nLeftover)
{
    const bool sendRefused = m_bSendRefused;
    ResetOperation();
    SelectOwnEvents(0);
    Unread(pLeftover, nLeftover);
    if (sendRefused)
        TellWhenWritable();
    // Last: the owner may delete this socket in its notice.
    CAsyncSocket::OnSocketNotice(FD_READ, 0);
}

void CAsyncProxySocket::Fail(int nError, const std::string& strText)
{
    m_nError = nError;
    m_strErrorText = strText;
    SelectOwnEvents(0);
    AsyncSelect(0);
    // Last: the owner may delete this socket.
    OnProxyOperationFailed(PROXYOP_CONNECT);
}
