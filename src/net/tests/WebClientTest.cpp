#include "net/WebClient.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(WebClient, CompletesAddressesWithoutScheme)
{
    struct Case { const char* url; const char* complete; };
    const Case cases[] = {
        {"www.example.com/list.txt", "https://www.example.com/list.txt"},
        {"//www.example.com/list.txt", "https://www.example.com/list.txt"},
        {"/list.txt", "https:/list.txt"},
        {" \twww.example.com/a \r\n", "https://www.example.com/a"},
        {"https://www.example.com/a", "https://www.example.com/a"},
        {"host:8080/a", "host:8080/a"},  // holds ":": used as it stands
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWebClient::CompleteUrl(c.url), c.complete) << c.url;
}

// Each of these is refused before any connection is tried.
TEST(WebClient, RefusesEverythingButHttps)
{
    struct Case { const char* url; int error; const char* text; };
    const Case cases[] = {
        {"", CWebClient::errBadArgument, "非法參數"},
        {"   ", CWebClient::errBadUrl, "非法URL"},
        {"http://127.0.0.1/version.txt", CWebClient::errBadUrl, "非法URL"},
        {"HTTP://127.0.0.1/version.txt", CWebClient::errBadUrl, "非法URL"},
        {"ftp://127.0.0.1/version.txt", CWebClient::errBadUrl, "非法URL"},
        {"file:///etc/passwd", CWebClient::errBadUrl, "非法URL"},
        {"host:8080/a", CWebClient::errBadUrl, "非法URL"},
    };
    for (const Case& c : cases) {
        CWebClient client;
        std::string body = "stale";
        int error = -1;
        std::string text;
        EXPECT_FALSE(client.Get(c.url, body, error, text)) << c.url;
        EXPECT_EQ(error, c.error) << c.url;
        EXPECT_EQ(text, c.text) << c.url;
        EXPECT_EQ(body, "") << c.url;
    }
}

TEST(WebClient, NoServerIsAFailedConnection)
{
    CWebClient client;
    std::string body;
    int error = 0;
    std::string text;
    // Port 1 of the loopback address: nothing listens, the connection is refused at once.
    EXPECT_FALSE(client.Get("https://127.0.0.1:1/version.txt", body, error, text));
    EXPECT_EQ(error, CWebClient::errConnect);
    EXPECT_EQ(text, "連接失敗");
}

// What a failed transfer logs names the server and path, never the query or a login.
TEST(WebClient, AFailedTransferLogsNoQueryOrLogin)
{
    ::setenv("LANWISP_DEBUG_OUTPUT", "1", 1);
    CWebClient client;
    client.m_strUser = "user";
    client.m_strPassword = "pass";
    std::string body;
    int error = 0;
    std::string text;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(client.Get("https://who:secret@127.0.0.1:1/send.php?phone=0912&msg=hush", body, error, text));
    const std::string logged = testing::internal::GetCapturedStderr();
    ::unsetenv("LANWISP_DEBUG_OUTPUT");
    EXPECT_NE(logged.find("https://127.0.0.1:1/send.php"), std::string::npos) << logged;
    for (const char* hidden : {"0912", "hush", "secret", "who", "dXNlcjpwYXNz"})
        EXPECT_EQ(logged.find(hidden), std::string::npos) << hidden << " in " << logged;
}

TEST(WebClient, StatusesAndTheirMessages)
{
    struct Case { long status; int error; const char* text; };
    const Case cases[] = {
        {200, CWebClient::errNone, "成功"},          {304, CWebClient::errNone, "成功"},
        {400, CWebClient::errConnect, "連接失敗"},   {403, CWebClient::errUnauthorized, "未授權"},
        {404, CWebClient::errNotFound, "未找到"},    {407, CWebClient::errUnauthorized, "未授權"},
        {500, CWebClient::errConnect, "連接失敗"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CWebClient::ErrorOfStatus(c.status), c.error) << c.status;
        EXPECT_EQ(CWebClient::ErrorText(c.error), c.text) << c.status;
    }
    EXPECT_EQ(CWebClient::ErrorText(CWebClient::errTimeout), "超時");
    EXPECT_EQ(CWebClient::ErrorText(CWebClient::errDisk), "磁碟/檔案錯誤");
    EXPECT_EQ(CWebClient::ErrorText(103), "Error: 103");
}

}  // namespace

namespace {

// A caller that allows plain http still gets no other scheme.
TEST(WebClient, PlainHttpOnlyWhenTheCallerAllowsIt)
{
    struct Case { const char* url; int error; };
    const Case cases[] = {
        {"http://127.0.0.1:1/a", CWebClient::errConnect},
        {"https://127.0.0.1:1/a", CWebClient::errConnect},
        {"ftp://127.0.0.1:1/a", CWebClient::errBadUrl},
        {"file:///etc/passwd", CWebClient::errBadUrl},
    };
    for (const Case& c : cases) {
        CWebClient client;
        client.m_bAllowHttp = TRUE;
        std::string body;
        int error = -1;
        std::string text;
        EXPECT_FALSE(client.Get(c.url, body, error, text)) << c.url;
        EXPECT_EQ(error, c.error) << c.url;
    }
}

}  // namespace

namespace {

TEST(WebClientRobots, RulesForThisClient)
{
    const std::string starOnly = "User-agent: *\r\nDisallow: /private\r\n";
    const std::string withOwn =
        "User-agent: *\nDisallow: /\n\nUser-Agent: Mozilla/4.0\nDisallow: /cgi-bin/\nAllow: /x\nDisallow: /tmp\n";
    struct Case { const char* name; std::string rules; const char* agent; const char* url; int disallowed; };
    const Case cases[] = {
        {"star forbids", starOnly, "Mozilla", "http://host/private/x.html", 1},
        {"star allows", starOnly, "Mozilla", "http://host/public/", 0},
        {"rule is a folder", starOnly, "Mozilla", "http://host/privateer/x.html", 0},
        {"no address scheme", starOnly, "Mozilla", "host/private/a.htm", 1},
        {"own section wins", withOwn, "mozilla", "http://host/public/a.html", 0},
        {"own section forbids", withOwn, "Mozilla", "http://host/cgi-bin/run", 1},
        {"rule after another line", withOwn, "Mozilla", "http://host/tmp/a.html", 1},
        {"other agent takes star", withOwn, "Lanwisp", "http://host/public/a.html", 1},
        {"no agent takes star", withOwn, "", "http://host/public/a.html", 1},
        {"no user-agent", "Disallow: /\n", "Mozilla", "http://host/a.html", 0},
        {"empty rule allows", "User-agent: *\nDisallow:\n", "Mozilla", "http://host/a.html", 0},
        {"no rules", "", "Mozilla", "http://host/a.html", 0},
    };
    for (const Case& c : cases) {
        CWebClient client;
        client.m_strAgent = c.agent;
        EXPECT_EQ(client.IsDisallowed(c.rules, c.url), c.disallowed) << c.name;
    }
}

TEST(WebClientRobots, UrlHostsAndFolders)
{
    struct Case { const char* url; const char* host; const char* folder; };
    const Case cases[] = {
        {"http://host/a/b.html", "host", "/a/"},
        {"http://host/a/b", "host", "/a/b/"},
        {"http://host/a/b/", "host", "/a/b/"},
        {"http://host", "host", "/"},
        {"http://host:8080/a/b.html?q=1", "host", "/a/"},
        {"host/a/b.html", "host", "/a/"},
        {"https://www.example.com/x.htm", "www.example.com", "/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CWebClient::GetUrlHost(c.url), c.host) << c.url;
        EXPECT_EQ(CWebClient::GetUrlDirectory(c.url), c.folder) << c.url;
    }
}

TEST(WebClientStatus, StatusLinesAndTexts)
{
    struct Case { const char* line; BOOL parsed; int status; const char* text; };
    const Case cases[] = {
        {"HTTP/1.0 200 OK\r\n", TRUE, 200, "OK, request succeeded"},
        {"HTTP/1.1 404 Not Found", TRUE, 404, "Not Found."},
        {"HTTP Error 500", TRUE, 500, "伺服器錯誤"},
        {"HTTP/1.0 407 x", TRUE, 407, "Unauthorized; reject by proxy server."},
        {"HTTP/1.0 299 x", TRUE, 299, "Error 299"},
        {"HTTP/1.0 2x", FALSE, 0, ""},
        {"garbage", FALSE, 0, ""},
    };
    for (const Case& c : cases) {
        int status = -1;
        std::string text = "stale";
        EXPECT_EQ(CWebClient::ParseStatusLine(c.line, status, text), c.parsed) << c.line;
        EXPECT_EQ(status, c.status) << c.line;
        EXPECT_EQ(text, c.text) << c.line;
    }
    EXPECT_EQ(CWebClient::StatusText(500), "伺服器錯誤");
    EXPECT_EQ(CWebClient::StatusText(503), "Service temporarily unavailable.");
}

}  // namespace
