/*
 * Stores one byte string per key in a chain of linked pages, over the directory, page allocation
 * and commits that CQdbTable supplies. A write finds or creates the key's entry, builds a new
 * chain, points the entry at it and then commits. Reads follow the chain from the entry and check
 * each page on the way. The entry's ullLastKey is the string's stamp and is repeated in the pages
 * of its chain, so entry and chain must change together. While a live copy exists, changes made
 * here are passed to it under the table's mutex, and the compaction copies the remaining keys
 * through CopyKeyToLiveCopy.
 */
#include "storage/RawStorage.h"

#include <algorithm>
#include <cstring>

#include "storage/ByteReader.h"
#include "storage/ChangeStamp.h"
#include "storage/RawLayout.h"
#include "storage/SideFiles.h"

namespace stg {

namespace {

// Raw pages are read once each: no read-ahead.
std::shared_ptr<CDiskIO> MakeUnbufferedFile(const std::string& path)
{
    return std::make_shared<CDiskIO>(path, false, false);
}

}  // namespace

// An empty factory selects MakeUnbufferedFile. The choice is kept in m_makeFile, which
// OpenLiveCopyTable hands on, so a live copy gets its file handle from the same source as its
// table.
CRawStorage::CRawStorage(DiskIOFactory makeFile) : CQdbTable(makeFile ? std::move(makeFile) : MakeUnbufferedFile)
{
}

// ---- open and close

bool CRawStorage::Open(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits, bool, bool lock)
{
    const CLock guard = LockIf(lock);
    // A table that is already open is refused and left as it is; the step from MakeReopen closes
    // it first and then enters at OpenLocked.
    if (m_bOpen) return false;
    return OpenLocked(path, market, kind, keepUnits);
}

// The caller holds m_mutex. Size 0 after OpenFile means a new table is to be made; otherwise the
// existing one is loaded.
bool CRawStorage::OpenLocked(std::string_view path, std::string_view market, BYTE kind, DWORD keepUnits)
{
    ULONGLONG size = 0;
    bool ok = OpenFile(path, kind, keepUnits, false, size);
    if (ok) ok = size > 0 ? LoadTable(size) : CreateHeader(market, kind, keepUnits);
    // A loaded table in which two lists claim one page is not used: its file is set aside and an
    // empty table takes its place, so the open still succeeds, but without the old keys.
    if (ok && size > 0 && !PagesClaimedOnce()) ok = SetAsideLoaded() && CreateHeader(market, kind, keepUnits);
    if (!ok) {
        m_pFile->Close();
        ClearState();
        return false;
    }
    m_bOpen = true;
    CommitLocked(true);
    // A live copy must not look for a copy of its own. A table reopened while it still holds its
    // copy keeps that one.
    if (!m_bLiveCopy && !m_pLiveCopy) ResumeLiveCopy();
    return true;
}

// Chooses the layout of a new table: kind 23 gets a record size of 992, kind 50 gets 0 because its
// strings have no fixed length. Other kinds cannot be created.
bool CRawStorage::CreateHeader(std::string_view market, BYTE kind, DWORD keepUnits)
{
    if (kind != kRawBasicDataKind && kind != kRawBlockKind) return false;
    const WORD recordSize = kind == kRawBasicDataKind ? kRawBasicDataSize : 0;
    return CreateTable(market, tagTableKind{kind, kRawRecordType, kRawPageSize, recordSize}, keepUnits);
}

std::unique_ptr<CQdbTable> CRawStorage::OpenLiveCopyTable()
{
    auto live = std::make_unique<CRawStorage>(m_makeFile);
    // Set before Open, because OpenLocked reads it to decide whether to resume a copy.
    live->m_bLiveCopy = true;
    if (!live->Open(LiveCopyPath(m_strPath), std::string_view(m_header.szMarket, 2), m_header.byKind,
                    m_header.dwKeepUnits, false, true))
        return nullptr;
    return live;
}

// ---- directory

// A page of a named key's chain moves; one of a free entry is no part of any chain.
bool CRawStorage::MoveOwnedPage(LONG page, LONG owner, const ByteString& image)
{
    // The name decides whether the entry is in use. For a free entry there is nothing to move, and
    // that counts as success.
    return CKeyDirectory::NameOf(m_directory.Entry(owner)).empty() || MovePageOfChain(page, image);
}

// Copies the page elsewhere and points the links that name it there. The copy is released when no
// link named the page (it was no part of a chain), and only then: a copy a link names is in use.
bool CRawStorage::MovePageOfChain(LONG page, const ByteString& image)
{
    // The copy keeps the old page's own links, so only what points at the page has to change. With
    // a chain 5, 9, 12 and page 9 moving to 40, page 5's next and page 12's previous both become
    // 40.
    const auto head = LoadAt<struRawPageHead>(image.data());
    const LONG copy = m_pages.AllocatePage();
    if (!m_pages.WritePage(copy, image.data())) {
        m_pages.Release(copy);
        return false;
    }
    // The copy is committed before a link may name it; otherwise a stop in between could leave a
    // link to a page that was not yet written.
    if (!CommitLocked(true)) return false;
    bool linked = false;
    const std::pair<LONG, size_t> links[] = {{head.lPrev, offsetof(struRawPageHead, lNext)},
                                             {head.lNext, offsetof(struRawPageHead, lPrev)}};
    for (const auto& [neighbour, field] : links) {
        if (neighbour == 0) continue;
        const ELink link = RedirectLink(neighbour, head.lOwner, field, page, copy);
        if (link == ELink::failed) return false;
        linked = linked || link == ELink::redirected;
    }
    struKeyEntry& entry = m_directory.Entry(head.lOwner);
    // The first page has no previous page to redirect; the directory entry names it instead, so
    // the entry is changed and committed.
    if (head.lPrev == 0 && entry.lIndexPage == page) {
        entry.lIndexPage = copy;
        m_directory.MarkDirty(head.lOwner);
        if (!CommitLocked(true)) return false;
        linked = true;
    }
    if (!linked) m_pages.Release(copy);
    return true;
}

// The neighbour's link field (next or previous page) from page from to page to, when it is a page
// of the same key that names from.
CRawStorage::ELink CRawStorage::RedirectLink(LONG page, LONG owner, size_t field, LONG from, LONG to)
{
    // A link to the page itself, into the header or directory pages, or past the end of the file
    // is passed over without being read.
    if (page == from || page < FirstUsablePage() || page > m_pages.LastPage()) return ELink::notNaming;
    ByteString image(m_header.wPageSize);
    if (!m_pages.ReadPage(page, image.data())) return ELink::failed;
    // lOwner is the first field of the page head, so it is read at offset 0. A page of another
    // key, or one whose link names some other page, is left unchanged, and that is not a failure.
    if (LoadAt<LONG>(image.data()) != owner || LoadAt<LONG>(image.data() + field) != from) return ELink::notNaming;
    StoreAt(image.data() + field, to);
    if (!m_pages.WritePage(page, image.data()) || !CommitLocked(true)) return ELink::failed;
    return ELink::redirected;
}

bool CRawStorage::GetKeyInfo(std::string_view key, ULONGLONG& lastKey, ULONGLONG& stamp, DWORD& count)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    const struKeyEntry& entry = m_directory.Entry(index);
    lastKey = entry.ullLastKey;
    stamp = entry.ullStamp;
    count = entry.dwRecords;
    return true;
}

// ---- strings

UINT CRawStorage::PayloadSize() const
{
    // With 512-byte pages and the 22-byte head, a page carries 490 bytes of the string.
    return m_header.wPageSize - kRawPageHeadSize;
}

bool CRawStorage::CollectKeyPages(int index, std::vector<LONG>& pages)
{
    // The bytes are read only to walk the chain with ReadChain's checks and are then dropped.
    ByteString string;
    return ReadChain(index, string, &pages);
}

// Every page must name the key as owner, carry the entry's stamp and link back to the page before
// it; a chain longer than the file has pages loops.
bool CRawStorage::ReadChain(int index, ByteString& out, std::vector<LONG>* pages)
{
    const struKeyEntry& entry = m_directory.Entry(index);
    const size_t start = out.size();
    const UINT payload = PayloadSize();
    const LONG pageCount = m_pages.LastPage() + 1;
    ByteString image(m_header.wPageSize);
    LONG previous = 0;
    LONG visited = 0;
    for (LONG page = entry.lIndexPage; page != 0; ++visited) {
        // The page number is checked before the read, and visited bounds the walk: a file of 10
        // pages allows 10 steps at most, so a loop ends in failure.
        bool ok = visited < pageCount && page >= FirstUsablePage() && m_pages.ReadPage(page, image.data());
        const auto head = LoadAt<struRawPageHead>(image.data());
        // The stamp tells this chain from pages left by an earlier write of the same key. The
        // limit on wSpare keeps the unsigned subtraction below from wrapping.
        ok = ok && head.lOwner == index && head.ullStamp == entry.ullLastKey && head.lPrev == previous &&
             head.wSpare <= payload;
        if (!ok) {
            out.resize(start);
            return false;
        }
        AppendBytes(out, image.data() + kRawPageHeadSize, payload - head.wSpare);
        if (pages) pages->push_back(page);
        previous = page;
        page = head.lNext;
    }
    return true;
}

// New pages first; the entry names them and the old chain is released only once all are written.
bool CRawStorage::StoreString(int index, const BYTE* bytes, size_t length, ULONGLONG stamp)
{
    ByteString current;
    std::vector<LONG> oldPages;
    // A chain that cannot be read makes the store fail before a page is allocated, and the entry
    // stays as it was.
    if (!ReadChain(index, current, &oldPages)) return false;
    // The length test comes first because bytes may be null when length is 0.
    const bool same = current.size() == length && (length == 0 || std::memcmp(current.data(), bytes, length) == 0);
    // Storing the same string again writes nothing and keeps the old stamp. dwRecords separates a
    // stored empty string (1) from a key that has no string (0), which still has to be stored.
    if (same && m_directory.Entry(index).dwRecords != 0) return true;

    const UINT payload = PayloadSize();
    // Rounds up to whole pages: 992 bytes at 490 a page give (992 + 489) / 490 = 3 pages holding
    // 490, 490 and 12 bytes, the last with wSpare 478. Length 0 gives no pages.
    std::vector<LONG> fresh((length + payload - 1) / payload);
    // All page numbers are taken before the first write, since each head names the page after it.
    for (LONG& page : fresh) page = m_pages.AllocatePage();
    ByteString image(m_header.wPageSize);
    for (size_t i = 0; i < fresh.size(); ++i) {
        const size_t at = i * payload;
        const size_t part = std::min<size_t>(payload, length - at);
        std::fill(image.begin(), image.end(), 0);
        StoreAt(image.data(), struRawPageHead{index, i > 0 ? fresh[i - 1] : 0, i + 1 < fresh.size() ? fresh[i + 1] : 0,
                                              stamp, static_cast<WORD>(payload - part)});
        std::memcpy(image.data() + kRawPageHeadSize, bytes + at, part);
        if (!m_pages.WritePage(fresh[i], image.data())) {
            // The entry still names the old chain, so giving back the new pages leaves the key's
            // string as it was.
            for (const LONG page : fresh) m_pages.Release(page);
            return false;
        }
    }
    for (const LONG page : oldPages) m_pages.Release(page);
    struKeyEntry& entry = m_directory.Entry(index);
    // Must equal the stamp written in the page heads, or ReadChain rejects the chain.
    entry.ullLastKey = stamp;
    entry.ullStamp = 0;
    entry.dwRecords = 1;
    entry.lIndexPage = fresh.empty() ? 0 : fresh.front();
    entry.lChangeLogPage = 0;
    m_directory.MarkDirty(index);
    return true;
}

// Empties the key but leaves its entry in the directory; DeleteKey removes that as well. The chain
// is read in full first, so if it is broken no page is released. A key without pages succeeds.
bool CRawStorage::RemoveString(int index)
{
    ByteString string;
    std::vector<LONG> pages;
    if (!ReadChain(index, string, &pages)) return false;
    for (const LONG page : pages) m_pages.Release(page);
    struKeyEntry& entry = m_directory.Entry(index);
    entry.ullLastKey = 0;
    entry.ullStamp = 0;
    entry.dwRecords = 0;
    entry.lIndexPage = 0;
    entry.lChangeLogPage = 0;
    m_directory.MarkDirty(index);
    return true;
}

// A string that changes within the second of the one before still gets a later stamp, so a reader
// of the key's changes cannot take it for the old one.
ULONGLONG CRawStorage::NextStamp(int index) const
{
    const ULONGLONG before = m_directory.Entry(index).ullLastKey;
    // If the key's stamp is 100 and the clock also gives 100, the result is 101; a clock that went
    // back gives 101 too.
    return std::max(CurrentChangeStamp(), before + 1);
}

// ---- writes

EWriteResult CRawStorage::Write(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length, bool,
                                bool create)
{
    // Stamp 0 asks WriteStamped to make a new one with NextStamp.
    return WriteStamped(key, unitRecords, records, length, create, 0);
}

EWriteResult CRawStorage::WriteStamped(std::string_view key, DWORD unitRecords, const BYTE* records, DWORD length,
                                       bool create, ULONGLONG stamp)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Null records are accepted only with length 0.
    if (!m_bOpen || (!records && length > 0) || !IsValidLength(length)) return EWriteResult::failed;
    bool created = false;
    const int index = FindOrCreate(key, unitRecords, create, created);
    if (index < 0) return EWriteResult::failed;
    const bool stored = StoreString(index, records, length, stamp != 0 ? stamp : NextStamp(index));
    // Runs after a failed store too, since FindOrCreate may have added an entry.
    CommitLocked(false);
    const EWriteResult result = stored ? EWriteResult::stored : EWriteResult::failed;
    // The copy takes the string's stamp, so that a copy that fell behind can be told.
    if (m_pLiveCopy) {
        // Taken before the change is passed on. The copy may create the key only when the table
        // just did; a key the compaction has not copied yet fails there with held false, which
        // tells NoteCopyResult that the copy did not have it.
        const bool held = created || CopyHasKey(key);
        NoteCopyResult(held, LiveCopy().WriteStamped(key, unitRecords, records, length, created,
                                                     m_directory.Entry(index).ullLastKey) == result);
    }
    return result;
}

// The live copy gets the stream whatever the result: it applies the same operations up to the
// same failure, so it never falls behind the table.
EWriteResult CRawStorage::ApplyChanges(std::string_view key, DWORD unitRecords, ULONGLONG stamp, const BYTE* stream,
                                       DWORD length, bool create)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen || !stream) return EWriteResult::failed;
    bool created = false;
    const int index = FindOrCreate(key, unitRecords, create, created);
    if (index < 0) return EWriteResult::failed;
    // The caller's stamp is used as given, so the table and its copy store the string under the
    // same one.
    const EWriteResult result = ApplyOperations(index, stamp, stream, length);
    CommitLocked(false);
    if (m_pLiveCopy) {
        const bool held = created || CopyHasKey(key);
        NoteCopyResult(held, m_pLiveCopy->ApplyChanges(key, unitRecords, stamp, stream, length, created) == result);
    }
    return result;
}

// "A" stores a whole string (never a coded one: a raw table has no codec), "D" removes it.
EWriteResult CRawStorage::ApplyOperations(int index, ULONGLONG stamp, const BYTE* stream, size_t length)
{
    // The stream starts at an operation: the DWORD of unit records that ReadChanges puts in front
    // is not expected here. Operations run in order and are not undone, so those before a failing
    // one stay applied. An empty stream succeeds without a change.
    CByteReader reader(stream, length);
    while (!reader.AtEnd()) {
        char op = 0;
        reader.Read(op);
        if (op == kOpAdd) {
            DWORD count = 0;
            BYTE compressed = 0;
            DWORD bytes = 0;
            const BYTE* string = nullptr;
            // The count is read to step over it and has no effect. The string is stored only after
            // its length and the coding flag have passed.
            if (!reader.Read(count) || !reader.Read(compressed) || !reader.Read(bytes) || !reader.Take(bytes, string) ||
                compressed != 0 || !IsValidLength(bytes) || !StoreString(index, string, bytes, stamp))
                return EWriteResult::failed;
        } else if (op == kOpDelete) {
            ULONGLONG from = 0;
            ULONGLONG to = 0;
            // The two bounds are read to keep the position in the stream, but they select nothing:
            // the whole string goes.
            if (!reader.Read(from) || !reader.Read(to) || !RemoveString(index)) return EWriteResult::failed;
        } else {
            return EWriteResult::failed;
        }
    }
    return EWriteResult::stored;
}

bool CRawStorage::DeleteRange(std::string_view key, ULONGLONG from, ULONGLONG to, bool logAlways)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    // A key has one string, so the bounds do not narrow the removal; they are only handed on to
    // the copy. The key itself stays, without a string.
    const bool ok = RemoveString(index);
    CommitLocked(false);
    if (m_pLiveCopy) {
        const bool held = CopyHasKey(key);
        NoteCopyResult(held, m_pLiveCopy->DeleteRange(key, from, to, logAlways) == ok);
    }
    return ok;
}

bool CRawStorage::DeleteKey(std::string_view key)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    // The chain is released while the entry still names it. If it cannot be read, the key is kept.
    if (index < 0 || !RemoveString(index)) return false;
    m_directory.Remove(index);
    CommitLocked(false);
    // A copy without the key needs no change: the compaction no longer finds the name in the table
    // and skips it.
    if (m_pLiveCopy && CopyHasKey(key)) NoteCopyResult(true, m_pLiveCopy->DeleteKey(key));
    return true;
}

// ---- reads

bool CRawStorage::ReadChanges(std::string_view key, ByteString& out, ULONGLONG& lastKey, ULONGLONG& stamp)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    const struKeyEntry& entry = m_directory.Entry(index);
    // A caller that already has this stamp gets success with its out, lastKey and stamp unchanged.
    if (lastKey == entry.ullLastKey) return true;
    ByteString stream;
    AppendValue<DWORD>(stream, entry.dwUnitRecords);
    // A key without pages is reported as a delete from 0 to kAllKeys, and the caller's lastKey
    // goes back to 0, the value RemoveString leaves in the entry.
    if (entry.lIndexPage == 0) {
        AppendValue(stream, kOpDelete);
        AppendValue<ULONGLONG>(stream, 0);
        AppendValue<ULONGLONG>(stream, kAllKeys);
        lastKey = 0;
        stamp = entry.ullStamp;
    } else {
        AppendValue(stream, kOpAdd);
        AppendValue<DWORD>(stream, 1);
        AppendValue<BYTE>(stream, 0);
        // The length is known only after the chain is read, so its place is filled with 0 and
        // patched. For a string of 992 bytes the stream ends 996 bytes after lengthAt, and less
        // the 4-byte field itself that gives 992.
        const size_t lengthAt = stream.size();
        AppendValue<DWORD>(stream, 0);
        if (!ReadChain(index, stream)) return false;
        StoreAt(stream.data() + lengthAt, static_cast<DWORD>(stream.size() - lengthAt - sizeof(DWORD)));
        lastKey = stamp = entry.ullLastKey;
    }
    // out is replaced here, not appended to, and only once the stream is complete, so a failed
    // read leaves it alone.
    out = std::move(stream);
    return true;
}

bool CRawStorage::ReadLast(std::string_view key, ByteString& out, DWORD count)
{
    // Since a key holds one string, a count above zero reads that string. A count of 0 succeeds
    // without looking the key up.
    return count == 0 || ReadRange(key, out, 0, kAllKeys);
}

bool CRawStorage::ReadRange(std::string_view key, ByteString& out, ULONGLONG from, ULONGLONG to)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    const int index = m_directory.Find(key);
    if (index < 0) return false;
    const ULONGLONG stamp = m_directory.Entry(index).ullLastKey;
    // The range is half open over the string's stamp: stamp 100 is found by 100 to 101 but not by
    // 50 to 100. A removed string has stamp 0, so a range that starts at 0 and is not empty
    // succeeds and appends nothing.
    if (stamp < from || stamp >= to) return false;
    const size_t start = out.size();
    if (!ReadChain(index, out) || (out.size() > start && !IsValidLength(out.size() - start))) {
        out.clear();
        return false;
    }
    return true;
}

// ---- header values

LONGLONG CRawStorage::GetUserValue()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // A closed table gives 0, which the caller cannot tell from a stored 0.
    return m_bOpen ? m_header.llUserValue : 0;
}

void CRawStorage::SetUserValue(LONGLONG value)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return;
    m_header.llUserValue = value;
    // The header is written at once and does not wait for a commit. The value is not passed to the
    // live copy here.
    WriteHeader();
    m_pFile->Flush(false);
}

// ---- maintenance

CQdbTable::KeyCopy CRawStorage::MakeKeyCopy(const CompactFilter& keep, bool verify)
{
    // keep is captured by reference, so the returned function must not outlive the filter or this
    // table.
    return [this, &keep, verify](const std::string& name) { return CopyKeyToLiveCopy(name, keep, verify); };
}

// The caller holds the table's mutex; the calls on the copy take the copy's own, which keeps the
// order table first, then copy.
EKeyCopy CRawStorage::CopyKeyToLiveCopy(const std::string& name, const CompactFilter& keep, bool verify)
{
    const int index = m_directory.Find(name);
    if (!m_bOpen || !m_pLiveCopy || index < 0) return EKeyCopy::skipped;
    const struKeyEntry entry = m_directory.Entry(index);
    const bool empty = entry.dwRecords == 0;
    // Without a filter, each key that has a string is wanted. Keys without one are never copied,
    // so a compaction drops them unless the copy already has them in the same state.
    const bool wanted = !empty && (!keep || keep(name));
    ByteString string;
    // An unreadable string leaves what the copy has (the old file then stays as ".bak").
    if (!ReadChain(index, string)) return wanted ? EKeyCopy::uncopied : EKeyCopy::skipped;
    // An empty key stays only where the copy has it as well (made while the compaction ran).
    if (LiveCopy().HoldsSameString(entry, verify ? &string : nullptr) && (wanted || empty)) return EKeyCopy::skipped;
    // A copy that fell behind the table (a change lost in a crash), or one of a key no longer
    // wanted, goes; a wanted key is made again.
    if (m_pLiveCopy->HasKey(name) && !m_pLiveCopy->DeleteKey(name)) return EKeyCopy::failed;
    if (!wanted) return EKeyCopy::skipped;
    return LiveCopy().AdoptString(name, entry.dwUnitRecords, string, entry.ullLastKey) ? EKeyCopy::copied
                                                                                         : EKeyCopy::failed;
}

bool CRawStorage::HoldsSameString(const struKeyEntry& entry, const ByteString* string)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Runs on the copy with the table's entry. The key is looked up by name because its index may
    // differ between the two files.
    const int index = m_directory.Find(CKeyDirectory::NameOf(entry));
    if (index < 0) return false;
    const struKeyEntry& own = m_directory.Entry(index);
    if (own.ullLastKey != entry.ullLastKey || own.dwRecords != entry.dwRecords ||
        own.dwUnitRecords != entry.dwUnitRecords)
        return false;
    ByteString held;
    return !string || (ReadChain(index, held) && held == *string);
}

bool CRawStorage::AdoptString(std::string_view key, DWORD unitRecords, const ByteString& string, ULONGLONG stamp)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // One expression for two cases: a closed copy gives false, and a key that is already there
    // gives true and is left unchanged.
    if (!m_bOpen || m_directory.Find(key) >= 0) return m_bOpen;
    const int index = CreateEntry(key, unitRecords);
    if (index < 0) return false;
    // Keeps the table's stamp, by which HoldsSameString recognises the string in a later
    // compaction.
    const bool stored = StoreString(index, string.data(), string.size(), stamp);
    // Without this a failed store would leave a key without a string in the copy.
    if (!stored) m_directory.Remove(index);
    CommitLocked(false);
    return stored;
}

std::function<bool()> CRawStorage::MakeReopen()
{
    // The values are copied now, because the step clears the table's state before it opens the
    // file again.
    return [this, path = m_strPath, market = std::string(m_header.szMarket, sizeof m_header.szMarket),
            kind = m_header.byKind, keepUnits = m_header.dwKeepUnits] {
        CloseLocked();
        ClearState();
        // OpenLocked does not take the mutex, so whoever runs this step must hold it already.
        return OpenLocked(path, market, kind, keepUnits);
    };
}

}  // namespace stg
