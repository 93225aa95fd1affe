/*
 * Fetches a page over HTTP or HTTPS and stores it as the table file, with the offline notice in
 * its place when the fetch fails. Run asks whether its id is still the current one after the
 * delay, during the fetch through the cancel callback, and again under the write lock. Finish then
 * publishes the outcome.
 */
#include "chartview/infopanel/InOutDownload.h"

#include <chrono>
#include <thread>

#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "app/ShellMessages.h"
#include "chartview/infopanel/InOutPages.h"
#include "foundation/WholeFile.h"
#include "net/WebClient.h"

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void CInOutDownload::Run(const tagINOUT_JOB& job, const std::shared_ptr<tagINOUT_STATE>& state)
{
    const auto wanted = [&] { return state->nCurrent.load() == job.nId; };
    if (job.nStartDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(job.nStartDelayMs));
    if (!wanted())
        return;
    const bool http = StartsWith(job.strUrl, "http://");
    // An empty address or the path of a notice file ends here: nothing is written and no id
    // becomes ready.
    if (!http && !StartsWith(job.strUrl, "https://"))
        return;
    CWebClient client;
    client.m_strAgent = "HttpClient";
    client.m_strAccept = "text/*";
    client.m_bAllowHttp = http ? TRUE : FALSE;
    client.m_bFollowRedirects = FALSE;
    client.m_fnCancel = [&] { return !wanted(); };
    std::string body;
    int error = 0;
    std::string errorText;
    const BOOL fetched = client.Get(job.strUrl, body, error, errorText);
    const std::string page = fetched ? body : InOutNoticePage(kInOutOfflineBody);
    const std::string temporary = job.strTablePath + "." + std::to_string(job.nId) + ".tmp";
    const std::lock_guard<std::mutex> lock(state->writeLock);
    if (wanted())
        Finish(job, *state, WriteWholeFile(job.strTablePath, page, temporary));
}

void CInOutDownload::Finish(const tagINOUT_JOB& job, tagINOUT_STATE& state, bool written)
{
    // The flag is set before the id, so a reader that sees the id also sees the matching flag.
    state.bUnwritable = !written;
    state.nReady = job.nId;
    PostStkMessage(job.hNotify, WM_STK_DATA_CHANGED, kChangeDay, job.stk);
}
