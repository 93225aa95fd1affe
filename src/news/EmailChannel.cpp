/*
 * Carries mails over one SMTP client: Connect creates it, SendCurrent uses it for one mail at a
 * time, and CloseSmtp ends it. The lock covers the pointer and the abort flag but not the client's
 * Connect, Send and Quit, so Abort can reach a client that is busy in Connect or Send. The outcome
 * of the last mail stays in the error text, the refused list and the permanent flag.
 */
#include "news/EmailChannel.h"

#include "news/MIMEMessage.h"

namespace {

constexpr const char* kInvalidAddress = "Invalid address";
constexpr const char* kRefusedRecipients = "收件人被拒絕: ";

bool AddList(CMIMEMessage& message, const std::string& list, CMIMEMessage::ERecipientKind kind)
{
    // Stops at the first bad address and leaves the earlier ones in the message, so the caller
    // must drop the message on failure.
    for (const std::string& address : CMIMEMessage::SplitAddresses(list))
        if (!message.AddRecipient(address, kind)) return false;
    return true;
}

}  // namespace

EMAIL_CHANNEL::~EMAIL_CHANNEL() { CloseSmtp(); }

bool EMAIL_CHANNEL::BuildMessage(const tagQUEUED_MAIL& mail, CMIMEMessage& message, std::string& error)
{
    if (!message.SetSender(mail.strSender) || !AddList(message, mail.strReceiver, CMIMEMessage::kTo) ||
        !AddList(message, mail.strCc, CMIMEMessage::kCc) || !AddList(message, mail.strBcc, CMIMEMessage::kBcc)) {
        error = kInvalidAddress;
        return false;
    }
    // An empty list passes AddList, so a mail with only Cc or Bcc recipients gets this far and is
    // refused here.
    if (message.GetNumRecipients(CMIMEMessage::kTo) == 0) {
        error = "No Recipients";
        return false;
    }
    message.SetSubject(mail.strSubject);
    message.SetBody(mail.strContent);
    return true;
}

std::string EMAIL_CHANNEL::RefusedText(const std::vector<CSMTP::tagREFUSED>& refused)
{
    std::string text;
    // Two refusals read as the heading, then "a (550), b (551)"; with none the text stays empty.
    for (const CSMTP::tagREFUSED& r : refused)
        text += (text.empty() ? kRefusedRecipients : ", ") + r.strAddress + " (" + std::to_string(r.nCode) + ")";
    return text;
}

bool EMAIL_CHANNEL::Connect(const tagQUEUED_MAIL& mail)
{
    auto smtp = std::make_unique<CSMTP>(mail.strSmtpServer);
    if (mail.nSmtpNeedAuth) {
        smtp->m_strUserName = mail.strAccount;
        smtp->m_strPassword = mail.strPwd;
    }
    smtp->m_strCaFile = m_strCaFile;
    smtp->m_nReplyTimeout = m_nReplyTimeout;
    // m_pSmtp owns the client; this plain pointer lets Connect run after the lock is released.
    CSMTP* client = smtp.get();
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_pSmtp = std::move(smtp);
        // An abort that came before this client existed is passed on to it, or the connection
        // would start regardless.
        if (m_bAborted) m_pSmtp->Abort();
    }
    if (client->Connect()) return true;
    // Taken before the reset below destroys the client that holds the text.
    m_strLastError = client->GetLastErrorText();
    std::lock_guard<std::mutex> hold(m_lock);
    m_pSmtp.reset();
    return false;
}

bool EMAIL_CHANNEL::IsConnected() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_pSmtp && m_pSmtp->IsConnected();
}

bool EMAIL_CHANNEL::SendCurrent(const tagQUEUED_MAIL& mail)
{
    // Clears the previous mail's outcome, so an early return does not report it for this one.
    m_bPermanent = false;
    m_strRefused.clear();
    CMIMEMessage message;
    if (!BuildMessage(mail, message, m_strLastError)) {
        // The same mail would fail the same way each time, so trying again is pointless. A missing
        // connection, below, leaves the flag false.
        m_bPermanent = true;
        return false;
    }
    if (!IsConnected()) {
        m_strLastError = "Must be connected";
        return false;
    }
    const bool sent = m_pSmtp->Send(message);
    // Read whether or not the send succeeded, so refusals of single recipients are kept in both
    // cases.
    m_strRefused = RefusedText(m_pSmtp->GetRefusedRecipients());
    if (sent) return true;
    m_strLastError = m_pSmtp->GetLastErrorText();
    m_bPermanent = m_pSmtp->IsPermanentFailure();
    return false;
}

void EMAIL_CHANNEL::CloseSmtp()
{
    std::unique_ptr<CSMTP> smtp;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Moved out under the lock so that Quit runs without it. The member is then null, and a
        // second call, such as the destructor's, does nothing.
        smtp = std::move(m_pSmtp);
    }
    if (smtp) smtp->Quit();
}

void EMAIL_CHANNEL::Abort()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_bAborted = true;
    if (m_pSmtp) m_pSmtp->Abort();
}
