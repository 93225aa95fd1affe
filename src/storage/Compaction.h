// What the compactions of time-series and raw tables share: the key loop (keys in name order, the
// caller's progress and abort test, the table's lock taken per key) and the swap of the files.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"
#include "storage/KeyDirectory.h"
#include "storage/Storage.h"

namespace stg {

// What became of one key.
enum class EKeyCopy {
    skipped,   // gone, empty, dropped by the filter, or in the copy already
    copied,
    damaged,   // copied as it was, though its pages failed their checks
    uncopied,  // unreadable: left out
    failed,    // the copy could not take it
};

// What the end of a compaction and a file replacement do to a table, under its lock.
struct tagReopenSteps {
    std::function<void()> commitLiveCopy;
    // Commits the copy with the table's user value in its header, so the file that takes the
    // table's place holds it from the first rename on; false when the commit failed.
    std::function<bool(LONGLONG)> sealLiveCopy;
    std::function<void(bool)> dropLiveCopy;  // true: the copy's file goes back to ".replica"
    std::function<bool()> close;             // commits and closes the table's file; false: the commit failed
    std::function<bool()> reopen;            // opens the table's file again as it was opened
};

// The names in use, in name order.
std::vector<std::string> KeyNamesInOrder(const CKeyDirectory& directory);

// Runs copyKey for each name under the table's lock (unless lockHeld) and counts the results into
// report. compacted when every key was visited and the copy took each one it was given.
ECompactResult CopyKeysForCompaction(std::mutex& mutex, bool lockHeld, const std::vector<std::string>& names,
                                     const CompactProgress& progress, const CompactAbort& abort,
                                     const std::function<EKeyCopy(const std::string&)>& copyKey,
                                     tagCompactReport& report);

// The end of a compaction, under the table's lock. An unfinished one keeps its copy, which changes
// go on reaching. A finished one makes the copy, sealed with the user value, the table file and
// reopens it, and drops the old file unless keepBackup or a key could not be copied; when a step
// fails the old file is back in place with its copy, and report.result is failed.
void FinishCompaction(const std::string& path, LONGLONG userValue, bool keepBackup, const tagReopenSteps& steps,
                      tagCompactReport& report);
// Moves newPath over the table file, drops the live copy and its files, and reopens. False when
// the file cannot be moved (the table reopens as it was) or the new one does not open.
bool ReplaceTableFile(const std::string& path, std::string_view newPath, const tagReopenSteps& steps);

}  // namespace stg
