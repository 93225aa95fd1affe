#include "Wfl/DataArray.h"

#include <cstdlib>
#include <cstring>

CDataArray::CDataArray(int count, int firstValid)
{
    SetSize(count, firstValid);
}

CDataArray::CDataArray(const CDataArray* source)
{
    Copy(source);
}

CDataArray::~CDataArray()
{
    std::free(m_pItems);
    m_nCapacity = 0;
}

void CDataArray::SetSize(int count, int firstValid)
{
    if (count < 0)
        count = 0;
    if (m_nCapacity < count) {
        void* grown = std::realloc(m_pItems, sizeof(float) * static_cast<size_t>(count));
        if (grown) {
            m_pItems = static_cast<float*>(grown);
            std::memset(m_pItems + m_nCapacity, 0, sizeof(float) * static_cast<size_t>(count - m_nCapacity));
            m_nCapacity = count;
        } else {
            std::free(m_pItems);
            m_pItems = nullptr;
        }
    }
    if (!m_pItems) {
        m_nCapacity = 0;
        m_nSize = 0;
        m_nFirstValid = -1;
        return;
    }
    m_nSize = count;
    m_nFirstValid = firstValid < count ? firstValid : -1;
}

void CDataArray::Copy(const CDataArray* source)
{
    if (!source)
        return;
    m_dwTag = source->m_dwTag;
    SetSize(source->m_nSize, source->m_nFirstValid);
    const int first = source->m_nFirstValid;
    if (m_nSize > 0 && first >= 0 && first < m_nSize && m_pItems && source->m_pItems)
        std::memcpy(m_pItems + first, source->m_pItems + first, sizeof(float) * static_cast<size_t>(m_nSize - first));
}

void CDataArray::Fill(float value, std::uint32_t tag)
{
    m_dwTag = tag;
    m_nFirstValid = 0;
    for (int i = 0; i < m_nSize; ++i)
        m_pItems[i] = value;
}

bool CDataArray::GetMinMax(float* min, float* max, int start, int end) const
{
    if (end < start || start < 0 || start < m_nFirstValid || end >= m_nSize || !m_pItems)
        return false;
    float lo = m_pItems[start];
    float hi = lo;
    for (int i = start + 1; i <= end; ++i) {
        if (m_pItems[i] < lo)
            lo = m_pItems[i];
        if (m_pItems[i] > hi)
            hi = m_pItems[i];
    }
    *min = lo;
    *max = hi;
    return true;
}
