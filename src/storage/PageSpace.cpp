#include "storage/PageSpace.h"

#include <algorithm>
#include <set>

namespace stg {

void CPageSpace::Attach(std::shared_ptr<CDiskIO> file, UINT pageSize, LONG lastPage)
{
    m_pFile = std::move(file);
    m_nPageSize = pageSize;
    m_lLastPage = lastPage;
    m_freeList.clear();
    m_released.clear();
    m_nCountedReleases = 0;
    ForgetFresh();
    m_held.clear();
}

void CPageSpace::Detach()
{
    m_pFile.reset();
    m_lLastPage = -1;
    m_freeList.clear();
    m_released.clear();
    m_nCountedReleases = 0;
    ForgetFresh();
    m_held.clear();
}

bool CPageSpace::CreateFreeList()
{
    m_freeList.assign(1, tagFreeListPage{kFirstFreeListPage, false, 0, 0, {}});
    return WriteFreeListPage(m_freeList.front());
}

bool CPageSpace::LoadFreeList(LONG firstUsablePage)
{
    m_freeList.clear();
    const auto usable = [&](LONG page) { return page >= firstUsablePage && page <= m_lLastPage; };
    std::set<LONG> seen;
    ByteString image(m_nPageSize);
    LONG page = kFirstFreeListPage;
    LONG prev = 0;
    while (page != 0) {
        if (!seen.insert(page).second || !ReadPage(page, image.data())) return false;
        const auto head = LoadAt<struRecyclePageIndexPage>(image.data());
        if (head.lMarker != kFreeListMarker || head.wCapacity != FreeListCapacity(m_nPageSize) ||
            head.wCount > head.wCapacity || (head.lNext != 0 && !usable(head.lNext)))
            return false;
        tagFreeListPage entry{page, false, prev, head.lNext, {}};
        for (UINT i = 0; i < head.wCount; ++i) {
            const LONG free = LoadAt<LONG>(image.data() + kFreeListHeadSize + 4 * i);
            if (!usable(free) || !seen.insert(free).second) return false;
            entry.pages.push_back(free);
        }
        m_freeList.push_back(std::move(entry));
        prev = page;
        page = head.lNext;
    }
    return true;
}

std::vector<LONG> CPageSpace::ListedPages() const
{
    std::vector<LONG> pages;
    for (const tagFreeListPage& list : m_freeList) {
        pages.push_back(list.lPage);
        pages.insert(pages.end(), list.pages.begin(), list.pages.end());
    }
    return pages;
}

bool CPageSpace::ReadPage(LONG page, BYTE* buffer)
{
    return ReadPageHead(page, m_nPageSize, buffer);
}

bool CPageSpace::ReadPageHead(LONG page, UINT length, BYTE* buffer)
{
    if (page < 0 || page > m_lLastPage || length > m_nPageSize) return false;
    if (const auto held = m_held.find(page); held != m_held.end()) {
        std::copy_n(held->second.image.data(), length, buffer);
        return true;
    }
    return m_pFile->Read(buffer, static_cast<ULONGLONG>(page) * m_nPageSize, length) == length;
}

bool CPageSpace::WritePage(LONG page, const BYTE* image)
{
    return WritePages(page, 1, image);
}

bool CPageSpace::WritePages(LONG first, UINT count, const BYTE* images)
{
    if (first < 0 || count == 0 || first > m_lLastPage - static_cast<LONG>(count - 1)) return false;
    EraseHeld(first, first + static_cast<LONG>(count));
    return m_pFile->Write(images, static_cast<ULONGLONG>(first) * m_nPageSize, count * m_nPageSize);
}

bool CPageSpace::WritePageRuns(const std::vector<std::pair<LONG, const BYTE*>>& pages)
{
    std::vector<CFile::tagPiece> pieces;
    for (size_t first = 0; first < pages.size();) {
        size_t end = first + 1;
        while (end < pages.size() && pages[end].first == pages[end - 1].first + 1) ++end;
        const LONG page = pages[first].first;
        const auto count = static_cast<LONG>(end - first);
        if (page < 0 || page > m_lLastPage - (count - 1)) return false;
        EraseHeld(page, page + count);
        pieces.clear();
        for (size_t i = first; i < end; ++i) pieces.push_back(CFile::tagPiece{pages[i].second, m_nPageSize});
        if (!m_pFile->WriteGathered(pieces.data(), pieces.size(), static_cast<ULONGLONG>(page) * m_nPageSize))
            return false;
        first = end;
    }
    return true;
}

// ---- released, fresh and held pages

void CPageSpace::Release(LONG page, bool counted)
{
    m_released.push_back(page);
    if (counted) ++m_nCountedReleases;
    m_held.erase(page);  // nothing will read it before it is taken again
}

void CPageSpace::Unrelease(LONG page)
{
    const auto it = std::find(m_released.begin(), m_released.end(), page);
    if (it == m_released.end()) return;
    m_released.erase(it);
    if (m_nCountedReleases > 0) --m_nCountedReleases;
}

void CPageSpace::MarkFresh(LONG page)
{
    const auto at = static_cast<size_t>(page);
    if (at >= m_fresh.size()) m_fresh.resize(std::max(at + 1, m_fresh.size() * 2));
    if (!m_fresh[at]) m_freshPages.push_back(page);
    m_fresh[at] = true;
}

void CPageSpace::ForgetFresh()
{
    for (const LONG page : m_freshPages) m_fresh[static_cast<size_t>(page)] = false;
    m_freshPages.clear();
}

void CPageSpace::EraseHeld(LONG first, LONG end)
{
    if (m_held.empty()) return;
    if (static_cast<size_t>(end - first) < m_held.size()) {
        for (LONG page = first; page < end; ++page) m_held.erase(page);
        return;
    }
    std::erase_if(m_held, [&](const auto& held) { return held.first >= first && held.first < end; });
}

// Ranges stay ascending and apart: a range that touches or overlaps others joins them.
void CPageSpace::AddRange(std::vector<tagRange>& ranges, tagRange range)
{
    constexpr size_t kMaxRanges = 4;  // beyond that one write over them costs less than several
    if (range.first >= range.second) return;
    auto it = std::lower_bound(ranges.begin(), ranges.end(), range);
    if (it != ranges.begin() && std::prev(it)->second >= range.first) --it;
    auto end = it;
    while (end != ranges.end() && end->first <= range.second) {
        range.first = std::min(range.first, end->first);
        range.second = std::max(range.second, end->second);
        ++end;
    }
    if (it == end) {
        ranges.insert(it, range);
    } else {
        *it = range;
        ranges.erase(std::next(it), end);
    }
    if (ranges.size() > kMaxRanges) {
        const tagRange all{ranges.front().first, ranges.back().second};
        ranges.assign(1, all);
    }
}

void CPageSpace::Hold(LONG page, const BYTE* image, std::initializer_list<tagRange> ranges)
{
    auto [it, added] = m_held.try_emplace(page);
    tagHeld& held = it->second;
    if (added) held.image.assign(image, image + m_nPageSize);
    for (const tagRange& range : ranges) {
        const tagRange clipped{std::min(range.first, m_nPageSize), std::min(range.second, m_nPageSize)};
        if (!added) std::copy(image + clipped.first, image + clipped.second, held.image.begin() + clipped.first);
        AddRange(held.ranges, clipped);
    }
}

BYTE* CPageSpace::HeldImage(LONG page)
{
    const auto it = m_held.find(page);
    return it == m_held.end() ? nullptr : it->second.image.data();
}

void CPageSpace::MarkHeld(LONG page, std::initializer_list<tagRange> ranges)
{
    const auto it = m_held.find(page);
    if (it == m_held.end()) return;
    for (const tagRange& range : ranges)
        AddRange(it->second.ranges, tagRange{std::min(range.first, m_nPageSize), std::min(range.second, m_nPageSize)});
}

void CPageSpace::DropHeld(LONG page)
{
    m_held.erase(page);
}

bool CPageSpace::WriteHeld()
{
    if (m_held.empty()) return true;
    std::vector<LONG> order;
    order.reserve(m_held.size());
    for (const auto& held : m_held) order.push_back(held.first);
    std::sort(order.begin(), order.end());
    std::vector<CFile::tagPiece> run;
    LONG runFirst = 0;
    const auto writeRun = [&] {
        const bool ok = run.empty() ||
                        m_pFile->WriteGathered(run.data(), run.size(), static_cast<ULONGLONG>(runFirst) * m_nPageSize);
        run.clear();
        return ok;
    };
    for (const LONG page : order) {
        const tagHeld& held = m_held.at(page);
        const bool whole = held.ranges.size() == 1 && held.ranges.front() == tagRange{0, m_nPageSize};
        if (!run.empty() && (!whole || page != runFirst + static_cast<LONG>(run.size())) && !writeRun()) return false;
        if (whole) {
            if (run.empty()) runFirst = page;
            run.push_back(CFile::tagPiece{held.image.data(), m_nPageSize});
            continue;
        }
        const ULONGLONG at = static_cast<ULONGLONG>(page) * m_nPageSize;
        for (const tagRange& range : held.ranges) {
            if (!m_pFile->Write(held.image.data() + range.first, at + range.first, range.second - range.first))
                return false;
        }
    }
    if (!writeRun()) return false;
    m_held.clear();
    return true;
}

LONG CPageSpace::GrowByOnePage()
{
    ++m_lLastPage;
    MarkFresh(m_lLastPage);
    // A failed extension shows when the page is written.
    m_pFile->SetSize(static_cast<ULONGLONG>(m_lLastPage + 1) * m_nPageSize);
    return m_lLastPage;
}

LONG CPageSpace::AllocatePage()
{
    tagFreeListPage& last = m_freeList.back();
    if (!last.pages.empty()) {
        const LONG page = last.pages.back();
        last.pages.pop_back();
        last.bDirty = true;
        MarkFresh(page);
        return page;
    }
    if (m_freeList.size() == 1) return GrowByOnePage();

    // The empty last free-list page is taken itself. The chain on disk must end before it first,
    // or a crash would leave the chain running into a page that now holds data.
    tagFreeListPage taken = std::move(last);
    m_freeList.pop_back();
    tagFreeListPage& newLast = m_freeList.back();
    newLast.lNext = 0;
    if (!WriteFreeListPage(newLast)) {
        newLast.lNext = taken.lPage;
        m_freeList.push_back(std::move(taken));
        return GrowByOnePage();
    }
    newLast.bDirty = false;
    m_pFile->Flush(true);
    MarkFresh(taken.lPage);
    return taken.lPage;
}

// Last first: a page that links to one written in the same commit follows it.
bool CPageSpace::WriteTakenPages(bool force, bool& flushed)
{
    flushed = false;
    for (size_t i = m_freeList.size(); i-- > 0;) {
        tagFreeListPage& page = m_freeList[i];
        if (!page.bDirty) continue;
        if (!WriteFreeListPage(page)) return false;
        page.bDirty = false;
        flushed = true;
    }
    if (flushed) m_pFile->Flush(force);
    return true;
}

bool CPageSpace::ListReleasedPages(bool force)
{
    const size_t start = m_freeList.size() - 1;
    const size_t capacity = FreeListCapacity(m_nPageSize);
    for (const LONG page : m_released) {
        tagFreeListPage& last = m_freeList.back();
        last.bDirty = true;
        if (last.pages.size() < capacity) {
            last.pages.push_back(page);
            continue;
        }
        last.lNext = page;
        m_freeList.push_back(tagFreeListPage{page, true, last.lPage, 0, {}});
    }
    m_released.clear();
    m_nCountedReleases = 0;
    // New free-list pages reach the disk before the page that links to them.
    return WriteDirtyFreeListPages(start + 1, m_freeList.size(), force) && WriteDirtyFreeListPages(0, start + 1, force);
}

bool CPageSpace::WriteDirtyFreeListPages(size_t first, size_t last, bool force)
{
    bool wrote = false;
    for (size_t i = last; i-- > first;) {
        tagFreeListPage& page = m_freeList[i];
        if (!page.bDirty) continue;
        if (!WriteFreeListPage(page)) return false;
        page.bDirty = false;
        wrote = true;
    }
    if (wrote) m_pFile->Flush(force);
    return true;
}

CPageSpace::EClaim CPageSpace::ClaimFreePage(LONG page)
{
    for (size_t i = 0; i < m_freeList.size(); ++i) {
        tagFreeListPage& entry = m_freeList[i];
        if (i > 0 && entry.lPage == page) return MoveFreeListPage(i);
        const auto it = std::find(entry.pages.begin(), entry.pages.end(), page);
        if (it == entry.pages.end()) continue;
        entry.pages.erase(it);
        entry.bDirty = true;
        return EClaim::claimed;
    }
    return EClaim::notFree;
}

// The free-list page moves to a new page at the end; its old place is then the caller's.
CPageSpace::EClaim CPageSpace::MoveFreeListPage(size_t index)
{
    tagFreeListPage& entry = m_freeList[index];
    tagFreeListPage& prev = m_freeList[index - 1];
    const LONG oldPage = entry.lPage;
    if (!GrowTo(m_lLastPage + 1)) return EClaim::failed;
    entry.lPage = m_lLastPage;
    prev.lNext = entry.lPage;
    const auto undo = [&] {
        entry.lPage = oldPage;
        prev.lNext = oldPage;
        return EClaim::failed;
    };
    if (!WriteFreeListPage(entry)) return undo();
    m_pFile->Flush(true);
    if (!WriteFreeListPage(prev)) return undo();
    m_pFile->Flush(true);
    if (index + 1 < m_freeList.size()) {
        // Only a back link: a failed write here is put right at the next commit.
        tagFreeListPage& next = m_freeList[index + 1];
        next.lPrev = entry.lPage;
        next.bDirty = !WriteFreeListPage(next);
        m_pFile->Flush(true);
    }
    return EClaim::claimed;
}

bool CPageSpace::GrowTo(LONG lastPage)
{
    if (lastPage <= m_lLastPage) return true;
    if (!m_pFile->SetSize(static_cast<ULONGLONG>(lastPage + 1) * m_nPageSize)) return false;
    m_lLastPage = lastPage;
    return true;
}

bool CPageSpace::WriteFreeListPage(const tagFreeListPage& page)
{
    ByteString image(m_nPageSize, 0);
    const struRecyclePageIndexPage head{kFreeListMarker, page.lPrev, page.lNext,
                                        static_cast<WORD>(FreeListCapacity(m_nPageSize)),
                                        static_cast<WORD>(page.pages.size())};
    StoreAt(image.data(), head);
    for (size_t i = 0; i < page.pages.size(); ++i) StoreAt(image.data() + kFreeListHeadSize + 4 * i, page.pages[i]);
    return WritePage(page.lPage, image.data());
}

}  // namespace stg
