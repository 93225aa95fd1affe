#include "platform/sys/CriticalSection.h"

// A critical section has no time-out: Lock always waits until it owns the section.
BOOL CCriticalSection::Lock(DWORD)
{
    EnterCriticalSection(&m_sect);
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    LeaveCriticalSection(&m_sect);
    return TRUE;
}
