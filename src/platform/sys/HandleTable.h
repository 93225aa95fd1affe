// Kernel handles. A HANDLE carries an id from this process-wide table, never an address: a
// closed or made-up handle finds nothing (the call fails) instead of reaching freed memory.
// An object lives while its handle is open or a wait holds it. Thread-safe.
#pragma once

#include <memory>

#include "platform/sys/KernelObject.h"

using HANDLE = void*;
using LPHANDLE = HANDLE*;

inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-1));

class CHandleTable {
public:
    // Opens a new handle on the object; never returns null.
    static HANDLE Add(std::shared_ptr<CKernelObject> object);
    // The object behind an open handle, or null.
    static std::shared_ptr<CKernelObject> Find(HANDLE handle);
    // Closes the handle; false when it was not open.
    static bool Close(HANDLE handle);
};
