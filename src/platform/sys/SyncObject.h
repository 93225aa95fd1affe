// Base of the lockable objects (CCriticalSection, CEvent) that CSingleLock holds.
// m_hObject is the waitable handle, null for a critical section. Not copyable.
#pragma once

#include "platform/sys/SyncApi.h"

class CSyncObject {
public:
    virtual ~CSyncObject() = default;
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;

    // Waits for the object up to the time-out; TRUE when it was had.
    virtual BOOL Lock(DWORD timeoutMs = INFINITE) = 0;
    virtual BOOL Unlock() = 0;

    operator HANDLE() const { return m_hObject; }

    HANDLE m_hObject = nullptr;

protected:
    CSyncObject() = default;
};
