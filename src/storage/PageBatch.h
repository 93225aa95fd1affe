// CPageBatch: the pages one operation of a table writes, written when it asks in runs of
// consecutive pages, one gathered write a run. The pages lie unused until the directory names them, so
// the order among them does not matter. Owns copies of the images; holds them until written.
#pragma once

#include <utility>
#include <vector>

#include "storage/QdbLayout.h"

namespace stg {

class CPageSpace;

class CPageBatch {
public:
    static constexpr size_t kMaxPages = 1024;  // a larger operation writes as it goes

    explicit CPageBatch(UINT pageSize) : m_nPageSize(pageSize) {}
    CPageBatch(const CPageBatch&) = delete;
    CPageBatch& operator=(const CPageBatch&) = delete;

    // Room for the image of page, zeroed; valid until the next Add.
    BYTE* Add(LONG page);
    void Add(LONG page, const BYTE* image);
    // The image itself, not a copy: the caller leaves it as it is until the batch is written or dropped.
    void AddKept(LONG page, const BYTE* image);
    size_t PageCount() const { return m_pages.size(); }
    // Writes every page and empties the batch; false (the batch kept) when a write failed.
    bool Write(CPageSpace& pages);

private:
    struct tagPage {
        LONG lPage;
        size_t nOffset;      // of its image in m_images, when it has no image of its own
        const BYTE* pImage;  // a kept image
        bool operator<(const tagPage& other) const { return lPage < other.lPage; }
    };
    const BYTE* ImageOf(const tagPage& page) const { return page.pImage ? page.pImage : m_images.data() + page.nOffset; }

    UINT m_nPageSize;
    ByteString m_images;
    std::vector<tagPage> m_pages;
};

}  // namespace stg
