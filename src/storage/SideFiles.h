// The side files beside a table file F (docs/formats/qdb.md): F.bak, the file before a finished
// compaction; F.~, the live copy while the table is open; F.replica, that copy while it is closed;
// F.err, a damaged file set aside. Plain file operations, called under the table's lock.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stg {

std::string BackupPath(std::string_view table);
std::string LiveCopyPath(std::string_view table);
std::string ReplicaPath(std::string_view table);
// The ".replica" name of a live copy's own file "F.~".
std::string ReplicaOfLiveCopy(std::string_view liveCopy);
// "F.err", else "F.err1", "F.err2" ...: an earlier damaged file is never overwritten.
std::string FreeSetAsidePath(std::string_view table);

// Every rename of a table's files: never over an existing file, and the folder is forced to disk
// after it. False when the rename was not made.
bool RenameTableFile(std::string_view from, std::string_view to);
// Every removal of a side file a compaction makes; true when the file is gone.
bool RemoveTableFile(std::string_view path);
// Test seam: asked before each RenameTableFile and RemoveTableFile (to is empty for a removal);
// false makes that step fail as a crash before it would. Null (the default): every step is made.
using RenameHook = std::function<bool(const std::string& from, const std::string& to)>;
void SetRenameHook(RenameHook hook);

// A table F that is missing while F.bak or F.replica exists (a swap cut short, or a lost file) is
// restored from the sound one whose directory holds the newest change stamp (F.bak on a tie, so
// the replica waits as the copy of an unfinished compaction); from names it.
enum class ERestore {
    nothing,   // no side file that reads as a table
    restored,
    failed,    // the rename failed: nothing changed
};
ERestore RestoreMissingTable(std::string_view table, std::string& from);

// A new table has no past: deletes F.bak, F.~ and F.replica where present.
void RemoveSideFiles(std::string_view table);
// Where the live copy to open comes from.
enum class ELiveCopyFile {
    none,      // no copy waits
    replica,   // F.replica: closed together with its table, so it holds what the table held
    leftOver,  // F.~ of a process that stopped before closing: changes may have reached only one file
};
// F.replica is renamed F.~ for the live copy to open; a left-over F.~ is opened as it is, or goes
// when F.replica exists too (the copy is then in doubt all the same).
ELiveCopyFile PrepareLiveCopyFile(std::string_view table);
// The end of a compaction: F becomes F.bak (an earlier F.bak goes first) and F.replica becomes F.
// False when a rename fails; F and F.replica are then as they were.
bool SwapInReplica(std::string_view table);

}  // namespace stg
