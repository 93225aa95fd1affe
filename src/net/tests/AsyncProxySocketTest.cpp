#include "net/AsyncProxySocket.h"

#include <gtest/gtest.h>

#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackProxy.h"
#include "platform/sys/tests/support/LoopbackTcpServer.h"
#include "platform/sys/tests/support/MessagePump.h"
#include "settings/ProxySettings.h"

// The kit's numbers are the ones the proxy settings store.
static_assert(PROXYTYPE_NOPROXY == tagPROXY_SETTINGS::kNone && PROXYTYPE_SOCKS4 == tagPROXY_SETTINGS::kSocks4 &&
              PROXYTYPE_SOCKS4A == tagPROXY_SETTINGS::kSocks4A && PROXYTYPE_SOCKS5 == tagPROXY_SETTINGS::kSocks5 &&
              PROXYTYPE_HTTP11 == tagPROXY_SETTINGS::kHttp11);

namespace {

using Kind = CLoopbackProxy::Kind;
using Fault = CLoopbackProxy::Fault;

constexpr long kFailed = 0x1000;  // the proxy-failure notice, in the log beside FD_ events

struct tagPROXY_LOG {
    std::vector<long> notices;
    int nConnectError = -1;
    int nTunnels = 0;  // read notices at which the tunnel stood
    std::string received;

    int Count(long lEvent) const { return static_cast<int>(std::count(notices.begin(), notices.end(), lEvent)); }
};

// Does what the program's clients do: the first read notice with no proxy state left is the
// tunnel standing, and reads nothing; later ones read once.
class CRecordingProxySocket : public CAsyncProxySocket {
public:
    explicit CRecordingProxySocket(tagPROXY_LOG& log) : m_log(log) {}

protected:
    void OnConnect(int nErrorCode) override
    {
        m_log.notices.push_back(FD_CONNECT);
        m_log.nConnectError = nErrorCode;
    }
    void OnReceive(int) override
    {
        m_log.notices.push_back(FD_READ);
        if (GetProxyOperation() != 0 || GetProxyStep() != 0 || GetProxyError() != 0)
            return;
        if (m_log.nTunnels == 0) {
            ++m_log.nTunnels;
            return;
        }
        char buffer[1024];
        const int n = Receive(buffer, sizeof buffer);
        if (n > 0)
            m_log.received.append(buffer, static_cast<std::size_t>(n));
    }
    void OnSend(int) override { m_log.notices.push_back(FD_WRITE); }
    void OnClose(int) override { m_log.notices.push_back(FD_CLOSE); }
    void OnProxyOperationFailed(int nOpID) override
    {
        EXPECT_EQ(nOpID, PROXYOP_CONNECT);
        m_log.notices.push_back(kFailed);
    }

private:
    tagPROXY_LOG& m_log;
};

// The destination: greets at once, then echoes.
void GreetAndEcho(CLoopbackConnection& connection)
{
    connection.Write("hello\r\n");
    for (std::string bytes = connection.ReadSome(); !bytes.empty(); bytes = connection.ReadSome())
        connection.Write(bytes);
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

std::string PortBytes(int port)
{
    return Bytes({(port >> 8) & 0xFF, port & 0xFF});
}

int TypeOf(Kind kind)
{
    switch (kind) {
    case Kind::kSocks4: return PROXYTYPE_SOCKS4;
    case Kind::kSocks4A: return PROXYTYPE_SOCKS4A;
    case Kind::kSocks5: return PROXYTYPE_SOCKS5;
    case Kind::kHttp: break;
    }
    return PROXYTYPE_HTTP11;
}

bool ConnectThrough(CRecordingProxySocket& socket, const CLoopbackProxy& proxy, Kind kind, const std::string& user,
                    const std::string& password, const char* host, int port)
{
    return socket.Create() && socket.SetProxy(TypeOf(kind), "127.0.0.1", proxy.Port(), user, password) &&
           !socket.Connect(host, static_cast<UINT>(port)) && CAsyncSocket::GetLastError() == WSAEWOULDBLOCK;
}

}  // namespace

TEST(AsyncProxySocket, EachProxyTypeGetsItsHandshakeByteForByteAndThenCarriesDataBothWays)
{
    CLoopbackTcpServer destination(GreetAndEcho);
    const int port = destination.Port();
    const std::string p = std::to_string(port);
    struct tagCASE {
        const char* name;
        Kind kind;
        std::string user;
        std::string password;
        const char* host;
        std::string handshake;
    } const cases[] = {
        {"SOCKS 4", Kind::kSocks4, "", "", "127.0.0.1", Bytes({4, 1}) + PortBytes(port) + Bytes({127, 0, 0, 1, 0})},
        {"SOCKS 4, user, name looked up here", Kind::kSocks4, "alice", "", "localhost",
         Bytes({4, 1}) + PortBytes(port) + Bytes({127, 0, 0, 1}) + "alice" + Bytes({0})},
        {"SOCKS 4A, name", Kind::kSocks4A, "", "", "localhost",
         Bytes({4, 1}) + PortBytes(port) + Bytes({0, 0, 0, 1, 0}) + "localhost" + Bytes({0})},
        {"SOCKS 4A, user, address", Kind::kSocks4A, "alice", "", "127.0.0.1",
         Bytes({4, 1}) + PortBytes(port) + Bytes({127, 0, 0, 1}) + "alice" + Bytes({0})},
        {"SOCKS 5, name", Kind::kSocks5, "", "", "localhost",
         Bytes({5, 1, 0}) + Bytes({5, 1, 0, 3, 9}) + "localhost" + PortBytes(port)},
        {"SOCKS 5, user and password, address", Kind::kSocks5, "alice", "s3cret", "127.0.0.1",
         Bytes({5, 2, 0, 2}) + Bytes({1, 5}) + "alice" + Bytes({6}) + "s3cret" + Bytes({5, 1, 0, 1, 127, 0, 0, 1}) +
             PortBytes(port)},
        {"HTTP, name", Kind::kHttp, "", "", "localhost",
         "CONNECT localhost:" + p + " HTTP/1.1\r\nHost: localhost:" + p + "\r\n\r\n"},
        {"HTTP, user and password, address", Kind::kHttp, "alice", "s3cret", "127.0.0.1",
         "CONNECT 127.0.0.1:" + p + " HTTP/1.1\r\nHost: 127.0.0.1:" + p +
             "\r\nProxy-Authorization: Basic YWxpY2U6czNjcmV0\r\n\r\n"},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        CLoopbackProxy proxy(test.kind, test.user, test.password);
        tagPROXY_LOG log;
        CRecordingProxySocket socket(log);
        ASSERT_TRUE(ConnectThrough(socket, proxy, test.kind, test.user, test.password, test.host, port));
        EXPECT_EQ(socket.GetProxyOperation(), PROXYOP_CONNECT);
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.nTunnels == 1 || log.Count(kFailed) > 0; }))
            << socket.GetProxyErrorText();
        ASSERT_EQ(log.Count(kFailed), 0) << socket.GetProxyErrorText();
        ASSERT_TRUE(proxy.WaitForHandshakes(1));
        EXPECT_EQ(proxy.Handshakes().front(), test.handshake);
        EXPECT_EQ(log.nConnectError, 0);

        // The greeting may have come in the proxy's own answer; it is read after the tunnel.
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.received == "hello\r\n"; }));
        ASSERT_EQ(socket.Send("ping", 4), 4);
        EXPECT_TRUE(PumpMessagesUntil([&] { return log.received == "hello\r\nping"; }));
        EXPECT_EQ(log.Count(FD_CONNECT), 1);
    }
}

TEST(AsyncProxySocket, ARefusingBrokenOrOverlongProxyGivesTheFailureNoticeOnly)
{
    CLoopbackTcpServer destination(GreetAndEcho);
    struct tagCASE {
        const char* name;
        Kind kind;
        std::string proxyUser;  // what the proxy wants
        std::string user;       // what the client says
        std::string password;
        Fault fault;
        int error;
        std::string text;
    } const cases[] = {
        {"SOCKS 4 refuses", Kind::kSocks4, "", "", "", Fault::kRefuse, PROXYERROR_REFUSED,
         "the SOCKS 4 proxy refused the connection (91)"},
        {"SOCKS 5 refuses (05 05)", Kind::kSocks5, "", "", "", Fault::kRefuse, PROXYERROR_REFUSED,
         "the SOCKS 5 proxy refused the connection: connection refused (5)"},
        {"SOCKS 5 wrong password", Kind::kSocks5, "alice", "alice", "guess", Fault::kNone,
         PROXYERROR_AUTHENTICATION, "the SOCKS 5 proxy refused the user name or password"},
        {"SOCKS 5 wants a login", Kind::kSocks5, "alice", "", "", Fault::kNone, PROXYERROR_AUTHENTICATION,
         "the SOCKS 5 proxy asks for a user name and password"},
        {"SOCKS 5 hangs up", Kind::kSocks5, "", "", "", Fault::kCloseMidHandshake, PROXYERROR_CLOSED,
         "the proxy closed the connection during the handshake"},
        {"SOCKS 5 malformed", Kind::kSocks5, "", "", "", Fault::kMalformed, PROXYERROR_MALFORMED,
         "malformed SOCKS 5 reply"},
        {"HTTP 407", Kind::kHttp, "alice", "alice", "guess", Fault::kNone, PROXYERROR_AUTHENTICATION,
         "the HTTP proxy refused the user name or password (407)"},
        {"HTTP 403", Kind::kHttp, "", "", "", Fault::kRefuse, PROXYERROR_REFUSED,
         "the HTTP proxy refused the connection: HTTP/1.1 403 Forbidden"},
        {"HTTP hangs up", Kind::kHttp, "", "", "", Fault::kCloseMidHandshake, PROXYERROR_CLOSED,
         "the proxy closed the connection during the handshake"},
        {"HTTP 20 KiB of headers", Kind::kHttp, "", "", "", Fault::kHugeHeaders, PROXYERROR_TOOLONG,
         "the HTTP proxy's answer has more than 8 KiB of headers"},
        {"HTTP not HTTP", Kind::kHttp, "", "", "", Fault::kMalformed, PROXYERROR_MALFORMED,
         "malformed HTTP proxy answer"},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        CLoopbackProxy proxy(test.kind, test.proxyUser, "s3cret", test.fault);
        tagPROXY_LOG log;
        CRecordingProxySocket socket(log);
        ASSERT_TRUE(ConnectThrough(socket, proxy, test.kind, test.user, test.password, "127.0.0.1",
                                   destination.Port()));
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.Count(kFailed) == 1; }));
        PumpMessagesFor(50);
        EXPECT_EQ(log.notices, (std::vector<long>{FD_CONNECT, kFailed})) << "only the link and the failure";
        EXPECT_EQ(log.nConnectError, 0);
        EXPECT_EQ(socket.GetProxyError(), test.error);
        EXPECT_EQ(socket.GetProxyErrorText(), test.text);
        EXPECT_EQ(socket.GetProxyOperation(), PROXYOP_CONNECT);
        EXPECT_EQ(socket.Send("x", 1), SOCKET_ERROR);
    }
}

TEST(AsyncProxySocket, AProxyThatCannotBeReachedIsTheConnectNoticeWithItsError)
{
    int deadPort = 0;
    {
        CLoopbackProxy gone(Kind::kSocks5);
        deadPort = gone.Port();
    }
    tagPROXY_LOG log;
    CRecordingProxySocket socket(log);
    ASSERT_TRUE(socket.Create());
    socket.SetProxy(PROXYTYPE_SOCKS5, "127.0.0.1", deadPort);
    EXPECT_FALSE(socket.Connect("127.0.0.1", 80));
    ASSERT_TRUE(PumpMessagesUntil([&] { return log.Count(FD_CONNECT) == 1; }));
    PumpMessagesFor(50);
    EXPECT_EQ(log.nConnectError, WSAECONNREFUSED);
    EXPECT_EQ(log.notices, std::vector<long>{FD_CONNECT});
}

TEST(AsyncProxySocket, WhatAProxyCannotCarryIsRefusedAtConnect)
{
    struct tagCASE {
        const char* name;
        int type;
        std::string user;
        std::string password;
        const char* host;
        std::string text;
    } const cases[] = {
        {"IPv6 through SOCKS 4", PROXYTYPE_SOCKS4, "", "", "::1", "a SOCKS 4 proxy takes IPv4 addresses only"},
        {"a line break in the host", PROXYTYPE_HTTP11, "", "", "example.com\r\nX-Evil: 1",
         "the destination cannot be sent to the proxy"},
        {"a 256-byte name", PROXYTYPE_SOCKS5, "", "", nullptr, "the destination cannot be sent to the proxy"},
        {"a 256-byte SOCKS 5 password", PROXYTYPE_SOCKS5, "alice", std::string(256, 'p'), "example.com",
         "user name or password longer than 255 bytes"},
        {"a colon in an HTTP user", PROXYTYPE_HTTP11, "al:ice", "pw", "example.com",
         "an HTTP proxy's user name cannot hold a colon"},
    };
    const std::string longName(256, 'a');
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        CAsyncProxySocket socket;
        ASSERT_TRUE(socket.Create());
        socket.SetProxy(test.type, "127.0.0.1", 1080, test.user, test.password);
        EXPECT_FALSE(socket.Connect(test.host != nullptr ? test.host : longName.c_str(), 80));
        EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEINVAL);
        EXPECT_EQ(socket.GetProxyErrorText(), test.text);
        EXPECT_EQ(socket.GetProxyOperation(), 0);
    }
}

TEST(AsyncProxySocket, ASendDuringTheHandshakeWouldBlockAndTheWriteNoticeFollowsTheTunnel)
{
    CLoopbackTcpServer destination(GreetAndEcho);
    CLoopbackProxy proxy(Kind::kSocks5);
    tagPROXY_LOG log;
    CRecordingProxySocket socket(log);
    ASSERT_TRUE(ConnectThrough(socket, proxy, Kind::kSocks5, "", "", "127.0.0.1", destination.Port()));
    EXPECT_EQ(socket.Send("early", 5), SOCKET_ERROR);
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);
    ASSERT_TRUE(PumpMessagesUntil([&] { return log.nTunnels == 1 && log.Count(FD_WRITE) > 0; }));
    ASSERT_EQ(socket.Send("early", 5), 5);
    EXPECT_TRUE(PumpMessagesUntil([&] { return log.received == "hello\r\nearly"; }));
    // Nothing of the handshake reached the owner before the tunnel.
    const auto tunnel = std::find(log.notices.begin(), log.notices.end(), FD_READ);
    EXPECT_EQ(std::count(log.notices.begin(), tunnel, FD_WRITE), 0);
}
