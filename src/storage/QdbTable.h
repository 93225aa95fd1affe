// CQdbTable: what every table over one .qdb file shares (docs/formats/qdb.md): the header, the
// directory and the free list, opening (a damaged file is set aside as ".err"), committing and
// closing, and the frame of a compaction. Owns the file handle and, while a compaction runs, the
// live copy every change is passed to; m_mutex serialises all operations (taken before the copy's).
// The table file is the truth: the copy is trusted only while it is known to have followed every
// change (made in this process, or a ".replica" closed with its table); otherwise a compaction
// checks every key it holds against the table before the copy may take the table's place.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DiskIO.h"
#include "storage/Compaction.h"
#include "storage/KeyDirectory.h"
#include "storage/PageSpace.h"
#include "storage/SideFiles.h"
#include "storage/Storage.h"
#include "storage/TableKind.h"

namespace stg {

class CQdbTable : public CStorage {
public:
    // Makes the file handle of a path; tests hand in one that fails or records.
    using DiskIOFactory = std::function<std::shared_ptr<CDiskIO>(const std::string& path)>;

    ~CQdbTable() override;
    CQdbTable(const CQdbTable&) = delete;
    CQdbTable& operator=(const CQdbTable&) = delete;

    bool Reopen(bool lock) override;
    void Remove() override;
    bool HasKey(std::string_view key) override;
    void Commit(bool force, bool lock) override;
    bool Flush() override;
    bool IsOpen() const override { return m_bOpen; }
    std::string GetMarketCode() override;
    BYTE GetKind() override;
    void GetDirectory(std::vector<struKeyEntry>& out) override;
    tagCompactReport Compact(bool lockHeld, const CompactFilter& keep, const CompactProgress& progress,
                             const CompactAbort& abort, bool keepBackup) override;
    bool ReplaceFile(std::string_view newPath) override;

    // The ".err" name the last Open set a damaged file aside as; empty when it set none aside.
    std::string GetSetAsidePath();
    // The side file (".bak" or ".replica") the last Open restored the missing table from; empty
    // when the table was there.
    std::string GetRestoredFromPath();

    // Whether a compaction's live copy is open beside the table (one left unfinished by a stop too).
    bool HasLiveCopy();
    // Commits the live copy, when there is one, under the table's lock.
    void CommitLiveCopy(bool force);

protected:
    using CLock = std::unique_lock<std::mutex>;
    using KeyCopy = std::function<EKeyCopy(const std::string& name)>;

    explicit CQdbTable(DiskIOFactory makeFile) : m_makeFile(std::move(makeFile)) {}

    CLock LockIf(bool lock) { return lock ? CLock(m_mutex) : CLock(m_mutex, std::defer_lock); }

    // Opens the file at path, its header checked and adopted; size: 0 when a new table is to be made.
    bool OpenFile(std::string_view path, BYTE kind, DWORD keepUnits, bool removeSideFiles, ULONGLONG& size);
    // A new table of the row's layout in the open, empty file.
    bool CreateTable(std::string_view market, const tagTableKind& row, DWORD keepUnits);
    bool LoadTable(ULONGLONG size);
    // After LoadTable: false when two lists (the free list, the directory, the keys' chains) claim
    // one page, so that a write could overwrite a page in use.
    bool PagesClaimedOnce();
    // Sets a loaded file aside as ".err"; the table is left empty for a new header.
    bool SetAsideLoaded();
    // False when the last commit failed: the file then holds less than the table did.
    bool CloseLocked();
    virtual void ClearState();
    bool WriteHeader();
    bool CommitLocked(bool force);
    bool WriteMetadata(bool force, bool listReleased = true);

    // The key's entry, created when missing unless a live copy is told not to; -1 on failure.
    int FindOrCreate(std::string_view key, DWORD unitRecords, bool create, bool& created);
    int CreateEntry(std::string_view key, DWORD unitRecords);
    LONG FirstUsablePage() const { return kFirstDirectoryPage + static_cast<LONG>(m_header.dwDirPages); }

    DiskIOFactory m_makeFile;
    struFileHeader m_header{};
    CKeyDirectory m_directory;
    CPageSpace m_pages;
    std::atomic<bool> m_bOpen{false};
    std::string m_strPath;
    std::shared_ptr<CDiskIO> m_pFile;
    bool m_bLiveCopy = false;
    std::unique_ptr<CQdbTable> m_pLiveCopy;  // of the derived class: made by its OpenLiveCopyTable
    // The copy may hold a key otherwise than the table (a file left by a process that stopped, or
    // a change the two took differently); cleared once a compaction has checked every key.
    bool m_bCopyInDoubt = false;
    size_t m_nCopyDoubts = 0;  // changes the copy took otherwise than the table, ever
    std::string m_strSetAside;
    std::string m_strRestored;
    std::mutex m_mutex;

private:
    enum class EHeader { usable, damaged, unreadable };
    EHeader AdoptHeader(ULONGLONG& size, BYTE kind, DWORD keepUnits);
    // Whether the header's record size and type suit the table's page format.
    virtual bool IsSoundLayout() const { return true; }
    // Takes the opener's kind into an existing header where the table allows it; true when it changed.
    virtual bool AdoptKind(BYTE) { return false; }
    bool SetAside();
    bool GrowDirectory();
    bool ClearForDirectory(LONG first, LONG end);
    // The pages key index's chains name; false when they cannot be read (the key fails alone).
    virtual bool CollectKeyPages(int index, std::vector<LONG>& pages) = 0;
    // Moves the page the owner's key uses out of the way of the directory; the caller commits.
    virtual bool MoveOwnedPage(LONG page, LONG owner, const ByteString& image) = 0;

    // The step that closes the table and opens it again as it is opened now.
    virtual std::function<bool()> MakeReopen() = 0;
    tagReopenSteps MakeReopenSteps();
    // A new object of the derived class opened on the live copy's file; null when it cannot be.
    virtual std::unique_ptr<CQdbTable> OpenLiveCopyTable() = 0;
    // Under the lock, before the keys are copied: how one key goes to the live copy. verify: the
    // copy is in doubt, so a key it holds is compared with the table's record for record.
    virtual KeyCopy MakeKeyCopy(const CompactFilter& keep, bool verify) = 0;
    // Closes the live copy; its file becomes ".replica" only when asReplica and it is not in doubt.
    void DropLiveCopy(bool asReplica);
    // Removes from a copy in doubt the keys the table no longer has.
    bool DropKeysTheTableLacks();
    // On a live copy: writes the user value into its header and commits, forced to disk.
    bool Seal(LONGLONG userValue);

protected:
    // Opens the live copy of a compaction unless it is open; false when it cannot be opened.
    bool StartLiveCopy(ELiveCopyFile source);
    // At open: takes up the copy an earlier compaction left.
    void ResumeLiveCopy();
    // After a change passed to the copy: held, the copy had the key before; agreed, both came to
    // the same result. A copy that held the key and came to another may now differ from the table.
    void NoteCopyResult(bool held, bool agreed);
    // Whether the live copy has the key (false without a copy).
    bool CopyHasKey(std::string_view key) { return m_pLiveCopy && m_pLiveCopy->HasKey(key); }

private:
    bool m_bCloseAsReplica = true;  // on a live copy: what its owner said as it let go of it
};

}  // namespace stg
