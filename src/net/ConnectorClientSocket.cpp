#include "net/ConnectorClientSocket.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "platform/base/Clock.h"

namespace {

// How long one wait for room lasts before the give-up time is looked at again.
constexpr DWORD kRoomWaitSliceMs = 100;

}  // namespace

CConnector::CClientSocket::CClientSocket(CConnector* pOwner)
    : m_tLastActivity(NowSeconds()), m_pOwner(pOwner), m_pSendBuffer(std::make_unique<BYTE[]>(kChunkSize))
{
}

CConnector::CClientSocket::~CClientSocket()
{
    StopNotices();
}

void CConnector::CClientSocket::StopNotices()
{
    if (m_hSocket != INVALID_SOCKET)
        AsyncSelect(0);
}

int CConnector::CClientSocket::QueueSend(const void* pData, int nLength, BOOL bSendAll)
{
    if (nLength <= 0 || pData == nullptr || nLength > INT_MAX - kChunkSize - m_nQueued)
        return 0;
    if (m_nQueued + nLength >= m_nCapacity && !Grow(m_nQueued + nLength))
        return 0;
    std::memcpy(m_pSendBuffer.get() + m_nQueued, pData, static_cast<std::size_t>(nLength));
    m_nQueued += nLength;
    return Flush(bSendAll);
}

bool CConnector::CClientSocket::Grow(int nNeeded)
{
    const int capacity = (nNeeded / kChunkSize + 1) * kChunkSize;
    std::unique_ptr<BYTE[]> pBuffer(new (std::nothrow) BYTE[static_cast<std::size_t>(capacity)]);
    if (pBuffer == nullptr)
        return false;
    std::memcpy(pBuffer.get(), m_pSendBuffer.get(), static_cast<std::size_t>(m_nQueued));
    m_pSendBuffer = std::move(pBuffer);
    m_nCapacity = capacity;
    return true;
}

void CConnector::CClientSocket::ShrinkWhenEmpty()
{
    if (m_nQueued != 0 || m_nCapacity <= kChunkSize)
        return;
    std::unique_ptr<BYTE[]> pBuffer(new (std::nothrow) BYTE[kChunkSize]);
    if (pBuffer == nullptr)
        return;
    m_pSendBuffer = std::move(pBuffer);
    m_nCapacity = kChunkSize;
}

int CConnector::CClientSocket::Flush(BOOL bSendAll)
{
    bool bEmptied = false;
    if (!(bSendAll ? SendEverything(bEmptied) : SendOnce(bEmptied)))
        return 0;
    ShrinkWhenEmpty();
    // Last: the hook may send again, or drop this socket with a new Connect.
    if (bEmptied)
        m_pOwner->OnSendComplete();
    return 1;
}

bool CConnector::CClientSocket::SendOnce(bool& bEmptied)
{
    if (m_nQueued == 0)
        return true;
    return TakeSendResult(Send(m_pSendBuffer.get(), m_nQueued), bEmptied);
}

bool CConnector::CClientSocket::SendEverything(bool& bEmptied)
{
    const ULONGLONG deadline = GetTickCount64() + kSendAllTimeoutMs;
    while (m_nQueued > 0) {
        if (!TakeSendResult(Send(m_pSendBuffer.get(), m_nQueued), bEmptied))
            return false;
        if (m_nQueued > 0 && !WaitForRoom(deadline))
            return FailSend();
    }
    return true;
}

// A send that takes only part of the queue found the socket's buffer full: the rest waits, as
// after a would-block.
bool CConnector::CClientSocket::TakeSendResult(int nSent, bool& bEmptied)
{
    if (nSent == m_nQueued) {
        m_nQueued = 0;
        m_bSendBlocked = FALSE;
        bEmptied = true;
        return true;
    }
    if (nSent == SOCKET_ERROR && GetLastError() != WSAEWOULDBLOCK)
        return FailSend();
    if (nSent > 0) {
        m_nQueued -= nSent;
        std::memmove(m_pSendBuffer.get(), m_pSendBuffer.get() + nSent, static_cast<std::size_t>(m_nQueued));
    }
    m_bSendBlocked = TRUE;
    return true;
}

// Waits without spinning until the socket can take bytes. Before the link stands (a tunnel
// still being negotiated) nothing can change while this thread waits, so it gives up at once.
bool CConnector::CClientSocket::WaitForRoom(ULONGLONG nDeadline)
{
    const ULONGLONG now = GetTickCount64();
    if (!m_bConnected || now >= nDeadline)
        return false;
    const DWORD slice = static_cast<DWORD>(std::min<ULONGLONG>(nDeadline - now, kRoomWaitSliceMs));
    return WaitWritable(slice) || GetLastError() == WSAETIMEDOUT;
}

bool CConnector::CClientSocket::FailSend()
{
    m_nCloseReason = kCloseSend;
    return false;
}

void CConnector::CClientSocket::Establish()
{
    m_bConnected = TRUE;
    m_tLastActivity = NowSeconds();
    m_pOwner->m_nReconnectCount = 0;
    // Last: the hook may drop this socket with a new Connect.
    m_pOwner->OnConnected();
}

void CConnector::CClientSocket::OnConnect(int nErrorCode)
{
    CAsyncProxySocket::OnConnect(nErrorCode);
    if (nErrorCode != 0) {
        m_nCloseReason = kCloseConnect;
        return;
    }
    // Through a proxy the link stands only once the tunnel does: see OnReceive.
    if (GetProxyType() == PROXYTYPE_NOPROXY)
        Establish();
}

void CConnector::CClientSocket::OnReceive(int nErrorCode)
{
    CAsyncProxySocket::OnReceive(nErrorCode);
    if (GetProxyOperation() != 0)
        return;
    if (nErrorCode != 0) {
        if (nErrorCode != WSAEWOULDBLOCK)
            m_nCloseReason = kCloseReceive;
        return;
    }
    // The read notice at which no proxy state is left is the tunnel standing.
    if (!m_bConnected && GetProxyStep() == 0 && GetProxyError() == 0) {
        Establish();
        return;
    }
    m_tLastActivity = NowSeconds();
    char buffer[kChunkSize + 1];
    const int n = Receive(buffer, kChunkSize);
    if (n == SOCKET_ERROR) {
        if (GetLastError() != WSAEWOULDBLOCK)
            m_nCloseReason = kCloseReceive;
        return;
    }
    if (n == 0) {
        m_nCloseReason = kCloseReceive;
        return;
    }
    buffer[n] = '\0';
    m_pOwner->OnReceiveData(buffer, n);
}

void CConnector::CClientSocket::OnClose(int nErrorCode)
{
    CAsyncProxySocket::OnClose(nErrorCode);
    m_nCloseReason = kCloseNotice;
}

void CConnector::CClientSocket::OnProxyOperationFailed(int)
{
    m_nCloseReason = kCloseProxy;
}

// The connector makes outgoing links only: a finished listen is a failure too.
void CConnector::CClientSocket::OnListenFinished(unsigned long, int)
{
    m_nCloseReason = kCloseProxy;
}
