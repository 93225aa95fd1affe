// CPageSpace: the pages of one open table file: whole-page reads and writes, allocation, the pages
// that writers released and the free-page list. A released page is reused only after the directory
// entries that dropped it are written (see CQdbTable::WriteMetadata). Shares the table's file
// handle; used under the table's lock; no copies.
#pragma once

#include <memory>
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

    bool ReadPage(LONG page, BYTE* buffer);
    bool ReadPageHead(LONG page, UINT length, BYTE* buffer);
    bool WritePage(LONG page, const BYTE* image);
    // count pages from first on, in one write.
    bool WritePages(LONG first, UINT count, const BYTE* images);

    // A free page, the last one released first; grows the file when none is free.
    LONG AllocatePage();
    void Release(LONG page) { m_released.push_back(page); }
    size_t ReleasedCount() const { return m_released.size(); }

    // Commit, before the directory entries: writes the last free-list page when pages were taken.
    bool WriteTakenPages(bool force, bool& flushed);
    // Commit, after the directory entries: lists the released pages as free.
    bool ListReleasedPages(bool force);
    // Takes one page out of the free list (moving a free-list page that is that page); failed when a
    // write failed, leaving the list as it was.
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

    bool WriteFreeListPage(const tagFreeListPage& page);
    bool WriteDirtyFreeListPages(size_t first, size_t last, bool force);
    EClaim MoveFreeListPage(size_t index);
    LONG GrowByOnePage();

    std::shared_ptr<CDiskIO> m_pFile;
    UINT m_nPageSize = 0;
    LONG m_lLastPage = -1;
    std::vector<tagFreeListPage> m_freeList;  // chain order, page 1 first
    std::vector<LONG> m_released;
};

}  // namespace stg
