/*
 * Drives one outgoing TCP connection as a state machine: Create gives kCreated, Connect leads
 * through kLookingUp (host names only) and kConnecting, and the attempt ends in kConnected or
 * kFailed. Poller notices enter at OnWndNotice and finished lookups at OnWndLookup; both lead to
 * OnSocketNotice, which calls the owner's handlers. Send and Receive work only in kConnected and
 * rearm the notice that the caller needs next. Close returns everything to kNone, after which
 * Create may be called again.
 */
#include "platform/sys/AsyncSocket.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/sys/HostLookup.h"
#include "platform/sys/SocketCalls.h"
#include "platform/sys/SocketPoller.h"
#include "platform/sys/SocketWnd.h"
#include "platform/sys/TlsContext.h"
#include "platform/sys/TlsSession.h"

namespace {

constexpr UINT kMaxPort = 65535;

}  // namespace

CAsyncSocket::CAsyncSocket() = default;

// Close is virtual, but from a destructor this class's version runs, not a subclass's override.
CAsyncSocket::~CAsyncSocket()
{
    Close();
}

BOOL CAsyncSocket::Create(long lEvent)
{
    if (m_hSocket != INVALID_SOCKET)
        return Refuse(WSAEINVAL);
    const int fd = OpenStreamSocket(&m_bIPv6);
    if (fd < 0)
        return FALSE;
    // The window comes before the poller's watch, which needs its handle to post to.
    auto pWnd = std::make_unique<CSocketWnd>(*this);
    if (!pWnd->CreateEx(0, nullptr, "SocketWnd", 0, 0, 0, 0, 0, nullptr, 0)) {
        // m_hSocket does not hold the descriptor yet, so Close would not release it.
        CloseSocket(fd);
        return Refuse(WSAENOBUFS);
    }
    m_pWnd = std::move(pWnd);
    m_hSocket = static_cast<SOCKET>(fd);
    m_nPollId = CSocketPoller::Instance().Add(fd, m_pWnd->GetSafeHwnd());
    m_state = State::kCreated;
    m_lEvent = lEvent;
    UpdateSelection();
    return TRUE;
}

BOOL CAsyncSocket::AsyncSelect(long lEvent)
{
    return Select(m_lEvent, lEvent);
}

BOOL CAsyncSocket::SelectOwnEvents(long lEvent)
{
    return Select(m_lOwnEvents, lEvent);
}

BOOL CAsyncSocket::Select(long& lSelection, long lEvent)
{
    if (m_hSocket == INVALID_SOCKET)
        return Refuse(WSAENOTSOCK);
    lSelection = lEvent;
    UpdateSelection();
    return TRUE;
}

// The owner, the subclass and the TLS handshake each have a mask, and the poller gets their union.
// With FD_READ (0x01) from the owner and FD_WRITE (0x02) from the subclass it is 0x03; when the
// owner then selects 0, 0x02 remains.
void CAsyncSocket::UpdateSelection()
{
    CSocketPoller::Instance().Select(m_nPollId, m_lEvent | m_lOwnEvents | m_lTlsEvents);
}

void CAsyncSocket::Rearm(long lEvent, bool bMoreWaiting)
{
    CSocketPoller::Instance().Rearm(m_nPollId, lEvent, bMoreWaiting);
}

BOOL CAsyncSocket::Refuse(int nError)
{
    WSASetLastError(nError);
    return FALSE;
}

int CAsyncSocket::SocketError(int nError)
{
    WSASetLastError(nError);
    return SOCKET_ERROR;
}

// Never returns TRUE: an attempt that has started is reported as FALSE with WSAEWOULDBLOCK. A
// socket in kFailed is refused too, and only Close followed by Create makes it usable again.
BOOL CAsyncSocket::Connect(LPCSTR lpszHostAddress, UINT nHostPort)
{
    switch (m_state) {
    case State::kNone: return Refuse(WSAENOTSOCK);
    case State::kLookingUp:
    case State::kConnecting: return Refuse(WSAEALREADY);
    case State::kConnected: return Refuse(WSAEISCONN);
    case State::kFailed: return Refuse(WSAEINVAL);
    case State::kCreated: break;
    }
    if (lpszHostAddress == nullptr || *lpszHostAddress == '\0')
        return Refuse(WSAEINVAL);
    if (nHostPort == 0 || nHostPort > kMaxPort)
        return Refuse(WSAEADDRNOTAVAIL);
    m_nPort = nHostPort;
    tagSOCKET_ADDRESS address;
    if (!tagSOCKET_ADDRESS::Parse(lpszHostAddress, address)) {
        // The callback may hold this because Close empties m_lookups and drops the callback with
        // it.
        if (!LookUpHost(lpszHostAddress, false, [this](int nError, const auto& addresses) {
                OnNameLookedUp(nError, addresses);
            }))
            return FALSE;
        m_state = State::kLookingUp;
        return Refuse(WSAEWOULDBLOCK);
    }
    m_addresses = {address};
    m_nNextAddress = 0;
    // When no attempt can be started, the return value alone tells it; no connect notice follows.
    const int error = TryNextAddress();
    if (error != 0)
        m_state = State::kFailed;
    return Refuse(error == 0 ? WSAEWOULDBLOCK : error);
}

BOOL CAsyncSocket::LookUpHost(const std::string& strHost, bool bIPv4Only, LookUpDone fnDone)
{
    if (m_hSocket == INVALID_SOCKET)
        return Refuse(WSAENOTSOCK);
    // Ids are not reset by Close, so a late message from an earlier lookup cannot match a newer
    // one.
    const WPARAM id = m_nNextLookupId++;
    tagLOOKUP& lookup = m_lookups[id];
    lookup.fnDone = std::move(fnDone);
    lookup.pLookup = std::make_unique<CHostLookup>(strHost, bIPv4Only, m_pWnd->GetSafeHwnd(),
                                                   WM_SOCKET_LOOKUP, id);
    return TRUE;
}

void CAsyncSocket::OnWndLookup(WPARAM nLookupId)
{
    auto it = m_lookups.find(nLookupId);
    if (it == m_lookups.end())
        return;
    // Taken out of the map before the call, so the callback can close the socket or start another
    // lookup. The local also keeps alive the address list that the callback gets by reference.
    const tagLOOKUP lookup = std::move(it->second);
    m_lookups.erase(it);
    // Last: the callback may delete this socket.
    lookup.fnDone(lookup.pLookup->Error(), lookup.pLookup->Addresses());
}

void CAsyncSocket::OnNameLookedUp(int nErrorCode, const std::vector<tagSOCKET_ADDRESS>& addresses)
{
    if (m_state != State::kLookingUp)
        return;
    int error = nErrorCode;
    if (error == 0) {
        m_addresses = addresses;
        m_nNextAddress = 0;
        m_state = State::kCreated;
        error = TryNextAddress();
        if (error == 0)
            return;
    }
    // Set before the notice, since the handler may delete this socket.
    m_state = State::kFailed;
    OnSocketNotice(FD_CONNECT, error);
}

// m_nNextAddress is already past the address being tried, so a later failure goes on from there.
// With three addresses, if the first fails at once and the second starts, this returns 0 with the
// index at 2, and OnConnectNotice can still try the third. An empty list gives WSAEADDRNOTAVAIL.
int CAsyncSocket::TryNextAddress()
{
    int error = WSAEADDRNOTAVAIL;
    while (m_nNextAddress < m_addresses.size()) {
        const tagSOCKET_ADDRESS& address = m_addresses[m_nNextAddress++];
        if (StartConnect(Fd(), m_bIPv6, address, m_nPort) &&
            CSocketPoller::Instance().BeginConnect(m_nPollId)) {
            m_state = State::kConnecting;
            return 0;
        }
        // Saved before the reopening, whose calls may overwrite the last error.
        error = WSAGetLastError();
        if (m_nNextAddress < m_addresses.size() && !ReopenForNextAddress())
            return WSAGetLastError();
    }
    return error;
}

// A socket that failed to connect cannot try again: a fresh one takes its descriptor number,
// and its watch starts anew, so nothing of the old attempt is told.
bool CAsyncSocket::ReopenForNextAddress()
{
    CSocketPoller& poller = CSocketPoller::Instance();
    // The new watch has a new id and knows no selection, so UpdateSelection must follow Add.
    // m_hSocket needs no change because the descriptor number stays the same.
    poller.Remove(m_nPollId);
    m_nPollId = poller.Add(Fd(), m_pWnd->GetSafeHwnd());
    UpdateSelection();
    return ReopenStreamSocket(Fd(), &m_bIPv6);
}

void CAsyncSocket::OnWndNotice(long lEvent, int nErrorCode)
{
    if (m_state == State::kFailed)
        return;
    if (lEvent == FD_CONNECT) {
        OnConnectNotice(nErrorCode);
        return;
    }
    // Until the handshake is done, read, write and close notices only move it on; neither the
    // owner nor a subclass sees them.
    if (m_pTls != nullptr && !m_pTls->IsEstablished()) {
        ContinueTls();
        return;
    }
    OnSocketNotice(lEvent, nErrorCode);
}

void CAsyncSocket::OnConnectNotice(int nErrorCode)
{
    // A connect notice outside kConnecting belongs to no running attempt and is dropped.
    if (m_state != State::kConnecting)
        return;
    int error = nErrorCode;
    // A failure with addresses left is not told: the owner hears of the first success or of the
    // last error.
    if (error != 0 && m_nNextAddress < m_addresses.size()) {
        error = ReopenForNextAddress() ? TryNextAddress() : WSAGetLastError();
        if (error == 0)
            return;
    }
    if (error != 0) {
        m_state = State::kFailed;
        OnSocketNotice(FD_CONNECT, error);
        return;
    }
    m_state = State::kConnected;
    // The owner's connect notice is held back here; ContinueTls or FailTls gives it when the
    // handshake ends.
    if (IsTlsAwaited()) {
        BeginTls();
        return;
    }
    OnSocketNotice(FD_CONNECT, 0);
}

void CAsyncSocket::OnSocketNotice(long lEvent, int nErrorCode)
{
    // Tested at delivery as well as in the poller, so a notice queued before AsyncSelect(0) is
    // still dropped. No member may be touched after the handler returns, as it may have deleted
    // the socket.
    if ((m_lEvent & lEvent) == 0)
        return;
    switch (lEvent) {
    case FD_READ: OnReceive(nErrorCode); break;
    case FD_WRITE: OnSend(nErrorCode); break;
    case FD_CONNECT: OnConnect(nErrorCode); break;
    case FD_CLOSE: OnClose(nErrorCode); break;
    default: break;
    }
}

void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnSend(int) {}
void CAsyncSocket::OnConnect(int) {}
void CAsyncSocket::OnClose(int) {}

// Why a send or receive of these bytes cannot be made now; 0 when it can.
int CAsyncSocket::TransferError(const void* lpBuf, int nBufLen) const
{
    if (m_hSocket == INVALID_SOCKET)
        return WSAENOTSOCK;
    // A null buffer is accepted when the length is 0.
    if (nBufLen < 0 || (nBufLen > 0 && lpBuf == nullptr))
        return WSAEFAULT;
    return m_state == State::kConnected ? 0 : WSAENOTCONN;
}

int CAsyncSocket::Send(const void* lpBuf, int nBufLen)
{
    if (const int error = TransferError(lpBuf, nBufLen); error != 0)
        return SocketError(error);
    if (nBufLen == 0)
        return 0;
    if (m_pTls != nullptr)
        return SendTls(lpBuf, nBufLen);
    const long n = SendOnSocket(Fd(), lpBuf, static_cast<std::size_t>(nBufLen));
    // A write notice is asked for only when the socket had no room. A partial send returns its
    // count without one, and the caller sends the rest.
    if (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK)
        Rearm(FD_WRITE);
    return n < 0 ? SOCKET_ERROR : static_cast<int>(n);
}

int CAsyncSocket::Receive(void* lpBuf, int nBufLen)
{
    if (const int error = TransferError(lpBuf, nBufLen); error != 0)
        return SocketError(error);
    // This 0 means an empty buffer, not the end of the stream.
    if (nBufLen == 0)
        return 0;
    // Bytes put back by Unread go out before anything new is read, even if they fill only part of
    // the buffer. With 10 of them and room for 4, this returns 4 and keeps 6; the rearm then says
    // that more is waiting, because those 6 no longer show as readable on the descriptor.
    if (!m_unread.empty()) {
        const int n = std::min(nBufLen, static_cast<int>(m_unread.size()));
        std::memcpy(lpBuf, m_unread.data(), static_cast<std::size_t>(n));
        m_unread.erase(m_unread.begin(), m_unread.begin() + n);
        Rearm(FD_READ, !m_unread.empty() || (m_pTls != nullptr && m_pTls->HasBuffered()));
        return n;
    }
    return m_pTls != nullptr ? ReceiveTls(lpBuf, nBufLen) : ReceivePlain(lpBuf, nBufLen);
}

int CAsyncSocket::ReceivePlain(void* lpBuf, int nBufLen)
{
    const long n = ReceiveOnSocket(Fd(), lpBuf, static_cast<std::size_t>(nBufLen));
    // After the end of the stream no further read notice is due.
    if (n != 0)
        Rearm(FD_READ);
    return n < 0 ? SOCKET_ERROR : static_cast<int>(n);
}

// The bytes go in front of those already held: with "cd" waiting, putting back "ab" makes Receive
// give "abcd".
void CAsyncSocket::Unread(const void* lpBuf, int nBufLen)
{
    if (nBufLen <= 0)
        return;
    const auto* bytes = static_cast<const BYTE*>(lpBuf);
    m_unread.insert(m_unread.begin(), bytes, bytes + nBufLen);
    Rearm(FD_READ, true);
}

BOOL CAsyncSocket::WaitWritable(DWORD nTimeoutMs)
{
    if (m_hSocket == INVALID_SOCKET)
        return Refuse(WSAENOTSOCK);
    if (m_state != State::kConnected)
        return Refuse(WSAENOTCONN);
    // A larger DWORD would turn negative as an int. 0xFFFFFFFF therefore waits 2147483647 ms,
    // about 24.8 days.
    const int timeout = static_cast<int>(std::min<DWORD>(nTimeoutMs, INT_MAX));
    switch (WaitSocketWritable(Fd(), timeout)) {
    case 1: return TRUE;
    case 0: return Refuse(WSAETIMEDOUT);
    default: return FALSE;
    }
}

BOOL CAsyncSocket::GetSockName(std::string& rSocketAddress, UINT& rSocketPort) const
{
    if (m_hSocket == INVALID_SOCKET)
        return Refuse(WSAENOTSOCK);
    return LocalSocketName(Fd(), rSocketAddress, rSocketPort) ? TRUE : FALSE;
}

BOOL CAsyncSocket::SetSockOpt(int nOptionName, const void* lpOptionValue, int nOptionLen, int nLevel)
{
    if (m_hSocket == INVALID_SOCKET)
        return Refuse(WSAENOTSOCK);
    return SetSocketOption(Fd(), nLevel, nOptionName, lpOptionValue, nOptionLen) ? TRUE : FALSE;
}

BOOL CAsyncSocket::ShutDown(int nHow)
{
    if (m_hSocket == INVALID_SOCKET)
        return Refuse(WSAENOTSOCK);
    if (m_state != State::kConnected)
        return Refuse(WSAENOTCONN);
    // The session's closing message must go out before the sending side is shut, as nothing can be
    // written afterwards. Shutting only the receiving side leaves it out.
    if (m_pTls != nullptr && nHow != receives)
        m_pTls->SendClose();
    return ShutDownSocket(Fd(), nHow) ? TRUE : FALSE;
}

// A second call finds INVALID_SOCKET and does nothing, so the destructor may follow an explicit
// Close. m_strTlsError is kept, and GetTlsError still answers afterwards.
void CAsyncSocket::Close()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    if (m_pTls != nullptr && m_state == State::kConnected)
        m_pTls->SendClose();
    // The watch ends while the descriptor is still open: once closed, its number may be given to
    // another socket at once.
    CSocketPoller::Instance().Remove(m_nPollId);
    CloseSocket(Fd());
    m_hSocket = INVALID_SOCKET;
    m_nPollId = 0;
    m_state = State::kNone;
    m_lEvent = m_lOwnEvents = m_lTlsEvents = 0;
    m_addresses.clear();
    m_lookups.clear();
    m_unread.clear();
    m_pTls.reset();
    m_pTlsTrust = nullptr;
    m_strTlsHost.clear();
    // Destroying the window drops every notice still queued for this socket.
    m_pWnd.reset();
}
