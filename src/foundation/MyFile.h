// CMyFile: the growable memory file in which a connection collects received bytes and from
// which it cuts whole packets. Not thread-safe; no copies.
#pragma once

#include "platform/base/MemFile.h"

class CMyFile : public CMemFile {
public:
    static constexpr UINT kGrowBytes = 1024;

    CMyFile() : CMemFile(kGrowBytes) {}

    // Up to count bytes from the offset into destination, which is positioned at its start
    // before and after. File exceptions pass through.
    void CopyTo(CFile* destination, DWORD offset, UINT count);
    // Drops the first count bytes (all of a shorter file) and positions the file at its start;
    // 0 when count is 0 (nothing done), else 1.
    int RemoveHead(UINT count);
};

// The same copy as CMyFile::CopyTo with the source given.
void CopyFileRange(CFile* destination, CFile* source, DWORD offset, UINT count);
