// CDiskIO: the file handle of one storage table, reading and writing blocks at 64-bit offsets.
// With pre-read on, the first read that touches a 64 KB block of the file's first 8 GiB reads the
// whole block once, so that the system cache holds it. Owns its file; not locked (the owning table
// serialises the calls); no copies. The virtual operations let tests put a faulty disk underneath.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/File.h"
#include "platform/base/WinTypes.h"

class CDiskIO {
public:
    static constexpr ULONGLONG kPreReadBlockSize = 65536;
    static constexpr ULONGLONG kPreReadBlocks = 131072;  // 16 KB of bits: the first 8 GiB

    explicit CDiskIO(std::string_view path);
    // Unbuffered: every write is forced to disk before it returns (write-through).
    CDiskIO(std::string_view path, bool preRead, bool unbuffered);
    virtual ~CDiskIO();
    CDiskIO(const CDiskIO&) = delete;
    CDiskIO& operator=(const CDiskIO&) = delete;

    // Creates the missing folders of the path and the file when missing. Share modes are not
    // enforced on Linux; exclusive is accepted for the callers' sake.
    virtual bool Open(bool exclusive, bool readOnly);
    // As Open, but the file must exist and no folder is made.
    virtual bool OpenExisting(bool exclusive, bool readOnly);
    // Forces what was written to disk, closes and forgets which blocks were pre-read.
    virtual void Close();
    // With force, forces to disk what was written since the last time; nothing when nothing was.
    virtual void Flush(bool force);
    virtual bool GetSize(ULONGLONG* size);
    // Grows (with zeros) or truncates, and moves the position there. A growth is made by the next
    // write when it reaches that far, else before the next access.
    virtual bool SetSize(ULONGLONG length);
    bool Seek(ULONGLONG offset);
    // Bytes read at the current position (0 on failure), advancing it.
    UINT ReadNext(void* buffer, UINT length);
    // Bytes read at the offset: fewer at the end of the file, 0 when the offset cannot be reached.
    // One positioned transfer; the position of ReadNext does not move.
    virtual UINT Read(void* buffer, ULONGLONG offset, UINT length);
    // True only when every byte was written at the offset, in one positioned transfer.
    virtual bool Write(const void* buffer, ULONGLONG offset, UINT length);
    // The pieces one after the other from the offset on, in one gathering transfer.
    virtual bool WriteGathered(const CFile::tagPiece* pieces, size_t count, ULONGLONG offset);
    ULONGLONG GetPosition();

    bool IsOpen() const { return m_file.IsOpen(); }
    const std::string& GetPath() const { return m_strPath; }
    // Blocks pre-read since the last Open (for tests and measurements).
    UINT GetPreReadCount() const { return m_nPreReads; }
    // Since construction, for measurements: bytes handed to writes, write calls, forced flushes
    // that reached the disk.
    ULONGLONG GetBytesWritten() const { return m_ullBytesWritten; }
    ULONGLONG GetWriteCount() const { return m_ullWrites; }
    ULONGLONG GetSyncCount() const { return m_ullSyncs; }

private:
    bool OpenFile(UINT openFlags);
    // Makes the growth SetSize left waiting; false when the resize failed.
    bool MakeGrowth();
    // Before a write that ends at end: the waiting growth is made first unless the write makes it.
    bool GrowsBy(ULONGLONG end);
    void PreRead(ULONGLONG offset);
    UINT ReadAt(void* buffer, ULONGLONG offset, UINT length);

    std::string m_strPath;
    bool m_bUnbuffered = false;
    bool m_bPreRead = false;
    CFile m_file;
    std::vector<BYTE> m_preReadBits;  // bit k set once block k was read
    std::vector<BYTE> m_preReadBuffer;
    UINT m_nPreReads = 0;
    bool m_bUnsynced = false;  // written since the last forced flush
    ULONGLONG m_ullGrowTo = 0;  // a length SetSize asked for that the file does not have yet
    ULONGLONG m_ullBytesWritten = 0;
    ULONGLONG m_ullWrites = 0;
    ULONGLONG m_ullSyncs = 0;
};
