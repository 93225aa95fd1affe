// An asynchronous TCP client socket as WinSock's CAsyncSocket has it: calls never block (they
// fail with WSAEWOULDBLOCK instead) and readiness comes as notices (OnConnect, OnReceive, OnSend,
// OnClose), window messages on the thread that created the socket, whatever loop that thread
// runs. A host name is looked up on a worker and each of its addresses tried in turn. StartTls
// puts TLS over the connection, the server's chain and name verified. A notice still queued when
// the socket is closed or deleted is dropped. Use a socket on the thread that created it; it may
// delete itself inside its own notice.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>

#include "platform/base/WinTypes.h"
#include "platform/sys/SocketAddress.h"
#include "platform/sys/SocketErrors.h"

class CHostLookup;
class CSocketWnd;
class CTlsContext;
class CTlsSession;

using SOCKET = UINT_PTR;
constexpr SOCKET INVALID_SOCKET = ~static_cast<SOCKET>(0);
constexpr int SOCKET_ERROR = -1;

// Notices. Out-of-band data and incoming connections are never told: the program makes
// outgoing links only, and selecting them changes nothing.
constexpr long FD_READ = 0x01;
constexpr long FD_WRITE = 0x02;
constexpr long FD_OOB = 0x04;
constexpr long FD_ACCEPT = 0x08;
constexpr long FD_CONNECT = 0x10;
constexpr long FD_CLOSE = 0x20;

class CAsyncSocket {
public:
    enum { receives = 0, sends = 1, both = 2 };

    CAsyncSocket();
    virtual ~CAsyncSocket();
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // A TCP stream socket on any local port whose notices (lEvent) come to the calling thread.
    BOOL Create(long lEvent = FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE);
    // The notices wanted from now on; 0 stops them, queued ones included.
    BOOL AsyncSelect(long lEvent = FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE);
    // A dotted IPv4 or an IPv6 address, or a host name. Returns FALSE with WSAEWOULDBLOCK while
    // the connection is under way, and the connect notice tells how it ended (WSAHOST_NOT_FOUND
    // for a name that does not exist); any other error means no attempt was made.
    virtual BOOL Connect(LPCSTR lpszHostAddress, UINT nHostPort);
    // The bytes taken or given, 0 from Receive when the peer has ended the stream, or
    // SOCKET_ERROR with GetLastError (WSAEWOULDBLOCK: try again after the next notice).
    virtual int Send(const void* lpBuf, int nBufLen);
    virtual int Receive(void* lpBuf, int nBufLen);
    // Blocks the calling thread until the connection can take more bytes, for a caller that must
    // hand over everything before it returns; no notice is handled meanwhile. FALSE with
    // WSAETIMEDOUT when nTimeoutMs pass first, WSAENOTCONN without a connection.
    BOOL WaitWritable(DWORD nTimeoutMs);
    BOOL ShutDown(int nHow = sends);
    // This end's address (dotted for IPv4) and port; FALSE without a socket.
    BOOL GetSockName(std::string& rSocketAddress, UINT& rSocketPort) const;
    // A socket option under the system's names (SO_SNDBUF at SOL_SOCKET...); FALSE without a socket.
    BOOL SetSockOpt(int nOptionName, const void* lpOptionValue, int nOptionLen, int nLevel = SOL_SOCKET);
    virtual void Close();

    // TLS over this connection, the certificate checked against pTrust (the system's store when
    // null; a test passes its own CA) and against lpszHostName. Asked before the connection
    // stands, the handshake follows it and the connect notice waits for the handshake's end;
    // asked on a connected socket (after a plain greeting), the handshake starts now and the
    // connect notice comes once more when it ends. A failed handshake gives the connect notice
    // with WSAECONNABORTED and GetTlsError's reason. TRUE when the handshake is on its way
    // (FALSE with WSAEINVAL and GetTlsError when TLS cannot even be set up); pTrust must live
    // until the connect notice.
    BOOL StartTls(LPCSTR lpszHostName, const CTlsContext* pTrust = nullptr);
    // Why TLS failed ("certificate verify failed: ..."); empty while it has not.
    const std::string& GetTlsError() const { return m_strTlsError; }

    static int GetLastError() { return WSAGetLastError(); }

    SOCKET m_hSocket = INVALID_SOCKET;

protected:
    virtual void OnReceive(int nErrorCode);
    virtual void OnSend(int nErrorCode);
    virtual void OnConnect(int nErrorCode);
    virtual void OnClose(int nErrorCode);

    // Every notice the socket takes passes here; this version hands the ones its owner
    // selected to the handlers above. A subclass that speaks to the peer first (a proxy's
    // handshake) takes them here.
    virtual void OnSocketNotice(long lEvent, int nErrorCode);
    // Notices the subclass needs for itself whatever its owner selected.
    BOOL SelectOwnEvents(long lEvent);
    // Bytes the subclass read beyond its own part of the stream: Receive hands them out first.
    void Unread(const void* lpBuf, int nBufLen);
    // A send notice once the socket can take bytes, for a send the subclass held back.
    void TellWhenWritable() { Rearm(FD_WRITE); }
    // Looks strHost up on a worker; fnDone runs on this socket's thread with 0 and the
    // addresses or a WinSock error, unless the socket is closed first.
    using LookUpDone = std::function<void(int nErrorCode, const std::vector<tagSOCKET_ADDRESS>&)>;
    BOOL LookUpHost(const std::string& strHost, bool bIPv4Only, LookUpDone fnDone);
    // StartTls was asked before the connection stood.
    bool IsTlsAwaited() const { return m_pTlsTrust != nullptr && m_pTls == nullptr; }

private:
    friend class CSocketWnd;

    enum class State { kNone, kCreated, kLookingUp, kConnecting, kConnected, kFailed };
    struct tagLOOKUP {
        std::unique_ptr<CHostLookup> pLookup;
        LookUpDone fnDone;
    };

    void OnWndNotice(long lEvent, int nErrorCode);
    void OnWndLookup(WPARAM nLookupId);
    void OnConnectNotice(int nErrorCode);
    void OnNameLookedUp(int nErrorCode, const std::vector<tagSOCKET_ADDRESS>& addresses);
    // Starts the next address's attempt: 0, or the error of the last one when none is left.
    int TryNextAddress();
    bool ReopenForNextAddress();
    bool MakeTlsSession();
    void BeginTls();
    void ContinueTls();
    void FailTls(const std::string& strReason);
    BOOL Select(long& lSelection, long lEvent);
    void UpdateSelection();
    void Rearm(long lEvent, bool bMoreWaiting = false);
    static BOOL Refuse(int nError);
    static int SocketError(int nError);
    int TransferError(const void* lpBuf, int nBufLen) const;
    int ReceivePlain(void* lpBuf, int nBufLen);
    int ReceiveTls(void* lpBuf, int nBufLen);
    int SendTls(const void* lpBuf, int nBufLen);
    int Fd() const { return static_cast<int>(m_hSocket); }

    std::unique_ptr<CSocketWnd> m_pWnd;
    UINT_PTR m_nPollId = 0;
    State m_state = State::kNone;
    bool m_bIPv6 = false;
    long m_lEvent = 0;
    long m_lOwnEvents = 0;
    long m_lTlsEvents = 0;
    std::vector<tagSOCKET_ADDRESS> m_addresses;
    std::size_t m_nNextAddress = 0;
    UINT m_nPort = 0;
    std::map<WPARAM, tagLOOKUP> m_lookups;
    WPARAM m_nNextLookupId = 1;
    std::vector<BYTE> m_unread;
    std::unique_ptr<CTlsSession> m_pTls;
    const CTlsContext* m_pTlsTrust = nullptr;
    std::string m_strTlsHost;
    std::string m_strTlsError;
};
