// CRawStorage: a raw table over one .qdb file (docs/formats/raw.md): each key holds one
// byte string in a chain of pages, replaced whole by every write (kind 23, security basic data, 992
// bytes a key; kind 50, block files, any length). Owns its file handle and, while a compaction runs,
// the live copy it passes every change to. One mutex serialises all operations (taken before the
// live copy's). The file, its header, directory and free list are handled as in every table
// (CQdbTable).
//
// Where a time-series table keeps a last record key, a raw key keeps its string's stamp: GetKeyInfo
// and ReadChanges hand it out as lastKey (ReadChanges as stamp too), and ApplyChanges stores its
// strings with the stamp it is given, so a stream read from one raw table rebuilds the string with
// the same stamp in another.
#pragma once

#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Compaction.h"
#include "storage/QdbTable.h"

namespace stg {

class CRawStorage : public CQdbTable {
public:
    explicit CRawStorage(DiskIOFactory makeFile = {});
    CRawStorage(const CRawStorage&) = delete;
    CRawStorage& operator=(const CRawStorage&) = delete;

    // Kinds 23 and 50 only for a new file; a file that cannot be a table is set aside as ".err".
    // changeLog is not used.
    bool Open(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits, bool changeLog,
              bool lock) override;
    // Stores records (length bytes) as the key's string; a kind-23 string must be 992 bytes.
    EWriteResult Write(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length, bool resend,
                       bool create) override;
    EWriteResult ApplyChanges(std::string_view key, DWORD unitRecords, ULONGLONG stamp, const BYTE* stream,
                              DWORD length, bool create) override;
    bool ReadChanges(std::string_view key, ByteString& out, ULONGLONG& lastKey, ULONGLONG& stamp) override;
    // The whole string whatever count (nothing for 0).
    bool ReadLast(std::string_view key, ByteString& out, DWORD count) override;
    // The string when its stamp s lies in from <= s < to.
    bool ReadRange(std::string_view key, ByteString& out, ULONGLONG from, ULONGLONG to) override;
    // lastKey: the string's stamp. A missing key leaves the outputs alone.
    bool GetKeyInfo(std::string_view key, ULONGLONG& lastKey, ULONGLONG& stamp, DWORD& count) override;
    // Removes the string whatever the range; the key stays.
    bool DeleteRange(std::string_view key, ULONGLONG from, ULONGLONG to, bool logAlways) override;
    bool DeleteKey(std::string_view key) override;
    LONGLONG GetUserValue() override;  // 0 when closed
    void SetUserValue(LONGLONG value) override;

private:
    bool OpenLocked(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits);
    bool CreateHeader(std::string_view market, BYTE kind, DWORD keepUnits);
    // Write with the string's stamp (0: the next stamp of the key), as the table passes its
    // strings to its live copy.
    EWriteResult WriteStamped(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length, bool create,
                              ULONGLONG stamp);

    bool MoveOwnedPage(LONG page, LONG owner, const ByteString& image) override;
    bool MovePageOfChain(LONG page, const ByteString& image);
    bool CollectKeyPages(int index, std::vector<LONG>& pages) override;
    enum class ELink { failed, redirected, notNaming };
    ELink RedirectLink(LONG page, LONG owner, size_t field, LONG from, LONG to);

    UINT PayloadSize() const;
    bool IsValidLength(size_t length) const { return m_header.wRecordSize == 0 || length == m_header.wRecordSize; }
    // The key's string along its chain, appended to out; false on a page that is not the chain's.
    bool ReadChain(int index, ByteString& out, std::vector<LONG>* pages = nullptr);
    bool StoreString(int index, const BYTE* bytes, size_t length, ULONGLONG stamp);
    bool RemoveString(int index);
    EWriteResult ApplyOperations(int index, ULONGLONG stamp, const BYTE* stream, size_t length);
    ULONGLONG NextStamp(int index) const;

    std::unique_ptr<CQdbTable> OpenLiveCopyTable() override;
    // Strings are copied with their stamps.
    KeyCopy MakeKeyCopy(const CompactFilter& keep, bool verify) override;
    // The live copy OpenLiveCopyTable made, of this class.
    CRawStorage& LiveCopy() { return static_cast<CRawStorage&>(*m_pLiveCopy); }
    EKeyCopy CopyKeyToLiveCopy(const std::string& name, const CompactFilter& keep, bool verify);
    // On the live copy: whether it holds the key with the entry's stamp, length and unit, and
    // with string, exactly that string.
    bool HoldsSameString(const struKeyEntry& entry, const ByteString* string);
    // On the live copy: takes one key's string.
    bool AdoptString(std::string_view key, DWORD unitRecords, const ByteString& string, ULONGLONG stamp);
    std::function<bool()> MakeReopen() override;
};

}  // namespace stg
