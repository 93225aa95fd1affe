#include "settings/RemoteAlertSettings.h"

#include "platform/res/LoadString.h"

namespace {

constexpr UINT IDS_NO_ALERT_NUMBER = 64351;

CRemoteAlertSettings::Sender& InstalledSender()
{
    static CRemoteAlertSettings::Sender sender;
    return sender;
}

}  // namespace

tagFIELD_FAULT CRemoteAlertSettings::Check() const
{
    if (m_settings.bSendAlert && m_settings.strAlertSendTo.empty()) return {kAlertTo, LoadString(IDS_NO_ALERT_NUMBER)};
    return {};
}

tagFIELD_FAULT CRemoteAlertSettings::SendTest() const
{
    if (m_settings.strAlertSendTo.empty()) return {kAlertTo, LoadString(IDS_NO_ALERT_NUMBER)};
    if (const Sender& send = GetRemoteAlertSender())
        send(m_settings.strPhoneNumber, m_settings.strPassword, m_settings.strAlertSendTo, kTestMessage);
    return {};
}

void SetRemoteAlertSender(CRemoteAlertSettings::Sender sender)
{
    InstalledSender() = std::move(sender);
}

const CRemoteAlertSettings::Sender& GetRemoteAlertSender()
{
    return InstalledSender();
}
