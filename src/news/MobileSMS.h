// CMobileSMS: sends text messages to mobile phones through the SMS gateway, one HTTPS GET of
// "/send.php" per message on a short-lived worker thread of its own, so the caller never waits.
// The gateway's answer (or why the request failed) shows in a box when asked for; the class-wide
// state (whether sending is allowed, the last request's time) tells the alerts to back off for
// a minute after a failure. Every value of the query is percent-encoded, so no text can add a
// key; the address, which holds the password, is never logged or shown.
//
// The settings must outlive the object; Send, SendAlert and the waits are for the
// user-interface thread, the class-wide queries for any.
#pragma once

#include <string>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

struct tagSMS_OPTIONS;

class CMobileSMS {
public:
    static constexpr const char* kPath = "/send.php";
    static constexpr int kValidSeconds = 14400;
    // After a failure, alerts send nothing for this long.
    static constexpr int kBackOffSeconds = 60;
    static constexpr const char* kNoGateway = "未設定簡訊閘道";

    explicit CMobileSMS(const tagSMS_OPTIONS& settings) : m_settings(settings) {}
    virtual ~CMobileSMS() = default;

    // Sends message to mobile, at once or (scheduled) at the delivery time, and returns at once.
    // Show result: the outcome comes in a box. Without a gateway, or with one that is no
    // host[:port], nothing is sent and the outcome is a failure.
    void Send(const std::string& mobile, const std::string& message, BOOL bShowResult, BOOL bScheduled,
              time32_t deliveryTime);
    // An alert's message to the alert number, while the alerts send messages and are not
    // backing off (a failure more than a minute ago ends the back-off). TRUE when it went out.
    BOOL SendAlert(const std::string& message);
    // The gateway address with the query; empty without a gateway.
    std::string BuildUrl(const std::string& mobile, const std::string& message, BOOL bScheduled,
                         time32_t deliveryTime) const;

    // The worker: fetches the address (a new std::string it takes over) and reports the outcome.
    static UINT SmsRequestThread(LPVOID pParam);

    static BOOL IsSendingAllowed();
    static time32_t GetLastRequestTime();
    // The back-off's end, as the alerts release it.
    static void AllowSending();
    // Certificate authorities (PEM) trusted instead of the system's, for a gateway with its own;
    // empty: the system's.
    static void SetCaFile(const std::string& strCaFile);
    // Waits for the requests under way, at most nTimeoutMs; false when one still runs then.
    static bool WaitForWorkers(DWORD nTimeoutMs);
    // The same, ending the requests first (the program's exit).
    static bool StopWorkers(DWORD nTimeoutMs);

private:
    // Sets the class-wide state after a request and shows the outcome when asked.
    static void Finish(bool bSent, const std::string& strOutcome);
    static std::string FailureText(const std::string& strReason);

    const tagSMS_OPTIONS& m_settings;
};

// The program's text-message sender, over the option store's "SMS" settings.
CMobileSMS& TheMobileSMS();
