// One long-lived TCP link to a server taken from a host list, directly or through a proxy, that
// keeps itself up. The hidden window's one-second tick closes a link that has received nothing
// for longer than the idle time-out, discards a socket that failed and tells the subclass why
// (OnDisconnected with a close reason), and after the reconnect interval connects again to the
// host the policy picks, until the maximum of consecutive failed attempts is reached.
// Subclasses see the link only through the five hooks and send with Send. Socket notices and
// ticks are window messages of the thread that made the first Connect; use the connector on
// that thread only. The connector owns its socket, hosts and window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/ConnectorProxy.h"
#include "platform/sys/MsgWnd.h"

class CConnector : public CMsgWnd {
public:
    class CClientSocket;

    class CHostInfo {
    public:
        CHostInfo(std::string strHost, int nPort) : m_strHost(std::move(strHost)), m_nPort(nPort) {}
        virtual ~CHostInfo() = default;

        std::string m_strHost;
        int m_nPort = 0;
    };

    enum { kStateIdle = 0, kStateRunning = 1, kStateStopped = 2 };
    enum { kHostKeep = 0, kHostRoundRobin = 1, kHostRandom = 2 };
    // Why a socket was discarded: the argument of OnDisconnected.
    enum {
        kCloseDisconnect = 1,  // Disconnect was called
        kCloseProxy = 2,       // the proxy failed the tunnel
        kCloseConnect = 3,     // the connection attempt failed
        kCloseReceive = 4,     // a read failed or the peer ended the stream
        kCloseSend = 5,        // a send failed or could not finish
        kCloseNotice = 6,      // the socket's close notice came
        kCloseIdle = 7,        // nothing received for longer than the idle time-out
    };
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kTickMs = 1000;
    static constexpr int kChunkSize = 1024;  // largest read; the send buffer's step
    // A send of everything gives up after this long without the peer taking the rest.
    static constexpr DWORD kSendAllTimeoutMs = 10000;
    static constexpr int kNoLimit = -1;

    CConnector();
    ~CConnector() override;
    CConnector(const CConnector&) = delete;
    CConnector& operator=(const CConnector&) = delete;

    // The current host index stays, so it may now point past the list.
    void ClearHosts();
    // FALSE, adding nothing, for an empty name or port 0.
    BOOL AddHost(const std::string& strHost, int nPort);
    // Taken at the next Connect.
    BOOL SetProxy(tagCONNECTOR_PROXY proxy);
    // A host policy (kHost...) and the consecutive failed attempts allowed (kNoLimit: any).
    void SetReconnectPolicy(int nHostPolicy, int nMaxReconnects);
    void SetMaxReconnects(int nMaxReconnects);
    // 0: no idle time-out.
    void SetIdleTimeout(UINT nSeconds);
    void SetReconnectInterval(UINT nSeconds);

    // Drops the current socket without telling the subclass and starts a connection to the
    // current host; false when there is no such host or the attempt failed at once.
    bool Connect();
    // The socket gets close reason 1, told on the next tick; no reconnection follows.
    void Disconnect();
    // Queues the bytes and sends what the socket takes now; the rest goes out on the ticks, or
    // before returning when bSendAll is set (at most kSendAllTimeoutMs). 1 when queued; 0 with
    // no socket, a socket being discarded, nothing to send, or a send that failed (close
    // reason 5).
    int Send(const void* pData, int nLength, BOOL bSendAll);

    int GetState() const { return m_nState; }

protected:
    // At most kChunkSize bytes, followed by a zero byte in the buffer.
    virtual void OnReceiveData(const char* pData, int nLength);
    // The send queue has just become empty.
    virtual void OnSendComplete();
    // The connection stands, and the tunnel too when a proxy is used.
    virtual void OnConnected();
    // The socket has been discarded for nReason (kClose...).
    virtual void OnDisconnected(int nReason);
    // Every second while the window lives, after the link check.
    virtual void OnTick();

    // The current link, or null; valid until the next tick, Connect or destruction.
    CClientSocket* GetSocket() const { return m_pSocket.get(); }
    // FALSE makes the connector stop instead of reconnecting after a lost link.
    void SetAutoReconnect(BOOL bAutoReconnect) { m_bAutoReconnect = bAutoReconnect; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void CheckLink();
    void CheckSocket(DWORD now);
    void CheckReconnect(DWORD now);
    void SelectNextHost();
    bool ApplyProxy(CClientSocket& socket) const;
    void DropSocket();
    static DWORD NowSeconds();

    UINT_PTR m_nTimer = 0;
    int m_nReconnectCount = 0;
    int m_nMaxReconnects = 0;
    BOOL m_bAutoReconnect = TRUE;
    std::unique_ptr<CClientSocket> m_pSocket;
    std::vector<std::unique_ptr<CHostInfo>> m_hosts;
    int m_nCurrentHost = 0;
    tagCONNECTOR_PROXY m_proxy;
    int m_nHostPolicy = kHostKeep;
    UINT m_nIdleTimeout = 0;
    UINT m_nReconnectInterval = 2;
    DWORD m_tLastDiscard = 0;  // seconds of the layer's monotonic clock
    int m_nState = kStateIdle;
};
