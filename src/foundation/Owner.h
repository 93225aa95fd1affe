// COwner: holds a critical section for one scope, entering it on construction (or only trying
// to, with tryOnly) and leaving it on destruction when held. Lives on one thread in one scope;
// the section must outlive it; no copies.
#pragma once

#include "platform/sys/CriticalSection.h"

class COwner {
public:
    explicit COwner(CCriticalSection& section, BOOL tryOnly = FALSE) : m_section(section)
    {
        if (tryOnly) {
            m_bOwned = TryEnterCriticalSection(&m_section.m_sect);
        } else {
            EnterCriticalSection(&m_section.m_sect);
            m_bOwned = TRUE;
        }
    }
    ~COwner()
    {
        if (m_bOwned)
            LeaveCriticalSection(&m_section.m_sect);
    }
    COwner(const COwner&) = delete;
    COwner& operator=(const COwner&) = delete;

    BOOL IsOwned() const { return m_bOwned; }

private:
    CCriticalSection& m_section;
    BOOL m_bOwned = FALSE;
};
