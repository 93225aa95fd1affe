/*
 * Keeps a bounded, numbered list of formula pointers in which null marks an empty slot.
 */
#include "analysis/stats/SpecIndis.h"

#include <cstddef>

CFormula* CSpecIndis::GetAt(int i) const
{
    return i >= 0 && i < GetSize() ? m_slots[static_cast<std::size_t>(i)] : nullptr;
}

bool CSpecIndis::Add(CFormula* formula)
{
    if (GetSize() >= kMaxSlots)
        return false;
    m_slots.push_back(formula);
    return true;
}

bool CSpecIndis::SetAt(int i, CFormula* formula)
{
    if (i < 0 || i >= kMaxSlots)
        return false;
    // Setting slot 5 of an empty list makes six slots, 0 to 4 being null.
    if (i >= GetSize())
        m_slots.resize(static_cast<std::size_t>(i) + 1, nullptr);
    m_slots[static_cast<std::size_t>(i)] = formula;
    return true;
}
