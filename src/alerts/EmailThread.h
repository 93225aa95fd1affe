// CEmailThread: the thread that empties the e-mail queue oldest first, one connection per
// server and login in a pass. A mail that cannot go stays queued and is tried again after
// 0.5 s, then after twice the wait each time up to five minutes; after kMaxTries failures it
// stays, marked failed, and is reported once. A mail the server refuses with a reply that
// trying again would meet (5xx) is reported at once and deleted. A mail whose sender waits for the outcome is tried once and its
// outcome reported. Recipients refused in a mail that went are reported with it. The queue and
// the link must outlive the thread; Post and Stop may be called from any thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/base/WinTypes.h"

class CEmailLink;
class CEmailQueue;
struct tagQUEUED_MAIL;

class CEmailThread {
public:
    static constexpr int kMaxTries = 10;
    static constexpr ULONGLONG kFirstRetryMs = 500;
    static constexpr ULONGLONG kLongestRetryMs = 5 * 60 * 1000;

    // A mail given up on (after its last try, a permanent refusal, or the first try of one whose
    // sender waits), or sent when its sender waits or some of its recipients were refused:
    // failure is empty when it was sent; refused names the refused recipients, empty when none.
    using Reporter =
        std::function<void(const tagQUEUED_MAIL& mail, const std::string& failure, const std::string& refused)>;

    CEmailThread(CEmailQueue& queue, CEmailLink& link, Reporter report);
    ~CEmailThread();
    CEmailThread(const CEmailThread&) = delete;
    CEmailThread& operator=(const CEmailThread&) = delete;

    // Starts the thread when it does not run yet, and asks for a pass over the queue.
    void PostSend();
    // Ends the call in progress and waits for the thread; the link is closed.
    void Stop();

    // The wait before try n + 1 after n failures.
    static ULONGLONG RetryDelay(int nFailures);

private:
    struct tagRETRY {
        int nFailures = 0;
        ULONGLONG nDue = 0;
    };

    void ThreadMain();
    bool WaitForWork();
    void OnSend();
    bool IsDue(int id, ULONGLONG now) const;
    // Sends one row; false when its server could not be reached.
    bool SendRow(int id, const tagQUEUED_MAIL& mail, std::string& key);
    // bSent: the server took the connection, and refused the mail itself.
    void Failed(int id, const tagQUEUED_MAIL& mail, bool bSent);

    CEmailQueue& m_queue;
    CEmailLink& m_link;
    Reporter m_report;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_bSendPosted = false;
    std::atomic<bool> m_bStopping{false};
    std::map<int, tagRETRY> m_retries;  // sender thread only
    std::set<int> m_failed;             // sender thread only
    std::thread m_thread;
};
