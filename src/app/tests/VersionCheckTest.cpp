#include "app/VersionCheck.h"

#include <vector>

#include "InstallationTest.h"
#include "net/WebClient.h"
#include "platform/base/CodePage.h"

namespace {

// Records the addresses asked for; answers with the canned body, or asks the real client
// (which refuses anything but https before connecting) when there is none.
class CRecordingWebClient : public CWebClient {
public:
    BOOL Get(const std::string& url, std::string& body, int& error, std::string& errorText) override
    {
        m_urls.push_back(url);
        if (m_answer.empty()) {
            const BOOL ok = CWebClient::Get(url, body, error, errorText);
            m_lastError = error;
            return ok;
        }
        body = m_answer;
        error = errNone;
        return TRUE;
    }
    std::string m_answer;
    std::vector<std::string> m_urls;
    int m_lastError = -1;
};

class VersionCheckTest : public CInstallationTest {
protected:
    void PutIni(const std::string& upgrade)
    {
        PutFile(Path("Lanwisp.ini"), Utf8ToCp950("[Upgrade]\r\n" + upgrade));
    }
    int Check()
    {
        return CheckForUpdate(m_running, m_identity, m_web, m_infoPage);
    }

    tagZVVersion m_running = CZVVersion::RunningProgram();
    tagUPDATE_IDENTITY m_identity = {"使用者ID", "", "登入名"};
    CRecordingWebClient m_web;
    std::string m_infoPage;
};

TEST_F(VersionCheckTest, WithoutConsentTheQueryNamesNobody)
{
    PutIni("VersionURL=https://versions.example/list.php\r\nInfoURL=https://versions.example/info\r\n");
    m_web.m_answer = Utf8ToCp950("1|x|61,Lanwisp v5.3 正式版,5.3,230901,,x|");
    EXPECT_EQ(Check(), 0);
    ASSERT_EQ(m_web.m_urls.size(), 1u);
    EXPECT_EQ(m_web.m_urls[0],
              "https://versions.example/list.php?sn=&productname=61&productversion=%35%2e%32&username=");
    EXPECT_EQ(m_infoPage, "https://versions.example/info");
    EXPECT_EQ(m_running.strName, "Lanwisp v5.3 正式版");  // the answer is code page 950
    EXPECT_EQ(m_running.strBuild, "230901");
}

TEST_F(VersionCheckTest, WithConsentTheQueryNamesTheUser)
{
    PutIni("VersionURL=https://versions.example/list.php\r\nSendUserInfo=on\r\n");
    m_web.m_answer = "1|x|";
    m_identity.strUserId = "A1";
    EXPECT_EQ(Check(), 0);
    ASSERT_EQ(m_web.m_urls.size(), 1u);
    // The login's name stands in for an empty user name; texts go as their code page 950 bytes.
    EXPECT_EQ(m_web.m_urls[0], "https://versions.example/list.php?sn=%41%31&productname=61"
                               "&productversion=%35%2e%32&username=%b5%6e%a4%4a%a6%57");
    m_identity.strUserName = "u";
    Check();
    EXPECT_EQ(m_web.m_urls[1].substr(m_web.m_urls[1].rfind('&')), "&username=%75");
    EXPECT_EQ(m_running.strVersion, "5.2");
    EXPECT_EQ(m_infoPage, "https://www.morvane.com/weblink.php?v=upgrade&productname=61");
}

TEST_F(VersionCheckTest, NoAddressNoCheck)
{
    for (const char* upgrade : {"", "InfoURL=https://versions.example/info\r\n"}) {
        PutIni(upgrade);
        EXPECT_EQ(Check(), 0);
    }
    EXPECT_TRUE(m_web.m_urls.empty());
    EXPECT_EQ(m_running.strVersion, "5.2");
}

TEST_F(VersionCheckTest, PlainHttpIsRefused)
{
    PutIni("VersionURL=http://127.0.0.1/list.php\r\n");
    EXPECT_EQ(Check(), 0);
    ASSERT_EQ(m_web.m_urls.size(), 1u);
    EXPECT_EQ(m_web.m_lastError, CWebClient::errBadUrl);
    EXPECT_EQ(m_running.strName, "Lanwisp v5.2");
}

}  // namespace
