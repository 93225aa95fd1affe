/*
 * Keeps sorted records per key in a paged table file, and passes changes on to a live copy while a
 * compaction is under way. A public operation typically takes m_mutex, finds the key's directory
 * entry, lets a CKeyPageSet built for that entry read or change the pages, commits, and then
 * repeats a change on the live copy and notes whether both agreed. Variable-record tables keep
 * their record layouts in two reserved keys, cached in m_schemas and m_fields, and a key's record
 * size comes from there. Compaction copies whole pages key by key: CopyKeyToLiveCopy reads them
 * from the table and AdoptKey writes them into the copy. Private helpers such as OpenLocked and
 * ApplyOperations expect the lock to be held; ApplySchemaBlock must be called without it.
 */
#include "storage/TSStorage.h"

#include <algorithm>
#include <cstring>

#include "storage/ByteReader.h"
#include "storage/ChangeStamp.h"
#include "storage/KeyPageSet.h"
#include "storage/SideFiles.h"
#include "storage/TableKind.h"
#include "storage/compress/CompressorFactory.h"

namespace stg {

namespace {

std::shared_ptr<CDiskIO> MakeBufferedFile(const std::string& path)
{
    return std::make_shared<CDiskIO>(path, true, false);
}

}  // namespace

CTSStorage::CTSStorage(DiskIOFactory makeFile) : CQdbTable(makeFile ? std::move(makeFile) : MakeBufferedFile)
{
}

// ---- open and close

bool CTSStorage::Open(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits, bool changeLog,
                      bool lock)
{
    const CLock guard = LockIf(lock);
    if (m_bOpen) return false;
    return OpenLocked(path, market, kind, keepUnits, changeLog);
}

// An empty file gets a fresh header, any other is loaded. On failure the file is closed and the
// state cleared, so that Open can be tried again on the same object.
bool CTSStorage::OpenLocked(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits, bool changeLog)
{
    ULONGLONG size = 0;
    bool ok = OpenFile(path, kind, keepUnits, !m_bLiveCopy, size);
    if (ok) ok = size > 0 ? LoadTable(size) : CreateHeader(market, kind, keepUnits);
    // A loaded table that fails PagesClaimedOnce is set aside and an empty one made in its place,
    // so the open can still succeed, but without the old keys.
    if (ok && size > 0 && !PagesClaimedOnce()) ok = SetAsideLoaded() && CreateHeader(market, kind, keepUnits);
    if (!ok) {
        m_pFile->Close();
        ClearState();
        return false;
    }
    // A table of kTickKind keeps no change log, whatever the caller asks for.
    m_bChangeLog = changeLog && m_header.byKind != kTickKind;
    m_bOpen = true;
    CommitLocked(true);
    // Record sizes of ordinary keys come from the schemas, so these must be in memory before such
    // a key is read or written.
    if (IsVariable()) ReloadSchemas();
    if (!m_pLiveCopy) ResumeLiveCopy();
    return true;
}

// The two record types that two kinds share take the opener's kind.
bool CTSStorage::AdoptKind(BYTE kind)
{
    // The change goes one way: a table of record type 5 under another kind becomes kind 13 when
    // opened as 13, but one that is already 13 stays so whatever the opener asks. True means that
    // the header in memory was changed.
    constexpr BYTE kFlgtRecordType = 5, kFlgtKind = 13, kFmitRecordType = 4, kFmitKind = 12;
    if (m_header.byRecordType == kFlgtRecordType && m_header.byKind != kFlgtKind && kind == kFlgtKind) {
        m_header.byKind = kFlgtKind;
        return true;
    }
    if (m_header.byRecordType == kFmitRecordType && m_header.byKind != kFmitKind && kind == kFmitKind) {
        m_header.byKind = kFmitKind;
        return true;
    }
    return false;
}

bool CTSStorage::IsSoundLayout() const
{
    // The variable record type and a record size of 0 must come together; either one without the
    // other is refused.
    const bool variable = m_header.byRecordType == kVariableRecordType;
    return variable == (m_header.wRecordSize == 0) &&
           IsSoundRecordLayout(m_header.byRecordType, m_header.wRecordSize, m_header.wPageSize);
}

bool CTSStorage::CreateHeader(std::string_view market, BYTE kind, DWORD keepUnits)
{
    // A live copy takes its table's layout, which may differ from the kind's (its pages are copied
    // as they are stored).
    const tagTableKind* row = m_copyLayout ? &*m_copyLayout : FindTableKind(kind);
    if (!row) return false;
    m_pCompressor = MakeTableCompressor(row->byRecordType, row->wRecordSize);
    return CreateTable(market, *row, keepUnits);
}

bool CTSStorage::LoadTable(ULONGLONG size)
{
    if (!CQdbTable::LoadTable(size)) return false;
    // Made after the base class has loaded the header, because record type and size are read from
    // it.
    m_pCompressor = MakeTableCompressor(m_header.byRecordType, m_header.wRecordSize);
    return true;
}

std::unique_ptr<CQdbTable> CTSStorage::OpenLiveCopyTable()
{
    auto live = std::make_unique<CTSStorage>(m_makeFile);
    // Both members must be set before Open: OpenLocked passes m_bLiveCopy on to OpenFile, and
    // CreateHeader takes m_copyLayout in place of the kind's own layout.
    live->m_bLiveCopy = true;
    live->m_copyLayout = tagTableKind{m_header.byKind, m_header.byRecordType, m_header.wPageSize, m_header.wRecordSize};
    if (!live->Open(LiveCopyPath(m_strPath), std::string_view(m_header.szMarket, 2), m_header.byKind,
                    m_header.dwKeepUnits, m_bChangeLog, true))
        return nullptr;
    return live;
}

void CTSStorage::ClearState()
{
    // The cached pages, compressor, schemas and field lists belong to the file that was open; the
    // next one may have another layout.
    CQdbTable::ClearState();
    m_lastPages.Clear();
    m_pCompressor.reset();
    m_schemas.clear();
    m_fields.clear();
}

// ---- directory

// A page of the key there moves elsewhere, its index following.
bool CTSStorage::MoveOwnedPage(LONG page, LONG owner, const ByteString&)
{
    // A page's owner is the directory index of its key, which is what CKeyPageSet is built from.
    // The page image passed in is not needed.
    CKeyPageSet keys(*this, owner);
    return keys.RelocatePage(page);
}

bool CTSStorage::CollectKeyPages(int index, std::vector<LONG>& pages)
{
    const CKeyPageSet keys(*this, index);
    // Without a readable index the pages cannot be listed; the caller's list is then left as it
    // was.
    if (!keys.IsLoaded()) return false;
    pages = keys.GetIndexPages();
    for (const struPageRef& ref : keys.GetPageRefs()) {
        const LONG page = ref.lPage;  // a packed field: no reference to it
        pages.push_back(page);
    }
    // Page 0 stands for no change log.
    if (const LONG log = m_directory.Entry(index).lChangeLogPage; log != 0) pages.push_back(log);
    return true;
}

bool CTSStorage::GetKeyInfo(std::string_view key, ULONGLONG& lastKey, ULONGLONG& stamp, DWORD& count)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // The outputs are cleared before the lookup, so a missing key gives zeros as well as false.
    lastKey = stamp = 0;
    count = 0;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    const struKeyEntry& entry = m_directory.Entry(index);
    lastKey = entry.ullLastKey;
    stamp = entry.ullStamp;
    count = entry.dwRecords;
    return true;
}

// ---- writes

EWriteResult CTSStorage::Write(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length, bool resend,
                               bool create)
{
    // Stamp 0 leaves the choice of stamp to the merge. WriteStamped hands a live copy the stamp
    // that the table's entry ended up with.
    return WriteStamped(key, unitRecords, records, length, resend, create, 0);
}

EWriteResult CTSStorage::WriteStamped(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length,
                                      bool resend, bool create, ULONGLONG stamp)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return EWriteResult::failed;
    bool created = false;
    const int index = FindOrCreate(key, unitRecords, create, created);
    if (index < 0) return EWriteResult::failed;
    struKeyEntry& entry = m_directory.Entry(index);
    // A write can raise the unit but not lower it: with 240 stored, a write with 100 keeps 240 and
    // one with 330 stores 330. ApplyChanges, by contrast, stores the unit it is given.
    if (entry.dwUnitRecords < unitRecords) {
        entry.dwUnitRecords = unitRecords;
        m_directory.MarkDirty(index);
    }
    EWriteResult result = EWriteResult::failed;
    if (records) {
        CKeyPageSet keys(*this, index);
        result = keys.Merge(records, length, resend, stamp);
    }
    // Unforced: directory entries and the free list are written back once enough pages wait.
    CommitLocked(false);
    if (IsVariable() && IsReservedKey(key)) {
        // Kept pages were read with the record layouts the schemas gave.
        m_lastPages.Clear();
        if (key == kSchemaKey) ReloadSchemas();
    }
    // The copy takes the table's stamp, so that a key whose copy fell behind can be told.
    if (m_pLiveCopy) {
        // Asked before the copy is written to. A key that existed in the table but has not been
        // copied yet must not be created in the copy by this write, which would give it these
        // records without the earlier ones; so the copy may create the key just when the table
        // did.
        const bool held = created || CopyHasKey(key);
        const EWriteResult copied = LiveCopy().WriteStamped(key, unitRecords, records, length, resend, created,
                                                            m_directory.Entry(index).ullStamp);
        NoteCopyResult(held, copied == result);
    }
    return result;
}

EWriteResult CTSStorage::ApplyChanges(std::string_view key, DWORD unitRecords, ULONGLONG stamp, const BYTE* stream,
                                      DWORD length, bool create)
{
    bool variable = false;
    {
        // The lock is taken here just to read the table's state and is let go again, because
        // ApplySchemaBlock stores the schema through Write, which locks for itself. The open check
        // is repeated below since the table may have been closed in between.
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_bOpen || !stream) return EWriteResult::failed;
        variable = IsVariable();
    }
    const BYTE* operations = stream;
    DWORD operationsLength = length;
    // A schema block is accepted at the head of the stream alone, and not for the reserved keys,
    // whose own record layout is fixed. ApplySchemaBlock moves operations past it.
    if (variable && !IsReservedKey(key) && length > 0 && stream[0] == static_cast<BYTE>(kOpSchema) &&
        !ApplySchemaBlock(operations, operationsLength))
        return EWriteResult::failed;

    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return EWriteResult::failed;
    bool created = false;
    const int index = FindOrCreate(key, unitRecords, create, created);
    if (index < 0) return EWriteResult::failed;
    EWriteResult result = EWriteResult::failed;
    {
        CKeyPageSet keys(*this, index);
        result = ApplyOperations(keys, operations, operationsLength);
    }
    // A tooOld result counts as applied here, so the unit and stamp are still taken over.
    if (result != EWriteResult::failed) {
        struKeyEntry& entry = m_directory.Entry(index);
        entry.dwUnitRecords = unitRecords;
        // A table with a change log keeps the stamps of its own log; without one the entry takes
        // the sender's stamp.
        if (!m_bChangeLog) entry.ullStamp = stamp;
        m_directory.MarkDirty(index);
    }
    CommitLocked(false);
    // Also a failed stream: the copy applies the same operations up to the same failure.
    if (m_pLiveCopy) {
        const bool held = created || CopyHasKey(key);
        // The copy gets the stream from its start, schema block included, and not the shortened
        // operations.
        NoteCopyResult(held, m_pLiveCopy->ApplyChanges(key, unitRecords, stamp, stream, length, created) == result);
    }
    return result;
}

// "!", the schema record, n and n field records: written to the two schema keys.
bool CTSStorage::ApplySchemaBlock(const BYTE*& stream, DWORD& length)
{
    // Starts behind the marker byte; the caller has checked that there is at least that one.
    CByteReader reader(stream + 1, length - 1);
    const BYTE* schema = nullptr;
    const BYTE* fields = nullptr;
    DWORD count = 0;
    // The count is compared by division with what is left, so a huge value is refused before any
    // size is computed from it.
    if (!reader.Take(kSchemaRecordSize, schema) || !reader.Read(count) || count > reader.Left() / kFieldRecordSize ||
        !reader.Take(size_t{count} * kFieldRecordSize, fields))
        return false;
    // Both writes pass create as false. An ordinary table still makes the two keys when they are
    // missing; a live copy does not.
    if (Write(kSchemaKey, 0, schema, kSchemaRecordSize, false, false) == EWriteResult::failed ||
        Write(kFieldKey, 0, fields, count * kFieldRecordSize, false, false) == EWriteResult::failed)
        return false;
    // One marker byte plus what the reader took: the schema record, the 4-byte count and the field
    // records. The caller goes on with the operations behind them.
    const size_t used = 1 + reader.Position();
    stream += used;
    length -= static_cast<DWORD>(used);
    return true;
}

// Each operation is one byte followed by its arguments: additions and updates carry a count (4
// bytes), a compressed flag (1), a length (4) and the block, deletions a first and last key of 8
// bytes each. Operations are applied as they are read, so those before a failing one stay in
// force. An empty stream counts as stored.
EWriteResult CTSStorage::ApplyOperations(CKeyPageSet& keys, const BYTE* stream, size_t length)
{
    CByteReader reader(stream, length);
    bool dropped = false;
    while (!reader.AtEnd()) {
        char op = 0;
        reader.Read(op);
        if (op == kOpAdd || op == kOpUpdate) {
            DWORD count = 0;
            BYTE compressed = 0;
            DWORD bytes = 0;
            const BYTE* block = nullptr;
            if (!reader.Read(count) || !reader.Read(compressed) || !reader.Read(bytes) || !reader.Take(bytes, block))
                return EWriteResult::failed;
            ByteString decoded;
            if (compressed) {
                // The count comes from the stream, so the size it asks for is checked against
                // kMaxChangeBlockBytes before memory is taken. A capacity of 0 also covers a key
                // without a known record size.
                const size_t capacity = size_t{count} * keys.GetRecordSize();
                if (!keys.GetCompressor() || capacity == 0 || capacity > kMaxChangeBlockBytes)
                    return EWriteResult::failed;
                decoded.resize(capacity);
                // Goes in as the capacity and comes back as the bytes decoded. Fewer records than
                // the count are accepted, and the merge gets what was decoded.
                auto decodedLength = static_cast<UINT>(capacity);
                int reserved = 0;
                keys.GetCompressor()->DecompressBlock(block, bytes, decoded.data(), decodedLength, reserved);
                // A block that decodes to nothing fails, for additions and updates alike.
                if (decodedLength == 0) return EWriteResult::failed;
                decoded.resize(decodedLength);
                block = decoded.data();
                bytes = decodedLength;
            }
            const EWriteResult merged = keys.Merge(block, bytes, false, 0);
            if (merged == EWriteResult::failed) return merged;
            // Records that are too old do not stop the stream; the rest is applied and tooOld is
            // reported at the end.
            dropped = dropped || merged == EWriteResult::tooOld;
        } else if (op == kOpDelete) {
            ULONGLONG from = 0;
            ULONGLONG to = 0;
            if (!reader.Read(from) || !reader.Read(to) || !keys.DeleteRange(from, to, false)) return EWriteResult::failed;
        } else {
            return EWriteResult::failed;
        }
        // Lets waiting pages go out during a long stream instead of piling up until its end.
        CommitLocked(false);
    }
    return dropped ? EWriteResult::tooOld : EWriteResult::stored;
}

bool CTSStorage::DeleteRange(std::string_view key, ULONGLONG from, ULONGLONG to, bool logAlways)
{
    return DeleteRangeStamped(key, from, to, logAlways, 0);
}

bool CTSStorage::DeleteRangeStamped(std::string_view key, ULONGLONG from, ULONGLONG to, bool logAlways,
                                    ULONGLONG stamp)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    bool ok = false;
    {
        CKeyPageSet keys(*this, index);
        ok = keys.DeleteRange(from, to, logAlways, stamp);
    }
    CommitLocked(false);
    if (m_pLiveCopy) {
        const bool held = CopyHasKey(key);
        // The copy's deletion carries the table's stamp after the change, so that a later
        // HoldsSameKey finds the two entries equal.
        NoteCopyResult(held, LiveCopy().DeleteRangeStamped(key, from, to, logAlways, m_directory.Entry(index).ullStamp) == ok);
    }
    return ok;
}

bool CTSStorage::DeleteKey(std::string_view key)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    {
        CKeyPageSet keys(*this, index);
        // The pages and the change log are given up first, while the entry still leads to them; if
        // that fails the key stays in the directory.
        if (!keys.DeleteRange(0, kAllKeys, false)) return false;
        keys.ReleaseChangeLog();
    }
    // Kept last pages go by directory index, so this one must be dropped before the index can
    // serve another key.
    m_lastPages.Forget(index);
    m_directory.Remove(index);
    CommitLocked(false);
    // A key the copy does not hold needs no deletion there and is not counted as a disagreement.
    if (m_pLiveCopy && CopyHasKey(key)) NoteCopyResult(true, m_pLiveCopy->DeleteKey(key));
    return true;
}

// ---- reads

template <class Read>
bool CTSStorage::ReadRecords(std::string_view key, ByteString& out, Read read)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    // Remembers where this key's records begin in out, so that the schema block can be put in
    // front of them and not in front of what the caller had there.
    const size_t start = out.size();
    {
        CKeyPageSet keys(*this, index);
        if (!read(keys)) return false;
    }
    // In a fixed-record table a read that finds nothing still succeeds. In a variable-record table
    // it fails, as does a read of a reserved key or of a key without schema or fields.
    if (!IsVariable()) return true;
    // A variable-record key's records travel behind their schema block.
    if (out.size() > start && !IsReservedKey(key) && AppendSchemaBlock(key, out, start)) return true;
    out.clear();
    return false;
}

bool CTSStorage::ReadLast(std::string_view key, ByteString& out, DWORD count)
{
    return ReadRecords(key, out, [&](CKeyPageSet& keys) { return keys.ReadLast(out, count); });
}

bool CTSStorage::ReadRange(std::string_view key, ByteString& out, ULONGLONG from, ULONGLONG to)
{
    return ReadRecords(key, out, [&](CKeyPageSet& keys) { return keys.ReadRange(out, from, to); });
}

bool CTSStorage::ReadChanges(std::string_view key, ByteString& out, ULONGLONG& lastKey, ULONGLONG& stamp)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    const struKeyEntry& entry = m_directory.Entry(index);
    // The caller is already ahead of the entry, so there is nothing to send. An equal stamp goes
    // on to the page set, which decides.
    if (lastKey == entry.ullLastKey && stamp > entry.ullStamp) return true;
    // Has to be noted now, because reading the changes moves lastKey and stamp on.
    const bool first = lastKey == 0 && stamp == 0;
    ByteString stream;
    {
        CKeyPageSet keys(*this, index);
        if (!keys.ReadChanges(stream, lastKey, stamp)) return false;
    }
    constexpr size_t kPrefixSize = sizeof(DWORD);
    if (IsVariable() && first && !IsReservedKey(key) && GetFieldList(key)) {
        // The marker goes in behind the 4-byte prefix, at offset 4, and the schema block follows
        // at 5, which is the order ApplyChanges reads them in.
        stream.insert(stream.begin() + kPrefixSize, static_cast<BYTE>(kOpSchema));
        AppendSchemaBlock(key, stream, kPrefixSize + 1);
    }
    out = std::move(stream);
    return true;
}

// ---- variable-record tables

UINT CTSStorage::GetRecordSize(std::string_view key) const
{
    // Fixed tables take the size from the header. The two reserved keys have constant sizes, which
    // lets ReloadSchemas read the schemas before any schema is known. Any other key depends on its
    // schema, and 0 means that it can hold no records.
    if (!IsVariable()) return m_header.wRecordSize;
    if (key == kSchemaKey) return kSchemaRecordSize;
    if (key == kFieldKey) return kFieldRecordSize;
    const BYTE* schema = FindSchema(key);
    const UINT size = schema ? LoadAt<WORD>(schema + kSchemaRecordSizeOffset) : 0;
    // A key whose schema gives a size no page can hold has no records.
    return IsSoundRecordLayout(0, size, m_header.wPageSize) ? size : 0;
}

const BYTE* CTSStorage::FindSchema(std::string_view key) const
{
    if (!IsVariable() || IsReservedKey(key)) return nullptr;
    // A linear search over the cached schema records. The result points into m_schemas and is no
    // longer valid after ReloadSchemas.
    for (size_t at = 0; at + kSchemaRecordSize <= m_schemas.size(); at += kSchemaRecordSize) {
        const char* name = reinterpret_cast<const char*>(m_schemas.data() + at + kSchemaNameOffset);
        // A name that fills its field has no terminator, hence the bounded length.
        if (std::string_view(name, strnlen(name, kSchemaNameSize)) == key) return m_schemas.data() + at;
    }
    return nullptr;
}

const ByteString* CTSStorage::GetFieldList(std::string_view key)
{
    if (const auto it = m_fields.find(key); it != m_fields.end()) return &it->second;
    const BYTE* schema = FindSchema(key);
    const int fieldKey = m_directory.Find(kFieldKey);
    if (!schema || fieldKey < 0) return nullptr;
    // The low 32 bits of the schema's key are the number that its field records carry in the high
    // 32 bits of theirs. Number 7 reads the keys from 0x700000000 to 0x7FFFFFFFF; number 0 means
    // no fields.
    const ULONGLONG number = RecordKey(schema) & 0xFFFFFFFFull;
    if (number == 0) return nullptr;
    ByteString fields;
    CKeyPageSet keys(*this, fieldKey);
    if (!keys.ReadRange(fields, number << 32, (number << 32) | 0xFFFFFFFFull) || fields.empty()) return nullptr;
    return &(m_fields[std::string(key)] = std::move(fields));
}

bool CTSStorage::AppendSchemaBlock(std::string_view key, ByteString& out, size_t at)
{
    const BYTE* schema = FindSchema(key);
    const ByteString* fields = GetFieldList(key);
    if (!schema || !fields) return false;
    // Same layout as ApplySchemaBlock reads, without the marker byte. The block is put together
    // apart and inserted in one go, so what follows it in out is moved once.
    ByteString block(schema, schema + kSchemaRecordSize);
    AppendValue<DWORD>(block, static_cast<DWORD>(fields->size() / kFieldRecordSize));
    AppendBytes(block, fields->data(), fields->size());
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    return true;
}

void CTSStorage::ReloadSchemas()
{
    m_schemas.clear();
    const int index = m_directory.Find(kSchemaKey);
    if (index < 0) return;
    CKeyPageSet keys(*this, index);
    // After a failed read no half-filled list remains; ordinary keys then have no schema and a
    // record size of 0.
    if (!keys.ReadRange(m_schemas, 0, kAllKeys)) m_schemas.clear();
}

WORD CTSStorage::GetSchemaInfo(std::string_view key)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const BYTE* schema = FindSchema(key);
    // The 0 stands for a fixed-record table, a reserved key or a key without a schema.
    return schema ? LoadAt<WORD>(schema + kSchemaInfoOffset) : 0;
}

// ---- header values

void CTSStorage::SetLastPageBudget(size_t bytes)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_lastPages.SetBudget(bytes);
}

LONGLONG CTSStorage::GetUserValue()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_bOpen ? m_header.llUserValue : -1;
}

void CTSStorage::SetUserValue(LONGLONG value)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return;
    m_header.llUserValue = value;
    // Written and forced to disk at once, without waiting for the next commit.
    WriteHeader();
    m_pFile->Flush(true);
}

// ---- maintenance

namespace {

constexpr BYTE kGrtschKind = 22;  // its blocks do not open with the first key
constexpr ULONGLONG kMicrosecondsPerDay = 86400 * kMicrosecondsPerSecond;

// A stored time key (local wall-clock microseconds) at most days before today, or after it.
bool IsRecentKey(ULONGLONG lastKey, ULONGLONG days)
{
    const auto dayOf = [](ULONGLONG key) { return (key - kEpochStamp) / kMicrosecondsPerDay; };
    // The first test comes before the subtraction because the keys are unsigned and an earlier one
    // would wrap to a huge day. With days 3 and today day 20000, a key of day 19997 is recent
    // (20000 >= 20000) and one of 19996 is not.
    return lastKey >= kEpochStamp && dayOf(lastKey) + days >= dayOf(CurrentChangeStamp());
}

}  // namespace

CQdbTable::KeyCopy CTSStorage::MakeKeyCopy(const CompactFilter& keep, bool verify)
{
    const std::string_view market(m_header.szMarket, sizeof m_header.szMarket);
    // In these two markets a recently written key is kept even when the caller's filter would drop
    // it.
    const bool keepRecent = market == "TW" || market == "TO";
    // The filter is held by reference, so the returned function must not outlive it.
    return [this, &keep, keepRecent, verify](const std::string& name) {
        return CopyKeyToLiveCopy(name, keep, keepRecent, verify);
    };
}

EKeyCopy CTSStorage::CopyKeyToLiveCopy(const std::string& name, const CompactFilter& keep, bool keepRecent,
                                       bool verify)
{
    const int index = m_directory.Find(name);
    // The key is looked up by name at the time of its copy, since it may have been deleted after
    // the compaction listed it.
    if (!m_bOpen || !m_pLiveCopy || index < 0) return EKeyCopy::skipped;
    const struKeyEntry entry = m_directory.Entry(index);
    const bool empty = entry.lIndexPage == 0;
    const bool recent = keepRecent && IsRecentKey(entry.ullLastKey, kRecentKeyDays);
    // The filter is asked just for keys that have pages and are not kept as recent; without a
    // filter such keys are wanted.
    const bool wanted = !empty && (recent || !keep || keep(name));
    std::optional<ByteString> records;  // the table's, to compare with a copy in doubt
    if (verify && m_pLiveCopy->HasKey(name)) {
        records.emplace();
        CKeyPageSet keys(*this, index);
        // Records that cannot be read cannot confirm the copy, so the value is reset and the key
        // is treated as different. An empty key compares as an empty string.
        if (!empty && (!keys.IsLoaded() || !keys.ReadRange(*records, 0, kAllKeys))) records.reset();
    }
    // An empty key stays only where the copy has it as well (made while the compaction ran).
    if ((!verify || records) && LiveCopy().HoldsSameKey(entry, verify ? &*records : nullptr) && (wanted || empty))
        return EKeyCopy::skipped;
    // A copy that fell behind the table (a change lost in a crash), or one of a key no longer
    // wanted, goes; a wanted key is made again.
    if (m_pLiveCopy->HasKey(name) && !m_pLiveCopy->DeleteKey(name)) return EKeyCopy::failed;
    if (!wanted) return EKeyCopy::skipped;

    CKeyPageSet keys(*this, index);
    if (!keys.IsLoaded()) return EKeyCopy::uncopied;
    ByteString changeLog;
    // A change log that cannot be used is left out, and the key is copied without one.
    if (entry.lChangeLogPage != 0 && !keys.ReadUsableChangeLog(changeLog)) changeLog.clear();
    const std::vector<struPageRef>& refs = keys.GetPageRefs();
    const UINT pageSize = m_header.wPageSize;
    ByteString pages(refs.size() * pageSize);
    bool damaged = false;
    for (size_t i = 0; i < refs.size(); ++i) {
        BYTE* image = pages.data() + i * pageSize;
        // One unreadable page leaves the whole key uncopied; nothing has been written to the copy
        // at this point.
        if (!m_pages.ReadPage(refs[i].lPage, image)) return EKeyCopy::uncopied;
        const auto head = LoadAt<struDataPageHead>(image);
        // A page that disagrees with its index entry on owner, checksum, count or first key is
        // still copied as it stands. The key is then reported as damaged and not dropped.
        damaged = damaged || head.lOwner != index || head.dwCrc != refs[i].dwCrc || head.wCount != refs[i].wCount ||
                  (m_header.byKind != kGrtschKind && RecordKey(image + kDataHeadSize) != refs[i].ullFirstKey);
    }
    if (!LiveCopy().AdoptKey(entry, refs, std::move(changeLog), std::move(pages))) return EKeyCopy::failed;
    return damaged ? EKeyCopy::damaged : EKeyCopy::copied;
}

bool CTSStorage::HoldsSameKey(const struKeyEntry& entry, const ByteString* records)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Found by name, because the same key can have a different index in the copy's directory.
    const int index = m_directory.Find(CKeyDirectory::NameOf(entry));
    if (index < 0) return false;
    const struKeyEntry& own = m_directory.Entry(index);
    // The entries are compared first, which costs no page reads; the records are read just when
    // the caller passes some to compare.
    if (own.ullStamp != entry.ullStamp || own.dwRecords != entry.dwRecords || own.ullLastKey != entry.ullLastKey ||
        own.dwUnitRecords != entry.dwUnitRecords)
        return false;
    if (!records) return true;
    ByteString held;
    CKeyPageSet keys(*this, index);
    return (own.lIndexPage == 0 || (keys.IsLoaded() && keys.ReadRange(held, 0, kAllKeys))) && held == *records;
}

// Index pages, the change-log page and the data pages one after the other at the end of the file,
// each kind in one write; the entry names them once they are all there.
bool CTSStorage::AdoptKey(const struKeyEntry& entry, std::vector<struPageRef> refs, ByteString changeLog,
                          ByteString pages)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const std::string_view name = CKeyDirectory::NameOf(entry);
    // A key that is already there is kept and counts as success; a closed table gives false.
    if (!m_bOpen || m_directory.Find(name) >= 0) return m_bOpen;
    const int index = CreateEntry(name, entry.dwUnitRecords);
    if (index < 0) return false;

    const UINT pageSize = m_header.wPageSize;
    const size_t capacity = IndexCapacity(pageSize);
    // Rounds up. With capacity 100, 250 refs, a change log and 40 as the last page, the index
    // takes pages 41 to 43, the log 44 and the data 45 to 294.
    const LONG indexPages = static_cast<LONG>((refs.size() + capacity - 1) / capacity);
    const LONG logPages = changeLog.empty() ? 0 : 1;
    const LONG first = m_pages.LastPage() + 1;
    const LONG firstData = first + indexPages + logPages;
    for (size_t j = 0; j < refs.size(); ++j) {
        // A page starts with its owner, which must become the key's index in this table. The refs
        // are likewise pointed at the new page numbers.
        StoreAt<LONG>(pages.data() + j * pageSize, index);
        refs[j].lPage = firstData + static_cast<LONG>(j);
    }
    ByteString indexImages(size_t(indexPages) * pageSize, 0);
    for (LONG i = 0; i < indexPages; ++i) {
        const size_t from = size_t(i) * capacity;
        const size_t count = std::min(capacity, refs.size() - from);
        BYTE* image = indexImages.data() + size_t(i) * pageSize;
        // Each index page names the next and the last one holds 0. In the example above the third
        // page takes the remaining 50 refs.
        StoreAt(image, struBatPage{index, i + 1 < indexPages ? first + i + 1 : 0, static_cast<WORD>(capacity),
                                   static_cast<WORD>(count)});
        std::memcpy(image + kIndexHeadSize, refs.data() + from, count * kPageRefSize);
    }
    if (logPages) StoreAt<LONG>(changeLog.data(), index);
    const ULONGLONG at = ULONGLONG(first) * pageSize;
    const bool written = m_pages.GrowTo(firstData + static_cast<LONG>(refs.size()) - 1) &&
                         m_pFile->Write(indexImages.data(), at, static_cast<UINT>(indexImages.size())) &&
                         (!logPages || m_pFile->Write(changeLog.data(), at + indexImages.size(), pageSize)) &&
                         m_pFile->Write(pages.data(), ULONGLONG(firstData) * pageSize, static_cast<UINT>(pages.size()));
    if (!written) {
        // The new entry is taken out again, so that no key refers to pages that may not have been
        // written.
        m_directory.Remove(index);
        CommitLocked(false);
        return false;
    }
    struKeyEntry& adopted = m_directory.Entry(index);
    // Takes over the stamp, counts and last key, which HoldsSameKey compares later. The two page
    // numbers copied along belong to the other file and are replaced right after.
    adopted = entry;
    adopted.lIndexPage = first;
    adopted.lChangeLogPage = logPages ? first + indexPages : 0;
    m_directory.MarkDirty(index);
    return CommitLocked(true);
}

std::function<bool()> CTSStorage::MakeReopen()
{
    // The values are captured by copy, because closing and clearing the table may wipe the members
    // they come from. The function calls CloseLocked and OpenLocked, so it has to run with the
    // table's lock held.
    return [this, path = m_strPath, market = std::string(m_header.szMarket, sizeof m_header.szMarket),
            kind = m_header.byKind, keepUnits = m_header.dwKeepUnits, changeLog = m_bChangeLog] {
        CloseLocked();
        ClearState();
        return OpenLocked(path, market, kind, keepUnits, changeLog);
    };
}

}  // namespace stg
