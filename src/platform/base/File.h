// CFile: an unbuffered binary file over a POSIX descriptor, with 64-bit positions.
// Paths may use '\' or '/'; existing names are found whatever their case (see MapPath).
// Errors raise CFileException, except Open (a result) and the statics (bool results).
// Owns its descriptor unless built from one; not thread-safe; no copies.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/FileException.h"
#include "platform/base/Object.h"

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,      // the share modes are accepted and not emulated
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,    // descriptors are always close-on-exec
        modeCreate = 0x1000,       // create, truncating an existing file ...
        modeNoTruncate = 0x2000,   // ... unless this is given too
        typeText = 0x4000,         // accepted; files are always binary
        typeBinary = 0x8000,
        osWriteThrough = 0x20000,  // Flush also forces the data to disk (fdatasync)
        modeCreateNew = 0x40000,   // with modeCreate: fails when the name exists (a link too)
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    static constexpr int hFileNull = -1;
    static constexpr unsigned kDefaultCreateMode = 0644;

    CFile();
    // Adopts an open descriptor; the file does not close it.
    explicit CFile(int hFile);
    // Opens as Open does; throws CFileException on failure.
    CFile(std::string_view path, UINT openFlags);
    ~CFile() override;  // closes without throwing
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // false on failure, with the cause in *pError when given. A new file gets createMode.
    virtual bool Open(std::string_view path, UINT openFlags, CFileException* pError = nullptr,
                      unsigned createMode = kDefaultCreateMode);

    // Bytes read, fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    // Writes every byte or throws (diskFull when the OS takes fewer).
    virtual void Write(const void* buffer, UINT count);
    // Read and Write at an offset, one transfer without a seek; the position does not move.
    UINT ReadAt(void* buffer, UINT count, ULONGLONG offset);
    void WriteAt(const void* buffer, UINT count, ULONGLONG offset);
    // Pieces written one after the other from offset on, in one gathering transfer (pwritev).
    struct tagPiece {
        const void* pData;
        UINT nLength;
    };
    void WriteAtGathered(const tagPiece* pieces, size_t count, ULONGLONG offset);
    // New position from the start; a position before the start raises badSeek.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    // Grows (with zeros) or truncates, and moves the position to the new end.
    virtual void SetLength(ULONGLONG newLength);
    virtual void Flush();
    virtual void Close();  // throws when the OS reports an error on close
    virtual void Abort();  // closes, ignoring every error

    bool IsOpen() const { return m_hFile != hFileNull; }
    int GetHandle() const { return m_hFile; }
    // The path as the caller gave it (UTF-8); empty for an adopted descriptor.
    std::string GetFilePath() const { return m_strFileName; }

    // Renames a file; an existing target (in any case) is replaced only when asked. The folders
    // are forced to disk after it, so the rename survives a power cut.
    static bool Rename(std::string_view oldName, std::string_view newName, bool replaceExisting = false);
    static bool Remove(std::string_view path);
    // True when the path names an existing file or folder.
    static bool Exists(std::string_view path);
    // True when the file exists and its group or other users may write it.
    static bool IsWritableByOthers(std::string_view path);
    // The whole file; false when it cannot be opened or read, or is larger than maxBytes.
    static bool ReadAll(std::string_view path, std::string& bytes, ULONGLONG maxBytes);

protected:
    [[noreturn]] void ThrowLastError() const;

private:
    template <class Buffer, class Transfer>
    UINT TransferAll(Buffer* buffer, UINT count, bool reading, Transfer transfer);

    int m_hFile = hFileNull;
    bool m_bCloseOnDelete = false;
    bool m_bSyncOnFlush = false;
    std::string m_strFileName;
};
