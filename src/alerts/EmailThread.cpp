/*
 * Sends the queued mails on one worker thread and tries failed ones again after growing delays.
 * PostSend starts or wakes the thread, WaitForWork decides when a pass is due, and OnSend walks
 * the queue by id, with SendRow handling each mail and Failed deciding between a retry and giving
 * up. m_lock guards the wake-up state and is not held while a mail is being sent, so producers
 * need not wait for the server.
 */
#include "alerts/EmailThread.h"

#include <algorithm>

#include "alerts/EmailLink.h"
#include "alerts/EmailQueue.h"
#include "platform/base/Clock.h"

namespace {

// The fake clock of tests moves without waking anyone: a waiting retry looks again this often.
constexpr ULONGLONG kRetryPollMs = 20;

// Mails with equal keys can share a connection. Without authentication the login is left out, so
// differing accounts do not force a reconnect.
std::string ConnectionKey(const tagQUEUED_MAIL& mail)
{
    return mail.strSmtpServer + '\n' + (mail.nSmtpNeedAuth ? mail.strAccount + '\n' + mail.strPwd : std::string());
}

}  // namespace

CEmailThread::CEmailThread(CEmailQueue& queue, CEmailLink& link, Reporter report)
    : m_queue(queue), m_link(link), m_report(std::move(report))
{
}

// A std::thread destroyed while joinable ends the program, so the worker is joined first.
CEmailThread::~CEmailThread() { Stop(); }

void CEmailThread::PostSend()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_bStopping) return;
    // Several posts before a pass merge into one, which loses nothing because a pass walks the
    // whole queue.
    m_bSendPosted = true;
    if (!m_thread.joinable()) m_thread = std::thread(&CEmailThread::ThreadMain, this);
    m_wake.notify_all();
}

void CEmailThread::Stop()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Set under the lock, so the worker cannot miss it between testing the flag and going to
        // sleep.
        m_bStopping = true;
        m_wake.notify_all();
    }
    // Ends a call in progress so that the join is not held up by the server. The lock is released
    // by now, because the worker needs it to finish.
    m_link.Abort();
    if (m_thread.joinable()) m_thread.join();
}

// The first failure waits kFirstRetryMs, the second twice and the third four times that, up to
// kLongestRetryMs. The loop stops at the limit, so a large count cannot overflow the delay.
ULONGLONG CEmailThread::RetryDelay(int nFailures)
{
    ULONGLONG delay = kFirstRetryMs;
    for (int i = 1; i < nFailures && delay < kLongestRetryMs; ++i) delay *= 2;
    return std::min(delay, kLongestRetryMs);
}

void CEmailThread::ThreadMain()
{
    while (WaitForWork()) OnSend();
    m_link.CloseSmtp();
}

bool CEmailThread::WaitForWork()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        if (m_bStopping) return false;
        if (m_bSendPosted) {
            // Cleared before the pass begins, so a post that arrives during the pass brings
            // another one.
            m_bSendPosted = false;
            return true;
        }
        if (m_retries.empty()) {
            m_wake.wait(hold);
            continue;
        }
        const ULONGLONG now = GetTickCount64();
        const auto soonest = std::min_element(m_retries.begin(), m_retries.end(),
                                              [](const auto& a, const auto& b) { return a.second.nDue < b.second.nDue; });
        if (soonest->second.nDue <= now) return true;
        // Whatever ends the wait, the loop tests everything again from the top.
        m_wake.wait_for(hold, std::chrono::milliseconds(std::min(soonest->second.nDue - now, kRetryPollMs)));
    }
}

bool CEmailThread::IsDue(int id, ULONGLONG now) const
{
    const auto retry = m_retries.find(id);
    return retry == m_retries.end() || retry->second.nDue <= now;
}

void CEmailThread::OnSend()
{
    // Lasts for one pass. If rows 1 and 2 share a server that is down and row 3 has another, 1
    // fails, 2 is skipped and 3 is still sent.
    std::set<std::string> unreachable;
    std::string key;
    tagQUEUED_MAIL mail;
    // Ends on 0 (no further row) as well as on -1 (empty or unreadable).
    for (int id = m_queue.GetFirstId(); id > 0; id = m_queue.GetNextId(id)) {
        if (m_bStopping) break;
        if (m_failed.count(id) || !m_queue.ReadById(id, mail)) continue;
        // Rows behind one whose server is down or waits for its retry wait too, in their order.
        const std::string wanted = ConnectionKey(mail);
        if (unreachable.count(wanted)) continue;
        if (!IsDue(id, GetTickCount64()) || !SendRow(id, mail, key)) unreachable.insert(wanted);
    }
    if (m_link.IsConnected()) m_link.CloseSmtp();
}

// Returns false only when no connection could be made, which holds back the later rows with the
// same key. A mail that fails on an open connection returns true, so those behind it still get
// their turn. key names the login of the open connection and carries over from row to row.
bool CEmailThread::SendRow(int id, const tagQUEUED_MAIL& mail, std::string& key)
{
    const std::string wanted = ConnectionKey(mail);
    if (m_link.IsConnected() && key != wanted) m_link.CloseSmtp();
    if (!m_link.IsConnected()) {
        key = wanted;
        if (!m_link.Connect(mail)) {
            Failed(id, mail, false);
            return false;
        }
    }
    if (!m_link.SendCurrent(mail)) {
        Failed(id, mail, true);
        return true;
    }
    m_queue.DeleteById(id);
    m_retries.erase(id);
    const std::string refused = m_link.GetRefusedText();
    // A mail that went out is still reported when the server refused some of its recipients.
    if ((mail.bShowResult || !refused.empty()) && m_report) m_report(mail, {}, refused);
    return true;
}

void CEmailThread::Failed(int id, const tagQUEUED_MAIL& mail, bool bSent)
{
    const std::string failure = m_link.GetLastErrorText();
    // A connection that failed is tried again, whatever its reply; a mail refused for good is not.
    const bool refused = bSent && m_link.IsPermanentFailure();
    tagRETRY& retry = m_retries[id];
    ++retry.nFailures;
    // A mail whose result is shown gets a single try, as does one refused for good; others are
    // given up at kMaxTries.
    if (mail.bShowResult || refused || retry.nFailures >= kMaxTries) {
        // This ends the life of the reference retry, which is not used again before the return.
        m_retries.erase(id);
        // A mail given up after its retries keeps its row, and its id in m_failed makes OnSend
        // pass over it.
        if (mail.bShowResult || refused) m_queue.DeleteById(id);
        else m_failed.insert(id);
        if (m_report) m_report(mail, failure.empty() ? "Socket Error" : failure, bSent ? m_link.GetRefusedText() : "");
        return;
    }
    std::lock_guard<std::mutex> hold(m_lock);
    retry.nDue = GetTickCount64() + RetryDelay(retry.nFailures);
}
