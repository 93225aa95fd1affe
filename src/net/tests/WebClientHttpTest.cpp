#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "net/WebClient.h"
#include "platform/base/FileException.h"
#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackHttpServer.h"
#include "platform/sys/tests/support/LoopbackProxy.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"

namespace {

using tagANSWER = CLoopbackHttpServer::tagANSWER;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// An HTTPS server with a certificate of the test's own authority, and a client that trusts it.
class WebClientHttps : public testing::Test {
protected:
    WebClientHttps()
        : m_issued(m_ca.Issue({"127.0.0.1", "localhost"})), m_server(m_issued.strCertFile, m_issued.strKeyFile)
    {
        m_client.m_strCaFile = m_ca.CaFile();
        m_client.m_nStallSeconds = 1;
        m_folder = std::filesystem::temp_directory_path() / ("lwnet_web_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    ~WebClientHttps() override { std::filesystem::remove_all(m_folder); }

    std::string Url(const std::string& path) const { return m_server.Url() + path; }
    std::string Local(const std::string& name) const { return (m_folder / name).string(); }

    CTestCertificateAuthority m_ca;
    CTestCertificateAuthority::tagISSUED m_issued;
    CLoopbackHttpServer m_server;
    CWebClient m_client;
    std::filesystem::path m_folder;
    int m_error = -1;
    std::string m_text;
};

// Every operation that reads an answer maps its status the same way; a stall is a time-out.
TEST_F(WebClientHttps, StatusesThroughGetHeadAndPostForm)
{
    struct Case { tagANSWER answer; int error; const char* text; };
    const Case cases[] = {
        {{200, "", "hello", false}, CWebClient::errNone, "成功"},
        {{404, "", "missing page", false}, CWebClient::errNotFound, "未找到"},
        {{403, "", "go away", false}, CWebClient::errUnauthorized, "未授權"},
        {{407, "", "proxy says no", false}, CWebClient::errUnauthorized, "未授權"},
        {{500, "", "broken", false}, CWebClient::errConnect, "連接失敗"},
        {{200, "", "never sent", true}, CWebClient::errTimeout, "超時"},
    };
    using Operation = BOOL (*)(CWebClient&, const std::string&, std::string&, int&, std::string&);
    struct Named { const char* name; Operation run; bool hasBody; };
    const Named operations[] = {
        {"Get", [](CWebClient& c, const std::string& u, std::string& b, int& e, std::string& t) {
             return c.Get(u, b, e, t); }, true},
        {"Head", [](CWebClient& c, const std::string& u, std::string& b, int& e, std::string& t) {
             return c.Head(u, b, e, t); }, false},
        {"PostForm", [](CWebClient& c, const std::string& u, std::string& b, int& e, std::string& t) {
             return c.PostForm(u, "a=1&b=2", b, e, t); }, true},
    };
    int n = 0;
    for (const Named& operation : operations)
        for (const Case& c : cases) {
            const std::string path = "/page" + std::to_string(++n);
            m_server.Answer(path, c.answer);
            std::string out = "stale";
            const BOOL ok = operation.run(m_client, Url(path), out, m_error, m_text);
            const std::string label = std::string(operation.name) + " " + std::to_string(c.answer.status);
            EXPECT_EQ(ok, c.error == CWebClient::errNone) << label;
            EXPECT_EQ(m_error, c.error) << label;
            EXPECT_EQ(m_text, c.text) << label;
            if (operation.hasBody)
                EXPECT_EQ(out, c.error == CWebClient::errNone ? c.answer.body : "") << label;
            else if (c.error == CWebClient::errNone || c.error == CWebClient::errTimeout)
                EXPECT_EQ(out, "") << label;
            else  // a failed HEAD gives the answer's headers
                EXPECT_TRUE(Contains(out, "HTTP/1.0 " + std::to_string(c.answer.status))) << label << out;
        }
    m_server.Release();
}

TEST_F(WebClientHttps, PostsTheFormAsItsBody)
{
    m_server.Answer("/send", {200, "", "sent", false});
    std::string body;
    ASSERT_TRUE(m_client.PostForm(Url("/send?x=1"), "to=0912&msg=hi", body, m_error, m_text));
    ASSERT_EQ(m_server.Requests().size(), 1u);
    const std::string request = m_server.Requests()[0];
    EXPECT_EQ(request.rfind("POST /send?x=1 ", 0), 0u) << request;
    EXPECT_TRUE(Contains(request, "Content-Type: application/x-www-form-urlencoded\r\n")) << request;
    EXPECT_TRUE(Contains(request, "\r\n\r\nto=0912&msg=hi")) << request;
    EXPECT_EQ(body, "sent");
}

TEST_F(WebClientHttps, TextsOverTheirLimitsAreRefusedBeforeAnythingIsSent)
{
    std::string body;
    EXPECT_FALSE(m_client.PostForm(Url("/send"), std::string(1024, 'x'), body, m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errBadArgument);
    m_client.m_strUser = std::string(200, 'u');
    m_client.m_strPassword = std::string(55, 'p');  // "user:password" of 256 bytes
    EXPECT_FALSE(m_client.Get(Url("/a"), body, m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errBadArgument);
    EXPECT_EQ(m_text, "非法參數");
    EXPECT_TRUE(m_server.Requests().empty());
    m_client.m_strPassword.pop_back();  // 255 bytes go
    m_server.Answer("/a", {200, "", "ok", false});
    EXPECT_TRUE(m_client.Get(Url("/a"), body, m_error, m_text));
}

TEST_F(WebClientHttps, CredentialsGoOnlyOverTls)
{
    m_server.Answer("/", {200, "", "ok", false});
    m_client.m_strUser = "user";
    m_client.m_strPassword = "pass";
    std::string body;
    ASSERT_TRUE(m_client.Get(Url("/secure"), body, m_error, m_text)) << m_text;
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_TRUE(Contains(m_server.Requests()[0], "Authorization: Basic dXNlcjpwYXNz\r\n"));

    CLoopbackHttpServer plain;
    plain.Answer("/", {200, "", "ok", false});
    m_client.m_bAllowHttp = TRUE;
    for (const std::string& url : {plain.Url() + "/clear", "http://u:p@127.0.0.1:" + std::to_string(plain.Port())}) {
        EXPECT_FALSE(m_client.Get(url, body, m_error, m_text)) << url;
        EXPECT_EQ(m_error, CWebClient::errUnauthorized) << url;
    }
    EXPECT_TRUE(plain.Requests().empty());
    m_client.m_strUser.clear();
    EXPECT_TRUE(m_client.Get(plain.Url() + "/clear", body, m_error, m_text));
}

TEST_F(WebClientHttps, ARedirectToAnotherHostCarriesNoCredentials)
{
    CLoopbackHttpServer other(m_issued.strCertFile, m_issued.strKeyFile);
    other.Answer("/", {200, "", "landed", false});
    m_server.Answer("/", {302, "Location: https://localhost:" + std::to_string(other.Port()) + "/there\r\n", "", false});
    m_client.m_strUser = "user";
    m_client.m_strPassword = "pass";
    std::string body;
    ASSERT_TRUE(m_client.Get(Url("/here"), body, m_error, m_text)) << m_text;
    EXPECT_EQ(body, "landed");
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_FALSE(Contains(other.Requests()[0], "Authorization")) << other.Requests()[0];
    EXPECT_TRUE(Contains(m_server.Requests()[0], "Authorization: Basic"));
}

TEST_F(WebClientHttps, AServerOfAnUnknownAuthorityIsNotTalkedTo)
{
    CTestCertificateAuthority stranger;
    const CTestCertificateAuthority::tagISSUED issued = stranger.Issue({"127.0.0.1"});
    CLoopbackHttpServer untrusted(issued.strCertFile, issued.strKeyFile);
    untrusted.Answer("/", {200, "", "secret", false});
    m_client.m_strUser = "user";
    m_client.m_strPassword = "pass";
    std::string body;
    EXPECT_FALSE(m_client.Get(untrusted.Url() + "/a", body, m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errConnect);
    EXPECT_EQ(body, "");
    EXPECT_TRUE(untrusted.Targets().empty());
}

// The proxy line goes to the proxy of the system's settings, never to the server.
TEST_F(WebClientHttps, ProxyCredentialsGoToTheProxyOnly)
{
    CLoopbackProxy proxy(CLoopbackProxy::Kind::kHttp, "p", "q");
    ::setenv("https_proxy", ("http://127.0.0.1:" + std::to_string(proxy.Port())).c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    m_server.Answer("/", {200, "", "through", false});
    std::string body;
    EXPECT_FALSE(m_client.Get(Url("/a"), body, m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errUnauthorized);  // the proxy's 407
    m_client.m_strAuthScheme = "basic";
    m_client.m_strProxyUser = "p";
    m_client.m_strProxyPassword = "q";
    const BOOL ok = m_client.Get(Url("/a"), body, m_error, m_text);
    ::unsetenv("https_proxy");
    ASSERT_TRUE(ok) << m_text;
    EXPECT_EQ(body, "through");
    ASSERT_EQ(proxy.Handshakes().size(), 2u);
    EXPECT_TRUE(Contains(proxy.Handshakes()[1], "Proxy-authorization: Basic cDpx\r\n")) << proxy.Handshakes()[1];
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_FALSE(Contains(m_server.Requests()[0], "roxy-authorization"));
}

TEST_F(WebClientHttps, AFileGetsEveryByteOrStaysAsItWas)
{
    const std::string bytes("a\0b\0\xff\r\n\0", 8);
    m_server.Answer("/whole", {200, "", bytes, false});
    m_server.Answer("/cut", {200, "", std::string(4096, 'x'), false, true});
    m_server.Answer("/missing", {404, "", "nothing", false});
    const std::string path = Local("data.bin");
    ASSERT_TRUE(m_client.GetToFile(Url("/whole"), path, m_error, m_text)) << m_text;
    EXPECT_EQ(ReadFile(path), bytes);
    const std::string fresh = Local("fresh.bin");
    for (const char* failing : {"/cut", "/missing"}) {
        EXPECT_FALSE(m_client.GetToFile(Url(failing), path, m_error, m_text)) << failing;
        EXPECT_EQ(ReadFile(path), bytes) << failing;
        EXPECT_FALSE(m_client.GetToFile(Url(failing), fresh, m_error, m_text)) << failing;
        EXPECT_FALSE(std::filesystem::exists(fresh)) << failing;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(m_client.m_nRequestCount, 5);
}

TEST_F(WebClientHttps, AFormAnswerIntoAFile)
{
    m_server.Answer("/form", {200, "", "answer", false});
    const std::string path = Local("answer.txt");
    ASSERT_TRUE(m_client.PostFormToFile(Url("/form"), "a=1", path, m_error, m_text)) << m_text;
    EXPECT_EQ(ReadFile(path), "answer");
    EXPECT_TRUE(Contains(m_server.Requests()[0], "\r\n\r\na=1"));
}

TEST_F(WebClientHttps, AFileThatCannotBeMadeIsAFileError)
{
    m_server.Answer("/", {200, "", "ok", false});
    EXPECT_FALSE(m_client.GetToFile(Url("/a"), Local("no/such/folder/a.txt"), m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errFileBase + static_cast<int>(CFileException::fileNotFound));
    EXPECT_EQ(m_text, "Error: " + std::to_string(m_error));
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(WebClientHttps, HeadersAreSplitAndFoundByName)
{
    std::string many;
    for (int i = 0; i < 120; ++i)
        many += "X-Line-" + std::to_string(i) + ": " + std::to_string(i) + "\r\n";
    m_server.Answer("/typed", {200, "content-type:  text/plain \r\nX-Spaced : v\r\n", "", false});
    m_server.Answer("/many", {200, many, "", false});
    m_server.Answer("/gone", {404, "X-Why: gone\r\n", "", false});
    std::string headers;
    ASSERT_TRUE(m_client.GetHeaders(Url("/typed"), headers, m_error, m_text)) << m_text;
    EXPECT_EQ(headers, m_client.m_strLastHeaders);
    EXPECT_TRUE(Contains(headers, "HTTP/1.0 200"));
    struct Case { const char* name; BOOL found; const char* value; };
    const Case cases[] = {
        {"Content-Type:", TRUE, "text/plain"}, {"CONTENT-TYPE", TRUE, "text/plain"},
        {"content-length", TRUE, "0"},         {"X-Spaced", FALSE, ""},
        {"X-Spaced ", TRUE, "v"},              {"Missing", FALSE, ""},
    };
    for (const Case& c : cases) {
        std::string value = "stale";
        EXPECT_EQ(m_client.GetHeaderValue(c.name, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    ASSERT_TRUE(m_client.GetHeaders(Url("/many"), headers, m_error, m_text));
    EXPECT_EQ(m_client.m_nHeaderCount, CWebClient::kMaxHeaders);
    EXPECT_FALSE(m_client.GetHeaders(Url("/gone"), headers, m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errNotFound);
    std::string why;
    EXPECT_TRUE(m_client.GetHeaderValue("X-Why", why));
    EXPECT_EQ(why, "gone");
}

TEST(WebClientHeaders, RequestHeaderText)
{
    struct Case {
        const char* user; const char* password; const char* scheme; const char* proxyUser; const char* headers;
    };
    const Case cases[] = {
        {"", "", "", "", "Accept: */*\r\n\r\n"},
        {"user", "pass", "", "", "Accept: */*\r\nAuthorization: Basic dXNlcjpwYXNz\r\n\r\n"},
        {"", "pass", "", "", "Accept: */*\r\n\r\n"},
        {"", "", "basic", "p", "Accept: */*\r\nProxy-authorization: Basic cDpx\r\n\r\n"},
        {"", "", "Basic", "p", "Accept: */*\r\n\r\n"},
        {"", "", "basic", "", "Accept: */*\r\n\r\n"},
        {"u", "", "basic", "p", "Accept: */*\r\nProxy-authorization: Basic cDpx\r\nAuthorization: Basic dTo=\r\n\r\n"},
    };
    for (const Case& c : cases) {
        CWebClient client;
        client.m_strUser = c.user;
        client.m_strPassword = c.password;
        client.m_strAuthScheme = c.scheme;
        client.m_strProxyUser = c.proxyUser;
        client.m_strProxyPassword = "q";
        std::string headers;
        EXPECT_TRUE(client.BuildRequestHeaders(headers));
        EXPECT_EQ(headers, c.headers) << c.user << "/" << c.scheme;
    }
}

TEST(WebClientHeaders, Base64)
{
    struct Case { std::string bytes; const char* encoded; };
    const Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"user:pass", "dXNlcjpwYXNz"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWebClient::Base64(c.bytes), c.encoded) << c.encoded;
}

}  // namespace

namespace {

// A TLS server that answers with no HTTP status line at all.
TEST(WebClientGarbage, AnAnswerWithoutAStatusLineFails)
{
    CTestCertificateAuthority ca;
    const CTestCertificateAuthority::tagISSUED issued = ca.Issue({"127.0.0.1"});
    CLoopbackTcpServer server([&](CLoopbackConnection& connection) {
        std::string request;
        if (connection.StartTls(issued.strCertFile, issued.strKeyFile) && connection.ReadUntil("\r\n\r\n", request))
            connection.Write("garbage without a status\r\n\r\nbody");
    });
    const std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/a";
    CWebClient client;
    client.m_strCaFile = ca.CaFile();
    std::string out;
    int error = -1;
    std::string text;
    EXPECT_FALSE(client.Get(url, out, error, text));
    EXPECT_EQ(error, CWebClient::errConnect);
    EXPECT_FALSE(client.Head(url, out, error, text));
    EXPECT_EQ(error, CWebClient::errConnect);
    EXPECT_FALSE(client.GetHeaders(url, out, error, text));
    EXPECT_EQ(error, CWebClient::errConnect);
    EXPECT_FALSE(client.PostForm(url, "a=1", out, error, text));
    EXPECT_EQ(error, CWebClient::errConnect);
    EXPECT_EQ(out, "");
}

}  // namespace
