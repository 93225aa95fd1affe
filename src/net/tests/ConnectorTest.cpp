#include "net/Connector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "net/ConnectorClientSocket.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/tests/support/LoopbackProxy.h"
#include "platform/sys/tests/support/ScriptedTcpServer.h"

namespace {

using Step = CScriptedTcpServer;
using Kind = CLoopbackProxy::Kind;
using Fault = CLoopbackProxy::Fault;

const char* const kHost = "127.0.0.1";
constexpr ULONGLONG kStartMs = 1'000'000'000;

// The layer's clock as the connector sees it. A step makes every reading advance the clock, for
// a wait that looks at the clock until it gives up.
std::atomic<ULONGLONG> g_nowMs{kStartMs};
std::atomic<ULONGLONG> g_stepMs{0};

ULONGLONG FakeTicks()
{
    return g_nowMs.fetch_add(g_stepMs.load());
}

struct tagDISCONNECT {
    int nTick;
    int nReason;
};

class CRecordingConnector : public CConnector {
public:
    using CConnector::GetSocket;

    int nTicks = 0;  // ticks the test has sent
    int nConnected = 0;
    int nSendComplete = 0;
    std::vector<tagDISCONNECT> disconnects;
    std::vector<std::string> chunks;  // each with the byte that followed it in the buffer
    std::string received;

    int Reason() const { return GetSocket() != nullptr ? GetSocket()->GetCloseReason() : -1; }

protected:
    void OnReceiveData(const char* pData, int nLength) override
    {
        chunks.emplace_back(pData, static_cast<std::size_t>(nLength) + 1);
        received.append(pData, static_cast<std::size_t>(nLength));
    }
    void OnSendComplete() override { ++nSendComplete; }
    void OnConnected() override { ++nConnected; }
    void OnDisconnected(int nReason) override { disconnects.push_back({nTicks, nReason}); }
};

// Handles socket notices until done() holds. The connector's own timer is dropped: ticks are
// the test's to send.
bool PumpUntil(const CConnector& connector, const std::function<bool()>& done, DWORD nLimitMs = 10000)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(nLimitMs);
    for (;;) {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_TIMER && msg.hwnd == connector.GetSafeHwnd())
                continue;
            ::DispatchMessage(&msg);
        }
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpFor(const CConnector& connector, DWORD nMs)
{
    PumpUntil(connector, [] { return false; }, nMs);
}

bool PumpUntilConnected(CRecordingConnector& c, int nConnected = 1)
{
    return PumpUntil(c, [&] { return c.nConnected >= nConnected; });
}

// Until the socket has a close reason for the next tick (or there is none).
bool PumpUntilReason(CRecordingConnector& c)
{
    return PumpUntil(c, [&] { return c.Reason() != 0; });
}

void Tick(CRecordingConnector& c)
{
    g_nowMs += 1000;
    ++c.nTicks;
    ::SendMessage(c.GetSafeHwnd(), WM_TIMER, CConnector::kTimerId, 0);
}

// A loopback port nobody listens on any more.
int ClosedPort()
{
    const CScriptedTcpServer server({});
    return server.Port();
}

std::string Pattern(std::size_t nSize, int nSeed = 0)
{
    std::string bytes(nSize, '\0');
    for (std::size_t i = 0; i < nSize; ++i)
        bytes[i] = static_cast<char>('A' + (i * 7 + i / 1024 + static_cast<std::size_t>(nSeed)) % 26);
    return bytes;
}

// The servers and proxies one case needs, alive for the case.
struct tagRIG {
    std::unique_ptr<CScriptedTcpServer> pServer;
    std::unique_ptr<CLoopbackProxy> pProxy;

    CScriptedTcpServer& Serve(std::vector<CScriptedTcpServer::tagSTEP> script, int nReceiveBuffer = 0)
    {
        pServer = std::make_unique<CScriptedTcpServer>(std::move(script), nReceiveBuffer);
        return *pServer;
    }
};

// A SOCKS 5 proxy that takes the greeting and the request for 127.0.0.1 (ten bytes) and then
// holds its answer until the gate opens; behind it, it reads what the tunnel carries.
std::vector<CScriptedTcpServer::tagSTEP> HeldSocks5Proxy()
{
    return {Step::Read(3), Step::Write(std::string("\x05\x00", 2)), Step::Read(10), Step::WaitForGate(),
            Step::Write(std::string("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10)), Step::ReadToEnd()};
}
constexpr std::size_t kHeldProxyHandshake = 13;  // bytes the proxy reads before the tunnel
constexpr std::size_t kHeldProxyAnswerStep = 3;   // steps done when it holds its answer

tagCONNECTOR_PROXY Proxy(int nType, int nPort, std::string strUser = {}, std::string strPassword = {})
{
    return tagCONNECTOR_PROXY{nType, kHost, nPort, std::move(strUser), std::move(strPassword)};
}

class ConnectorTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_nowMs = kStartMs;
        g_stepMs = 0;
        SetTickSource(FakeTicks);
    }
    void TearDown() override { SetTickSource(nullptr); }
};

}  // namespace

TEST_F(ConnectorTest, EachCloseReasonIsToldOnTheNextTickAndARetryFollowsOnTheThirdTickAfter)
{
    struct tagCASE {
        const char* name;
        int nReason;
        int nDiscardTick;  // the tick that tells it
        bool bConnected;   // OnConnected came before
        bool bRetries;
        std::function<void(CRecordingConnector&, tagRIG&)> produce;
    } const cases[] = {
        {"Disconnect", CConnector::kCloseDisconnect, 1, true, false,
         [](CRecordingConnector& c, tagRIG& rig) {
             c.AddHost(kHost, rig.Serve({Step::ReadToEnd()}).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
             c.Disconnect();
         }},
        {"the proxy refuses", CConnector::kCloseProxy, 1, false, true,
         [](CRecordingConnector& c, tagRIG& rig) {
             rig.pProxy = std::make_unique<CLoopbackProxy>(Kind::kSocks5, "", "", Fault::kRefuse);
             c.SetProxy(Proxy(PROXYTYPE_SOCKS5, rig.pProxy->Port()));
             c.AddHost(kHost, rig.Serve({Step::ReadToEnd()}).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilReason(c));
         }},
        {"nobody listens", CConnector::kCloseConnect, 1, false, true,
         [](CRecordingConnector& c, tagRIG&) {
             c.AddHost(kHost, ClosedPort());
             ASSERT_TRUE(c.Connect() && PumpUntilReason(c));
         }},
        {"the server closes", CConnector::kCloseReceive, 1, true, true,
         [](CRecordingConnector& c, tagRIG& rig) {
             c.AddHost(kHost, rig.Serve({}).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilReason(c));
         }},
        {"the server resets", CConnector::kCloseReceive, 1, true, true,
         [](CRecordingConnector& c, tagRIG& rig) {
             // After a read, so that the reset cannot fail the connection attempt itself.
             c.AddHost(kHost, rig.Serve({Step::Read(4), Step::Reset()}).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
             ASSERT_EQ(c.Send("ping", 4, TRUE), 1);
             ASSERT_TRUE(PumpUntilReason(c));
         }},
        {"a send of everything that the server never takes", CConnector::kCloseSend, 1, true, true,
         [](CRecordingConnector& c, tagRIG& rig) {
             c.AddHost(kHost, rig.Serve({Step::WaitForGate()}, 4096).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
             const std::string payload = Pattern(8 * 1024 * 1024);
             g_stepMs = 1000;
             EXPECT_EQ(c.Send(payload.data(), static_cast<int>(payload.size()), TRUE), 0);
             g_stepMs = 0;
         }},
        {"a close notice", CConnector::kCloseNotice, 1, true, true,
         [](CRecordingConnector& c, tagRIG& rig) {
             CScriptedTcpServer& server = rig.Serve({Step::WaitForGate()});
             c.AddHost(kHost, server.Port());
             ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
             // The connector asks for no close notices; a subclass that does gets them.
             c.GetSocket()->AsyncSelect(FD_READ | FD_CONNECT | FD_CLOSE);
             server.OpenGate();
             ASSERT_TRUE(PumpUntilReason(c));
         }},
        {"nothing received for 16 s", CConnector::kCloseIdle, 16, true, true,
         [](CRecordingConnector& c, tagRIG& rig) {
             c.AddHost(kHost, rig.Serve({Step::ReadToEnd()}).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
             for (int i = 0; i < 15; ++i)
                 Tick(c);
         }},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        g_nowMs = kStartMs;
        tagRIG rig;
        CRecordingConnector c;
        c.SetReconnectPolicy(CConnector::kHostKeep, CConnector::kNoLimit);
        c.SetIdleTimeout(15);
        c.SetReconnectInterval(2);
        test.produce(c, rig);
        ASSERT_NE(c.GetSocket(), nullptr);
        EXPECT_TRUE(c.disconnects.empty());

        Tick(c);
        ASSERT_EQ(c.disconnects.size(), 1u);
        EXPECT_EQ(c.disconnects[0].nReason, test.nReason);
        EXPECT_EQ(c.disconnects[0].nTick, test.nDiscardTick);
        EXPECT_EQ(c.nConnected, test.bConnected ? 1 : 0);
        EXPECT_EQ(c.GetSocket(), nullptr);
        Tick(c);
        Tick(c);
        EXPECT_EQ(c.GetSocket(), nullptr) << "a retry within the interval";
        Tick(c);
        EXPECT_EQ(c.GetSocket() != nullptr, test.bRetries);
        EXPECT_EQ(c.GetState(), test.bRetries ? CConnector::kStateRunning : CConnector::kStateStopped);
    }
}

TEST_F(ConnectorTest, ALinkThatOnlySendsOrATunnelThatNeverStandsIsClosedOnceMoreThanTheIdleTimePassed)
{
    struct tagCASE {
        const char* name;
        bool bSilentProxy;
        int nReadAfterTick;  // 0: the server never sends
        int nClosedAtTick;
    } const cases[] = {
        {"sends only", false, 0, 16},
        {"a read after tick 4 counts anew", false, 4, 20},
        {"a tunnel that never stands", true, 0, 16},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        g_nowMs = kStartMs;
        CScriptedTcpServer server(test.bSilentProxy
                                      ? std::vector<CScriptedTcpServer::tagSTEP>{Step::ReadToEnd()}
                                      : std::vector<CScriptedTcpServer::tagSTEP>{Step::WaitForGate(), Step::Write("x"),
                                                                                 Step::ReadToEnd()});
        CRecordingConnector c;
        c.SetIdleTimeout(15);
        if (test.bSilentProxy) {
            c.SetProxy(Proxy(PROXYTYPE_SOCKS5, server.Port()));
            c.AddHost(kHost, 9);
            ASSERT_TRUE(c.Connect());
            ASSERT_TRUE(PumpUntil(c, [&] { return !server.Received(0).empty(); }));
        } else {
            c.AddHost(kHost, server.Port());
            ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
        }
        while (c.disconnects.empty() && c.nTicks < 30) {
            if (c.nTicks == test.nReadAfterTick && test.nReadAfterTick != 0) {
                server.OpenGate();
                ASSERT_TRUE(PumpUntil(c, [&] { return c.received == "x"; }));
            }
            c.Send("ping", 4, FALSE);
            Tick(c);
        }
        ASSERT_EQ(c.disconnects.size(), 1u);
        EXPECT_EQ(c.disconnects[0].nReason, CConnector::kCloseIdle);
        EXPECT_EQ(c.disconnects[0].nTick, test.nClosedAtTick);
        EXPECT_EQ(c.nConnected, test.bSilentProxy ? 0 : 1);
    }
}

TEST_F(ConnectorTest, TheHostPolicyPicksTheHostOfEachRetry)
{
    struct tagCASE {
        const char* name;
        int nPolicy;
        std::size_t nHosts;
        std::vector<int> hostsTaken;  // by the first connection and two retries
    } const cases[] = {
        {"round robin over two", CConnector::kHostRoundRobin, 2, {0, 1, 0}},
        {"keep over two", CConnector::kHostKeep, 2, {0, 0, 0}},
        {"random with one", CConnector::kHostRandom, 1, {0, 0, 0}},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        CScriptedTcpServer first({});
        CScriptedTcpServer second({});
        CScriptedTcpServer* servers[] = {&first, &second};
        CRecordingConnector c;
        c.SetReconnectPolicy(test.nPolicy, CConnector::kNoLimit);
        for (std::size_t i = 0; i < test.nHosts; ++i)
            c.AddHost(kHost, servers[i]->Port());
        std::vector<int> taken;
        for (std::size_t attempt = 0; attempt < test.hostsTaken.size(); ++attempt) {
            // Counted before the attempt starts: a server may accept at once.
            const std::size_t firstBefore = first.Accepted();
            const std::size_t secondBefore = second.Accepted();
            if (attempt == 0) {
                ASSERT_TRUE(c.Connect());
            } else {
                for (int i = 0; i < 4; ++i)  // the discard, then the retry on the third tick after it
                    Tick(c);
            }
            ASSERT_TRUE(PumpUntilReason(c));  // the server has accepted and closed
            taken.push_back(first.Accepted() > firstBefore ? 0 : second.Accepted() > secondBefore ? 1 : -1);
        }
        EXPECT_EQ(taken, test.hostsTaken);
    }
}

TEST_F(ConnectorTest, TheMaximumBoundsConsecutiveFailedAttemptsAndAStandingLinkResetsTheCount)
{
    struct tagCASE {
        const char* name;
        int nMax;
        bool bServerAccepts;  // else nobody listens
        std::size_t nDisconnects;
        int nStoppedAtTick;  // 0: still running after 15 ticks
    } const cases[] = {
        {"0 stops at the discard", 0, true, 1, 1},
        {"-1 keeps trying", CConnector::kNoLimit, false, 4, 0},
        {"2 allows two retries", 2, false, 3, 9},
        {"1 with links that stand keeps going", 1, true, 4, 0},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        CScriptedTcpServer server({});
        CRecordingConnector c;
        if (test.nMax != 0)  // a new connector allows none
            c.SetMaxReconnects(test.nMax);
        c.AddHost(kHost, test.bServerAccepts ? server.Port() : ClosedPort());
        ASSERT_TRUE(c.Connect());
        int stoppedAt = 0;
        while (c.nTicks < 15) {
            ASSERT_TRUE(PumpUntilReason(c));
            Tick(c);
            if (stoppedAt == 0 && c.GetState() == CConnector::kStateStopped)
                stoppedAt = c.nTicks;
        }
        EXPECT_EQ(c.disconnects.size(), test.nDisconnects);
        EXPECT_EQ(stoppedAt, test.nStoppedAtTick);
        if (test.bServerAccepts) {
            EXPECT_EQ(server.Accepted(), test.nDisconnects);
        }
    }
}

TEST_F(ConnectorTest, AnAttemptThatFailsAtOnceIsFollowedByTheNextOneTickLater)
{
    CScriptedTcpServer server({});
    CRecordingConnector c;
    c.SetReconnectPolicy(CConnector::kHostRoundRobin, CConnector::kNoLimit);
    c.AddHost(kHost, server.Port());
    c.AddHost(kHost, 70000);  // a port no socket can connect to
    ASSERT_TRUE(c.Connect() && PumpUntilReason(c));
    for (int i = 0; i < 4; ++i)
        Tick(c);
    EXPECT_EQ(c.GetSocket(), nullptr) << "the second host cannot be tried";
    EXPECT_EQ(c.disconnects.size(), 1u);
    Tick(c);
    EXPECT_NE(c.GetSocket(), nullptr);
    EXPECT_TRUE(server.WaitForAccepted(2));
}

TEST_F(ConnectorTest, ConnectFailsWithoutASocketForNoHostAnIndexPastTheListOrAnUnknownProxy)
{
    {
        SCOPED_TRACE("hosts refused");
        CRecordingConnector c;
        EXPECT_FALSE(c.AddHost("", 5));
        EXPECT_FALSE(c.AddHost(kHost, 0));
        EXPECT_FALSE(c.Connect());
        EXPECT_EQ(c.GetSocket(), nullptr);
        EXPECT_EQ(c.GetState(), CConnector::kStateIdle);
    }
    {
        SCOPED_TRACE("unknown proxy type");
        CScriptedTcpServer server({Step::ReadToEnd()});
        CRecordingConnector c;
        c.SetProxy(Proxy(9, server.Port()));
        EXPECT_TRUE(c.AddHost(kHost, server.Port()));
        EXPECT_FALSE(c.Connect());
        EXPECT_EQ(c.GetSocket(), nullptr);
        EXPECT_EQ(server.Accepted(), 0u);
    }
    {
        SCOPED_TRACE("index past the list");
        CScriptedTcpServer first({});
        CScriptedTcpServer second({Step::ReadToEnd()});
        CRecordingConnector c;
        c.SetReconnectPolicy(CConnector::kHostRoundRobin, CConnector::kNoLimit);
        c.AddHost(kHost, first.Port());
        c.AddHost(kHost, second.Port());
        ASSERT_TRUE(c.Connect() && PumpUntilReason(c));
        for (int i = 0; i < 4; ++i)
            Tick(c);
        ASSERT_TRUE(PumpUntilConnected(c, 2));  // the second host, index 1
        c.ClearHosts();
        c.AddHost(kHost, first.Port());
        EXPECT_FALSE(c.Connect());
        EXPECT_EQ(c.GetSocket(), nullptr);
        EXPECT_TRUE(second.WaitForSteps(0, 1)) << "the standing link was not dropped";
        EXPECT_EQ(c.disconnects.size(), 1u) << "a link dropped by Connect is not told";
    }
}

TEST_F(ConnectorTest, SendsQueueWhileTheServerDoesNotReadAndTheTicksFlushTheRestInOrder)
{
    CScriptedTcpServer server({Step::WaitForGate(), Step::ReadToEnd()}, 4096);
    CRecordingConnector c;
    c.AddHost(kHost, server.Port());
    ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));

    // Beyond what the kernel's buffers hold, however they are tuned.
    const std::string big = Pattern(16 * 1024 * 1024);
    std::string expected = big;
    ASSERT_EQ(c.Send(big.data(), static_cast<int>(big.size()), FALSE), 1);
    CConnector::CClientSocket* socket = c.GetSocket();
    EXPECT_EQ(socket->GetCloseReason(), 0) << "a short send is no failure";
    EXPECT_GT(socket->GetQueued(), 0);
    EXPECT_EQ(socket->GetCapacity(), (16 * 1024 + 1) * 1024);
    for (int i = 1; i <= 3; ++i) {
        const std::string piece = Pattern(3000, i);
        expected += piece;
        EXPECT_EQ(c.Send(piece.data(), static_cast<int>(piece.size()), FALSE), 1);
    }
    Tick(c);
    EXPECT_EQ(c.nSendComplete, 0);

    server.OpenGate();
    while (socket->GetQueued() > 0 && c.nTicks < 1000) {
        Tick(c);
        ASSERT_TRUE(server.WaitForReceived(0, expected.size() - static_cast<std::size_t>(socket->GetQueued())));
    }
    ASSERT_TRUE(server.WaitForReceived(0, expected.size()));
    EXPECT_TRUE(server.Received(0) == expected) << "bytes arrived out of order or went missing";
    EXPECT_EQ(c.nSendComplete, 1);
    EXPECT_EQ(socket->GetCapacity(), 1024);
    EXPECT_EQ(socket->GetCloseReason(), 0);

    EXPECT_EQ(c.Send("tail", 4, FALSE), 1);
    EXPECT_EQ(c.nSendComplete, 2) << "a send taken whole empties the queue once more";
    EXPECT_TRUE(server.WaitForReceived(0, expected.size() + 4));
}

TEST_F(ConnectorTest, BeforeTheTunnelStandsSendsQueueInWholeKilobytesAndOnConnectedWaitsForIt)
{
    CScriptedTcpServer proxy(HeldSocks5Proxy());
    CRecordingConnector c;
    c.SetProxy(Proxy(PROXYTYPE_SOCKS5, proxy.Port()));
    c.AddHost(kHost, 9);
    ASSERT_TRUE(c.Connect());
    ASSERT_TRUE(PumpUntil(c, [&] { return proxy.StepsDone(0) >= kHeldProxyAnswerStep; }));
    PumpFor(c, 50);
    EXPECT_EQ(c.nConnected, 0) << "connected before the tunnel stood";

    struct tagSEND {
        int nLength;
        int nQueued;
        int nCapacity;
    } const sends[] = {
        {1, 1, 1024}, {1022, 1023, 1024}, {1, 1024, 2048}, {1, 1025, 2048}, {3000, 4025, 4096}, {5000, 9025, 9216},
    };
    std::string expected;
    for (const tagSEND& send : sends) {
        SCOPED_TRACE(send.nLength);
        const std::string piece = Pattern(static_cast<std::size_t>(send.nLength), send.nQueued);
        expected += piece;
        EXPECT_EQ(c.Send(piece.data(), send.nLength, FALSE), 1);
        EXPECT_EQ(c.GetSocket()->GetQueued(), send.nQueued);
        EXPECT_EQ(c.GetSocket()->GetCapacity(), send.nCapacity);
    }
    EXPECT_EQ(c.nSendComplete, 0);

    proxy.OpenGate();
    ASSERT_TRUE(PumpUntilConnected(c));
    Tick(c);
    ASSERT_TRUE(proxy.WaitForReceived(0, kHeldProxyHandshake + expected.size()));
    EXPECT_TRUE(proxy.Received(0).substr(kHeldProxyHandshake) == expected);
    EXPECT_EQ(c.GetSocket()->GetQueued(), 0);
    EXPECT_EQ(c.GetSocket()->GetCapacity(), 1024);
    EXPECT_EQ(c.nSendComplete, 1);
}

TEST_F(ConnectorTest, SendsThatCannotBeQueuedReturnNothing)
{
    struct tagCASE {
        const char* name;
        std::function<void(CRecordingConnector&, tagRIG&)> prepare;
        int nLength;
        BOOL bSendAll;
        int nReasonAfter;  // -1: no socket
    } const cases[] = {
        {"no socket", [](CRecordingConnector&, tagRIG&) {}, 4, FALSE, -1},
        {"after Disconnect",
         [](CRecordingConnector& c, tagRIG& rig) {
             c.AddHost(kHost, rig.Serve({Step::ReadToEnd()}).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
             c.Disconnect();
         },
         4, FALSE, CConnector::kCloseDisconnect},
        {"nothing to send",
         [](CRecordingConnector& c, tagRIG& rig) {
             c.AddHost(kHost, rig.Serve({Step::ReadToEnd()}).Port());
             ASSERT_TRUE(c.Connect() && PumpUntilConnected(c));
         },
         0, FALSE, 0},
        // Waiting could not help: the tunnel is negotiated by notices of this very thread.
        {"everything before the tunnel stands",
         [](CRecordingConnector& c, tagRIG& rig) {
             CScriptedTcpServer& proxy = rig.Serve(HeldSocks5Proxy());
             c.SetProxy(Proxy(PROXYTYPE_SOCKS5, proxy.Port()));
             c.AddHost(kHost, 9);
             ASSERT_TRUE(c.Connect());
             ASSERT_TRUE(PumpUntil(c, [&] { return proxy.StepsDone(0) >= kHeldProxyAnswerStep; }));
         },
         4, TRUE, CConnector::kCloseSend},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        tagRIG rig;
        CRecordingConnector c;
        test.prepare(c, rig);
        EXPECT_EQ(c.Send("data", test.nLength, test.bSendAll), 0);
        EXPECT_EQ(c.Reason(), test.nReasonAfter);
        if (c.GetSocket() != nullptr && test.nReasonAfter != CConnector::kCloseSend) {
            EXPECT_EQ(c.GetSocket()->GetQueued(), 0);
        }
        EXPECT_EQ(c.nSendComplete, 0);
    }
}

TEST_F(ConnectorTest, ReceivedBytesComeInChunksOfAtMostAKilobyteEachFollowedByAZeroByte)
{
    const std::string sent = Pattern(3000);
    CScriptedTcpServer server({Step::Write(sent), Step::ReadToEnd()});
    CRecordingConnector c;
    c.AddHost(kHost, server.Port());
    ASSERT_TRUE(c.Connect());
    ASSERT_TRUE(server.WaitForSteps(0, 1));  // all of it waits before the first read
    ASSERT_TRUE(PumpUntil(c, [&] { return c.received.size() >= sent.size(); }));
    EXPECT_TRUE(c.received == sent);
    ASSERT_FALSE(c.chunks.empty());
    EXPECT_EQ(c.chunks.front().size(), 1025u);
    for (const std::string& chunk : c.chunks) {
        EXPECT_LE(chunk.size(), 1025u);
        EXPECT_EQ(chunk.back(), '\0');
    }
}

TEST_F(ConnectorTest, ThroughEveryKindOfProxyTheLinkStandsOnceTheTunnelDoesAndCarriesBytesBothWays)
{
    struct tagCASE {
        const char* name;
        Kind kind;
        int nType;
        const char* user;
        const char* credentials;  // what the handshake holds when the user is sent
    } const cases[] = {
        {"SOCKS 4", Kind::kSocks4, PROXYTYPE_SOCKS4, "", ""},
        {"SOCKS 4A", Kind::kSocks4A, PROXYTYPE_SOCKS4A, "", ""},
        {"SOCKS 5", Kind::kSocks5, PROXYTYPE_SOCKS5, "", ""},
        {"SOCKS 5 with a user", Kind::kSocks5, PROXYTYPE_SOCKS5, "trader", "\x06trader\x06secret"},
        {"HTTP", Kind::kHttp, PROXYTYPE_HTTP11, "", ""},
        {"HTTP with a user", Kind::kHttp, PROXYTYPE_HTTP11, "trader", "Proxy-Authorization: Basic dHJhZGVyOnNlY3JldA=="},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        CScriptedTcpServer server({Step::Write("hello"), Step::Read(4)});
        CLoopbackProxy proxy(test.kind, test.user, "secret");
        CRecordingConnector c;
        c.SetProxy(Proxy(test.nType, proxy.Port(), test.user, "secret"));
        c.AddHost(kHost, server.Port());
        ASSERT_TRUE(c.Connect());
        ASSERT_TRUE(PumpUntil(c, [&] { return c.received == "hello"; }));
        EXPECT_EQ(c.nConnected, 1);
        EXPECT_EQ(c.Send("ping", 4, TRUE), 1);
        EXPECT_TRUE(server.WaitForReceived(0, 4));
        EXPECT_EQ(server.Received(0), "ping");
        ASSERT_TRUE(proxy.WaitForHandshakes(1));
        const std::string handshake = proxy.Handshakes()[0];
        if (*test.user == '\0') {
            EXPECT_EQ(handshake.find("secret"), std::string::npos);
            EXPECT_EQ(handshake.find("Proxy-Authorization"), std::string::npos);
        } else {
            EXPECT_NE(handshake.find(test.credentials), std::string::npos);
        }
    }
}
