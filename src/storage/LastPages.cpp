#include "storage/LastPages.h"

namespace stg {

std::optional<CLastPages::tagKeyState> CLastPages::Take(int index, const struKeyEntry& entry)
{
    const auto it = m_keys.find(index);
    if (it == m_keys.end()) return std::nullopt;
    tagKept& kept = it->second;
    if (kept.bLent || kept.lIndexPage != entry.lIndexPage || kept.dwRecords != entry.dwRecords ||
        kept.ullLastKey != entry.ullLastKey) {
        Erase(it);
        return std::nullopt;
    }
    kept.bLent = true;
    return std::move(kept.state);
}

// A key kept before keeps its place in the map and the list: no allocation for the common case.
void CLastPages::Keep(int index, const struKeyEntry& entry, tagKeyState state)
{
    const auto it = m_keys.find(index);
    if (m_nBudget == 0 || entry.lIndexPage == 0 || state.refs.empty()) {
        if (it != m_keys.end()) Erase(it);
        return;
    }
    const size_t bytes = BytesOf(state);
    if (it == m_keys.end()) {
        m_recent.push_front(index);
        m_keys.emplace(index, tagKept{entry.lIndexPage, entry.dwRecords, entry.ullLastKey, std::move(state), bytes,
                                      m_recent.begin(), false});
    } else {
        tagKept& kept = it->second;
        m_nBytes -= kept.nBytes;
        kept = tagKept{entry.lIndexPage, entry.dwRecords, entry.ullLastKey, std::move(state), bytes, kept.recent, false};
        m_recent.splice(m_recent.begin(), m_recent, kept.recent);
    }
    m_nBytes += bytes;
    Trim();
}

void CLastPages::Forget(int index)
{
    if (const auto it = m_keys.find(index); it != m_keys.end()) Erase(it);
}

void CLastPages::Clear()
{
    m_keys.clear();
    m_recent.clear();
    m_nBytes = 0;
}

void CLastPages::SetBudget(size_t bytes)
{
    m_nBudget = bytes;
    Trim();
}

size_t CLastPages::BytesOf(const tagKeyState& state)
{
    size_t bytes = sizeof(tagKept) + state.refs.capacity() * sizeof(struPageRef) + state.indexPages.capacity() * sizeof(LONG);
    if (state.last) bytes += state.last->image.capacity() + state.last->lastRecord.capacity();
    return bytes;
}

void CLastPages::Erase(std::unordered_map<int, tagKept>::iterator it)
{
    m_nBytes -= it->second.nBytes;
    m_recent.erase(it->second.recent);
    m_keys.erase(it);
}

void CLastPages::Trim()
{
    while (m_nBytes > m_nBudget && !m_recent.empty()) Forget(m_recent.back());
}

}  // namespace stg
