/*
 * Holds a growable run of fixed-size records, each beginning with its time, in one block from the
 * C heap. Callers reserve room, copy records in and then set the count, since neither Reserve with
 * a positive n nor SetRecords raises it. When room cannot be had the buffer is emptied, so earlier
 * records and pointers are gone.
 */
#include "history/HisDataBuf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/TimeHelpers.h"

CHisDataBuf::CHisDataBuf(int recordSize, int bytes) : m_nRecordSize(recordSize)
{
    if (bytes > 0) {
        m_pData = static_cast<BYTE*>(std::calloc(static_cast<size_t>(bytes), 1));
        m_nCapacity = m_pData ? bytes : 0;
    }
}

CHisDataBuf::~CHisDataBuf()
{
    std::free(m_pData);
}

void CHisDataBuf::Release()
{
    std::free(m_pData);
    m_pData = nullptr;
    m_nCapacity = 0;
    m_nCount = 0;
}

BYTE* CHisDataBuf::Grow(int bytes)
{
    if (m_nCapacity >= bytes)
        return m_pData;
    void* grown = std::realloc(m_pData, static_cast<size_t>(bytes));
    // A failed realloc leaves the old block allocated, so it is freed here.
    if (!grown) {
        Release();
        return nullptr;
    }
    m_pData = static_cast<BYTE*>(grown);
    m_nCapacity = bytes;
    return m_pData;
}

BYTE* CHisDataBuf::Reserve(int n, int step)
{
    m_nGrowStep = step > 0 ? step : 1;
    // Empties the buffer but keeps its memory. The pointer may be null here without any failure,
    // so callers also look at n.
    if (n <= 0) {
        m_nCount = 0;
        return m_pData;
    }
    // Rounds up to whole steps: n 5 with step 4 gives 8 records. The sum is done in 64 bits
    // because the capacity is an int.
    const long long records = (static_cast<long long>(n - 1) / m_nGrowStep + 1) * m_nGrowStep;
    const long long bytes = records * m_nRecordSize;
    if (bytes > 0x7FFFFFFF) {
        Release();
        return nullptr;
    }
    return Grow(static_cast<int>(bytes));
}

void CHisDataBuf::Copy(const CHisDataBuf& other)
{
    m_nKind = other.m_nKind;
    if (other.m_nRecordSize > 0)
        m_nRecordSize = other.m_nRecordSize;
    if (!Reserve(other.m_nCount, m_nGrowStep) && other.m_nCount > 0)
        return;
    if (other.m_nCount > 0)
        std::memcpy(m_pData, other.m_pData, static_cast<size_t>(other.m_nCount) * m_nRecordSize);
    m_nCount = other.m_nCount;
}

int CHisDataBuf::SetRecords(int i, const void* src, int n)
{
    if (n > 0)
        std::memcpy(GetAt(i), src, static_cast<size_t>(n) * m_nRecordSize);
    return i;
}

int CHisDataBuf::InsertAt(int i, const void* src, int n)
{
    if (n <= 0)
        return i;
    // This may move the block, so src must not point into this buffer. The index comes back on
    // failure too.
    if (!Reserve(m_nCount + n, m_nGrowStep))
        return i;
    if (i < m_nCount)
        std::memmove(GetAt(i + n), GetAt(i), static_cast<size_t>(m_nCount - i) * m_nRecordSize);
    std::memcpy(GetAt(i), src, static_cast<size_t>(n) * m_nRecordSize);
    m_nCount += n;
    return i;
}

int CHisDataBuf::RemoveAt(int i, int n)
{
    // With 10 records, i 3 and n 2, records 5 to 9 move down to 3. At the tail only the count
    // drops.
    if (i + n < m_nCount)
        std::memmove(GetAt(i), GetAt(i + n), static_cast<size_t>(m_nCount - i - n) * m_nRecordSize);
    m_nCount -= n;
    return i;
}

void CHisDataBuf::Sort()
{
    if (m_nCount <= 1 || m_nRecordSize < static_cast<int>(sizeof(time32_t)))
        return;
    // Records mostly come in order (files, packets): a pass finds that.
    int i = 1;
    while (i < m_nCount && GetTimeAt(i - 1) <= GetTimeAt(i))
        ++i;
    if (i == m_nCount)
        return;
    std::vector<int> order(static_cast<size_t>(m_nCount));
    for (i = 0; i < m_nCount; ++i)
        order[static_cast<size_t>(i)] = i;
    // Indexes are sorted because the record size is known only at run time. Records of equal time
    // may change places, as std::sort is not stable.
    std::sort(order.begin(), order.end(), [this](int a, int b) { return GetTimeAt(a) < GetTimeAt(b); });
    const size_t size = static_cast<size_t>(m_nRecordSize);
    std::vector<BYTE> sorted(size * static_cast<size_t>(m_nCount));
    for (size_t k = 0; k < order.size(); ++k)
        std::memcpy(sorted.data() + k * size, GetAt(order[k]), size);
    std::memcpy(m_pData, sorted.data(), sorted.size());
}

int CHisDataBuf::FindTime(time32_t time, int floor, int exact) const
{
    if (m_nCount <= 0 || !m_pData)
        return -1;
    return FindTimeIndex(m_nKind, m_pData, m_nRecordSize, m_nCount, time, floor, exact);
}
