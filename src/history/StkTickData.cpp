/*
 * Keeps ticks in one block from the C allocator that grows in steps and is freed with the object.
 * Callers make room with Grow, write the ticks and set the count; FindTime searches only the ticks
 * that the count covers.
 */
#include "history/StkTickData.h"

#include <cstdlib>
#include <cstring>

#include "foundation/TimeHelpers.h"

namespace {

constexpr int kTickCycle = 2;  // ticks compare their times plainly

}  // namespace

CStkTickData::CStkTickData() : CStkTickData(kDefaultTickCapacity) {}

CStkTickData::CStkTickData(int capacity)
{
    if (capacity <= 0) return;
    m_pTicks = static_cast<tagTICKDATA*>(std::calloc(static_cast<size_t>(capacity), sizeof(tagTICKDATA)));
    if (m_pTicks) m_nCapacity = capacity;
}

CStkTickData::~CStkTickData()
{
    std::free(m_pTicks);
}

void CStkTickData::Release()
{
    std::free(m_pTicks);
    m_pTicks = nullptr;
    m_nCapacity = m_nCount = m_nAdded = 0;
}

int CStkTickData::Grow(int count)
{
    // Rounds up to the step: 100 stays 100 and 101 becomes 200.
    const int capacity = (count - 1) / kTickGrowStep * kTickGrowStep + kTickGrowStep;
    // The second test spares a needless move: 150001 ticks round up to 150100 but already fit the
    // default 150003.
    if (m_nCapacity >= capacity || (m_pTicks && m_nCapacity >= count && count > 0)) return 0;
    void* grown = std::realloc(m_pTicks, static_cast<size_t>(capacity) * sizeof(tagTICKDATA));
    if (!grown) {
        // A failed realloc leaves the old block allocated, so it is freed here.
        Release();
        return -1;
    }
    m_pTicks = static_cast<tagTICKDATA*>(grown);
    m_nCapacity = capacity;
    return 1;
}

int CStkTickData::FindTime(time32_t time, int nearestBefore) const
{
    if (m_nCount <= 0 || !m_pTicks) return -1;
    return FindTimeIndex(kTickCycle, m_pTicks, sizeof(tagTICKDATA), m_nCount, time, nearestBefore, 0);
}
