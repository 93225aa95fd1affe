/*
 * Reads and writes the holdings as CInvStkItem records and finds one by its security handle.
 */
#include "invest/InvStkArray.h"

IMPLEMENT_SERIAL(CInvStkArray, CBaseArray, 1)

CInvStkArray::~CInvStkArray() = default;

void CInvStkArray::Serialize(CArchive& ar)
{
    SerializeItems(ar, kInvestArrayVersion, [](UINT) { return new CInvStkItem; });
}

CInvStkItem* CInvStkArray::Find(const StkHandle& stk) const
{
    // Without this an empty handle would match a holding whose own handle is empty.
    if (!stk) return nullptr;
    for (int i = 0; i < GetSize(); ++i)
        if (CInvStkItem* item = GetItem(i); item && item->m_stk == stk) return item;
    return nullptr;
}
