/*
 * Hands out the records of a run in call order, reusing those of earlier runs, so BeginRun must
 * come before a run's first NextItem.
 */
#include "Wfl/FncDrawArray.h"

CFncDrawItem& CFncDrawArray::NextItem()
{
    ++m_nUsed;
    if (GetSize() < m_nUsed) {
        auto* item = new CFncDrawItem();
        Add(item);
        return *item;
    }
    CFncDrawItem& item = *GetItem(m_nUsed - 1);
    item.ResetForCall();
    return item;
}

void CFncDrawArray::BeginRun()
{
    m_nUsed = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CFncDrawItem& item = *GetItem(i);
        item.m_nFirstValid = -1;
        item.m_strText.clear();
    }
}
