// CCustomIndexStkItem: one member of a custom composite index: the security (none for the cash
// records of a net-value index), three reserved ints kept as the file has them, and five values
// whose meaning depends on the index (see CCustomIndex). Owned by its index.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"
#include "foundation/BaseObject.h"

// The member record of the index file: its version, then label, reserved ints and values.
constexpr UINT kCustomIndexItemVersion = 0x103;

class CCustomIndexStkItem : public CBaseObject {
    DECLARE_SERIAL(CCustomIndexStkItem)
public:
    enum { kWeight = 0, kCustomWeight = 1, kWeightShare = 2, kUnused = 3, kContribution = 4, kValueCount = 5 };

    CCustomIndexStkItem() = default;
    explicit CCustomIndexStkItem(StkHandle stk) : m_pStk(std::move(stk)) {}

    // The member record; loading leaves the label read in m_strLabel for the index to resolve.
    void Serialize(CArchive& ar) override;
    // Value 0 by the weight kind (see CCustomIndex::SetWeightKind); 0 without a security. Also
    // notes whether the security's amount counts as turnover.
    void CalcWeight(int kind);
    // The security, reserved ints and values of the other member.
    void CopyFrom(const CCustomIndexStkItem& other);
    const std::string& GetLabel() const { return m_strLabel; }
    // The security's code; empty without one.
    std::string GetCode() const;

    StkHandle m_pStk;
    int m_nReserved[3] = {0, 0, 0};
    float m_fValue[kValueCount] = {0, 1000.0f, 0, 0, 0};
    // What a recalculation keeps while it runs (not in the file).
    float m_fBaseAmount = 0;                  // previous close times weight, for the contribution
    bool m_bAmountless = false;               // its amount is no turnover (kinds 7 and 10)
    std::unique_ptr<CStkHisData> m_pMinutes;  // today's minute bars
    int m_nCursor = -1;                       // the bar of m_pMinutes in hand

private:
    void ReadLabel(CArchive& ar, UINT version);

    std::string m_strLabel;  // as read, until the index finds the security
};
