#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "net/WebClient.h"
#include "platform/sys/tests/support/LoopbackFtpServer.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

bool HasCommand(const std::vector<std::string>& commands, const std::string& prefix)
{
    return std::any_of(commands.begin(), commands.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// A served folder with "pub/list.txt", a local folder, and an FTP server over them: plain, or
// with explicit TLS and the login "u" / "p".
class WebClientFtp : public testing::Test {
protected:
    WebClientFtp()
    {
        const std::string tag = std::to_string(::getpid());
        m_root = std::filesystem::temp_directory_path() / ("lwnet_ftp_root_" + tag);
        m_local = std::filesystem::temp_directory_path() / ("lwnet_ftp_local_" + tag);
        std::filesystem::create_directories(m_root / "pub");
        std::filesystem::create_directories(m_local);
        WriteFile(m_root / "pub" / "list.txt", m_bytes);
        m_client.m_strCaFile = m_ca.CaFile();
    }
    ~WebClientFtp() override
    {
        m_server.reset();
        std::filesystem::remove_all(m_root);
        std::filesystem::remove_all(m_local);
    }

    void StartPlain()
    {
        CLoopbackFtpServer::tagOPTIONS options;
        options.strRoot = m_root.string();
        m_server = std::make_unique<CLoopbackFtpServer>(options);
    }
    void StartTls()
    {
        const CTestCertificateAuthority::tagISSUED issued = m_ca.Issue({"127.0.0.1"});
        m_server = std::make_unique<CLoopbackFtpServer>(
            CLoopbackFtpServer::tagOPTIONS{m_root.string(), issued.strCertFile, issued.strKeyFile, "u", "p"});
    }
    std::string Local(const std::string& name) const { return (m_local / name).string(); }

    const std::string m_bytes = std::string("quotes\0\r\n\xff", 10);
    std::filesystem::path m_root;
    std::filesystem::path m_local;
    CTestCertificateAuthority m_ca;
    std::unique_ptr<CLoopbackFtpServer> m_server;
    CWebClient m_client;
    int m_error = -1;
    std::string m_text;
};

TEST_F(WebClientFtp, AnonymousDownloadAndUploadWhereThePlainServerIsAllowed)
{
    StartPlain();
    m_client.m_bAllowFtp = TRUE;
    ASSERT_TRUE(m_client.FtpDownload(m_server->Server(), "/pub", "list.txt", Local("list.txt"), m_error, m_text))
        << m_text;
    EXPECT_EQ(ReadFile(Local("list.txt")), m_bytes);
    WriteFile(Local("up.bin"), "uploaded\0bytes");
    ASSERT_TRUE(m_client.FtpUpload(m_server->Server(), "pub", Local("up.bin"), "up.bin", m_error, m_text)) << m_text;
    EXPECT_EQ(ReadFile(m_root / "pub" / "up.bin"), ReadFile(Local("up.bin")));
    EXPECT_TRUE(HasCommand(m_server->Commands(), "USER anonymous"));
}

TEST_F(WebClientFtp, PlainFtpIsRefusedUnlessAllowed)
{
    StartPlain();
    EXPECT_FALSE(m_client.FtpDownload(m_server->Server(), "pub", "list.txt", Local("list.txt"), m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errConnect);
    EXPECT_FALSE(HasCommand(m_server->Commands(), "USER"));
    EXPECT_FALSE(std::filesystem::exists(Local("list.txt")));
}

// Whether plain FTP is allowed or not, a login never goes without TLS.
TEST_F(WebClientFtp, ALoginOverPlainFtpSendsNothing)
{
    StartPlain();
    for (BOOL allow : {FALSE, TRUE}) {
        m_client.m_bAllowFtp = allow;
        for (const std::string& server : {"ftp://u:p@" + m_server->Server(), m_server->Server()}) {
            m_client.m_strUser = "u";
            m_client.m_strPassword = "p";
            EXPECT_FALSE(m_client.FtpDownload(server, "pub", "list.txt", Local("list.txt"), m_error, m_text));
            EXPECT_EQ(m_error, CWebClient::errUnauthorized) << server;
            EXPECT_EQ(m_text, "未授權");
        }
    }
    EXPECT_FALSE(HasCommand(m_server->Commands(), "USER"));
    EXPECT_FALSE(HasCommand(m_server->Commands(), "PASS"));
}

TEST_F(WebClientFtp, ALoginOverTlsWithTheServerTextsLogin)
{
    StartTls();
    const std::string server = "FTP://u:p@" + m_server->Server();
    ASSERT_TRUE(m_client.FtpDownload(server, "pub", "list.txt", Local("list.txt"), m_error, m_text)) << m_text;
    EXPECT_EQ(ReadFile(Local("list.txt")), m_bytes);
    const std::vector<std::string> commands = m_server->Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0], "AUTH TLS");
    EXPECT_TRUE(HasCommand(commands, "USER u"));
    EXPECT_TRUE(HasCommand(commands, "PROT P"));

    m_client.m_strUser = "u";
    m_client.m_strPassword = "p";
    WriteFile(Local("up.bin"), "secret upload");
    ASSERT_TRUE(m_client.FtpUpload(m_server->Server(), "pub", Local("up.bin"), "up.bin", m_error, m_text)) << m_text;
    EXPECT_EQ(ReadFile(m_root / "pub" / "up.bin"), "secret upload");
}

TEST_F(WebClientFtp, FailuresAndTheirCodes)
{
    StartTls();
    m_client.m_strUser = "u";
    m_client.m_strPassword = "p";
    WriteFile(Local("old.txt"), "older bytes");
    struct Case { const char* name; const char* folder; const char* remote; std::string local; int error; };
    const Case cases[] = {
        {"missing file", "pub", "none.txt", Local("old.txt"), CWebClient::errNotFound},
        {"missing folder", "nowhere", "list.txt", Local("old.txt"), CWebClient::errNotFound},
        {"no local folder", "pub", "list.txt", Local("no/folder/list.txt"), CWebClient::errDisk},
        {"empty name", "pub", "", Local("old.txt"), CWebClient::errBadArgument},
        {"empty path", "pub", "list.txt", "", CWebClient::errBadArgument},
        {"command in the name", "pub", "list.txt\r\nDELE list.txt", Local("old.txt"), CWebClient::errBadUrl},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m_client.FtpDownload(m_server->Server(), c.folder, c.remote, c.local, m_error, m_text)) << c.name;
        EXPECT_EQ(m_error, c.error) << c.name;
    }
    EXPECT_EQ(ReadFile(Local("old.txt")), "older bytes");
    EXPECT_FALSE(std::filesystem::exists(Local("old.txt.tmp")));
    EXPECT_FALSE(HasCommand(m_server->Commands(), "DELE"));

    EXPECT_FALSE(m_client.FtpUpload(m_server->Server(), "pub", Local("absent.bin"), "a.bin", m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errNotFound);
    EXPECT_FALSE(m_client.FtpDownload("  ", "pub", "list.txt", Local("x"), m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errBadArgument);
    EXPECT_FALSE(m_client.FtpDownload("127.0.0.1/evil", "pub", "list.txt", Local("x"), m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errBadUrl);

    m_client.m_strPassword = "wrong";
    EXPECT_FALSE(m_client.FtpDownload(m_server->Server(), "pub", "list.txt", Local("x"), m_error, m_text));
    EXPECT_EQ(m_error, CWebClient::errUnauthorized);
}

TEST(WebClientFtpServer, ServerTexts)
{
    struct Case { const char* text; const char* user; const char* password; const char* server; };
    const Case cases[] = {
        {"FTP://u:p@host", "u", "p", "host"},
        {"ftp://u:p@host:21", "u", "p", "host:21"},
        {"//u:p@host", "u", "p", "host"},
        {"  u:p@host  ", "u", "p", "host"},
        {"host:2121", "me", "mine", "host:2121"},
        {"ftp://host", "me", "mine", "host"},
        {":p@host", "me", "mine", ":p@host"},  // no user before the colon: no login in the text
    };
    for (const Case& c : cases) {
        const CWebClient::tagFTP_SERVER parsed = CWebClient::ParseFtpServer(c.text, "me", "mine");
        EXPECT_EQ(parsed.strUser, c.user) << c.text;
        EXPECT_EQ(parsed.strPassword, c.password) << c.text;
        EXPECT_EQ(parsed.strServer, c.server) << c.text;
    }
}

}  // namespace
