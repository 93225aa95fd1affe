/*
 * Provides the Windows locking, event, wait and thread calls on top of standard C++ and Linux.
 * Critical sections forward to the lock inside them. Events are CKernelObject instances reached
 * through CHandleTable, and every use of a handle starts with a lookup there, so an unknown handle
 * makes the call fail.
 */
#include "platform/sys/SyncApi.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

void InitializeCriticalSection(LPCRITICAL_SECTION) {}

void DeleteCriticalSection(LPCRITICAL_SECTION) {}

void EnterCriticalSection(LPCRITICAL_SECTION cs)
{
    cs->lock.lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs)
{
    return cs->lock.try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION cs)
{
    cs->lock.unlock();
}

HANDLE CreateEvent(void*, BOOL manualReset, BOOL initialState, LPCSTR name)
{
    // Named events are not supported; a name, even an empty one, gives a null handle.
    if (name != nullptr)
        return nullptr;
    // The first argument is the opposite of manualReset: it is true for an event that resets
    // itself.
    return CHandleTable::Add(std::make_shared<CKernelObject>(!manualReset, initialState != FALSE));
}

namespace {

// Applies a state change to the object behind an open handle; FALSE when it is not open.
BOOL ChangeObject(HANDLE handle, void (CKernelObject::*change)())
{
    auto object = CHandleTable::Find(handle);
    if (!object)
        return FALSE;
    ((*object).*change)();
    return TRUE;
}

}  // namespace

BOOL SetEvent(HANDLE event)
{
    return ChangeObject(event, &CKernelObject::Signal);
}

BOOL ResetEvent(HANDLE event)
{
    return ChangeObject(event, &CKernelObject::Reset);
}

BOOL CloseHandle(HANDLE handle)
{
    return CHandleTable::Close(handle) ? TRUE : FALSE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    // Zero handles, too many or a null array fail before anything is looked up.
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr)
        return WAIT_FAILED;
    // The shared pointers keep the objects alive through the wait, even if another thread closes a
    // handle meanwhile. One handle that isn't open fails the whole call before waiting starts.
    std::vector<std::shared_ptr<CKernelObject>> objects;
    objects.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        auto object = CHandleTable::Find(handles[i]);
        if (!object)
            return WAIT_FAILED;
        objects.push_back(std::move(object));
    }
    return CKernelObject::Wait(objects, waitAll != FALSE, milliseconds);
}

void Sleep(DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD GetCurrentThreadId()
{
    // This is the kernel's thread id, which for the main thread equals the process id.
    return static_cast<DWORD>(::syscall(SYS_gettid));
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(::getpid());
}
