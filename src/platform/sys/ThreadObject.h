// The waitable side of a thread: signalled once the thread has ended, with its exit code and
// kernel thread id. Shared by the thread, its CWinThread and any open handle. Thread-safe.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/sys/KernelObject.h"

class CThreadObject : public CKernelObject {
public:
    CThreadObject() : CKernelObject(false) {}

    DWORD ThreadId() const { return m_threadId.load(); }
    DWORD ExitCode() const { return m_exitCode.load(); }

    // The thread: publish its id, then wait until the starter lets it run.
    void Started(DWORD threadId);
    void WaitUntilResumed();
    // The starter.
    DWORD WaitForThreadId();
    bool Resume();  // false when it was not suspended
    void SetSuspended(bool suspended) { m_suspended = suspended; }
    // The thread, last.
    void Finish(DWORD exitCode);

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_suspended = false;
    std::atomic<DWORD> m_threadId{0};
    std::atomic<DWORD> m_exitCode{0x00000103};  // STILL_ACTIVE
};
