/*
 * Runs the wait on a condition variable that the destructor signals. The flag is set under the
 * lock, so a signal sent before the wait begins is not missed.
 */
#include "platform/script/ScriptWatchdog.h"

#include <chrono>
#include <utility>

CScriptWatchdog::CScriptWatchdog(int limitMs, std::function<void()> stop)
    : m_stop(std::move(stop)), m_thread([this, limitMs] { Watch(limitMs); })
{
}

CScriptWatchdog::~CScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bDone = true;
    }
    m_done.notify_one();
    m_thread.join();
}

// The stop function runs with the lock held, so a destructor that starts meanwhile waits for it to
// return.
void CScriptWatchdog::Watch(int limitMs)
{
    std::unique_lock<std::mutex> guard(m_lock);
    if (m_done.wait_for(guard, std::chrono::milliseconds(limitMs), [this] { return m_bDone; }))
        return;
    m_stop();
}
