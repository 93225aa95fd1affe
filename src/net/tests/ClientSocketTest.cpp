#include "net/ClientSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include "net/InetMessages.h"
#include "net/InetReplies.h"
#include "net/RequestQueue.h"
#include "net/tests/InetTestOwner.h"
#include "net/tests/support/InetQuoteServer.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackProxy.h"
#include "platform/sys/tests/support/LoopbackTcpServer.h"
#include "platform/sys/tests/support/MessagePump.h"
#include "platform/sys/tests/support/ScriptedTcpServer.h"

namespace {

const char* const kHost = "127.0.0.1";
const std::string kLoginType1 = std::string(4, '\xFD') + "0000000b" + std::string(1, '\0') + "\x0A\x02" +
                                std::string(1, '\0') + "ab\x02" + std::string(1, '\0') + "cd" + std::string(2, '\0');

std::atomic<ULONGLONG> g_nowMs{5'000'000};
ULONGLONG FakeTicks()
{
    return g_nowMs.load();
}

tagInetStockItem Item(BYTE bFlags, const char* szCode)
{
    tagInetStockItem item;
    item.bFlags = bFlags;
    std::memcpy(item.szCode, szCode, sizeof item.szCode);
    return item;
}

std::string ItemBytes(const tagInetStockItem& item)
{
    return std::string(reinterpret_cast<const char*>(&item), sizeof item);
}

std::string RequestBody(WORD wCode, WORD wSequence, std::int16_t nCount, const std::string& strItems)
{
    std::string body(6, '\0');
    std::memcpy(body.data(), &wCode, 2);
    std::memcpy(body.data() + 2, &wSequence, 2);
    std::memcpy(body.data() + 4, &nCount, 2);
    return body + strItems;
}

template <typename T>
std::string Bytes(const T& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

WORD SequenceOf(const std::string& strBody)
{
    WORD sequence = 0;
    std::memcpy(&sequence, strBody.data() + 2, sizeof sequence);
    return sequence;
}

// Day bars as a server of type 1 sends them: the bars, then one amount per bar.
std::string DayBarReply(WORD wSequence)
{
    const tagInetBar bars[] = {{20261227, 10000, 10500, 9900, 10200, 123456}, {20261228, 10200, 10300, 10100, 10250, 654321}};
    const std::uint32_t amounts[] = {1259, 6700};
    return CInetQuoteServer::ReplyHead(0x921, wSequence, 2) + Bytes(bars) + Bytes(amounts);
}

std::string TickReply(WORD wSequence)
{
    const tagInetTick ticks[] = {{0, 10000, 500, 9990, 10010}, {121, 10100, 900, 10090, 10110}};
    return CInetQuoteServer::ReplyHead(0x2201, wSequence, 2) + Bytes(ticks);
}

std::string TextReply(WORD wSequence, const std::string& strText)
{
    std::string body = CInetQuoteServer::ReplyHead(0x2B05, wSequence, 0).substr(0, kInetTextLengthOffset);
    const std::int32_t length = static_cast<std::int32_t>(strText.size());
    return body + Bytes(length) + strText;
}

// A connection of the program to a test server, with the owner and windows it reports to.
struct CConnectionBed {
    CRecordingOwner owner;
    CRecordingWnd notify;
    CRecordingWnd receiver;
    std::unique_ptr<CClientSocket> pSocket;

    explicit CConnectionBed(BOOL bQuoteConnection = FALSE, int nType = 1)
        : pSocket(std::make_unique<CClientSocket>(&owner, bQuoteConnection))
    {
        owner.hReceiver = receiver.GetSafeHwnd();
        pSocket->GetReader().SetNotifyWnd(notify.GetSafeHwnd());
        pSocket->GetWriter().SetLogin({nType, "ab", "cd"});
    }
    bool Connect(int nPort)
    {
        return pSocket->Create() && (pSocket->Connect(kHost, static_cast<UINT>(nPort)) ||
                                     CAsyncSocket::GetLastError() == WSAEWOULDBLOCK);
    }
    bool WaitLoggedIn()
    {
        return PumpMessagesUntil([&] { return notify.Count(WM_INET_LOGGED_IN) == 1; });
    }
    CInetRequestWriter& Writer() { return pSocket->GetWriter(); }
};

class ClientSocket : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetTickSource(nullptr);
        ClearRequestQueue(CLEAR_QUEUED_REQUESTS | CLEAR_QUOTE_REQUEST);
    }
};

TEST_F(ClientSocket, LogsInAsSoonAsADirectConnectionStands)
{
    CInetQuoteServer server;
    CConnectionBed bed;
    ASSERT_TRUE(bed.Connect(server.Port()));
    EXPECT_FALSE(bed.pSocket->IsLoggedIn());
    ASSERT_TRUE(PumpMessagesUntil([&] { return bed.pSocket->IsLoggedIn(); }));
    ASSERT_TRUE(server.WaitForFrames(0, 1));
    EXPECT_EQ(server.Frames(0)[0].strRaw, kLoginType1);
    ASSERT_TRUE(bed.WaitLoggedIn());
    ASSERT_EQ(bed.owner.replies.size(), 1u);
    EXPECT_EQ(bed.owner.replies[0].nType, 0x102);
    EXPECT_EQ(bed.notify.Count(WM_QUOTE_SERVER_FAILED), 0u);
}

// Through each kind of proxy the login waits for the tunnel; the proxy sees only its handshake.
TEST_F(ClientSocket, LogsInOnceTheProxyTunnelStands)
{
    struct tagCASE {
        CLoopbackProxy::Kind kind;
        int nType;
    };
    const tagCASE cases[] = {{CLoopbackProxy::Kind::kSocks4, PROXYTYPE_SOCKS4},
                             {CLoopbackProxy::Kind::kSocks5, PROXYTYPE_SOCKS5},
                             {CLoopbackProxy::Kind::kHttp, PROXYTYPE_HTTP11}};
    for (const tagCASE& c : cases) {
        CInetQuoteServer server;
        server.SetScript(INET_REQ_TICKS, [](const std::string&) {
            return std::vector<std::string>{CInetQuoteServer::Frame(CInetQuoteServer::ReplyHead(0x201, 0, 0))};
        });
        CLoopbackProxy proxy(c.kind);
        CConnectionBed bed;
        ASSERT_TRUE(bed.pSocket->Create());
        ASSERT_TRUE(bed.pSocket->SetProxy(c.nType, kHost, proxy.Port()));
        ASSERT_TRUE(bed.pSocket->Connect(kHost, static_cast<UINT>(server.Port())) ||
                    CAsyncSocket::GetLastError() == WSAEWOULDBLOCK);
        ASSERT_TRUE(bed.WaitLoggedIn()) << c.nType;
        ASSERT_TRUE(server.WaitForFrames(0, 1));
        EXPECT_EQ(server.Frames(0)[0].strRaw, kLoginType1) << c.nType;
        ASSERT_TRUE(proxy.WaitForHandshakes(1));
        EXPECT_EQ(proxy.Handshakes()[0].find("ab"), std::string::npos) << c.nType;

        bed.Writer().RequestTicks(Item(0x21, "000001"));
        ASSERT_TRUE(PumpMessagesUntil([&] { return bed.owner.replies.size() == 2; })) << c.nType;
        EXPECT_EQ(bed.owner.replies[1].nType, 0x201);
    }
}

// Replies arrive split inside the marker, the length and the body, late, and joined in one
// write; each reaches the owner whole, answering its request's sequence.
TEST_F(ClientSocket, RepliesArriveWholeHoweverTheServerCutsThem)
{
    CInetQuoteServer server;
    server.SetScript(
        INET_REQ_DAY_BARS,
        [](const std::string& body) {
            const std::string frame = CInetQuoteServer::Frame(DayBarReply(SequenceOf(body)));
            return std::vector<std::string>{frame.substr(0, 2), frame.substr(2, 5), frame.substr(7, 30), frame.substr(37)};
        },
        30);
    server.SetScript(INET_REQ_TICKS, [](const std::string& body) {
        return std::vector<std::string>{CInetQuoteServer::Frame(TickReply(SequenceOf(body))) +
                                        CInetQuoteServer::Frame(TextReply(SequenceOf(body), "F10 text"))};
    });
    CConnectionBed bed;
    ASSERT_TRUE(bed.Connect(server.Port()));
    ASSERT_TRUE(bed.WaitLoggedIn());
    const tagInetStockItem item = Item(INET_MARKET_SZ | 1, "000001");
    bed.Writer().RequestDayBars(item, 2);
    bed.Writer().RequestTicks(item);
    ASSERT_TRUE(PumpMessagesUntil([&] { return bed.owner.replies.size() == 4; }));
    EXPECT_EQ(bed.owner.replies[1].nType, 0x921);
    EXPECT_EQ(bed.owner.replies[1].strPayload, DayBarReply(0));
    EXPECT_EQ(bed.owner.replies[2].strPayload, TickReply(1));
    EXPECT_EQ(bed.owner.replies[3].strPayload, TextReply(1, "F10 text"));
    EXPECT_EQ(GetRequestQueue().size(), 2u);
}

// Through a proxy, bytes the server sent before the login come with the tunnel's reply; the
// tunnel's read notice sends the login without reading, and those bytes are not lost.
TEST_F(ClientSocket, BytesBeforeTheLoginAreReadAfterIt)
{
    const std::string early = CInetQuoteServer::Frame(TickReply(9));
    const std::string answer = CInetQuoteServer::Frame(CInetQuoteServer::ReplyHead(0x102, 0, 0));
    CScriptedTcpServer server({CScriptedTcpServer::Write(early), CScriptedTcpServer::Read(kLoginType1.size()),
                               CScriptedTcpServer::Write(answer), CScriptedTcpServer::ReadToEnd()});
    CLoopbackProxy proxy(CLoopbackProxy::Kind::kSocks5);
    CConnectionBed bed;
    ASSERT_TRUE(bed.pSocket->Create());
    ASSERT_TRUE(bed.pSocket->SetProxy(PROXYTYPE_SOCKS5, kHost, proxy.Port()));
    bed.pSocket->Connect(kHost, static_cast<UINT>(server.Port()));
    ASSERT_TRUE(bed.WaitLoggedIn());
    ASSERT_TRUE(PumpMessagesUntil([&] { return bed.owner.replies.size() == 2; }));
    EXPECT_EQ(bed.owner.replies[0].strPayload, TickReply(9));
    EXPECT_EQ(bed.owner.replies[1].nType, 0x102);
    EXPECT_EQ(server.Received(0), kLoginType1);
}

TEST_F(ClientSocket, FollowUpGoesWhenThreeHundredMillisecondsHavePassed)
{
    SetTickSource(FakeTicks);
    CInetQuoteServer server;
    CConnectionBed bed;
    bed.Writer().SetFollowUp(TRUE);
    ASSERT_TRUE(bed.Connect(server.Port()));
    ASSERT_TRUE(bed.WaitLoggedIn());
    const HWND hTimer = bed.Writer().GetFollowUpWnd();
    ASSERT_NE(hTimer, nullptr);
    EXPECT_EQ(::GetTimerElapse(hTimer, CInetRequestWriter::kFollowUpTimer), 300u);

    g_nowMs += 299;
    ::SendMessage(hTimer, WM_TIMER, CInetRequestWriter::kFollowUpTimer, 0);
    PumpMessagesFor(100);
    EXPECT_EQ(server.Frames(0).size(), 1u);

    g_nowMs += 1;
    ::SendMessage(hTimer, WM_TIMER, CInetRequestWriter::kFollowUpTimer, 0);
    ASSERT_TRUE(server.WaitForFrames(0, 2));
    EXPECT_EQ(server.Frames(0)[1].strBody, RequestBody(INET_REQ_FOLLOW_UP, 0, 1, std::string(7, '\0')));
    EXPECT_EQ(::GetTimerElapse(hTimer, CInetRequestWriter::kFollowUpTimer), 0u);
    // Sent once only.
    ::SendMessage(hTimer, WM_TIMER, CInetRequestWriter::kFollowUpTimer, 0);
    PumpMessagesFor(100);
    EXPECT_EQ(server.Frames(0).size(), 2u);
}

TEST_F(ClientSocket, WithoutTheFollowUpOptionNoTimerRuns)
{
    CInetQuoteServer server;
    CConnectionBed bed;
    ASSERT_TRUE(bed.Connect(server.Port()));
    ASSERT_TRUE(bed.WaitLoggedIn());
    EXPECT_EQ(bed.Writer().GetFollowUpWnd(), nullptr);
    PumpMessagesFor(400);
    EXPECT_EQ(server.Frames(0).size(), 1u);
}

// Every request the writer builds, as the server reads it; sequences count from 0 on each
// connection.
TEST_F(ClientSocket, RequestsCarryTheirCodesCountsItemsAndSequences)
{
    const tagInetStockItem sh = Item(INET_MARKET_SH | 1, "600036");
    const tagInetStockItem sz = Item(INET_MARKET_SZ | 0, "399001");
    const tagInetItemParts parts = {0x11223344, 0x5566, 0x77};
    const std::string partBytes("\x44\x33\x22\x11\x66\x55\x77", 7);
    const std::string zero(7, '\0');
    struct tagCASE {
        std::function<int(CInetRequestWriter&)> send;
        WORD wCode;
        std::int16_t nCount;
        std::string strItems;
    };
    const std::vector<tagCASE> cases = {
        {[&](CInetRequestWriter& w) { return w.RequestTicks(sh); }, 0x201, 1, ItemBytes(sh)},
        {[&](CInetRequestWriter& w) { return w.RequestIndexData(sz); }, 0x202, 1, ItemBytes(sz)},
        {[&](CInetRequestWriter& w) { return w.RequestMinutes(sh); }, 0x401, 1, ItemBytes(sh)},
        {[&](CInetRequestWriter& w) { return w.RequestFiveMinuteBars(sh, 48); }, 0x931, -48, ItemBytes(sh)},
        {[&](CInetRequestWriter& w) { return w.RequestDayBars(sz, 250); }, 0x921, -250, ItemBytes(sz)},
        {[&](CInetRequestWriter& w) { return w.RequestBarsBefore(parts, 20); }, 0x920, -20, partBytes},
        {[&](CInetRequestWriter& w) { return w.RequestByItem(parts); }, 0x600, 1, partBytes},
        {[&](CInetRequestWriter& w) { return w.RequestText(INET_REQ_TEXT_F10, sh); }, 0xB05, 1, ItemBytes(sh)},
        {[&](CInetRequestWriter& w) { return w.RequestText(INET_REQ_TEXT_SH, sh); }, 0xB01, 0, zero},
        {[&](CInetRequestWriter& w) { return w.RequestText(INET_REQ_TEXT_SZ, sz); }, 0xB02, 0, zero},
        {[&](CInetRequestWriter& w) { return w.SendAfterLogin(); }, 0x101, 1, zero},
        {[&](CInetRequestWriter& w) {
             const tagInetStockItem items[] = {sh, sz};
             return w.RequestQuotes(items, 2);
         },
         0x300, 2, ItemBytes(sh) + ItemBytes(sz)},
    };
    CInetQuoteServer server;
    for (int connection = 0; connection < 2; ++connection) {
        CConnectionBed bed;
        ASSERT_TRUE(bed.Connect(server.Port()));
        ASSERT_TRUE(bed.WaitLoggedIn());
        const tagInetStockItem none[1] = {};
        EXPECT_EQ(bed.Writer().RequestQuotes(none, 0), 0);
        EXPECT_EQ(bed.Writer().RequestQuotes(none, -1), 0);
        for (const tagCASE& c : cases)
            EXPECT_EQ(c.send(bed.Writer()), static_cast<int>(13 + 6 + c.strItems.size()));
        ASSERT_TRUE(server.WaitForFrames(static_cast<std::size_t>(connection), 1 + cases.size()));
        const auto frames = server.Frames(static_cast<std::size_t>(connection));
        ASSERT_EQ(frames.size(), 1 + cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::string expected = RequestBody(cases[i].wCode, static_cast<WORD>(i), cases[i].nCount, cases[i].strItems);
            EXPECT_EQ(frames[1 + i].strBody, expected) << std::hex << cases[i].wCode;
            char length[16];
            std::snprintf(length, sizeof length, "%08zx", expected.size());
            EXPECT_EQ(frames[1 + i].strRaw.substr(4, 9), std::string(length) + '\0');
        }
        EXPECT_EQ(bed.Writer().GetRequestCounter(), static_cast<int>(cases.size()));
        ClearRequestQueue(CLEAR_QUEUED_REQUESTS);
    }
}

// A request whose security code holds marker bytes goes out stuffed.
TEST_F(ClientSocket, MarkerBytesInARequestAreStuffed)
{
    CInetQuoteServer server;
    CConnectionBed bed;
    ASSERT_TRUE(bed.Connect(server.Port()));
    ASSERT_TRUE(bed.WaitLoggedIn());
    bed.Writer().RequestTicks(Item(0xFD, "\xFD\xFD\xFD\xFD\xFD" "1"));
    ASSERT_TRUE(server.WaitForFrames(0, 2));
    const auto frame = server.Frames(0)[1];
    EXPECT_EQ(frame.strBody.size(), 13u);
    EXPECT_EQ(frame.strRaw.substr(4, 8), "0000000d");
    EXPECT_EQ(frame.strRaw.substr(19), std::string("\xFD\xFD\xFD\0\xFD\xFD\xFD\0" "1", 9));
}

TEST_F(ClientSocket, QuoteSweepsReplaceTheQuoteRequestOtherRequestsAreQueued)
{
    CInetQuoteServer server;
    CConnectionBed quotes(TRUE);
    CConnectionBed requests(FALSE);
    ASSERT_TRUE(quotes.Connect(server.Port()));
    ASSERT_TRUE(quotes.WaitLoggedIn());
    ASSERT_TRUE(requests.Connect(server.Port()));
    ASSERT_TRUE(requests.WaitLoggedIn());
    EXPECT_EQ(GetQuoteRequest().m_nSequence, -1);

    const tagInetStockItem three[] = {Item(0x11, "600000"), Item(0x11, "600001"), Item(0x21, "000002")};
    quotes.Writer().RequestQuotes(three, 3);
    CRequestItem& quote = GetQuoteRequest();
    EXPECT_EQ(quote.m_wCode, INET_REQ_QUOTES);
    EXPECT_EQ(quote.m_nSequence, 0);
    EXPECT_EQ(quote.m_nCount, 3);
    ASSERT_EQ(quote.GetItemCount(), 3);
    EXPECT_EQ(std::memcmp(quote.GetItem(2), &three[2], 7), 0);
    quotes.Writer().RequestQuotes(three + 1, 1);
    EXPECT_EQ(quote.m_nSequence, 1);
    EXPECT_EQ(quote.GetItemCount(), 1);
    EXPECT_EQ(quote.m_nItemCapacity, 3);
    EXPECT_EQ(std::memcmp(quote.GetItem(0), &three[1], 7), 0);
    EXPECT_TRUE(GetRequestQueue().empty());

    requests.Writer().RequestQuotes(three, 2);
    requests.Writer().RequestDayBars(three[0], 10);
    quotes.Writer().RequestTicks(three[2]);
    CRequestQueue& queue = GetRequestQueue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0]->m_wCode, INET_REQ_QUOTES);
    EXPECT_EQ(queue[0]->GetItemCount(), 2);
    EXPECT_EQ(queue[1]->m_wCode, INET_REQ_DAY_BARS);
    EXPECT_EQ(queue[1]->m_nCount, -10);
    EXPECT_EQ(queue[2]->m_wCode, INET_REQ_TICKS);
    EXPECT_EQ(queue[2]->m_nSequence, 2);
    EXPECT_GT(queue[2]->m_tSentAt, 0);

    // Deleting the quote socket keeps what the request socket still waits for.
    CClientSocket* const pRequestSocket = requests.pSocket.get();
    quotes.pSocket.reset();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->m_pSocket, pRequestSocket);
    EXPECT_EQ(queue[1]->m_pSocket, pRequestSocket);
    EXPECT_EQ(GetQuoteRequest().m_nSequence, -1);
    requests.pSocket.reset();
    EXPECT_TRUE(queue.empty());
}

TEST_F(ClientSocket, ConnectionAndProxyFailuresReachTheNotifyWindow)
{
    int deadPort = 0;
    {
        CLoopbackTcpServer closed([](CLoopbackConnection&) {});
        deadPort = closed.Port();
    }
    CLoopbackProxy refusing(CLoopbackProxy::Kind::kSocks5, {}, {}, CLoopbackProxy::Fault::kRefuse);
    CInetQuoteServer server;
    struct tagCASE {
        const char* szName;
        int nProxyPort;  // 0: direct
        int nPort;
    };
    const tagCASE cases[] = {{"refused", 0, deadPort},
                             {"proxy refuses", refusing.Port(), server.Port()},
                             {"proxy unreachable", deadPort, server.Port()}};
    for (const tagCASE& c : cases) {
        CConnectionBed bed;
        ASSERT_TRUE(bed.pSocket->Create());
        if (c.nProxyPort != 0) {
            ASSERT_TRUE(bed.pSocket->SetProxy(PROXYTYPE_SOCKS5, kHost, c.nProxyPort));
        }
        bed.pSocket->Connect(kHost, static_cast<UINT>(c.nPort));
        ASSERT_TRUE(PumpMessagesUntil([&] { return bed.notify.Count(WM_QUOTE_SERVER_FAILED) == 1; })) << c.szName;
        const tagMESSAGE& m = bed.notify.messages[0];
        EXPECT_NE(m.wParam, 0u) << c.szName;
        EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(bed.pSocket.get())) << c.szName;
        EXPECT_FALSE(bed.pSocket->IsLoggedIn()) << c.szName;
        PumpMessagesFor(50);
        EXPECT_TRUE(bed.receiver.messages.empty()) << c.szName;
    }
}

// A server that ends the link after the login: the receiver window hears of it once.
TEST_F(ClientSocket, ALostLinkIsToldToTheReceiverWindow)
{
    CScriptedTcpServer server({CScriptedTcpServer::Read(kLoginType1.size()),
                               CScriptedTcpServer::Write(CInetQuoteServer::Frame(CInetQuoteServer::ReplyHead(0x102, 0, 0)))});
    CConnectionBed bed;
    ASSERT_TRUE(bed.Connect(server.Port()));
    ASSERT_TRUE(bed.WaitLoggedIn());
    ASSERT_TRUE(PumpMessagesUntil([&] { return bed.receiver.Count(WM_INET_SOCKET_CLOSED) == 1; }));
    EXPECT_EQ(bed.receiver.messages[0].lParam, reinterpret_cast<LPARAM>(bed.pSocket.get()));
    PumpMessagesFor(100);
    EXPECT_EQ(bed.receiver.messages.size(), 1u);
    EXPECT_EQ(server.Received(0), kLoginType1);
}

// A server frame claiming more than the protocol's bound: that connection ends at once, told
// to the receiver window, without a reply of what followed; a second connection is served.
TEST_F(ClientSocket, AFrameBeyondTheBoundEndsThatConnectionAlone)
{
    const struct tagCASE {
        const char* szName;
        const char* szLength;
    } cases[] = {
        {"16 MiB and one byte", "01000001"},
        {"1 GiB", "40000000"},
        {"0xFFFFFFFF", "ffffffff"},
    };
    const std::string after = CInetQuoteServer::Frame(CInetQuoteServer::ReplyHead(0x301, 5, 0));
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.szName);
        CInetQuoteServer server;
        CConnectionBed bed;
        ASSERT_TRUE(bed.Connect(server.Port()));
        ASSERT_TRUE(bed.WaitLoggedIn());
        server.Push(0, std::string(4, '\xFD') + c.szLength + std::string(1, '\0') + "body" + after);
        ASSERT_TRUE(PumpMessagesUntil([&] { return bed.receiver.Count(WM_INET_SOCKET_CLOSED) == 1; }));
        PumpMessagesFor(100);
        EXPECT_EQ(bed.owner.replies.size(), 1u);  // the login answer alone

        CConnectionBed next;
        ASSERT_TRUE(next.Connect(server.Port()));
        ASSERT_TRUE(next.WaitLoggedIn());
        server.Push(1, after);
        ASSERT_TRUE(PumpMessagesUntil([&] { return next.owner.replies.size() == 2; }));
        EXPECT_EQ(next.owner.replies[1].nType, 0x301);
        EXPECT_EQ(next.receiver.Count(WM_INET_SOCKET_CLOSED), 0u);
    }
}

// The test server holds to the bound too: a login or a request claiming more ends that
// connection while the client still sends, and the next connection logs in.
TEST_F(ClientSocket, TheTestServerEndsAConnectionWhoseFrameClaimsTooMuch)
{
    const std::string login = kLoginType1;
    const struct tagCASE {
        const char* szName;
        std::string bytes;
    } cases[] = {
        {"a login of 99999999 bytes", std::string(4, '\xFD') + "99999999" + std::string(1, '\0')},
        {"a request of 1 GiB", login + std::string(4, '\xFD') + "40000000" + std::string(1, '\0')},
        {"a request of 0xFFFFFFFF bytes", login + std::string(4, '\xFD') + "ffffffff" + std::string(1, '\0')},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.szName);
        CInetQuoteServer server;
        const auto raw = CLoopbackConnection::ConnectTo(server.Port());
        ASSERT_NE(raw, nullptr);
        ASSERT_TRUE(raw->Write(c.bytes));
        EXPECT_TRUE(raw->EndsWhileSending());

        CConnectionBed next;
        ASSERT_TRUE(next.Connect(server.Port()));
        EXPECT_TRUE(next.WaitLoggedIn());
    }
}

// A peer that stops reading: the frame the socket took in part is finished before the next
// one, and the server reads every frame whole and in order.
TEST_F(ClientSocket, AFrameTakenInPartIsFinishedBeforeTheNext)
{
    std::vector<tagInetStockItem> items(30000, Item(0x11, "600000"));
    std::vector<std::string> frames;
    std::size_t total = kLoginType1.size();
    for (int i = 0; i < 20; ++i) {
        std::string body = RequestBody(INET_REQ_QUOTES, static_cast<WORD>(i), 30000,
                                       std::string(reinterpret_cast<const char*>(items.data()), items.size() * 7));
        char length[16];
        std::snprintf(length, sizeof length, "%08zx", body.size());
        frames.push_back(std::string(4, '\xFD') + length + std::string(1, '\0') + body);
        total += frames.back().size();
    }
    CScriptedTcpServer server({CScriptedTcpServer::Read(kLoginType1.size()), CScriptedTcpServer::WaitForGate(),
                               CScriptedTcpServer::Read(total - kLoginType1.size())},
                              4096);
    CConnectionBed bed(TRUE);
    ASSERT_TRUE(bed.Connect(server.Port()));
    ASSERT_TRUE(PumpMessagesUntil([&] { return bed.pSocket->IsLoggedIn(); }));
    ASSERT_TRUE(server.WaitForSteps(0, 1));
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(bed.Writer().RequestQuotes(items.data(), 30000), static_cast<int>(frames[0].size()));
    EXPECT_TRUE(bed.Writer().HasPending());
    server.OpenGate();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !bed.Writer().HasPending(); }, 20000));
    ASSERT_TRUE(server.WaitForReceived(0, total));
    std::string expected = kLoginType1;
    for (const std::string& f : frames)
        expected += f;
    EXPECT_TRUE(server.Received(0) == expected);
    EXPECT_GT(bed.owner.nWritable, 0);
}

// A server that resets the link while a frame waits to be finished: the receiver window hears
// of the lost link, as a failed send or as a close.
TEST_F(ClientSocket, AResetWhileAFrameWaitsIsToldToTheReceiverWindow)
{
    CScriptedTcpServer server({CScriptedTcpServer::Read(kLoginType1.size()), CScriptedTcpServer::WaitForGate(),
                               CScriptedTcpServer::Reset()},
                              4096);
    CConnectionBed bed;
    ASSERT_TRUE(bed.Connect(server.Port()));
    ASSERT_TRUE(PumpMessagesUntil([&] { return bed.pSocket->IsLoggedIn(); }));
    ASSERT_TRUE(server.WaitForSteps(0, 1));
    const std::vector<tagInetStockItem> items(30000, Item(0x11, "600000"));
    while (!bed.Writer().HasPending())
        ASSERT_NE(bed.Writer().RequestQuotes(items.data(), 30000), SOCKET_ERROR);
    server.OpenGate();
    ASSERT_TRUE(PumpMessagesUntil([&] {
        return bed.receiver.Count(WM_INET_SEND_FAILED) + bed.receiver.Count(WM_INET_SOCKET_CLOSED) > 0;
    }));
    EXPECT_EQ(bed.receiver.messages[0].lParam, reinterpret_cast<LPARAM>(bed.pSocket.get()));
}

}  // namespace
