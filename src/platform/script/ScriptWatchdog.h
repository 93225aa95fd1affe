// CScriptWatchdog: stops a piece of script that runs too long. From construction it waits on
// a thread of its own; when the time limit passes before it is destroyed, it calls the stop
// function once (on that thread). Destruction ends the wait and joins the thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CScriptWatchdog {
public:
    CScriptWatchdog(int limitMs, std::function<void()> stop);
    ~CScriptWatchdog();
    CScriptWatchdog(const CScriptWatchdog&) = delete;
    CScriptWatchdog& operator=(const CScriptWatchdog&) = delete;

private:
    void Watch(int limitMs);

    std::function<void()> m_stop;
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_bDone = false;
    std::thread m_thread;
};
