/*
 * Tracks the hold in m_bAcquired, so a repeated Lock does not lock the object twice and Unlock
 * without a hold just returns TRUE.
 */
#include "platform/sys/SingleLock.h"

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_pObject(object)
{
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD timeoutMs)
{
    if (!m_bAcquired)
        m_bAcquired = m_pObject->Lock(timeoutMs);
    return m_bAcquired;
}

BOOL CSingleLock::Unlock()
{
    if (m_bAcquired)
        m_bAcquired = !m_pObject->Unlock();
    return !m_bAcquired;
}
