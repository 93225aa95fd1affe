// The text-message sender joins the program's start-up after the mail: it installs the sender
// of the text-message dialog's test, and on the way out ends the requests still under way. The
// usage-report downloader lives from here to the exit as well.
#include <cstdio>
#include <memory>

#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "news/MobileSMS.h"
#include "news/UserTrackHttp.h"
#include "settings/RemoteAlertSettings.h"

namespace {

constexpr DWORD kWorkerWaitMs = 5000;

std::unique_ptr<CUserTrackHttp> g_pUserTrack;

// The dialog's gateway and account, as typed.
void SendTestMessage(const tagSMS_OPTIONS& settings, const std::string& mobile, const std::string& text)
{
    CMobileSMS(settings).Send(mobile, text, TRUE, FALSE, 0);
}

void StartSender()
{
    SetRemoteAlertSender(SendTestMessage);
}

void StopSender()
{
    SetRemoteAlertSender({});
    if (!CMobileSMS::StopWorkers(kWorkerWaitMs)) std::fprintf(stderr, "text messages: a request did not end\n");
}

void StartUserTrack()
{
    g_pUserTrack = std::make_unique<CUserTrackHttp>();
    CProgramObject<CUserTrackHttp>::Install(g_pUserTrack.get());
}

void StopUserTrack()
{
    CProgramObject<CUserTrackHttp>::Remove(g_pUserTrack.get());
    g_pUserTrack.reset();
}

bool JoinStartup()
{
    return AddStartupStep("text messages: sender", EStartupPlace::kSettings + 2, StartSender, StopSender) &&
           AddStartupStep("downloads: usage report", EStartupPlace::kSettings + 3, StartUserTrack, StopUserTrack);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_sms_startup = JoinStartup();
