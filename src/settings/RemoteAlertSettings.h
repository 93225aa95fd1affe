// CRemoteAlertSettings: what the text-message alert dialog edits (the "SMS" settings of the
// option store) and the test message it sends. The text-message sender installs the function
// that sends it (SetRemoteAlertSender); until then there is nothing to test with. The password
// is kept for the caller only, never logged here.
#pragma once

#include <functional>
#include <string>

#include "settings/FieldFault.h"
#include "settings/OptionRecords.h"

class CRemoteAlertSettings {
public:
    enum Field { kNoField, kAlertTo, kGateway };
    static constexpr const char* kBadGateway = "簡訊閘道須為主機名稱，可加「:埠號」";

    // Sends text to mobile through the gateway and account of the settings (as the dialog
    // holds them, not yet stored) and shows the outcome; returns at once.
    using Sender = std::function<void(const tagSMS_OPTIONS& settings, const std::string& mobile,
                                      const std::string& text)>;

    explicit CRemoteAlertSettings(const tagSMS_OPTIONS& settings) : m_settings(settings) {}

    // The alerts need a number to go to: 64351 when the switch is on without one. The gateway
    // is empty or a host with an optional port, nothing that could change the address's path.
    tagFIELD_FAULT Check() const;
    // Sends the test message to the alert number (64351 without one); without a sender
    // nothing is sent.
    tagFIELD_FAULT SendTest() const;
    // Empty, or a host name, IPv4 or bracketed IPv6 address with an optional ":port".
    static bool IsGatewayText(const std::string& text);
    static constexpr const char* kTestMessage = "價格突破, code88 品種名稱 20.00元 (報警測試)";

    tagSMS_OPTIONS m_settings;
};

// Installed by the text-message sender at start-up; an empty function removes it. User-interface
// thread only.
void SetRemoteAlertSender(CRemoteAlertSettings::Sender sender);
const CRemoteAlertSettings::Sender& GetRemoteAlertSender();
