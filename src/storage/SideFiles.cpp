/*
 * Names the files that stand beside a table and carries out the steps that move a table between
 * them. Renames and removals go through RenameTableFile and RemoveTableFile, which ask the hook
 * before touching the disk. Restoring a missing table, preparing a live copy and swapping in a
 * replica are sequences of these two steps, and they stop at the first step they cannot do
 * without. The hook is the one shared state and has its own mutex; the table files themselves are
 * not locked here.
 */
#include "storage/SideFiles.h"

#include <algorithm>
#include <mutex>

#include "platform/base/File.h"
#include "storage/QdbLayout.h"

namespace stg {

namespace {

std::mutex g_hookLock;
RenameHook g_renameHook;

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kLiveCopySuffix = ".~";
constexpr std::string_view kReplicaSuffix = ".replica";
constexpr std::string_view kSetAsideSuffix = ".err";
constexpr int kMaxSetAsideNumber = 999;

std::string WithSuffix(std::string_view path, std::string_view suffix)
{
    std::string name(path);
    name += suffix;
    return name;
}

// Whether the file at path reads as a table: its header, its size and its directory; stamp is the
// newest change stamp of its keys.
bool ReadTableStamp(const std::string& path, ULONGLONG& stamp)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return false;
    try {
        struFileHeader header{};
        const ULONGLONG size = file.GetLength();
        if (file.Read(&header, kHeaderSize) != kHeaderSize) return false;
        const UINT pageSize = header.wPageSize;
        // The page size is known to be non-zero before it divides, and the directory must end
        // inside the file before its size is used to allocate. The sum is 64-bit, so a huge
        // dwDirPages cannot wrap round and pass.
        if (header.wTag != kFileTag || pageSize == 0 || pageSize > kMaxPageSize || pageSize % kPageSizeUnit != 0 ||
            size < 2ull * pageSize || kFirstDirectoryPage + ULONGLONG{header.dwDirPages} > size / pageSize)
            return false;
        ByteString directory(size_t{header.dwDirPages} * pageSize);
        file.Seek(static_cast<LONGLONG>(kFirstDirectoryPage) * pageSize, CFile::begin);
        if (file.Read(directory.data(), static_cast<UINT>(directory.size())) != directory.size()) return false;
        stamp = 0;
        for (size_t at = 0; at + kEntrySize <= directory.size(); at += kEntrySize) {
            const auto entry = LoadAt<struKeyEntry>(directory.data() + at);
            const ULONGLONG entryStamp = entry.ullStamp;  // a packed field: no reference to it
            // An entry with an empty name is free and its stamp does not count. A table without
            // keys still reads as sound, with stamp 0.
            if (entry.szName[0] != 0) stamp = std::max(stamp, entryStamp);
        }
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

}  // namespace

namespace {

bool HookAllows(std::string_view from, std::string_view to)
{
    // The hook runs with this lock held, and std::mutex is not recursive, so a hook must not call
    // SetRenameHook, RenameTableFile or RemoveTableFile.
    std::lock_guard<std::mutex> guard(g_hookLock);
    return !g_renameHook || g_renameHook(std::string(from), std::string(to));
}

}  // namespace

bool RenameTableFile(std::string_view from, std::string_view to)
{
    return HookAllows(from, to) && CFile::Rename(from, to);
}

bool RemoveTableFile(std::string_view path)
{
    if (!CFile::Exists(path)) return true;
    return HookAllows(path, {}) && CFile::Remove(path);
}

void SetRenameHook(RenameHook hook)
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    g_renameHook = std::move(hook);
}

ERestore RestoreMissingTable(std::string_view table, std::string& from)
{
    from.clear();
    ULONGLONG bestStamp = 0;
    for (const std::string& side : {BackupPath(table), ReplicaPath(table)}) {
        ULONGLONG stamp = 0;
        // The first sound file wins even with stamp 0; after that a strictly newer stamp is
        // needed. Backup 7 and replica 8 give the replica, 7 and 7 the backup.
        if (CFile::Exists(side) && ReadTableStamp(side, stamp) && (from.empty() || stamp > bestStamp)) {
            from = side;
            bestStamp = stamp;
        }
    }
    if (from.empty()) return ERestore::nothing;
    if (RenameTableFile(from, table)) return ERestore::restored;
    from.clear();
    return ERestore::failed;
}

std::string BackupPath(std::string_view table) { return WithSuffix(table, kBackupSuffix); }
std::string LiveCopyPath(std::string_view table) { return WithSuffix(table, kLiveCopySuffix); }
std::string ReplicaPath(std::string_view table) { return WithSuffix(table, kReplicaSuffix); }

std::string ReplicaOfLiveCopy(std::string_view liveCopy)
{
    // Cuts the last extension: "day.qdb.~" becomes "day.qdb" and then "day.qdb.replica".
    const size_t dot = liveCopy.rfind('.');
    return WithSuffix(dot == std::string_view::npos ? liveCopy : liveCopy.substr(0, dot), kReplicaSuffix);
}

std::string FreeSetAsidePath(std::string_view table)
{
    std::string name = WithSuffix(table, kSetAsideSuffix);
    for (int i = 1; CFile::Exists(name) && i <= kMaxSetAsideNumber; ++i)
        name = WithSuffix(table, kSetAsideSuffix) + std::to_string(i);
    return name;
}

void RemoveSideFiles(std::string_view table)
{
    for (const std::string& side : {BackupPath(table), LiveCopyPath(table), ReplicaPath(table)}) RemoveTableFile(side);
}

ELiveCopyFile PrepareLiveCopyFile(std::string_view table)
{
    const std::string copy = LiveCopyPath(table);
    const std::string replica = ReplicaPath(table);
    // Taken before the removal below, so a left-over copy that gives way to the replica is still
    // reported as leftOver.
    const bool leftOver = CFile::Exists(copy);
    if (leftOver && CFile::Exists(replica) && !RemoveTableFile(copy)) return ELiveCopyFile::none;
    if (CFile::Exists(replica) && !RenameTableFile(replica, copy)) return ELiveCopyFile::none;
    if (!CFile::Exists(copy)) return ELiveCopyFile::none;
    return leftOver ? ELiveCopyFile::leftOver : ELiveCopyFile::replica;
}

bool SwapInReplica(std::string_view table)
{
    const std::string backup = BackupPath(table);
    // Renames do not overwrite, so the old backup has to go before the table can take its name.
    if (!RemoveTableFile(backup)) return false;
    if (!RenameTableFile(table, backup)) return false;
    // A crash here leaves F.bak and F.replica: the next Open restores F (RestoreMissingTable).
    if (RenameTableFile(ReplicaPath(table), table)) return true;
    RenameTableFile(backup, table);
    return false;
}

}  // namespace stg
