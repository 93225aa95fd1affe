#include "storage/MetadataCommit.h"

namespace stg {

// Pages taken from the free list are written as taken before the entries that use them, and
// released pages are listed as free only after the entries that dropped them.
bool WriteMetadata(CPageSpace& pages, CKeyDirectory& directory, CDiskIO& file, UINT pageSize, bool force)
{
    bool flushed = false;
    if (!pages.WriteTakenPages(force, flushed)) return false;
    if (directory.HasDirty()) {
        if (!flushed) pages.Flush(force);
        bool wrote = false;
        const bool ok = directory.WriteDirty(file, pageSize, &wrote);
        if (wrote) pages.Flush(force);
        if (!ok) return false;
    }
    return pages.ReleasedCount() == 0 || pages.ListReleasedPages(force);
}

bool CommitMetadata(CPageSpace& pages, CKeyDirectory& directory, CDiskIO& file, UINT pageSize, bool force)
{
    const bool due = force || pages.ReleasedCount() >= kCommitReleaseThreshold;
    if (!due || (pages.ReleasedCount() == 0 && !directory.HasDirty())) return true;
    return WriteMetadata(pages, directory, file, pageSize, force);
}

}  // namespace stg
