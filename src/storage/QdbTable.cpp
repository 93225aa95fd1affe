#include "storage/QdbTable.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/base/File.h"
#include "storage/ByteReader.h"
#include "storage/MetadataCommit.h"
#include "storage/SideFiles.h"

namespace stg {

CQdbTable::~CQdbTable()
{
    bool closed = false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        closed = CloseLocked();
        DropLiveCopy(closed);
    }
    // A copy that may differ from its table stays ".~", so the next open checks it.
    if (m_bLiveCopy && closed && m_bCloseAsReplica && !m_strPath.empty())
        RenameTableFile(m_strPath, ReplicaOfLiveCopy(m_strPath));
}

// ---- open and close

bool CQdbTable::OpenFile(std::string_view path, BYTE kind, DWORD keepUnits, bool removeSideFiles, ULONGLONG& size)
{
    m_strPath = std::string(path);
    m_strSetAside.clear();
    m_strRestored.clear();
    bool existed = CFile::Exists(m_strPath);
    if (!existed && !m_bLiveCopy) {
        // Side files go only once the table has opened whole.
        const ERestore restore = RestoreMissingTable(m_strPath, m_strRestored);
        if (restore == ERestore::failed) return false;
        existed = restore == ERestore::restored;
    }
    if (!existed && removeSideFiles) RemoveSideFiles(m_strPath);
    m_pFile = m_makeFile(m_strPath);
    size = 0;
    bool ok = m_pFile->Open(false, false) && (!existed || m_pFile->GetSize(&size));
    if (ok && size > 0) {
        const EHeader header = AdoptHeader(size, kind, keepUnits);
        ok = header != EHeader::unreadable;
        if (header == EHeader::damaged) {
            ok = SetAside();
            size = 0;
        }
    }
    return ok;
}

// Reads the header of an existing file and takes the caller's retention (and the kind, where the
// table allows). A partial last page is cut off.
CQdbTable::EHeader CQdbTable::AdoptHeader(ULONGLONG& size, BYTE kind, DWORD keepUnits)
{
    if (size <= kHeaderSize) return EHeader::damaged;
    if (m_pFile->Read(&m_header, 0, kHeaderSize) != kHeaderSize) return EHeader::unreadable;
    const UINT pageSize = m_header.wPageSize;
    if (m_header.wTag != kFileTag || pageSize == 0 || pageSize > kMaxPageSize || pageSize % kPageSizeUnit != 0 ||
        size < 2ull * pageSize || m_header.wEntrySize != kEntrySize || !IsSoundLayout())
        return EHeader::damaged;
    bool changed = m_header.dwKeepUnits != keepUnits;
    m_header.dwKeepUnits = keepUnits;
    changed = AdoptKind(kind) || changed;
    if (changed) {
        WriteHeader();
        m_pFile->Flush(true);
    }
    // A partial last page was never part of a commit.
    if (size % pageSize != 0) {
        size -= size % pageSize;
        if (!m_pFile->SetSize(size)) return EHeader::unreadable;
    }
    return EHeader::usable;
}

bool CQdbTable::SetAside()
{
    m_pFile->Close();
    const std::string target = FreeSetAsidePath(m_strPath);
    if (!RenameTableFile(m_strPath, target)) return false;
    m_strSetAside = target;
    m_header = struFileHeader{};
    m_pFile = m_makeFile(m_strPath);
    return m_pFile->Open(false, false);
}

bool CQdbTable::CreateTable(std::string_view market, const tagTableKind& row, DWORD keepUnits)
{
    m_header = struFileHeader{};
    m_header.wTag = kFileTag;
    m_header.wVersion = kFormatVersion;
    std::memcpy(m_header.szMarket, market.data(), std::min<size_t>(market.size(), sizeof m_header.szMarket));
    m_header.byKind = row.byKind;
    m_header.wRecordSize = row.wRecordSize;
    m_header.byRecordType = row.byRecordType;
    m_header.wPageSize = row.wPageSize;
    m_header.wEntrySize = kEntrySize;
    m_header.dwKeepUnits = keepUnits;
    m_directory.Clear();
    m_pages.Attach(m_pFile, row.wPageSize, kFirstFreeListPage);
    if (!m_pFile->SetSize(2ull * row.wPageSize) || !m_pages.CreateFreeList()) return false;
    // The header goes last: a file cut before it is not taken for a table.
    ByteString page(row.wPageSize, 0);
    StoreAt(page.data(), m_header);
    return m_pages.WritePage(kHeaderPage, page.data());
}

bool CQdbTable::LoadTable(ULONGLONG size)
{
    const UINT pageSize = m_header.wPageSize;
    const ULONGLONG pages = size / pageSize;
    const ULONGLONG directoryBytes = ULONGLONG{m_header.dwDirPages} * pageSize;
    if (pages > static_cast<ULONGLONG>(std::numeric_limits<LONG>::max()) ||
        kFirstDirectoryPage + ULONGLONG{m_header.dwDirPages} > pages || directoryBytes > std::numeric_limits<UINT>::max())
        return false;
    m_pages.Attach(m_pFile, pageSize, static_cast<LONG>(pages - 1));
    return m_directory.Load(*m_pFile, pageSize, m_header.dwDirPages * EntriesPerPage(pageSize)) &&
           m_pages.LoadFreeList(FirstUsablePage());
}

bool CQdbTable::PagesClaimedOnce()
{
    std::vector<BYTE> claimed(static_cast<size_t>(m_pages.LastPage()) + 1, 0);
    bool once = true;
    const auto claim = [&](LONG page) {
        if (page < 0 || page > m_pages.LastPage()) return;  // a key's own checks refuse it
        once = once && claimed[static_cast<size_t>(page)]++ == 0;
    };
    claim(kHeaderPage);
    for (LONG page = kFirstDirectoryPage; page < FirstUsablePage(); ++page) claim(page);
    for (LONG page : m_pages.ListedPages()) claim(page);  // page 1 first
    std::vector<LONG> pages;
    for (int index = 0; once && index < static_cast<int>(m_directory.Entries().size()); ++index) {
        pages.clear();
        if (!CKeyDirectory::NameOf(m_directory.Entry(index)).empty() && CollectKeyPages(index, pages))
            for (LONG page : pages) claim(page);
    }
    return once;
}

bool CQdbTable::SetAsideLoaded()
{
    m_directory.Clear();
    m_pages.Detach();
    return SetAside();
}

bool CQdbTable::CloseLocked()
{
    const bool committed = CommitLocked(true);
    if (m_pFile) m_pFile->Close();
    m_bOpen = false;
    return committed;
}

void CQdbTable::ClearState()
{
    m_bOpen = false;
    m_header = struFileHeader{};
    m_directory.Clear();
    m_pages.Detach();
}

bool CQdbTable::Reopen(bool lock)
{
    const CLock guard = LockIf(lock);
    return !m_strPath.empty() && MakeReopen()();
}

void CQdbTable::Remove()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    CloseLocked();
    if (!m_strPath.empty()) CFile::Remove(m_strPath);
    ClearState();
    m_pFile.reset();
}

std::string CQdbTable::GetSetAsidePath()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_strSetAside;
}

std::string CQdbTable::GetRestoredFromPath()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_strRestored;
}

// ---- header and metadata

bool CQdbTable::WriteHeader()
{
    return m_pFile->Write(&m_header, 0, kHeaderSize);
}

bool CQdbTable::CommitLocked(bool force)
{
    return !m_bOpen || CommitMetadata(m_pages, m_directory, *m_pFile, m_header.wPageSize, force);
}

bool CQdbTable::WriteMetadata(bool force, bool listReleased)
{
    return stg::WriteMetadata(m_pages, m_directory, *m_pFile, m_header.wPageSize, force, listReleased);
}

void CQdbTable::Commit(bool force, bool lock)
{
    const CLock guard = LockIf(lock);
    CommitLocked(force);
    // The copy is as durable as the table, so a compaction resumed after a crash finds in it
    // every change the table kept.
    if (m_pLiveCopy) m_pLiveCopy->Commit(force, true);
}

bool CQdbTable::HasLiveCopy()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_pLiveCopy != nullptr;
}

bool CQdbTable::StartLiveCopy(ELiveCopyFile source)
{
    if (m_pLiveCopy) return true;
    // A file found where none was prepared is as unknown as one left by a stop.
    const bool found = CFile::Exists(LiveCopyPath(m_strPath));
    m_pLiveCopy = OpenLiveCopyTable();
    if (!m_pLiveCopy) return false;
    if (found && source != ELiveCopyFile::replica) m_bCopyInDoubt = true;
    return true;
}

void CQdbTable::ResumeLiveCopy()
{
    const ELiveCopyFile source = PrepareLiveCopyFile(m_strPath);
    if (source != ELiveCopyFile::none) StartLiveCopy(source);
}

void CQdbTable::DropLiveCopy(bool asReplica)
{
    if (!m_pLiveCopy) return;
    m_pLiveCopy->m_bCloseAsReplica = asReplica && !m_bCopyInDoubt;
    m_pLiveCopy.reset();
    m_bCopyInDoubt = false;
}

bool CQdbTable::Seal(LONGLONG userValue)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    m_header.llUserValue = userValue;
    if (!WriteHeader() || !CommitLocked(true)) return false;
    m_pFile->Flush(true);
    return true;
}

bool CQdbTable::DropKeysTheTableLacks()
{
    std::vector<struKeyEntry> entries;
    m_pLiveCopy->GetDirectory(entries);
    bool ok = true;
    for (const struKeyEntry& entry : entries) {
        const std::string_view name = CKeyDirectory::NameOf(entry);
        if (!name.empty() && m_directory.Find(name) < 0 && m_pLiveCopy->HasKey(name))
            ok = m_pLiveCopy->DeleteKey(name) && ok;
    }
    return ok;
}

void CQdbTable::NoteCopyResult(bool held, bool agreed)
{
    if (!held || agreed) return;
    m_bCopyInDoubt = true;
    ++m_nCopyDoubts;
}

void CQdbTable::CommitLiveCopy(bool force)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_pLiveCopy) m_pLiveCopy->Commit(force, false);
}

bool CQdbTable::Flush()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return false;
    m_pFile->Flush(true);
    return true;
}

std::string CQdbTable::GetMarketCode()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_bOpen) return {};
    return std::string(m_header.szMarket, strnlen(m_header.szMarket, sizeof m_header.szMarket));
}

BYTE CQdbTable::GetKind()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_bOpen ? m_header.byKind : 0;
}

// ---- directory

// The directory doubles (a first page when it has none): the pages after it become directory
// pages. Those in use move first and free ones leave the free list; one commit puts that on disk
// (the pages released on the way wait for the next), then the pages are cleared and, once that is
// on disk, the header names them. The next commit forces the header with what it writes.
bool CQdbTable::GrowDirectory()
{
    const UINT pageSize = m_header.wPageSize;
    const LONG first = FirstUsablePage();
    const DWORD pages = m_header.dwDirPages;  // a packed field: no reference to it
    const auto added = static_cast<LONG>(std::max<DWORD>(1, pages));
    const LONG inFile = std::min(first + added, m_pages.LastPage() + 1);  // the pages that exist now
    // New pages of the moves land beyond the new directory.
    if (!m_pages.GrowTo(first + added - 1)) return false;
    if (inFile > first) {
        if (!ClearForDirectory(first, inFile) || !WriteMetadata(true, false)) return false;
        const ByteString zero(pageSize, 0);
        const std::vector<CFile::tagPiece> pieces(static_cast<size_t>(inFile - first), CFile::tagPiece{zero.data(), pageSize});
        if (!m_pFile->WriteGathered(pieces.data(), pieces.size(), ULONGLONG(first) * pageSize)) return false;
    }
    m_pFile->Flush(true);
    m_header.dwDirPages += static_cast<DWORD>(added);
    if (!WriteHeader()) {
        m_header.dwDirPages -= static_cast<DWORD>(added);
        return false;
    }
    m_directory.Grow(static_cast<size_t>(added) * EntriesPerPage(pageSize));
    return true;
}

// Pages [first, end) end up in no list and no key: free ones are taken off the free list first
// (so that no move lands on one), then the keys' pages move; pages given up on the way are kept
// off the released list.
bool CQdbTable::ClearForDirectory(LONG first, LONG end)
{
    for (LONG page = first; page < end; ++page) {
        m_pages.Unrelease(page);
        if (m_pages.ClaimFreePage(page) == CPageSpace::EClaim::failed) return false;
    }
    ByteString image(m_header.wPageSize);
    for (LONG page = first; page < end; ++page) {
        if (!m_pages.ReadPage(page, image.data())) return false;
        const LONG owner = LoadAt<LONG>(image.data());  // every page of a key opens with its owner
        if (m_directory.IsValidIndex(owner) && !MoveOwnedPage(page, owner, image)) return false;
    }
    for (LONG page = first; page < end; ++page) {
        m_pages.Unrelease(page);
        m_pages.DropHeld(page);
    }
    return true;
}

int CQdbTable::CreateEntry(std::string_view key, DWORD unitRecords)
{
    if (!CKeyDirectory::IsValidName(key)) return -1;
    if (!m_directory.HasFreeEntry() && !GrowDirectory()) return -1;
    return m_directory.Create(key, unitRecords);
}

int CQdbTable::FindOrCreate(std::string_view key, DWORD unitRecords, bool create, bool& created)
{
    created = false;
    const int index = m_directory.Find(key);
    if (index >= 0 || (m_bLiveCopy && !create)) return index;
    const int made = CreateEntry(key, unitRecords);
    created = made >= 0;
    return made;
}

bool CQdbTable::HasKey(std::string_view key)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_directory.Find(key) >= 0;
}

void CQdbTable::GetDirectory(std::vector<struKeyEntry>& out)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    out = m_directory.Entries();
}

// ---- maintenance

tagCompactReport CQdbTable::Compact(bool lockHeld, const CompactFilter& keep, const CompactProgress& progress,
                                    const CompactAbort& abort, bool keepBackup)
{
    tagCompactReport report;
    std::vector<std::string> names;
    KeyCopy copyKey;
    {
        const CLock guard = LockIf(!lockHeld);
        if (!m_bOpen) return report;
        names = KeyNamesInOrder(m_directory);
    }
    if (keep && std::all_of(names.begin(), names.end(), [&](const std::string& name) { return keep(name); })) {
        if (progress) progress(0, 0, names.size());
        report.result = ECompactResult::nothingToDrop;
        return report;
    }
    size_t doubts = 0;
    {
        const CLock guard = LockIf(!lockHeld);
        if (!m_bOpen || !StartLiveCopy(ELiveCopyFile::none)) return report;
        if (m_bCopyInDoubt && !DropKeysTheTableLacks()) return report;
        copyKey = MakeKeyCopy(keep, m_bCopyInDoubt);
        doubts = m_nCopyDoubts;
    }
    report.result = CopyKeysForCompaction(m_mutex, lockHeld, names, progress, abort, copyKey, report);
    // From here to the reopen nothing may change the table: a change would miss the copy.
    const CLock guard = LockIf(!lockHeld);
    if (report.result == ECompactResult::compacted) {
        // A change the copy took otherwise during the pass may concern a key visited before it.
        if (m_nCopyDoubts != doubts) report.result = ECompactResult::failed;
        else m_bCopyInDoubt = false;
    }
    FinishCompaction(m_strPath, m_header.llUserValue, keepBackup, MakeReopenSteps(), report);
    return report;
}

tagReopenSteps CQdbTable::MakeReopenSteps()
{
    return {[this] {
                if (m_pLiveCopy) m_pLiveCopy->Commit(true, true);
            },
            [this](LONGLONG userValue) { return m_pLiveCopy && m_pLiveCopy->Seal(userValue); },
            [this](bool asReplica) { DropLiveCopy(asReplica); }, [this] { return CloseLocked(); }, MakeReopen()};
}

bool CQdbTable::ReplaceFile(std::string_view newPath)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return !m_strPath.empty() && ReplaceTableFile(m_strPath, newPath, MakeReopenSteps());
}

}  // namespace stg
