// The client's side of one proxy handshake as bytes: SOCKS 4, SOCKS 4A, SOCKS 5 (no
// authentication, or RFC 1929 user and password) or an HTTP/1.1 CONNECT (Basic credentials
// when a user is set). It says what to send and what each reply means; it owns no socket, so
// CAsyncProxySocket only moves the bytes. Replies are kept in bounded buffers: an HTTP header
// block may hold 8 KiB. Error texts never hold the password.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "platform/sys/SocketAddress.h"

// The proxy types, numbered as the proxy settings number them.
constexpr int PROXYTYPE_NOPROXY = 0;
constexpr int PROXYTYPE_SOCKS4 = 1;
constexpr int PROXYTYPE_SOCKS4A = 2;
constexpr int PROXYTYPE_SOCKS5 = 3;
constexpr int PROXYTYPE_HTTP11 = 4;

// Why a handshake failed.
constexpr int PROXYERROR_NOERROR = 0;
constexpr int PROXYERROR_REFUSED = 1;         // the proxy would not connect to the destination
constexpr int PROXYERROR_AUTHENTICATION = 2;  // credentials missing or refused
constexpr int PROXYERROR_MALFORMED = 3;       // a reply this protocol does not allow
constexpr int PROXYERROR_TOOLONG = 4;         // a reply beyond its bound
constexpr int PROXYERROR_CLOSED = 5;          // the proxy ended the connection mid-handshake
constexpr int PROXYERROR_DESTINATION = 6;     // the destination or credentials do not fit the protocol
constexpr int PROXYERROR_NETWORK = 7;         // a send or receive failed

class CProxyHandshake {
public:
    enum class Result { kMore, kSend, kDone, kFailed };

    static constexpr std::size_t kMaxHttpHeaders = 8 * 1024;

    CProxyHandshake(int nType, const std::string& strHost, UINT nPort, const std::string& strUser,
                    const std::string& strPassword);

    // False when the destination or the credentials cannot go into this protocol.
    bool IsValid() const { return m_nError == PROXYERROR_NOERROR; }
    // SOCKS 4 carries no host name: the caller looks the name up (IPv4) and hands the address.
    bool NeedsAddress() const;
    void SetAddress(const tagSOCKET_ADDRESS& address);
    const std::string& Host() const { return m_strHost; }

    // The first message to the proxy.
    std::string Begin();
    // Takes what the proxy sent. *pConsumed: how many of these bytes this answer took; after
    // kSend *pNext goes to the proxy and the rest is handed again, after kDone the rest is the
    // tunnel's.
    Result Take(const BYTE* data, int nSize, int* pConsumed, std::string* pNext);
    // Fails the handshake from outside (the proxy closed, a send failed).
    void Fail(int nError, const std::string& strText);

    // 0 before Begin; 1 the first message is out; 2 SOCKS 5 credentials are out; 3 the SOCKS 5
    // request is out.
    int Step() const { return m_nStep; }
    int Error() const { return m_nError; }
    const std::string& ErrorText() const { return m_strError; }

private:
    void CheckDestination();
    std::string Socks4Request() const;
    std::string Socks5Greeting() const;
    std::string Socks5Credentials() const;
    std::string Socks5Request() const;
    std::string HttpRequest() const;
    // Each returns how many bytes of m_reply its reply takes, 0 while it needs more.
    std::size_t TakeSocks4(Result& result);
    std::size_t TakeSocks5(Result& result, std::string& next);
    std::size_t TakeSocks5Reply(Result& result);
    std::size_t TakeHttp(Result& result);
    Result Failed(int nError, const std::string& strText);

    const int m_nType;
    const std::string m_strHost;
    const UINT m_nPort;
    const std::string m_strUser;
    const std::string m_strPassword;
    tagSOCKET_ADDRESS m_address;
    bool m_bHostIsAddress = false;
    bool m_bHaveAddress = false;
    int m_nStep = 0;
    std::string m_reply;
    int m_nError = PROXYERROR_NOERROR;
    std::string m_strError;
};
