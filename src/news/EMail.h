// CEMail: the program's one mail sender. QueueMail puts a mail into the e-mail queue store and
// wakes the sender thread, which delivers it later; SendAlertMail is the formulas' entry, which
// mails the same text for the same security, formula, data period and bar once, also across
// restarts (the history table of the store mirrors its send log). Mails that cannot be sent
// in the end, and the outcome of mails whose sender waits for it, go to the reporter, on the
// sender thread. The queue and the settings must outlive the object; QueueMail and
// SendAlertMail may be called from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Wfl/FormulaMailer.h"
#include "alerts/EmailLog.h"
#include "alerts/EmailThread.h"
#include "news/EmailChannel.h"

class CEmailQueue;
struct tagEMAIL_OPTIONS;

class CEMail : public CFormulaMailer {
public:
    static constexpr const char* kSent = "Email已發送";
    static constexpr const char* kRefused = "郵件設定不完整或地址無效";

    CEMail(CEmailQueue& queue, const tagEMAIL_OPTIONS& settings, CEmailThread::Reporter report);
    ~CEMail() override;

    // False (nothing queued) without a server or a To, with subject and body both empty, or
    // with an address that is not plain.
    bool QueueMail(const tagQUEUED_MAIL& mail);
    bool SendAlertMail(const std::string& subject, const std::string& body, const std::string& label, int fmlType,
                       const std::string& fmlName, time32_t barTime, int dataPeriod, bool bShowResult);
    // False when the send log holds the same mail already (the log is read on the first call).
    bool IsNewAlertMail(const EMAIL_LOG& log);
    // The mail of the settings with this subject and body.
    tagQUEUED_MAIL MailOfSettings(const std::string& subject, const std::string& body, bool bShowResult) const;
    // Ends the sender thread (the call in progress is cut short).
    void Stop() { m_thread.Stop(); }

    bool IsFormulaMailOn() const override;
    void SendFormulaMail(const std::string& subject, const std::string& content, const std::shared_ptr<CStk>& stk,
                         const CCompileUnit* formula, time32_t barTime, int period) override;

    EMAIL_CHANNEL m_channel;  // before the thread, which drives it

private:
    static bool IsQueueable(const tagQUEUED_MAIL& mail);
    bool IsNewAlertMailLocked(const EMAIL_LOG& log);

    CEmailQueue& m_queue;
    const tagEMAIL_OPTIONS& m_settings;
    std::mutex m_logLock;
    std::vector<EMAIL_LOG> m_sendLog;
    bool m_bLogLoaded = false;
    CEmailThread m_thread;
};
