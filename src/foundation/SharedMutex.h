// shared_mutex: a small reader/writer lock that waits by sleeping 10 ms. Many readers or one
// writer; a waiting writer keeps new readers out while the present ones drain. Thread-safe,
// not re-entrant: a thread must not take it twice. Held through shared_lock and exclusive_lock.
#pragma once

#include "platform/sys/SyncApi.h"

class shared_mutex {
public:
    shared_mutex();
    ~shared_mutex();
    shared_mutex(const shared_mutex&) = delete;
    shared_mutex& operator=(const shared_mutex&) = delete;

    void LockShared();
    void UnlockShared();
    void LockExclusive();
    void UnlockExclusive();

private:
    static constexpr DWORD kRetryMs = 10;

    bool TryMarkWriter();
    bool HasReaders();

    CRITICAL_SECTION m_section;
    int m_nWriter = 0;   // a writer holds the lock or waits for the readers to leave
    int m_nReaders = 0;
};
