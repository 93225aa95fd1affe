#include "storage/MetadataCommit.h"

namespace stg {

// The held pages and the pages taken from the free list are written before the entries that use
// them, and released pages are listed as free only after the entries that dropped them.
bool WriteMetadata(CPageSpace& pages, CKeyDirectory& directory, CDiskIO& file, UINT pageSize, bool force,
                   bool listReleased)
{
    bool flushed = false;
    if (!pages.WriteHeld() || !pages.WriteTakenPages(force, flushed)) return false;
    if (directory.HasDirty()) {
        if (!flushed) pages.Flush(force);
        // From the first entry written on, the disk may reach every page taken so far.
        pages.ForgetFresh();
        bool wrote = false;
        const bool ok = directory.WriteDirty(file, pageSize, &wrote);
        if (wrote) pages.Flush(force);
        if (!ok) return false;
    }
    return !listReleased || pages.ReleasedCount() == 0 || pages.ListReleasedPages(force);
}

bool CommitMetadata(CPageSpace& pages, CKeyDirectory& directory, CDiskIO& file, UINT pageSize, bool force)
{
    const bool due = force || pages.CountedReleases() >= kCommitReleaseThreshold;
    if (!due) return pages.HeldBytes() <= kHeldPageBudget || pages.WriteHeld();
    if (pages.ReleasedCount() == 0 && !directory.HasDirty() && !pages.HasHeld()) return true;
    return WriteMetadata(pages, directory, file, pageSize, force);
}

}  // namespace stg
