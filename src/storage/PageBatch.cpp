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
    std::vector<std::pair<LONG, const BYTE*>> images;
    images.reserve(m_pages.size());
    for (const tagPage& page : m_pages) images.emplace_back(page.lPage, ImageOf(page));
    if (!pages.WritePageRuns(images)) return false;
    m_images.clear();
    m_pages.clear();
    return true;
}

}  // namespace stg
