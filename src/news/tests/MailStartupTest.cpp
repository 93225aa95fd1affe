// The mail sender's start-up step: a queue store that cannot be opened is shown to the user,
// and a recipient the server refused reaches the status log beside the other mail failures.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "Wfl/FormulaMailer.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupSteps.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/tests/support/LoopbackSmtpServer.h"
#include "settings/SystemOptions.h"
#include "widgets/status/StatusRecords.h"

namespace {

constexpr const char* kStep = "mail: queue and sender";

// One run of the program as far as mail goes: its step alone of the program's list.
class CMailRun {
public:
    CMailRun()
    {
        m_steps.AddAll(CStartupSteps::Program());
        for (const std::string& name : m_steps.Names())
            if (name != kStep) m_steps.Remove(name);
        EXPECT_TRUE(m_steps.Start());
    }
    ~CMailRun() { m_steps.Exit(); }
    CMailRun(const CMailRun&) = delete;
    CMailRun& operator=(const CMailRun&) = delete;

private:
    CStartupSteps m_steps;
};

class MailStartupTest : public ::testing::Test {
protected:
    MailStartupTest()
    {
        m_paths->AppDir = m_dir.Path();
        GetRecordingUiSink().Clear();
        ClearStatusRecords();
    }
    ~MailStartupTest() override { g_Options.EMail = tagEMAIL_OPTIONS{}; }

    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> boxes;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) boxes.push_back(call.text);
        return boxes;
    }

    CTestFolder m_dir;
    CInstalledObject<CAppPaths> m_paths;
};

TEST_F(MailStartupTest, AQueueStoreThatCannotBeOpenedIsShown)
{
    {
        CMailRun run;
        EXPECT_TRUE(Boxes().empty()) << Boxes().at(0);
    }
    std::filesystem::remove(m_dir.Path() + "/email.db");
    std::filesystem::create_directory(m_dir.Path() + "/email.db");  // no database can open there
    CMailRun run;
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].rfind("系統錯誤email.db", 0), 0u) << Boxes()[0];
    EXPECT_GT(Boxes()[0].size(), std::string("系統錯誤email.db").size()) << "the reason follows";
}

TEST_F(MailStartupTest, ARefusedRecipientReachesTheStatusLog)
{
    CLoopbackSmtpServer::tagOPTIONS options;  // plain SMTP: no login, no STARTTLS offered
    options.refused = {"gone@example.com"};
    CLoopbackSmtpServer server(options);
    g_Options.EMail.strSmtp = server.Address();
    g_Options.EMail.strFrom = "me@example.com";
    g_Options.EMail.strTo = "you@example.com;gone@example.com";
    g_Options.EMail.bFmlSendMail = 1;
    CMailRun run;
    ASSERT_NE(GetFormulaMailer(), nullptr);
    GetFormulaMailer()->SendFormulaMail("突破", "TW2330", nullptr, nullptr, 1767000000, 8);
    ASSERT_TRUE(server.WaitForMails(1));
    for (int i = 0; i < 500 && GetStatusLogCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(GetStatusLogCount(), 1);
    EXPECT_EQ(GetStatusLog(0), "郵件已寄出「突破」; 收件人被拒絕: gone@example.com (550)");
    EXPECT_EQ(server.Mails()[0].recipients, std::vector<std::string>{"you@example.com"});
}

}  // namespace
