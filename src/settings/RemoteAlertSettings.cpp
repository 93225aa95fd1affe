#include "settings/RemoteAlertSettings.h"

#include <regex>

#include "platform/res/LoadString.h"

namespace {

constexpr UINT IDS_NO_ALERT_NUMBER = 64351;

CRemoteAlertSettings::Sender& InstalledSender()
{
    static CRemoteAlertSettings::Sender sender;
    return sender;
}

}  // namespace

bool CRemoteAlertSettings::IsGatewayText(const std::string& text)
{
    static const std::regex kForm(R"(^([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?$)");
    return text.empty() || std::regex_match(text, kForm);
}

tagFIELD_FAULT CRemoteAlertSettings::Check() const
{
    if (m_settings.bSendAlert && m_settings.strAlertSendTo.empty()) return {kAlertTo, LoadString(IDS_NO_ALERT_NUMBER)};
    if (!IsGatewayText(m_settings.strGateway)) return {kGateway, kBadGateway};
    return {};
}

tagFIELD_FAULT CRemoteAlertSettings::SendTest() const
{
    if (m_settings.strAlertSendTo.empty()) return {kAlertTo, LoadString(IDS_NO_ALERT_NUMBER)};
    if (const Sender& send = GetRemoteAlertSender())
        send(m_settings, m_settings.strAlertSendTo, kTestMessage);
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
