#include "news/VUzerurUdud.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/tests/support/LoopbackHttpServer.h"
#include "platform/sys/tests/support/ScriptedTcpServer.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"

namespace {

using Step = CScriptedTcpServer;

constexpr ULONGLONG kStartMs = 5'000'000;
std::atomic<ULONGLONG> g_nowMs{kStartMs};

ULONGLONG FakeTicks()
{
    return g_nowMs.load();
}

class CRecordingDownloader : public VUzerurUdud {
public:
    using VUzerurUdud::FormatRequestHeader;
    using VUzerurUdud::GetHost;

    int nHeaders = 0;
    std::string strHeader;
    std::vector<int> chunks;
    std::string strBody;
    std::vector<int> results;

protected:
    void OnHeaders(const char* pHeader, int nReceived) override
    {
        ++nHeaders;
        strHeader = pHeader;
        EXPECT_EQ(nReceived, 0);
    }
    void OnData(char* pData, int nLength) override
    {
        pData[nLength] = '\0';  // the byte after the data is the hook's to write
        chunks.push_back(nLength);
        strBody.append(pData, static_cast<std::size_t>(nLength));
    }
    void OnFinished(int nResult) override { results.push_back(nResult); }
};

// Socket notices only: the ticks are the test's.
bool PumpUntil(const std::function<bool()>& done, DWORD nLimitMs = 10000)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(nLimitMs);
    for (;;) {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != WM_TIMER) ::DispatchMessage(&msg);
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Ticks every half second of the fake clock until the download has ended.
bool TickUntilFinished(CRecordingDownloader& d)
{
    return PumpUntil([&] {
        g_nowMs += 500;
        d.LoopProcess();
        return !d.results.empty();
    });
}

std::string Request(const std::string& object, const std::string& host)
{
    return "GET " + object + " HTTP/1.1\r\nHost:" + host +
           "\r\nAccept:*/*\r\nUser-Agent:Mozilla/4.0 (compatible; MSIE 5.00; Windows 98)\r\n"
           "Connection:Keep-Alive\r\n\r\n";
}

std::string Local(int port)
{
    return "127.0.0.1:" + std::to_string(port);
}

std::string Url(int port, const std::string& object = "/TradeAddr2.xml")
{
    return "http://" + Local(port) + object;
}

// The bytes of the test's request: ephemeral ports have five digits.
std::size_t RequestSize()
{
    return Request("/TradeAddr2.xml", "127.0.0.1:00000").size();
}

// A server that reads the whole request, then plays the script.
std::vector<Step::tagSTEP> Answering(std::vector<Step::tagSTEP> script)
{
    script.insert(script.begin(), Step::Read(RequestSize()));
    return script;
}

int ClosedPort()
{
    const Step server({});
    return server.Port();
}

class VUzerurUdudTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_nowMs = kStartMs;
        SetTickSource(FakeTicks);
    }
    void TearDown() override { SetTickSource(nullptr); }

};

TEST_F(VUzerurUdudTest, TheRequestCarriesTheHostPortCookieRefererAndRangeAsAsked)
{
    struct tagCASE {
        const char* url;
        const char* cookie;
        const char* referer;
        int start, end;
        const char* expected;  // the lines between "Host:" and "Accept:" and after "Keep-Alive"
    } const kCases[] = {
        {"http://127.0.0.1/a", nullptr, nullptr, 0, 0,
         "GET /a HTTP/1.1\r\nHost:127.0.0.1\r\nAccept:*/*\r\n|Connection:Keep-Alive\r\n\r\n"},
        {"http://127.0.0.1:8080/a?b=1#top", nullptr, nullptr, 0, 0,
         "GET /a?b=1 HTTP/1.1\r\nHost:127.0.0.1:8080\r\nAccept:*/*\r\n|Connection:Keep-Alive\r\n\r\n"},
        {"https://127.0.0.1/", nullptr, nullptr, 0, 0,
         "GET / HTTP/1.1\r\nHost:127.0.0.1\r\nAccept:*/*\r\n|Connection:Keep-Alive\r\n\r\n"},
        {"https://127.0.0.1:80", nullptr, nullptr, 0, 0,
         "GET / HTTP/1.1\r\nHost:127.0.0.1:80\r\nAccept:*/*\r\n|Connection:Keep-Alive\r\n\r\n"},
        {"http://u:p@[::1]:81/x", nullptr, nullptr, 0, 0,
         "GET /x HTTP/1.1\r\nHost:[::1]:81\r\nAccept:*/*\r\n|Connection:Keep-Alive\r\n\r\n"},
        {"http://127.0.0.1/a", "id=7", "http://ref/", 100, 0,
         "GET /a HTTP/1.1\r\nHost:127.0.0.1\r\nReferer:http://ref/\r\nAccept:*/*\r\n|"
         "Connection:Keep-Alive\r\nCookie: id=7\r\nRange: bytes=100-\r\n\r\n"},
        {"http://127.0.0.1/a", nullptr, nullptr, 100, 200,
         "GET /a HTTP/1.1\r\nHost:127.0.0.1\r\nAccept:*/*\r\n|Connection:Keep-Alive\r\nRange: bytes=100-200\r\n\r\n"},
        {"http://127.0.0.1/a", nullptr, nullptr, 200, 100,
         "GET /a HTTP/1.1\r\nHost:127.0.0.1\r\nAccept:*/*\r\n|Connection:Keep-Alive\r\nRange: bytes=200-\r\n\r\n"},
    };
    for (const tagCASE& c : kCases) {
        SCOPED_TRACE(c.url);
        CRecordingDownloader d;
        ASSERT_TRUE(d.Download(c.url));
        d.CloseSocket();  // nothing goes out: only the text is looked at
        std::string expected = c.expected;
        expected.replace(expected.find('|'), 1, "User-Agent:Mozilla/4.0 (compatible; MSIE 5.00; Windows 98)\r\n");
        const std::string object = expected.substr(4, expected.find(' ', 4) - 4);
        int nLength = 0;
        const char* text = d.FormatRequestHeader(d.GetHost(), object.c_str(), nLength, c.cookie, c.referer, c.start, c.end);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(nLength)), expected);
    }
}

TEST_F(VUzerurUdudTest, AddressesAndRequestsBeyondTheLimitsAreRefused)
{
    const std::string longHost(256, 'h');
    const std::string longPath(2048, 'p');
    for (const std::string& url : {std::string("no scheme"), std::string("http://"), std::string("http://host:0/"),
                                   std::string("http://host:65536/"), std::string("http://host:8x/"),
                                   std::string("http://host/a b"), std::string("http://host/a\r\nX: y"),
                                   "http://" + longHost + "/", "http://host/" + longPath}) {
        SCOPED_TRACE(url.substr(0, 40));
        CRecordingDownloader d;
        EXPECT_FALSE(d.Download(url.c_str()));
    }
    CRecordingDownloader d;
    d.SetRequireTls(TRUE);
    EXPECT_FALSE(d.Download("http://127.0.0.1/TradeAddr2.xml"));
    EXPECT_FALSE(d.Download("HTTP://127.0.0.1/TradeAddr2.xml"));
}

TEST_F(VUzerurUdudTest, AnAnnouncedLengthThatArrivesWithItsHeaderEndsCompleteOnTheNextTick)
{
    for (const char* lengthLine : {"Content-Length: 10", "content-length:   10", "CONTENT-LENGTH:10"}) {
        SCOPED_TRACE(lengthLine);
        const std::string header = std::string("HTTP/1.1 200 OK\r\nServer: t\r\n") + lengthLine + "\r\n\r\n";
        Step server(Answering({Step::Write(header + "0123456789"), Step::ReadToEnd()}));
        ASSERT_GE(server.Port(), 10000);
        CRecordingDownloader d;
        ASSERT_TRUE(d.Download(Url(server.Port()).c_str()));
        // The socket closes by itself once the ten bytes are in: the server sees the end.
        ASSERT_TRUE(PumpUntil([&] { return server.StepsDone(0) == 3; }));
        EXPECT_EQ(d.nHeaders, 1);
        EXPECT_EQ(d.strHeader, header);
        EXPECT_EQ(d.chunks, std::vector<int>{10});
        EXPECT_EQ(d.strBody, "0123456789");
        EXPECT_EQ(d.GetContentLength(), 10);
        char value[8];
        EXPECT_EQ(d.GetHeaderField("content-LENGTH", value, 2), 2);
        EXPECT_STREQ(value, "1");
        EXPECT_EQ(d.GetHeaderField("Server", value, sizeof(value)), 1);
        EXPECT_STREQ(value, "t");
        EXPECT_EQ(d.GetHeaderField("Length", value, sizeof(value)), -1);
        EXPECT_TRUE(d.results.empty());
        d.LoopProcess();
        EXPECT_EQ(d.results, std::vector<int>{VUzerurUdud::kComplete});
        d.LoopProcess();
        EXPECT_EQ(d.results.size(), 1u);
        EXPECT_EQ(d.GetHeaderField("Server", value, sizeof(value)), -1);  // the connection is gone
    }
}

TEST_F(VUzerurUdudTest, TheServerReceivesTheRequestByteForByte)
{
    Step server(Answering({Step::Write("HTTP/1.1 200 OK\r\n\r\n<list/>")}));
    CRecordingDownloader d;
    ASSERT_TRUE(d.Download(Url(server.Port()).c_str()));
    ASSERT_TRUE(TickUntilFinished(d));
    EXPECT_EQ(server.Received(0), Request("/TradeAddr2.xml", Local(server.Port())));
    EXPECT_EQ(d.strBody, "<list/>");
    EXPECT_EQ(d.results, std::vector<int>{VUzerurUdud::kComplete});
}

TEST_F(VUzerurUdudTest, AConnectionThatEndsBeforeTheHeaderEndsCutShortOnce)
{
    struct tagCASE {
        const char* name;
        std::vector<Step::tagSTEP> script;
        bool listening;
    };
    const std::vector<tagCASE> cases = {
        {"refused", {}, false},
        {"reset before any header", Answering({Step::Reset()}), true},
        {"ended inside the header", Answering({Step::Write("HTTP/1.1 200 OK\r\nContent-")}), true},
        {"ended before the announced length", Answering({Step::Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc")}), true},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        Step server(c.script);
        const int port = c.listening ? server.Port() : ClosedPort();
        CRecordingDownloader d;
        d.Download(Url(port).c_str());
        ASSERT_TRUE(TickUntilFinished(d));
        for (int i = 0; i < 4; ++i) d.LoopProcess();
        EXPECT_EQ(d.results, std::vector<int>{VUzerurUdud::kCutShort});
    }
}

TEST_F(VUzerurUdudTest, AnAnswerWithoutLengthEndsWithTheTimeOutOnceAndTheConnectionCloses)
{
    Step server(Answering({Step::Write("HTTP/1.1 200 OK\r\n\r\nabc"), Step::ReadToEnd()}));
    CRecordingDownloader d;
    d.SetTimeout(10);
    ASSERT_TRUE(d.Download(Url(server.Port()).c_str()));
    ASSERT_TRUE(PumpUntil([&] { return d.strBody == "abc"; }));
    g_nowMs = kStartMs + 10'000;
    d.LoopProcess();
    EXPECT_TRUE(d.results.empty());
    g_nowMs = kStartMs + 10'500;
    d.LoopProcess();
    EXPECT_EQ(d.results, std::vector<int>{VUzerurUdud::kTimedOut});
    EXPECT_TRUE(PumpUntil([&] { return server.StepsDone(0) == 3; }));  // the client ended the stream
    for (int i = 0; i < 4; ++i) {
        g_nowMs += 500;
        d.LoopProcess();
    }
    EXPECT_EQ(d.results.size(), 1u);
}

TEST_F(VUzerurUdudTest, AHeaderBlockOverTheLimitIsCutAndTheRestIsBody)
{
    const std::string first = "HTTP/1.1 200 OK\r\nX-Pad: ";
    const std::string header = first + std::string(1500 - first.size() - 4, 'x') + "\r\n\r\n";
    Step server(Answering({Step::Write(header + "body")}));
    CRecordingDownloader d;
    ASSERT_TRUE(d.Download(Url(server.Port()).c_str()));
    ASSERT_TRUE(TickUntilFinished(d));
    EXPECT_EQ(d.nHeaders, 1);
    EXPECT_EQ(d.strHeader, header.substr(0, 1024));
    EXPECT_EQ(d.strBody, header.substr(1024) + "body");
    EXPECT_EQ(d.results, std::vector<int>{VUzerurUdud::kComplete});
}

TEST_F(VUzerurUdudTest, AbortReportsAtOnceAndTheTicksAddNothing)
{
    Step server(Answering({Step::WaitForGate()}));
    CRecordingDownloader d;
    ASSERT_TRUE(d.Download(Url(server.Port()).c_str()));
    ASSERT_TRUE(PumpUntil([&] { return server.StepsDone(0) == 1; }));
    d.Abort();
    EXPECT_EQ(d.results, std::vector<int>{VUzerurUdud::kAborted});
    for (int i = 0; i < 4; ++i) d.LoopProcess();
    EXPECT_EQ(d.results.size(), 1u);
}

class VUzerurUdudTlsTest : public VUzerurUdudTest {
protected:
    CTestCertificateAuthority m_ca;
    CTestCertificateAuthority m_stranger;
};

TEST_F(VUzerurUdudTlsTest, HttpsDownloadsFromATrustedServerOnlyAndARequiredTlsTakesIt)
{
    struct tagCASE {
        const char* name;
        bool trusted;
        int result;
    } const kCases[] = {
        {"trusted", true, VUzerurUdud::kComplete},
        {"unknown authority", false, VUzerurUdud::kCutShort},
    };
    for (const tagCASE& c : kCases) {
        SCOPED_TRACE(c.name);
        const CTestCertificateAuthority::tagISSUED issued = (c.trusted ? m_ca : m_stranger).Issue({"127.0.0.1"});
        CLoopbackHttpServer server(issued.strCertFile, issued.strKeyFile);
        server.Answer("/TradeAddr2.xml", {200, "", "<servers/>"});
        CRecordingDownloader d;
        ASSERT_TRUE(d.SetCaFile(m_ca.CaFile()));
        d.SetRequireTls(TRUE);
        ASSERT_TRUE(d.Download((server.Url() + "/TradeAddr2.xml").c_str()));
        ASSERT_TRUE(TickUntilFinished(d));
        EXPECT_EQ(d.results, std::vector<int>{c.result});
        EXPECT_EQ(d.strBody, c.trusted ? "<servers/>" : "");
        EXPECT_EQ(server.Targets().size(), c.trusted ? 1u : 0u);
    }
}

}  // namespace
