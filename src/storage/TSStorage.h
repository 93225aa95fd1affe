// CTSStorage: a time-series table over one .qdb file (docs/formats/qdb.md): records of one kind for
// many keys, in fixed-size pages that change in place only while no entry on disk reaches them.
// Owns its file handle and, while a compaction runs, the live copy it passes every change to. One
// mutex serialises all operations (taken before the live copy's); callers usually share the object
// through std::shared_ptr.
// The file, its header, directory and free list are handled as in every table (CQdbTable).
#pragma once

#include <map>
#include <optional>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Compaction.h"
#include "storage/LastPages.h"
#include "storage/QdbTable.h"
#include "storage/TableKind.h"
#include "storage/compress/StgCompress.h"

namespace stg {

class CKeyPageSet;

class CTSStorage : public CQdbTable {
public:
    static constexpr ULONGLONG kRecentKeyDays = 60;
    // The largest record block a change stream may ask to decode.
    static constexpr size_t kMaxChangeBlockBytes = 256u << 20;

    explicit CTSStorage(DiskIOFactory makeFile = {});
    CTSStorage(const CTSStorage&) = delete;
    CTSStorage& operator=(const CTSStorage&) = delete;

    // A file that cannot be a table (wrong tag, bad page size, shorter than two pages) is set aside
    // as ".err" (see GetSetAsidePath) and a new table is made in its place.
    bool Open(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits, bool changeLog,
              bool lock) override;
    // tooOld: the records lie before what the key's retention keeps, and were dropped.
    EWriteResult Write(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length, bool resend,
                       bool create) override;
    // The key's last record key follows what was stored; the stamp is taken when not logging changes.
    EWriteResult ApplyChanges(std::string_view key, DWORD unitRecords, ULONGLONG stamp, const BYTE* stream,
                              DWORD length, bool create) override;
    bool ReadChanges(std::string_view key, ByteString& out, ULONGLONG& lastKey, ULONGLONG& stamp) override;
    bool ReadLast(std::string_view key, ByteString& out, DWORD count) override;
    bool ReadRange(std::string_view key, ByteString& out, ULONGLONG from, ULONGLONG to) override;
    bool GetKeyInfo(std::string_view key, ULONGLONG& lastKey, ULONGLONG& stamp, DWORD& count) override;
    bool DeleteRange(std::string_view key, ULONGLONG from, ULONGLONG to, bool logAlways) override;
    bool DeleteKey(std::string_view key) override;
    LONGLONG GetUserValue() override;
    void SetUserValue(LONGLONG value) override;

    // The schema's further 16-bit value of a variable-record key; 0 without a schema.
    WORD GetSchemaInfo(std::string_view key);
    // The period in days that value holds for the economic series (7, 30, 90, 182, 365); 0 when
    // the key has no schema.
    int GetKeyPeriod(std::string_view key) { return GetSchemaInfo(key); }

    // The memory the table may spend keeping its keys' last pages (CLastPages); 0 keeps none.
    void SetLastPageBudget(size_t bytes);

private:
    friend class CKeyPageSet;

    // Write and DeleteRange with the stamp of the change (0: now), as the table passes its
    // changes to its live copy.
    EWriteResult WriteStamped(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length, bool resend,
                              bool create, ULONGLONG stamp);
    bool DeleteRangeStamped(std::string_view key, ULONGLONG from, ULONGLONG to, bool logAlways, ULONGLONG stamp);
    bool OpenLocked(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits, bool changeLog);
    bool AdoptKind(BYTE kind) override;
    bool IsSoundLayout() const override;
    bool CreateHeader(std::string_view market, BYTE kind, DWORD keepUnits);
    bool LoadTable(ULONGLONG size);
    void ClearState() override;
    bool MoveOwnedPage(LONG page, LONG owner, const ByteString& image) override;
    bool CollectKeyPages(int index, std::vector<LONG>& pages) override;

    EWriteResult ApplyOperations(CKeyPageSet& keys, const BYTE* stream, size_t length);
    bool ApplySchemaBlock(const BYTE*& stream, DWORD& length);
    template <class Read>
    bool ReadRecords(std::string_view key, ByteString& out, Read read);

    std::unique_ptr<CQdbTable> OpenLiveCopyTable() override;
    // In tables of markets "TW" and "TO" a key whose last record lies within kRecentKeyDays of today
    // is kept whatever the filter says. Keys are copied page for page, as stored.
    KeyCopy MakeKeyCopy(const CompactFilter& keep, bool verify) override;
    // The live copy OpenLiveCopyTable made, of this class.
    CTSStorage& LiveCopy() { return static_cast<CTSStorage&>(*m_pLiveCopy); }
    EKeyCopy CopyKeyToLiveCopy(const std::string& name, const CompactFilter& keep, bool keepRecent, bool verify);
    // On the live copy: whether it holds the key as the table's entry describes it (same stamp,
    // record count, last key and unit), and with records, holds exactly those records too.
    bool HoldsSameKey(const struKeyEntry& entry, const ByteString* records);
    // On the live copy: takes one key with its pages as stored, laid out at the end of the file.
    bool AdoptKey(const struKeyEntry& entry, std::vector<struPageRef> refs, ByteString changeLog, ByteString pages);
    std::function<bool()> MakeReopen() override;

    bool IsVariable() const { return m_header.wRecordSize == 0; }
    bool IsTickTable() const { return m_header.byKind == kTickKind; }
    UINT GetRecordSize(std::string_view key) const;
    const BYTE* FindSchema(std::string_view key) const;
    const ByteString* GetFieldList(std::string_view key);
    bool AppendSchemaBlock(std::string_view key, ByteString& out, size_t at);
    void ReloadSchemas();
    static bool IsReservedKey(std::string_view key) { return key == kSchemaKey || key == kFieldKey; }

    bool m_bChangeLog = false;
    std::optional<tagTableKind> m_copyLayout;  // a live copy's: its table's layout
    std::shared_ptr<const CStgCompress> m_pCompressor;
    CLastPages m_lastPages;
    ByteString m_schemas;                                     // the records of !0-SCHEMA
    std::map<std::string, ByteString, std::less<>> m_fields;  // field records per data key, once found
};

}  // namespace stg
