// The mail sender joins the program's start-up once the settings are read: it opens the queue
// store beside the program, installs itself for SENDMAIL and the option page's test mail, and
// on the way out ends its thread before the settings go.
#include <cstdio>
#include <memory>

#include "alerts/EmailQueue.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "news/EMail.h"
#include "news/EmailResultWnd.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "settings/MailSettings.h"
#include "settings/SystemOptions.h"
#include "widgets/status/StatusRecords.h"

namespace {

constexpr const char* kOpenFailure = "系統錯誤email.db";

std::unique_ptr<CEmailResultWnd> g_pResultWnd;
std::unique_ptr<CEMail> g_pMailer;

void Report(const tagQUEUED_MAIL& mail, const std::string& failure, const std::string& refused)
{
    if (mail.bShowResult) {
        const std::string outcome = failure.empty() ? CEMail::kSent : failure;
        if (g_pResultWnd) g_pResultWnd->Post(refused.empty() ? outcome : outcome + "\n" + refused);
        return;
    }
    const std::string head = (failure.empty() ? "郵件已寄出「" : "郵件未能寄出「") + mail.strSubject + "」";
    const std::string line = head + (failure.empty() ? "" : ": " + failure) + (refused.empty() ? "" : "; " + refused);
    AddStatusLog(line);
    std::fprintf(stderr, "e-mail: %s\n", line.c_str());
}

void QueueTestMail(const tagOUTGOING_MAIL& outgoing)
{
    tagQUEUED_MAIL mail;
    mail.strSubject = outgoing.strSubject;
    mail.strContent = outgoing.strBody;
    mail.strSmtpServer = outgoing.strSmtp;
    mail.strSender = outgoing.strFrom;
    mail.strReceiver = outgoing.strTo;
    mail.strCc = outgoing.strCc;
    mail.strBcc = outgoing.strBcc;
    mail.strAccount = outgoing.strAccount;
    mail.strPwd = outgoing.strPassword;
    mail.nSmtpNeedAuth = outgoing.bNeedAuth ? 1 : 0;
    mail.bShowResult = outgoing.bShowResult;
    if (!g_pMailer->QueueMail(mail) && mail.bShowResult) g_pResultWnd->Post(CEMail::kRefused);
}

void StartMailer()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    const std::string file = (paths ? paths->AppDir + "/" : std::string()) + CEmailQueue::kFileName;
    std::string error;
    CEmailQueue& queue = GetEmailQueue();
    // The mailer runs all the same: its mails then find no queue and fail with their reason.
    if (!queue.Open(file, error)) AfxMessageBox(std::string(kOpenFailure) + error, MB_OK | MB_ICONERROR);
    else if (queue.DroppedAtOpen() > 0) std::fprintf(stderr, "e-mail: %d mails of the last run dropped\n", queue.DroppedAtOpen());
    g_pResultWnd = std::make_unique<CEmailResultWnd>();
    g_pResultWnd->Create();
    g_pMailer = std::make_unique<CEMail>(queue, g_Options.EMail, Report);
    SetFormulaMailer(g_pMailer.get());
    SetMailSender(QueueTestMail);
}

void StopMailer()
{
    SetMailSender({});
    SetFormulaMailer(nullptr);
    g_pMailer.reset();
    g_pResultWnd.reset();
    GetEmailQueue().Close();
}

bool JoinStartup() { return AddStartupStep("mail: queue and sender", EStartupPlace::kSettings + 1, StartMailer, StopMailer); }

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_mail_startup = JoinStartup();
