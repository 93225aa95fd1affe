#include "net/Connector.h"

#include <random>

#include "net/ConnectorClientSocket.h"
#include "platform/base/Clock.h"

namespace {

// The random host choice keeps the arithmetic of a C library whose rand() gives 0 to 32767.
constexpr int kRandMax = 32767;

}  // namespace

BEGIN_MESSAGE_MAP(CConnector, CMsgWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CConnector::CConnector() = default;

CConnector::~CConnector()
{
    DropSocket();
    ClearHosts();
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CConnector::ClearHosts()
{
    m_hosts.clear();
}

BOOL CConnector::AddHost(const std::string& strHost, int nPort)
{
    if (strHost.empty() || nPort == 0)
        return FALSE;
    m_hosts.push_back(std::make_unique<CHostInfo>(strHost, nPort));
    return TRUE;
}

BOOL CConnector::SetProxy(tagCONNECTOR_PROXY proxy)
{
    m_proxy = std::move(proxy);
    return TRUE;
}

void CConnector::SetReconnectPolicy(int nHostPolicy, int nMaxReconnects)
{
    m_nHostPolicy = nHostPolicy;
    m_nMaxReconnects = nMaxReconnects;
}

void CConnector::SetMaxReconnects(int nMaxReconnects)
{
    m_nMaxReconnects = nMaxReconnects;
}

void CConnector::SetIdleTimeout(UINT nSeconds)
{
    m_nIdleTimeout = nSeconds;
}

void CConnector::SetReconnectInterval(UINT nSeconds)
{
    m_nReconnectInterval = nSeconds;
}

bool CConnector::Connect()
{
    DropSocket();
    if (m_nCurrentHost < 0 || m_nCurrentHost >= static_cast<int>(m_hosts.size()))
        return false;
    if (m_hWnd == nullptr && !CreateEx(0, nullptr, "ConnectorWnd", 0, 0, 0, 0, 0, nullptr, 0))
        return false;
    auto pSocket = std::make_unique<CClientSocket>(this);
    if (!pSocket->Create() || !ApplyProxy(*pSocket))
        return false;
    // Queued bytes go out on the tick, and a peer's end is a read of nothing.
    pSocket->AsyncSelect(FD_READ | FD_CONNECT);
    const CHostInfo& host = *m_hosts[static_cast<std::size_t>(m_nCurrentHost)];
    if (!pSocket->Connect(host.m_strHost.c_str(), static_cast<UINT>(host.m_nPort)) &&
        CAsyncSocket::GetLastError() != WSAEWOULDBLOCK)
        return false;
    m_pSocket = std::move(pSocket);
    m_nState = kStateRunning;
    return true;
}

// A proxy the socket refuses fails the attempt rather than going direct.
bool CConnector::ApplyProxy(CClientSocket& socket) const
{
    if (m_proxy.nType == PROXYTYPE_NOPROXY)
        return socket.SetProxy(PROXYTYPE_NOPROXY);
    if (m_proxy.strUser.empty())
        return socket.SetProxy(m_proxy.nType, m_proxy.strHost, m_proxy.nPort);
    return socket.SetProxy(m_proxy.nType, m_proxy.strHost, m_proxy.nPort, m_proxy.strUser, m_proxy.strPassword);
}

void CConnector::Disconnect()
{
    if (m_pSocket != nullptr) {
        m_pSocket->StopNotices();
        m_pSocket->m_nCloseReason = kCloseDisconnect;
    }
    m_nState = kStateStopped;
}

int CConnector::Send(const void* pData, int nLength, BOOL bSendAll)
{
    if (m_pSocket == nullptr || m_pSocket->m_nCloseReason != 0)
        return 0;
    return m_pSocket->QueueSend(pData, nLength, bSendAll);
}

void CConnector::DropSocket()
{
    if (m_pSocket == nullptr)
        return;
    m_pSocket->StopNotices();
    m_pSocket.reset();
}

int CConnector::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMsgWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_nTimer = SetTimer(kTimerId, kTickMs);
    return 0;
}

// The timer is off while the hooks run, so a hook that takes long never sees a tick inside it.
void CConnector::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimerId) {
        Default();
        return;
    }
    KillTimer(kTimerId);
    CheckLink();
    OnTick();
    m_nTimer = SetTimer(kTimerId, kTickMs);
    Default();
}

// A socket discarded here leaves the same tick to decide on the next attempt.
void CConnector::CheckLink()
{
    const DWORD now = NowSeconds();
    if (m_pSocket != nullptr)
        CheckSocket(now);
    if (m_pSocket == nullptr && m_nState == kStateRunning)
        CheckReconnect(now);
}

void CConnector::CheckSocket(DWORD now)
{
    CClientSocket& socket = *m_pSocket;
    if (socket.m_nCloseReason == 0 && m_nIdleTimeout != 0 && now - socket.m_tLastActivity > m_nIdleTimeout) {
        socket.StopNotices();
        socket.m_nCloseReason = kCloseIdle;
    }
    if (socket.m_nCloseReason != 0) {
        const int reason = socket.m_nCloseReason;
        m_pSocket.reset();
        OnDisconnected(reason);
        m_tLastDiscard = now;
    } else if (socket.m_bSendBlocked) {
        socket.Flush(FALSE);
    }
}

void CConnector::CheckReconnect(DWORD now)
{
    if ((m_nMaxReconnects != kNoLimit && m_nReconnectCount >= m_nMaxReconnects) || !m_bAutoReconnect) {
        m_nState = kStateStopped;
        return;
    }
    // A failed attempt renews no discard time, so the next one follows a tick later.
    if (now - m_tLastDiscard > m_nReconnectInterval) {
        ++m_nReconnectCount;
        SelectNextHost();
        Connect();
    }
}

void CConnector::SelectNextHost()
{
    const int count = static_cast<int>(m_hosts.size());
    if (m_nHostPolicy == kHostRoundRobin) {
        ++m_nCurrentHost;
    } else if (m_nHostPolicy == kHostRandom) {
        std::minstd_rand random(static_cast<unsigned>(Time32Now()));
        m_nCurrentHost = count * std::uniform_int_distribution<int>(0, kRandMax)(random) / kRandMax;
    } else {
        return;
    }
    if (m_nCurrentHost >= count)
        m_nCurrentHost = 0;
}

DWORD CConnector::NowSeconds()
{
    return static_cast<DWORD>(GetTickCount64() / 1000);
}

void CConnector::OnReceiveData(const char*, int) {}
void CConnector::OnSendComplete() {}
void CConnector::OnConnected() {}
void CConnector::OnDisconnected(int) {}
void CConnector::OnTick() {}
