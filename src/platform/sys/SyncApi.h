// The Win32 synchronisation calls: critical sections (recursive), events, waits on handles,
// Sleep and thread ids, with the Windows results. All are thread-safe.
#pragma once

#include <mutex>

#include "platform/sys/HandleTable.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

// Recursive on the owning thread, as on Windows. Initialize and Delete exist for the callers'
// sake; the lock is usable from construction to destruction.
struct CRITICAL_SECTION {
    std::recursive_mutex lock;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION cs);
void DeleteCriticalSection(LPCRITICAL_SECTION cs);
void EnterCriticalSection(LPCRITICAL_SECTION cs);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs);
void LeaveCriticalSection(LPCRITICAL_SECTION cs);

// Unnamed events only: a non-null name gives a null handle (cross-process events belong to the
// cross-process lock). The security attributes are ignored.
HANDLE CreateEvent(void* securityAttributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
BOOL CloseHandle(HANDLE handle);

// WAIT_OBJECT_0 + n, WAIT_TIMEOUT, or WAIT_FAILED for a closed or unknown handle or a bad count.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);

void Sleep(DWORD milliseconds);

// The kernel's id of the calling thread, unique system-wide while the thread lives.
DWORD GetCurrentThreadId();
// The id of the calling process.
DWORD GetCurrentProcessId();
