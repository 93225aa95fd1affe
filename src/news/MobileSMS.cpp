#include "news/MobileSMS.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "foundation/TextHelpers.h"
#include "net/WebClient.h"
#include "platform/base/CodePage.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinThread.h"
#include "settings/RemoteAlertSettings.h"
#include "settings/SystemOptions.h"

namespace {

constexpr UINT IDS_SMS_FAILED = 64895;

// Shared by every instance, its workers and the alerts.
std::atomic<bool> g_bShowResult{false};
std::atomic<bool> g_bSendingAllowed{true};
std::atomic<time32_t> g_nLastRequestTime{0};

// The workers under way, so the exit can end them and wait.
struct tagWORKERS {
    std::mutex lock;
    std::condition_variable ended;
    int nRunning = 0;
    std::string strCaFile;
    std::atomic<bool> bStopping{false};
};

tagWORKERS& Workers()
{
    static tagWORKERS workers;
    return workers;
}

void WorkerStarts()
{
    std::lock_guard<std::mutex> hold(Workers().lock);
    ++Workers().nRunning;
}

void WorkerEnds()
{
    tagWORKERS& workers = Workers();
    std::lock_guard<std::mutex> hold(workers.lock);
    --workers.nRunning;
    workers.ended.notify_all();
}

std::string CaFile()
{
    std::lock_guard<std::mutex> hold(Workers().lock);
    return Workers().strCaFile;
}

std::string DeliveryTimeText(time32_t deliveryTime)
{
    std::tm tm{};
    char text[16] = {};
    if (!LocalTime32(deliveryTime, &tm)) return {};
    std::strftime(text, sizeof(text), "%Y%m%d%H%M", &tm);
    return text;
}

}  // namespace

std::string CMobileSMS::BuildUrl(const std::string& mobile, const std::string& message, BOOL bScheduled,
                                 time32_t deliveryTime) const
{
    if (m_settings.strGateway.empty()) return {};
    std::string url = "https://" + m_settings.strGateway + kPath + "?";
    url += "username=" + UrlEscapeQueryValue(m_settings.strPhoneNumber);
    url += "&password=" + UrlEscapeQueryValue(m_settings.strPassword);
    url += std::string("&type=") + (bScheduled ? "dlv" : "now");
    url += "&encoding=big5&mobile=" + UrlEscapeQueryValue(mobile);
    url += "&message=" + UrlEscapeQueryValue(message);
    url += "&vldtme=" + std::to_string(kValidSeconds);
    if (bScheduled) url += "&dlvtime=" + DeliveryTimeText(deliveryTime);
    return url;
}

void CMobileSMS::Send(const std::string& mobile, const std::string& message, BOOL bShowResult, BOOL bScheduled,
                      time32_t deliveryTime)
{
    g_bShowResult = bShowResult != FALSE;
    if (!CRemoteAlertSettings::IsGatewayText(m_settings.strGateway)) {
        Finish(false, FailureText(CRemoteAlertSettings::kBadGateway));
        return;
    }
    std::string url = BuildUrl(mobile, message, bScheduled, deliveryTime);
    if (url.empty()) {
        Finish(false, FailureText(kNoGateway));
        return;
    }
    auto pUrl = std::make_unique<std::string>(std::move(url));
    WorkerStarts();
    if (AfxBeginThread(SmsRequestThread, pUrl.get(), THREAD_PRIORITY_IDLE) != nullptr) {
        pUrl.release();  // the worker's now
        return;
    }
    WorkerEnds();
    Finish(false, FailureText(CWebClient::ErrorText(CWebClient::errConnect)));
}

BOOL CMobileSMS::SendAlert(const std::string& message)
{
    if (!m_settings.bSendAlert || m_settings.strAlertSendTo.empty()) return FALSE;
    if (!g_bSendingAllowed && Time32Now() - g_nLastRequestTime.load() > kBackOffSeconds) AllowSending();
    if (!g_bSendingAllowed) return FALSE;
    Send(m_settings.strAlertSendTo, message, FALSE, FALSE, 0);
    return TRUE;
}

UINT CMobileSMS::SmsRequestThread(LPVOID pParam)
{
    const std::unique_ptr<std::string> pUrl(static_cast<std::string*>(pParam));
    std::string body;
    std::string errorText;
    int error = 0;
    BOOL bSent = FALSE;
    {
        CWebClient client;
        client.m_strCaFile = CaFile();
        client.m_fnCancel = [] { return Workers().bStopping.load(); };
        bSent = client.Get(*pUrl, body, error, errorText);
    }
    // The gateway answers in the code page it was told the message is in.
    Finish(bSent != FALSE, bSent ? Cp950ToUtf8(body) : FailureText(errorText));
    WorkerEnds();
    return 0;
}

void CMobileSMS::Finish(bool bSent, const std::string& strOutcome)
{
    g_bSendingAllowed = bSent;
    g_nLastRequestTime = Time32Now();
    if (g_bShowResult.exchange(false)) AfxMessageBox(strOutcome, MB_OK);
}

std::string CMobileSMS::FailureText(const std::string& strReason)
{
    std::string text = LoadString(IDS_SMS_FAILED);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, strReason);
    return text;
}

BOOL CMobileSMS::IsSendingAllowed()
{
    return g_bSendingAllowed ? TRUE : FALSE;
}

time32_t CMobileSMS::GetLastRequestTime()
{
    return g_nLastRequestTime;
}

void CMobileSMS::AllowSending()
{
    g_bSendingAllowed = true;
}

void CMobileSMS::SetCaFile(const std::string& strCaFile)
{
    std::lock_guard<std::mutex> hold(Workers().lock);
    Workers().strCaFile = strCaFile;
}

bool CMobileSMS::WaitForWorkers(DWORD nTimeoutMs)
{
    tagWORKERS& workers = Workers();
    std::unique_lock<std::mutex> hold(workers.lock);
    return workers.ended.wait_for(hold, std::chrono::milliseconds(nTimeoutMs), [&] { return workers.nRunning == 0; });
}

bool CMobileSMS::StopWorkers(DWORD nTimeoutMs)
{
    Workers().bStopping = true;
    const bool bEnded = WaitForWorkers(nTimeoutMs);
    Workers().bStopping = false;
    return bEnded;
}

CMobileSMS& TheMobileSMS()
{
    static CMobileSMS sender(g_Options.Sms);
    return sender;
}
