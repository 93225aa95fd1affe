// A named lock shared by the processes of one user: a robust process-shared mutex in the shared
// block "Qvt_Optex_MMF_<name>". Recursive for the thread that holds it; when a holder dies the
// next locker gets it. One owner object per process and name; Lock/TryLock/Unlock are
// thread-safe, Create/Destroy are not.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "platform/sys/SharedMemory.h"
#include "platform/sys/SyncApi.h"

class COptex {
public:
    COptex() = default;
    ~COptex();
    COptex(const COptex&) = delete;
    COptex& operator=(const COptex&) = delete;

    // Creates the lock of that name or joins the existing one.
    bool Create(const std::string& name);
    void Destroy();
    bool IsCreated() const { return m_block.IsOpen(); }

    // Waits at most timeoutMs (INFINITE: until it is held); false when the time ran out.
    bool Lock(DWORD timeoutMs = INFINITE);
    // Takes the lock only if nobody else holds it.
    bool TryLock();
    void Unlock();

    // The shared block's name for a lock name.
    static std::string BlockName(const std::string& name) { return "Qvt_Optex_MMF_" + name; }

private:
    bool WaitUntilReady();

    CSharedMemory m_block;
};
