/*
 * Guards a writer mark and a reader count with a critical section held just long enough to test or
 * change them; waiting is done by sleeping outside it and testing again.
 */
#include "foundation/SharedMutex.h"

#include "foundation/MyCriticalSection.h"

shared_mutex::shared_mutex()
{
    InitializeCriticalSection(&m_section);
}

shared_mutex::~shared_mutex()
{
    DeleteCriticalSection(&m_section);
}

void shared_mutex::LockShared()
{
    for (;;) {
        {
            CMyCriticalSection owner(&m_section);
            if (m_nWriter == 0) {
                ++m_nReaders;
                return;
            }
        }
        Sleep(kRetryMs);
    }
}

void shared_mutex::UnlockShared()
{
    CMyCriticalSection owner(&m_section);
    --m_nReaders;
}

void shared_mutex::LockExclusive()
{
    while (!TryMarkWriter())
        Sleep(kRetryMs);
    // The mark is already set here, so no new reader gets in and the count can only fall to 0.
    while (HasReaders())
        Sleep(kRetryMs);
}

void shared_mutex::UnlockExclusive()
{
    CMyCriticalSection owner(&m_section);
    m_nWriter = 0;
}

bool shared_mutex::TryMarkWriter()
{
    CMyCriticalSection owner(&m_section);
    if (m_nWriter != 0)
        return false;
    m_nWriter = 1;
    return true;
}

bool shared_mutex::HasReaders()
{
    CMyCriticalSection owner(&m_section);
    return m_nReaders != 0;
}
