/*
 * Sorts pointers to the table's rows by id once, in the constructor, leaving the table in its
 * category order; the other lookups all go through the binary search of FindById.
 */
#include "Wfl/InnerFncInfo.h"

#include <algorithm>

const CInnerFncInfo g_InnerFncInfo;

CInnerFncInfo::CInnerFncInfo() : m_ppRows(new const tagINNER_FNC*[kInnerFncRows]), m_nCount(kInnerFncRows)
{
    for (int i = 0; i < m_nCount; ++i)
        m_ppRows[i] = &g_InnerFncTable[i];
    // Rows that share an id end up in no particular order among themselves.
    std::sort(m_ppRows, m_ppRows + m_nCount,
              [](const tagINNER_FNC* a, const tagINNER_FNC* b) { return a->nId < b->nId; });
}

CInnerFncInfo::~CInnerFncInfo()
{
    delete[] m_ppRows;
}

const tagINNER_FNC* CInnerFncInfo::FindById(int id) const
{
    const tagINNER_FNC** end = m_ppRows + m_nCount;
    const tagINNER_FNC** it =
        std::lower_bound(m_ppRows, end, id, [](const tagINNER_FNC* row, int key) { return row->nId < key; });
    // The search stops at the first id not below the key, so an absent id gives the end or a
    // larger id.
    return it != end && (*it)->nId == id ? *it : nullptr;
}

bool CInnerFncInfo::IsCallableId(int id) const
{
    const tagINNER_FNC* row = FindById(id);
    return row && IsCallableFnc(*row);
}

int CInnerFncInfo::GetGroup(int id) const
{
    const tagINNER_FNC* row = FindById(id);
    return row ? row->nArgCount : 0;
}

std::string CInnerFncInfo::GetName(int id) const
{
    const tagINNER_FNC* row = FindById(id);
    // The closing row has a null name, which must not reach std::string.
    return row && row->pszName ? row->pszName : std::string();
}
