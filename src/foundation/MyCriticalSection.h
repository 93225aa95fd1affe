// CMyCriticalSection: holds a critical section (re-entrant on its thread) from construction to
// destruction. Lives in one scope on one thread; the section must outlive it; no copies.
#pragma once

#include "platform/sys/SyncApi.h"

class CMyCriticalSection {
public:
    explicit CMyCriticalSection(CRITICAL_SECTION* section) : m_pSection(section)
    {
        EnterCriticalSection(m_pSection);
    }
    virtual ~CMyCriticalSection() { LeaveCriticalSection(m_pSection); }
    CMyCriticalSection(const CMyCriticalSection&) = delete;
    CMyCriticalSection& operator=(const CMyCriticalSection&) = delete;

private:
    CRITICAL_SECTION* m_pSection;
};
