// Movable memory blocks behind HGLOBAL handles, as the clipboard calls hand them over. A handle
// is an id in a table; a stale one finds nothing. Thread-safe; a locked block's address stays
// valid until GlobalFree.
#pragma once

#include <cstddef>

#include "platform/ui/UiTypes.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Null when dwBytes is 0 or the memory cannot be had. Blocks always start zeroed.
HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes);
// Null for an unknown handle.
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
// Null on success, hMem for an unknown handle.
HGLOBAL GlobalFree(HGLOBAL hMem);
size_t GlobalSize(HGLOBAL hMem);
