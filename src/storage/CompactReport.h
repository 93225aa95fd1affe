// tagCompactReport: what a compaction did, and the keys it could not copy soundly.
#pragma once

#include <string>
#include <vector>

namespace stg {

enum class ECompactResult {
    nothingToDrop,  // the filter keeps every key: nothing was done
    aborted,        // stopped before the end: the live copy keeps what was copied
    compacted,      // the copy is the table now
    failed,         // a copy or a rename failed; the table is as it was (its live copy goes on)
};

struct tagCompactReport {
    ECompactResult result = ECompactResult::failed;
    std::vector<std::string> damagedKeys;   // pages failed their checks: copied as they were
    std::vector<std::string> uncopiedKeys;  // could not be read at all: the old file stays as ".bak"
};

}  // namespace stg
