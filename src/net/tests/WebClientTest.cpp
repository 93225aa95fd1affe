#include "net/WebClient.h"

#include <gtest/gtest.h>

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
