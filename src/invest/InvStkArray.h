// CInvStkArray: the holdings of an investment account (CInvStkItem, owned), in the order their
// securities were first traded.
#pragma once

#include "foundation/BaseArray.h"
#include "invest/InvStkItem.h"

class CInvStkArray : public CBaseArray {
    DECLARE_SERIAL(CInvStkArray)
public:
    CInvStkArray() = default;
    ~CInvStkArray() override;

    // The array version (256, ignored when read), the count and the holding records.
    void Serialize(CArchive& ar) override;

    CInvStkItem* GetItem(int index) const { return static_cast<CInvStkItem*>(GetAt(index)); }
    // The first holding of that very security; null for none or an empty handle.
    CInvStkItem* Find(const StkHandle& stk) const;
};
