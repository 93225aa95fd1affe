// A critical section object: recursive on the owning thread, as on Windows. m_sect is the
// underlying CRITICAL_SECTION for the Win32 calls (TryEnterCriticalSection). Thread-safe.
#pragma once

#include "platform/sys/SyncObject.h"

class CCriticalSection : public CSyncObject {
public:
    CCriticalSection() = default;

    BOOL Lock(DWORD timeoutMs = INFINITE) override;
    BOOL Unlock() override;

    operator CRITICAL_SECTION*() { return &m_sect; }

    CRITICAL_SECTION m_sect;
};
