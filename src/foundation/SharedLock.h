// shared_lock: holds a shared_mutex for reading from construction to destruction. One scope on
// one thread; the mutex must outlive it.
#pragma once

#include "foundation/SharedMutex.h"

class shared_lock {
public:
    explicit shared_lock(shared_mutex& mutex) : m_mutex(mutex) { m_mutex.LockShared(); }
    ~shared_lock() { m_mutex.UnlockShared(); }
    shared_lock(const shared_lock&) = delete;
    shared_lock& operator=(const shared_lock&) = delete;

private:
    shared_mutex& m_mutex;
};
