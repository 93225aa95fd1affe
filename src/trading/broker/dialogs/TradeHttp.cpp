/*
 * Runs one web request at a time on a worker thread. The worker and the object share the result,
 * guarded by its lock, and an atomic cancel flag; the worker fills the result, marks it done and
 * then posts a message without data. TakeResult fetches the body afterwards.
 */
#include "trading/broker/dialogs/TradeHttp.h"

#include "net/WebClient.h"
#include "platform/sys/MessageApi.h"

CTradeHttp::~CTradeHttp()
{
    // Set before the join, so that the transfer is told to stop instead of being waited for to its
    // end.
    if (m_cancel)
        *m_cancel = true;
    Join();
}

void CTradeHttp::Join()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool CTradeHttp::Download(const std::string& url, HWND hNotify, UINT message)
{
    if (url.empty() || IsRunning())
        return false;
    // A finished worker stays joinable, and assigning to a joinable std::thread ends the program.
    Join();
    m_result = std::make_shared<tagRESULT>();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_worker = std::thread([url, hNotify, message, caFile = m_strCaFile, result = m_result, cancel = m_cancel] {
        CWebClient web;
        web.m_nStallSeconds = kIdleSeconds;
        web.m_strCaFile = caFile;
        web.m_fnCancel = [cancel] { return cancel->load(); };
        std::string body, errorText;
        int error = CWebClient::errNone;
        const bool ok = web.Get(url, body, error, errorText) != FALSE;
        {
            std::lock_guard<std::mutex> hold(result->lock);
            result->bOk = ok;
            result->strBody = std::move(body);
            result->strError = std::move(errorText);
            result->bDone = true;
        }
        if (!cancel->load())
            ::PostMessage(hNotify, message, 0, 0);
    });
    return true;
}

bool CTradeHttp::IsRunning() const
{
    if (!m_result)
        return false;
    std::lock_guard<std::mutex> hold(m_result->lock);
    return !m_result->bDone;
}

bool CTradeHttp::TakeResult(std::string& body, std::string& errorText)
{
    if (!m_result)
        return false;
    std::lock_guard<std::mutex> hold(m_result->lock);
    if (!m_result->bDone)
        return false;
    // Moved out, so the body can be taken only once.
    body = std::move(m_result->strBody);
    errorText = m_result->strError;
    return m_result->bOk;
}
