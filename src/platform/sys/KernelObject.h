// An object threads can wait on: signalled or not, optionally reset by the wait it satisfies
// (auto-reset). The state of every kernel object lives under one process-wide lock, so a wait on
// several objects sees and consumes them atomically. Thread-safe; shared through CHandleTable.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/WinTypes.h"

class CKernelObject {
public:
    explicit CKernelObject(bool autoReset, bool initiallySignalled = false);
    virtual ~CKernelObject() = default;
    CKernelObject(const CKernelObject&) = delete;
    CKernelObject& operator=(const CKernelObject&) = delete;

    void Signal();
    void Reset();
    bool IsSignalled() const;

    // Windows wait semantics: WAIT_OBJECT_0 + index of the first signalled object (any), or
    // WAIT_OBJECT_0 when all were signalled at once (all); WAIT_TIMEOUT after timeoutMs
    // (INFINITE waits without limit). Auto-reset objects are reset by the wait they satisfy.
    static DWORD Wait(const std::vector<std::shared_ptr<CKernelObject>>& objects, bool waitAll,
                      DWORD timeoutMs);

private:
    struct Waiter;
    void NotifyWaitersLocked();

    const bool m_autoReset;
    bool m_signalled;
    std::vector<Waiter*> m_waiters;
};
