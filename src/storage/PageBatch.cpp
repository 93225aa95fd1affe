#include "storage/PageBatch.h"

#include <algorithm>
#include <cstring>

#include "storage/PageSpace.h"

namespace stg {

BYTE* CPageBatch::Add(LONG page)
{
    const size_t at = m_images.size();
    if (m_images.capacity() == 0) m_images.reserve(size_t{4} * m_nPageSize);  // a data page and an index page, most often
    m_images.resize(at + m_nPageSize, 0);
    m_pages.push_back(tagPage{page, at, nullptr});
    return m_images.data() + at;
}

void CPageBatch::Add(LONG page, const BYTE* image)
{
    std::memcpy(Add(page), image, m_nPageSize);
}

void CPageBatch::AddKept(LONG page, const BYTE* image)
{
    m_pages.push_back(tagPage{page, 0, image});
}

bool CPageBatch::Write(CPageSpace& pages)
{
    std::sort(m_pages.begin(), m_pages.end());
    for (size_t first = 0; first < m_pages.size();) {
        size_t end = first + 1;
        bool adjacent = true;  // the images lie back to back already
        while (end < m_pages.size() && m_pages[end].lPage == m_pages[end - 1].lPage + 1) {
            adjacent = adjacent && !m_pages[end].pImage && !m_pages[end - 1].pImage &&
                       m_pages[end].nOffset == m_pages[end - 1].nOffset + m_nPageSize;
            ++end;
        }
        const auto count = static_cast<UINT>(end - first);
        const BYTE* images = ImageOf(m_pages[first]);
        if (!adjacent) {
            m_run.resize(size_t{count} * m_nPageSize);
            for (size_t i = first; i < end; ++i)
                std::memcpy(m_run.data() + (i - first) * m_nPageSize, ImageOf(m_pages[i]), m_nPageSize);
            images = m_run.data();
        }
        if (!pages.WritePages(m_pages[first].lPage, count, images)) return false;
        first = end;
    }
    m_images.clear();
    m_pages.clear();
    return true;
}

}  // namespace stg
