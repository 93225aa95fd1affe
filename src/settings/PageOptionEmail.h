// CPageOptionEmail: the e-mail page of the option sheet over a CMailSettings: the SMTP and POP3
// servers, the addresses, the account with its masked password (kept in the settings store by
// the option store, never in the option file), and "測試", which queues a test mail of the
// page's fields through the installed mailer and is disabled without one.
// User-interface thread only.
#pragma once

#include "platform/ui/PropertyPage.h"
#include "settings/MailSettings.h"

class CPageOptionEmail : public CPropertyPage {
public:
    CPageOptionEmail();

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnTest();

    CMailSettings m_mail;
};
