// Window handles. An HWND carries a 32-bit id from the process's window table, never an address:
// it is never dereferenced, stays harmless after its window is gone, and fits the 4-byte handle
// fields of wire formats and files.
#pragma once

#include "platform/base/WinTypes.h"

struct HWND__;
using HWND = HWND__*;

// The 32-bit id an HWND stands for (0 for a null handle).
inline DWORD HWNDToId(HWND hWnd)
{
    return static_cast<DWORD>(reinterpret_cast<UINT_PTR>(hWnd));
}

// The handle for an id read from a wire format or file; it need not name a live window.
inline HWND HWNDFromId(DWORD id)
{
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(id));
}
