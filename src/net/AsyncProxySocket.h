// An asynchronous socket that reaches its destination through the user's proxy: SOCKS 4
// (the destination's name looked up here), SOCKS 4A, SOCKS 5 or an HTTP/1.1 CONNECT tunnel.
// Connect goes to the proxy; the connect notice tells of that link, and the kit then asks the
// proxy for the destination on its own. The subclass hears nothing of the handshake: the tunnel
// stands at the read notice at which GetProxyOperation, GetProxyStep and GetProxyError are all
// 0, and a proxy that refuses, answers what its protocol does not allow, answers too much or
// hangs up gives OnProxyOperationFailed instead, after which the socket tells nothing more.
// Until the tunnel stands Send and Receive would block. The password is sent only to the proxy
// and kept nowhere else. Same threading as CAsyncSocket.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/ProxyHandshake.h"
#include "platform/sys/AsyncSocket.h"

// The one proxy operation this kit performs.
constexpr int PROXYOP_CONNECT = 1;

class CAsyncProxySocket : public CAsyncSocket {
public:
    CAsyncProxySocket();
    ~CAsyncProxySocket() override;

    // The proxy of the next Connect: the type alone (PROXYTYPE_NOPROXY: direct), with the
    // proxy's host and port, or with a user and password too (sent only when the user is not
    // empty). FALSE for an unknown type.
    BOOL SetProxy(int nProxyType);
    BOOL SetProxy(int nProxyType, const std::string& strProxyHost, int nProxyPort);
    BOOL SetProxy(int nProxyType, const std::string& strProxyHost, int nProxyPort,
                  const std::string& strUser, const std::string& strPassword);
    int GetProxyType() const { return m_nProxyType; }

    // Through the proxy when one is set. A destination or credentials the proxy's protocol
    // cannot carry fail here with WSAEINVAL (GetProxyErrorText says why); TLS before the
    // tunnel stands is not offered (WSAEOPNOTSUPP): ask StartTls once it stands.
    BOOL Connect(LPCSTR lpszHostAddress, UINT nHostPort) override;
    int Send(const void* lpBuf, int nBufLen) override;
    int Receive(void* lpBuf, int nBufLen) override;
    void Close() override;

    // PROXYOP_CONNECT from Connect through a proxy until the tunnel stands (it stays after a
    // failure); the handshake's step (CProxyHandshake::Step); a PROXYERROR_ code.
    int GetProxyOperation() const { return m_nOperation; }
    int GetProxyStep() const;
    int GetProxyError() const { return m_nError; }
    // A short reason for the failure, never holding the password.
    const std::string& GetProxyErrorText() const { return m_strErrorText; }

protected:
    // The proxy failed the operation; GetProxyError and GetProxyErrorText say why.
    virtual void OnProxyOperationFailed(int nOpID);
    // A listen through the proxy finished. The kit opens outgoing tunnels only and never calls
    // it; subclasses that treat it as a failure keep their override.
    virtual void OnListenFinished(unsigned long nProxyIp, int nProxyPort);

    void OnSocketNotice(long lEvent, int nErrorCode) override;

private:
    void OnProxyConnected(int nErrorCode);
    void OnDestinationLookedUp(int nErrorCode, const std::vector<tagSOCKET_ADDRESS>& addresses);
    bool SendRequest();
    void OnProxyReply();
    void CompleteTunnel(const BYTE* pLeftover, int nLeftover);
    bool SendToProxy(const std::string& bytes);
    void Fail(int nError, const std::string& strText);
    void ResetOperation();

    int m_nProxyType = PROXYTYPE_NOPROXY;
    std::string m_strProxyHost;
    int m_nProxyPort = 0;
    std::string m_strUser;
    std::string m_strPassword;
    std::unique_ptr<CProxyHandshake> m_pHandshake;
    int m_nOperation = 0;
    int m_nError = PROXYERROR_NOERROR;
    std::string m_strErrorText;
    bool m_bSendRefused = false;
};
