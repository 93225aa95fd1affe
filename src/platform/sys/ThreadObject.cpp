/*
 * Lets a starter and its new thread meet under one mutex: the thread publishes its id and waits
 * while suspended; the starter waits for that id and resumes it.
 */
#include "platform/sys/ThreadObject.h"

void CThreadObject::Started(DWORD threadId)
{
    {
        std::lock_guard lock(m_mutex);
        m_threadId = threadId;
    }
    m_cv.notify_all();
}

void CThreadObject::WaitUntilResumed()
{
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return !m_suspended; });
}

DWORD CThreadObject::WaitForThreadId()
{
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return m_threadId.load() != 0; });
    return m_threadId;
}

bool CThreadObject::Resume()
{
    std::lock_guard lock(m_mutex);
    const bool was = m_suspended;
    m_suspended = false;
    m_cv.notify_all();
    return was;
}

void CThreadObject::Finish(DWORD exitCode)
{
    // Stored before the signal, so that a waiter woken by it finds the final code.
    m_exitCode = exitCode;
    Signal();
}
