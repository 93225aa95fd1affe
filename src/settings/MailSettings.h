// CMailSettings: what the e-mail page edits (the "E-Mail" settings of the option store) and the
// test mail it sends. The mailer installs the function that queues a mail (SetMailSender); until
// then there is nothing to test with. The password is handed to the mailer only, never logged.
#pragma once

#include <functional>
#include <string>

#include "settings/OptionRecords.h"

struct tagOUTGOING_MAIL {
    std::string strSubject;
    std::string strBody;
    std::string strSmtp;
    std::string strFrom;
    std::string strTo;
    std::string strCc;
    std::string strBcc;
    std::string strAccount;
    std::string strPassword;
    bool bNeedAuth = false;
    bool bShowResult = false;  // the mailer tells the user how sending went
};

class CMailSettings {
public:
    // Queues the mail and returns at once.
    using Sender = std::function<void(const tagOUTGOING_MAIL& mail)>;

    explicit CMailSettings(const tagEMAIL_OPTIONS& settings) : m_settings(settings) {}

    // The test mail of the edited settings, its result shown to the user.
    tagOUTGOING_MAIL TestMail() const;
    // Through the installed sender; nothing without one.
    void SendTest() const;

    tagEMAIL_OPTIONS m_settings;
    std::string m_strSubject = "測試郵件";
    std::string m_strBody = "這是一封測試郵件。";
};

// Installed by the mailer at start-up; an empty function removes it. User-interface thread only.
void SetMailSender(CMailSettings::Sender sender);
const CMailSettings::Sender& GetMailSender();
