// CPageSpace: the pages of one open table file: whole-page reads and writes, allocation, the pages
// that writers released and the free-page list. A released page is reused only after the directory
// entries that dropped it are written (see CQdbTable::WriteMetadata). Pages taken since then are
// fresh: no entry on disk reaches them, so they may change in place, and the bytes that changed
// may be held in memory until the commit writes them ahead of the entries. Shares the table's file
// handle; used under the table's lock; no copies.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/DiskIO.h"
#include "storage/QdbLayout.h"

namespace stg {

class CPageSpace {
public:
    CPageSpace() = default;
    CPageSpace(const CPageSpace&) = delete;
    CPageSpace& operator=(const CPageSpace&) = delete;

    // lastPage: the file is lastPage + 1 pages long.
    void Attach(std::shared_ptr<CDiskIO> file, UINT pageSize, LONG lastPage);
    void Detach();

    // A new file: page 1 becomes the only free-list page, empty.
    bool CreateFreeList();
    // An existing file: the chain from page 1. Fails on an unreadable page, a wrong marker, capacity
    // or count, a link or a free page outside [firstUsablePage, last page], or a page listed twice.
    bool LoadFreeList(LONG firstUsablePage);

    // Reads see held bytes.
    bool ReadPage(LONG page, BYTE* buffer);
    bool ReadPageHead(LONG page, UINT length, BYTE* buffer);
    // Writes supersede what is held of those pages.
    bool WritePage(LONG page, const BYTE* image);
    // count pages from first on, in one write.
    bool WritePages(LONG first, UINT count, const BYTE* images);
    // Pages at the numbers given (ascending, no repeats), each run of consecutive ones in one write.
    bool WritePageRuns(const std::vector<std::pair<LONG, const BYTE*>>& pages);

    // A free page, the last one released first; grows the file when none is free.
    LONG AllocatePage();
    // counted: whether it brings the lazy commit nearer (a page a rewrite gave up). A page an
    // append moved off, once a key between commits, is not: there are at most a few a key.
    void Release(LONG page, bool counted = true);
    size_t ReleasedCount() const { return m_released.size(); }
    size_t CountedReleases() const { return m_nCountedReleases; }
    // Takes page off the released list (it is about to become a directory page).
    void Unrelease(LONG page);

    // Whether no entry on disk can reach the page: taken since the last ForgetFresh.
    bool IsFresh(LONG page) const
    {
        return page >= 0 && static_cast<size_t>(page) < m_fresh.size() && m_fresh[static_cast<size_t>(page)];
    }
    // Before the commit writes entries: from then on they may reach any page.
    void ForgetFresh();

    using tagRange = std::pair<UINT, UINT>;  // bytes [first, second) of a page
    // Holds the bytes ranges of a fresh page's image for the commit to write: a page not held yet
    // is copied whole (ranges: where it differs from the file; the whole page when never written),
    // a held one takes the ranges' bytes.
    void Hold(LONG page, const BYTE* image, std::initializer_list<tagRange> ranges);
    // The held image of a page, to change in place with MarkHeld; nullptr when not held.
    BYTE* HeldImage(LONG page);
    void MarkHeld(LONG page, std::initializer_list<tagRange> ranges);
    void DropHeld(LONG page);
    // Writes every held byte range, consecutive whole pages in one write; false (all kept) on failure.
    bool WriteHeld();
    size_t HeldBytes() const { return m_held.size() * (sizeof(tagHeld) + m_nPageSize); }
    bool HasHeld() const { return !m_held.empty(); }

    // Commit, before the directory entries: writes the free-list pages that changed because pages
    // were taken from them (the last one, and any a claim took a page from).
    bool WriteTakenPages(bool force, bool& flushed);
    // Commit, after the directory entries: lists the released pages as free.
    bool ListReleasedPages(bool force);
    // Takes one page out of the free list: a free-list page that listed it is marked for the next
    // commit to write (WriteTakenPages); a free-list page that is that page moves at once. Failed
    // when a write of that move failed, leaving the list as it was.
    enum class EClaim { claimed, notFree, failed };
    EClaim ClaimFreePage(LONG page);
    // Makes page lastPage exist (the file grows to it).
    bool GrowTo(LONG lastPage);

    LONG LastPage() const { return m_lLastPage; }
    // The free-list pages and the free pages they list.
    std::vector<LONG> ListedPages() const;
    UINT PageSize() const { return m_nPageSize; }
    void Flush(bool force) { m_pFile->Flush(force); }

private:
    struct tagFreeListPage {
        LONG lPage;
        bool bDirty;
        LONG lPrev;
        LONG lNext;
        std::vector<LONG> pages;
    };

    struct tagHeld {
        ByteString image;
        std::vector<tagRange> ranges;  // ascending, apart
    };
    static void AddRange(std::vector<tagRange>& ranges, tagRange range);

    bool WriteFreeListPage(const tagFreeListPage& page);
    bool WriteDirtyFreeListPages(size_t first, size_t last, bool force);
    EClaim MoveFreeListPage(size_t index);
    LONG GrowByOnePage();

    std::shared_ptr<CDiskIO> m_pFile;
    UINT m_nPageSize = 0;
    LONG m_lLastPage = -1;
    std::vector<tagFreeListPage> m_freeList;  // chain order, page 1 first
    std::vector<LONG> m_released;
    size_t m_nCountedReleases = 0;
    void MarkFresh(LONG page);
    void EraseHeld(LONG first, LONG end);

    std::vector<bool> m_fresh;         // by page number
    std::vector<LONG> m_freshPages;    // the pages set in m_fresh
    std::unordered_map<LONG, tagHeld> m_held;
};

}  // namespace stg
