// An unnamed event, manual or auto reset. Lock waits for it; the handle converts to HANDLE for
// WaitForSingleObject/WaitForMultipleObjects and stays open until the object is destroyed.
// Thread-safe.
#pragma once

#include "platform/sys/SyncObject.h"

class CEvent : public CSyncObject {
public:
    // A name or security attributes are not supported: a named event gets no handle and every
    // operation on it fails.
    explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE, LPCSTR name = nullptr,
                    void* securityAttributes = nullptr);
    ~CEvent() override;

    BOOL SetEvent();
    BOOL ResetEvent();

    BOOL Lock(DWORD timeoutMs = INFINITE) override;
    // Nothing to release: a satisfied wait already reset an auto-reset event.
    BOOL Unlock() override { return TRUE; }
};
