#include "platform/sys/KernelObject.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/sys/SyncApi.h"

namespace {

std::mutex& StateMutex()
{
    static std::mutex mutex;
    return mutex;
}

}  // namespace

struct CKernelObject::Waiter {
    std::condition_variable cv;
};

CKernelObject::CKernelObject(bool autoReset, bool initiallySignalled)
    : m_autoReset(autoReset), m_signalled(initiallySignalled)
{
}

void CKernelObject::Signal()
{
    std::lock_guard lock(StateMutex());
    m_signalled = true;
    NotifyWaitersLocked();
}

void CKernelObject::Reset()
{
    std::lock_guard lock(StateMutex());
    m_signalled = false;
}

bool CKernelObject::IsSignalled() const
{
    std::lock_guard lock(StateMutex());
    return m_signalled;
}

void CKernelObject::NotifyWaitersLocked()
{
    for (Waiter* waiter : m_waiters)
        waiter->cv.notify_one();
}

DWORD CKernelObject::Wait(const std::vector<std::shared_ptr<CKernelObject>>& objects, bool waitAll,
                          DWORD timeoutMs)
{
    if (objects.empty() || objects.size() > MAXIMUM_WAIT_OBJECTS)
        return WAIT_FAILED;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);

    // Checks and, when satisfied, consumes; -1 while the wait goes on.
    auto satisfied = [&]() -> long {
        if (waitAll) {
            if (!std::all_of(objects.begin(), objects.end(), [](auto& o) { return o->m_signalled; }))
                return -1;
            for (auto& o : objects)
                if (o->m_autoReset)
                    o->m_signalled = false;
            return 0;
        }
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->m_signalled) {
                if (objects[i]->m_autoReset)
                    objects[i]->m_signalled = false;
                return static_cast<long>(i);
            }
        }
        return -1;
    };

    std::unique_lock lock(StateMutex());
    long index = satisfied();
    if (index >= 0 || timeoutMs == 0)
        return index >= 0 ? WAIT_OBJECT_0 + static_cast<DWORD>(index) : WAIT_TIMEOUT;

    Waiter waiter;
    for (auto& o : objects)
        o->m_waiters.push_back(&waiter);
    while ((index = satisfied()) < 0) {
        if (timeoutMs == INFINITE) {
            waiter.cv.wait(lock);
        } else if (waiter.cv.wait_until(lock, deadline) == std::cv_status::timeout) {
            index = satisfied();
            break;
        }
    }
    for (auto& o : objects)
        o->m_waiters.erase(std::find(o->m_waiters.begin(), o->m_waiters.end(), &waiter));
    return index >= 0 ? WAIT_OBJECT_0 + static_cast<DWORD>(index) : WAIT_TIMEOUT;
}
