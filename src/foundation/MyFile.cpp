/*
 * Copies file ranges and cuts off a file's head in bounded chunks, so large contents need no
 * buffer of their full size.
 */
#include "foundation/MyFile.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UINT kCopyChunk = 512000;
constexpr UINT kMoveChunk = 0x80000;

}  // namespace

void CopyFileRange(CFile* destination, CFile* source, DWORD offset, UINT count)
{
    source->Seek(offset, CFile::begin);
    // The destination is overwritten from its start but not shortened: older contents longer than
    // the copy remain behind it.
    destination->SeekToBegin();
    std::vector<BYTE> buffer(std::min(count, kCopyChunk));
    for (UINT copied = 0; copied < count;) {
        const UINT want = std::min(count - copied, kCopyChunk);
        const UINT got = source->Read(buffer.data(), want);
        destination->Write(buffer.data(), got);
        copied += got;
        // A short read means the source has ended, so fewer than count bytes may be copied.
        if (got < want)
            break;
    }
    destination->SeekToBegin();
}

void CMyFile::CopyTo(CFile* destination, DWORD offset, UINT count)
{
    CopyFileRange(destination, this, offset, count);
}

int CMyFile::RemoveHead(UINT count)
{
    if (count == 0)
        return 0;
    const ULONGLONG length = GetLength();
    ULONGLONG moved = 0;
    if (count < length) {
        std::vector<BYTE> buffer(static_cast<size_t>(std::min<ULONGLONG>(length - count, kMoveChunk)));
        // The tail moves forward in place. Writing stays count bytes behind reading, so no unread
        // byte is overwritten: with length 10 and count 4, bytes 4 to 9 go to 0 to 5.
        for (ULONGLONG from = count; from < length;) {
            Seek(static_cast<LONGLONG>(from), begin);
            const UINT got = Read(buffer.data(), static_cast<UINT>(buffer.size()));
            if (got == 0)
                break;
            Seek(static_cast<LONGLONG>(moved), begin);
            Write(buffer.data(), got);
            from += got;
            moved += got;
        }
    }
    // Cuts off the stale end, to 6 bytes in that example; when count covers the whole file, moved
    // is 0 and the file becomes empty.
    SetLength(moved);
    SeekToBegin();
    return 1;
}
