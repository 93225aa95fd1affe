/*
 * Checks mails, puts them in the queue store and wakes the sender thread, and keeps an alert from
 * being mailed twice. SendAlertMail fills a mail from the settings, compares it with the send log,
 * logs it and passes it to QueueMail. The log and its loaded flag are shared between calling
 * threads under m_logLock.
 */
#include "news/EMail.h"

#include "BaseObject/Stk.h"
#include "Wfl/CompileUnit.h"
#include "alerts/EmailQueue.h"
#include "foundation/Md5.h"
#include "foundation/TimeHelpers.h"
#include "news/MIMEMessage.h"
#include "settings/OptionRecords.h"

namespace {

bool SameMail(const EMAIL_LOG& a, const EMAIL_LOG& b)
{
    // The period comparison comes before the times, so by then both mails have the same period and
    // either one's can be used for the cycle.
    return a.strLabel == b.strLabel && a.nFmlType == b.nFmlType && a.strFmlName == b.strFmlName &&
           a.nDataPeriod == b.nDataPeriod && a.strChecksum == b.strChecksum &&
           CompareTimeInCycle(a.kLineTime, b.kLineTime, a.nDataPeriod, 0) == 0;
}

}  // namespace

CEMail::CEMail(CEmailQueue& queue, const tagEMAIL_OPTIONS& settings, CEmailThread::Reporter report)
    : m_queue(queue), m_settings(settings), m_thread(queue, m_channel, std::move(report))
{
}

// The thread drives m_channel and calls the reporter, so it is ended before any member goes. The
// owner may have called Stop already, so a second call must be possible.
CEMail::~CEMail() { m_thread.Stop(); }

bool CEMail::IsQueueable(const tagQUEUED_MAIL& mail)
{
    if (mail.strSmtpServer.empty() || (mail.strSubject.empty() && mail.strContent.empty())) return false;
    // The message is thrown away; building it runs the same address checks as the sending, so a
    // mail that would fail there is refused before it is stored.
    CMIMEMessage message;
    std::string error;
    return EMAIL_CHANNEL::BuildMessage(mail, message, error);
}

bool CEMail::QueueMail(const tagQUEUED_MAIL& mail)
{
    // Stored before the thread is woken, so the thread finds the mail. A negative result from
    // Enqueue means nothing was stored, and no wake-up follows.
    if (!IsQueueable(mail) || m_queue.Enqueue(mail) < 0) return false;
    m_thread.PostSend();
    return true;
}

tagQUEUED_MAIL CEMail::MailOfSettings(const std::string& subject, const std::string& body, bool bShowResult) const
{
    tagQUEUED_MAIL mail;
    mail.strSubject = subject;
    mail.strContent = body;
    mail.strSmtpServer = m_settings.strSmtp;
    mail.strSender = m_settings.strFrom;
    mail.strReceiver = m_settings.strTo;
    mail.strCc = m_settings.strCc;
    mail.strBcc = m_settings.strBcc;
    mail.strAccount = m_settings.strAccount;
    mail.strPwd = m_settings.strPassword;
    mail.nSmtpNeedAuth = m_settings.bSmtpNeedAuth;
    mail.bShowResult = bShowResult;
    return mail;
}

bool CEMail::SendAlertMail(const std::string& subject, const std::string& body, const std::string& label, int fmlType,
                           const std::string& fmlName, time32_t barTime, int dataPeriod, bool bShowResult)
{
    const tagQUEUED_MAIL mail = MailOfSettings(subject, body, bShowResult);
    // A mail refused leaves no trace, so it goes once the settings are mended.
    if (!IsQueueable(mail)) return false;
    // The checksum covers subject and body, so a changed text for the same bar counts as a new
    // mail.
    const EMAIL_LOG log{label, fmlType, fmlName, dataPeriod, barTime, MD5String(subject + body)};
    {
        // Test and entry share one hold of the lock; otherwise two threads with the same alert
        // could both find it new. The queueing itself needs no log and comes after the release.
        std::lock_guard<std::mutex> hold(m_logLock);
        if (!IsNewAlertMailLocked(log)) return false;
        m_queue.AddHistory(log);
        m_sendLog.push_back(log);
    }
    return QueueMail(mail);
}

bool CEMail::IsNewAlertMail(const EMAIL_LOG& log)
{
    std::lock_guard<std::mutex> hold(m_logLock);
    return IsNewAlertMailLocked(log);
}

bool CEMail::IsNewAlertMailLocked(const EMAIL_LOG& log)
{
    // The flag takes the result of the load, so a failed one is tried again on the next call.
    if (!m_bLogLoaded) m_bLogLoaded = m_queue.LoadHistory(m_sendLog);
    // Searched from the newest entry back, where a repeat of a current alert would be found
    // soonest.
    for (auto it = m_sendLog.rbegin(); it != m_sendLog.rend(); ++it)
        if (SameMail(*it, log)) return false;
    return true;
}

// SendFormulaMail does not test this switch itself; the caller has to ask first.
bool CEMail::IsFormulaMailOn() const { return m_settings.bFmlSendMail != 0; }

void CEMail::SendFormulaMail(const std::string& subject, const std::string& content, const std::shared_ptr<CStk>& stk,
                             const CCompileUnit* formula, time32_t barTime, int period)
{
    // A missing security or formula becomes an empty label, type 0 and an empty name, which still
    // take part in the comparison with the log. The result is dropped, so a repeat or a refusal
    // ends silently here.
    SendAlertMail(subject, content, stk ? stk->GetStkLabel() : std::string(), formula ? formula->m_nType : 0,
                  formula ? formula->m_strName : std::string(), barTime, period, false);
}
