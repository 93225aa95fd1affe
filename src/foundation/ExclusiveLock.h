// exclusive_lock: holds a shared_mutex for writing from construction to destruction. One scope
// on one thread; the mutex must outlive it.
#pragma once

#include "foundation/SharedMutex.h"

class exclusive_lock {
public:
    explicit exclusive_lock(shared_mutex& mutex) : m_mutex(mutex) { m_mutex.LockExclusive(); }
    ~exclusive_lock() { m_mutex.UnlockExclusive(); }
    exclusive_lock(const exclusive_lock&) = delete;
    exclusive_lock& operator=(const exclusive_lock&) = delete;

private:
    shared_mutex& m_mutex;
};
