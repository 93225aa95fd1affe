#include "settings/MailSettings.h"

namespace {

CMailSettings::Sender& InstalledSender()
{
    static CMailSettings::Sender sender;
    return sender;
}

}  // namespace

tagOUTGOING_MAIL CMailSettings::TestMail() const
{
    const tagEMAIL_OPTIONS& s = m_settings;
    return {m_strSubject, m_strBody,      s.strSmtp,     s.strFrom,           s.strTo, s.strCc,
            s.strBcc,     s.strAccount,   s.strPassword, s.bSmtpNeedAuth != 0, true};
}

void CMailSettings::SendTest() const
{
    if (const Sender& send = GetMailSender())
        send(TestMail());
}

void SetMailSender(CMailSettings::Sender sender)
{
    InstalledSender() = std::move(sender);
}

const CMailSettings::Sender& GetMailSender()
{
    return InstalledSender();
}
