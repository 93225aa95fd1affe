// CMemFile: a file held in memory that grows in steps of nGrowBytes.
// Its own memory comes from malloc; an attached buffer with nGrowBytes 0 is fixed in size and
// stays the caller's, one attached with nGrowBytes > 0 must come from malloc and is then owned
// (Detach hands it back, to be freed with free()). Not thread-safe; no copies.
#pragma once

#include "platform/base/File.h"

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(BYTE* buffer, UINT bufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    // With nGrowBytes 0 the buffer's bytes are the file, fixed in size; with nGrowBytes > 0 the
    // buffer is only room to start with (the file is empty) and grows by realloc.
    void Attach(BYTE* buffer, UINT bufferSize, UINT nGrowBytes = 0);
    // Gives up the buffer (null when none) and leaves the file empty.
    BYTE* Detach();

    // Memory files have no path: Open always fails.
    bool Open(std::string_view path, UINT openFlags, CFileException* pError = nullptr,
              unsigned createMode = kDefaultCreateMode) override;
    UINT Read(void* buffer, UINT count) override;
    // Grows as needed; a fixed buffer that is full raises diskFull.
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}
    void Close() override;  // frees owned memory; the file is then empty
    void Abort() override { Close(); }

private:
    void GrowTo(ULONGLONG newSize);
    void FreeOwned();

    UINT m_nGrowBytes;
    BYTE* m_lpBuffer = nullptr;
    ULONGLONG m_nBufferSize = 0;
    ULONGLONG m_nFileSize = 0;
    ULONGLONG m_nPosition = 0;
    bool m_bAutoDelete = true;  // the buffer is ours to realloc and free
};
