// EMAIL_CHANNEL: the SMTP connection the e-mail sender thread drives: one CSMTP (owned) from a
// Connect to its CloseSmtp, and the mail of a queue row turned into a message. Sender thread
// only, except Abort.
#pragma once

#include <memory>
#include <mutex>

#include "alerts/EmailLink.h"
#include "news/SMTP.h"

class CMIMEMessage;

class EMAIL_CHANNEL : public CEmailLink {
public:
    EMAIL_CHANNEL() = default;
    ~EMAIL_CHANNEL() override;

    bool Connect(const tagQUEUED_MAIL& mail) override;
    bool IsConnected() const override;
    bool SendCurrent(const tagQUEUED_MAIL& mail) override;
    void CloseSmtp() override;
    std::string GetLastErrorText() const override { return m_strLastError; }
    bool IsPermanentFailure() const override { return m_bPermanent; }
    std::string GetRefusedText() const override { return m_strRefused; }
    void Abort() override;

    // The message of a row; false with the reason when an address is not plain or To is empty.
    static bool BuildMessage(const tagQUEUED_MAIL& mail, CMIMEMessage& message, std::string& error);
    // "收件人被拒絕: " and each refused address with the server's code.
    static std::string RefusedText(const std::vector<CSMTP::tagREFUSED>& refused);

    std::string m_strCaFile;  // certificates trusted besides the system's
    int m_nReplyTimeout = CSMTP::kReplyTimeoutSeconds;

private:
    std::unique_ptr<CSMTP> m_pSmtp;
    std::string m_strLastError;
    bool m_bPermanent = false;
    std::string m_strRefused;
    mutable std::mutex m_lock;  // guards m_pSmtp and m_bAborted against Abort
    bool m_bAborted = false;    // for good: the program is closing
};
