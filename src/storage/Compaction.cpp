/*
 * Copies a table's keys one by one into its live copy and then swaps that copy in for the table
 * file. CopyKeysForCompaction sets the result that FinishCompaction acts on: only a full,
 * successful pass is sealed and swapped. The table itself is reached through the callbacks in
 * tagReopenSteps, whose order keeps a usable file in place when a step fails.
 */
#include "storage/Compaction.h"

#include <algorithm>

#include "platform/base/File.h"
#include "storage/SideFiles.h"

namespace stg {

std::vector<std::string> KeyNamesInOrder(const CKeyDirectory& directory)
{
    std::vector<std::string> names;
    const std::vector<struKeyEntry>& entries = directory.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string_view name = CKeyDirectory::NameOf(entries[i]);
        // Skips unused entries, and of entries sharing a name keeps only the one that Find
        // returns, so no key is copied twice.
        if (!name.empty() && directory.Find(name) == static_cast<int>(i)) names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

ECompactResult CopyKeysForCompaction(std::mutex& mutex, bool lockHeld, const std::vector<std::string>& names,
                                     const CompactProgress& progress, const CompactAbort& abort,
                                     const std::function<EKeyCopy(const std::string&)>& copyKey,
                                     tagCompactReport& report)
{
    size_t visited = 0;
    size_t copied = 0;
    bool taken = true;
    for (const std::string& name : names) {
        if (abort && abort()) break;
        if (progress) progress(names.size(), visited, copied);
        ++visited;
        // Released at the end of each pass, so other threads can use the table between keys. With
        // lockHeld it stays unlocked, since locking a std::mutex twice in one thread is undefined.
        std::unique_lock<std::mutex> guard(mutex, std::defer_lock);
        if (!lockHeld) guard.lock();
        switch (copyKey(name)) {
        case EKeyCopy::damaged:
            report.damagedKeys.push_back(name);
            [[fallthrough]];
        case EKeyCopy::copied: ++copied; break;
        case EKeyCopy::uncopied: report.uncopiedKeys.push_back(name); break;
        // The loop goes on after a failure; the result is settled at the end.
        case EKeyCopy::failed: taken = false; break;
        case EKeyCopy::skipped: break;
        }
    }
    if (progress) progress(names.size(), visited, copied);
    // Tested first, so an aborted run reports aborted even if a key failed earlier.
    if (visited < names.size()) return ECompactResult::aborted;
    return taken ? ECompactResult::compacted : ECompactResult::failed;
}

namespace {

// The table closes before its copy, so the copy becomes ".replica" only once both files hold the
// same: a stop at any step then leaves a copy that is either trusted rightly or checked.
bool SwapInCompactedCopy(const std::string& path, const tagReopenSteps& steps)
{
    if (!RemoveTableFile(ReplicaPath(path))) return false;  // a stale one would keep the copy from its name
    // close runs first, as the argument, and its success decides whether the live copy may become
    // ".replica".
    steps.dropLiveCopy(steps.close());
    if (!SwapInReplica(path)) {
        steps.reopen();
        return false;
    }
    if (steps.reopen()) return true;
    steps.close();
    // The new file does not open: it goes back to its copy name, and only then is the path free
    // for the backup.
    if (RenameTableFile(path, ReplicaPath(path))) RenameTableFile(BackupPath(path), path);
    steps.reopen();
    return false;
}

}  // namespace

void FinishCompaction(const std::string& path, LONGLONG userValue, bool keepBackup, const tagReopenSteps& steps,
                      tagCompactReport& report)
{
    if (report.result != ECompactResult::compacted) {
        steps.commitLiveCopy();
        return;
    }
    if (!steps.sealLiveCopy(userValue) || !SwapInCompactedCopy(path, steps)) {
        report.result = ECompactResult::failed;
        return;
    }
    // Uncopied keys exist only in the old file, so it is kept whatever keepBackup says.
    if (!keepBackup && report.uncopiedKeys.empty()) RemoveTableFile(BackupPath(path));
}

bool ReplaceTableFile(const std::string& path, std::string_view newPath, const tagReopenSteps& steps)
{
    steps.close();
    const bool moved = CFile::Rename(newPath, path, true);
    if (moved) {
        steps.dropLiveCopy(false);
        RemoveTableFile(ReplicaPath(path));
        RemoveTableFile(LiveCopyPath(path));
    }
    // reopen stands first so that it also runs when the move failed; swapped, the table would stay
    // closed.
    return steps.reopen() && moved;
}

}  // namespace stg
