#include "storage/PageBatch.h"

#include <algorithm>
#include <cstring>

#include "storage/PageSpace.h"

namespace stg {

BYTE* CPageBatch::Add(LONG page)
{
    const size_t at = m_images.size();
    m_images.resize(at + m_nPageSize, 0);
    m_pages.emplace_back(page, at);
    return m_images.data() + at;
}

void CPageBatch::Add(LONG page, const BYTE* image)
{
    std::memcpy(Add(page), image, m_nPageSize);
}

bool CPageBatch::Write(CPageSpace& pages)
{
    std::vector<std::pair<LONG, size_t>> order = m_pages;
    std::sort(order.begin(), order.end());
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        bool adjacent = true;  // the images lie back to back already
        while (end < order.size() && order[end].first == order[end - 1].first + 1) {
            adjacent = adjacent && order[end].second == order[end - 1].second + m_nPageSize;
            ++end;
        }
        const auto count = static_cast<UINT>(end - first);
        const BYTE* images = m_images.data() + order[first].second;
        if (!adjacent) {
            m_run.resize(size_t{count} * m_nPageSize);
            for (size_t i = first; i < end; ++i)
                std::memcpy(m_run.data() + (i - first) * m_nPageSize, m_images.data() + order[i].second, m_nPageSize);
            images = m_run.data();
        }
        if (!pages.WritePages(order[first].first, count, images)) return false;
        first = end;
    }
    m_images.clear();
    m_pages.clear();
    return true;
}

}  // namespace stg
