// The metadata commit of an open table: the changed directory entries and the free-page list go
// back to the file, ordered so that the file, cut after any write, is a consistent table. Called
// under the table's lock.
#pragma once

#include "foundation/DiskIO.h"
#include "storage/KeyDirectory.h"
#include "storage/PageSpace.h"

namespace stg {

// Pages released before an unforced commit writes the directory back (only those a rewrite gave up).
constexpr size_t kCommitReleaseThreshold = 25;
// Held page bytes beyond which an unforced commit writes them out (they stay unnamed until the next
// commit that writes the directory).
constexpr size_t kHeldPageBudget = size_t{16} << 20;

// force: flush to disk at each step; listReleased: off to leave the released pages waiting for the
// next commit. False when a write failed.
bool WriteMetadata(CPageSpace& pages, CKeyDirectory& directory, CDiskIO& file, UINT pageSize, bool force,
                   bool listReleased = true);
// Forced, or once enough pages wait; nothing when nothing changed. Otherwise it only writes the
// held pages out when they take more than their budget.
bool CommitMetadata(CPageSpace& pages, CKeyDirectory& directory, CDiskIO& file, UINT pageSize, bool force);

}  // namespace stg
