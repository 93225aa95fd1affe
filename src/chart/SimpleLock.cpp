/*
 * Holds the section locked for the guard's lifetime; the pointer must not be null.
 */
#include "chart/SimpleLock.h"

#include "platform/sys/CriticalSection.h"

CSimpleLock::CSimpleLock(CCriticalSection* pSection) : m_pSection(pSection)
{
    m_pSection->Lock();
}

CSimpleLock::~CSimpleLock()
{
    m_pSection->Unlock();
}
