// CStorage: one storage table file as the rest of the program uses it. Implementations lock
// themselves: every operation may be called from any thread (the lock switches say the caller
// already holds the table's lock). Key names are at most 23 bytes; records are whole records
// in key order; a range from 0 to kAllKeys is the whole key.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/CompactReport.h"
#include "storage/QdbLayout.h"
#include "storage/WriteResult.h"

namespace stg {

// What a compaction asks its caller: whether to keep a key, how far it got, whether to stop.
using CompactFilter = std::function<bool(std::string_view key)>;
using CompactProgress = std::function<void(size_t keys, size_t visited, size_t copied)>;
using CompactAbort = std::function<bool()>;

class CStorage {
public:
    virtual ~CStorage() = default;

    // Opens the table file, creating it for kind when missing. keepUnits: retention units to keep
    // (0 = everything); changeLog: log changes for readers of ReadChanges.
    virtual bool Open(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits, bool changeLog,
                      bool lock) = 0;
    virtual bool Reopen(bool lock) = 0;
    // Closes and deletes the file.
    virtual void Remove() = 0;

    // Merges records into the key (created unless this is a live copy and create is off).
    virtual EWriteResult Write(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length,
                               bool resend, bool create) = 0;
    // Applies a change stream (without its 4-byte prefix, whose value is unitRecords).
    virtual EWriteResult ApplyChanges(std::string_view key, DWORD unitRecords, ULONGLONG stamp, const BYTE* stream,
                                      DWORD length, bool create) = 0;
    // The changes since (lastKey, stamp) as a change stream, prefix included, and both moved on;
    // out is left alone when nothing changed.
    virtual bool ReadChanges(std::string_view key, ByteString& out, ULONGLONG& lastKey, ULONGLONG& stamp) = 0;
    // Appends the last count records / the records with from <= key <= to.
    virtual bool ReadLast(std::string_view key, ByteString& out, DWORD count) = 0;
    virtual bool ReadRange(std::string_view key, ByteString& out, ULONGLONG from, ULONGLONG to) = 0;
    virtual bool GetKeyInfo(std::string_view key, ULONGLONG& lastKey, ULONGLONG& stamp, DWORD& count) = 0;
    virtual bool DeleteRange(std::string_view key, ULONGLONG from, ULONGLONG to, bool logAlways) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    // Writes the changed directory entries and free list back (unforced: only once enough pages wait).
    virtual void Commit(bool force, bool lock) = 0;
    // Forces the file's data to disk.
    virtual bool Flush() = 0;
    virtual bool IsOpen() const = 0;
    virtual LONGLONG GetUserValue() = 0;  // -1 when closed
    virtual void SetUserValue(LONGLONG value) = 0;
    virtual std::string GetMarketCode() = 0;  // empty when closed
    virtual BYTE GetKind() = 0;               // 0 when closed
    // Every directory entry, free ones included.
    virtual void GetDirectory(std::vector<struKeyEntry>& out) = 0;

    // Copies the keys to keep into a live copy that follows every change, then makes the copy the
    // table (the old file as ".bak" with keepBackup). The table's lock is taken per key, so other
    // threads go on using the table; lockHeld: the caller holds it throughout. Any of the three
    // callbacks may be empty; an aborted compaction goes on at the next one.
    virtual tagCompactReport Compact(bool lockHeld, const CompactFilter& keep, const CompactProgress& progress,
                                     const CompactAbort& abort, bool keepBackup) = 0;
    // Puts the table file prepared at newPath in this one's place and opens it; a live copy and its
    // side files go. False (the table as it was) when the file cannot be moved there.
    virtual bool ReplaceFile(std::string_view newPath) = 0;
};

}  // namespace stg
