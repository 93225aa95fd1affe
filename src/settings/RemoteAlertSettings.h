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
    enum Field { kNoField, kAlertTo };

    // Sends text to mobile through the gateway account (name and password) and shows the
    // outcome; returns at once.
    using Sender = std::function<void(const std::string& account, const std::string& password,
                                      const std::string& mobile, const std::string& text)>;

    explicit CRemoteAlertSettings(const tagSMS_OPTIONS& settings) : m_settings(settings) {}

    // The alerts need a number to go to: 64351 when the switch is on without one.
    tagFIELD_FAULT Check() const;
    // Sends the test message to the alert number (64351 without one); without a sender
    // nothing is sent.
    tagFIELD_FAULT SendTest() const;
    static constexpr const char* kTestMessage = "價格突破, code88 品種名稱 20.00元 (報警測試)";

    tagSMS_OPTIONS m_settings;
};

// Installed by the text-message sender at start-up; an empty function removes it. User-interface
// thread only.
void SetRemoteAlertSender(CRemoteAlertSettings::Sender sender);
const CRemoteAlertSettings::Sender& GetRemoteAlertSender();
