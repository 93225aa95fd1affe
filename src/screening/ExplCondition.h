// CExplCondition: what a screening runs over: groups of conditions (CConditionGroup, owned) and
// the blocks whose securities it screens, with its scope setting. The blocks belong to the market
// data store, which outlives every condition set. Base of CCombineCondition; no copies of its own
// (the combined condition copies through CopyBlocks).
#pragma once

#include <vector>

#include "foundation/BaseArray.h"
#include "screening/ConditionGroup.h"

class CStkBlock;

class CExplCondition : public CBaseArray {
    DECLARE_SERIAL(CExplCondition)
public:
    static constexpr UINT kVersion = 0x100;

    CExplCondition() = default;
    ~CExplCondition() override = default;

    // Null outside the set.
    CConditionGroup* GetGroup(int i) const { return static_cast<CConditionGroup*>(GetAt(i)); }
    // The other's block list in place of ours.
    virtual void CopyBlocks(const CExplCondition& other);

    // Version, scope, the block count and each block's name; the groups are the deriving
    // record's. Loading finds each name among the market data store's blocks and skips those it
    // does not hold.
    void Serialize(CArchive& ar) override;

    int m_nScope = 1;
    std::vector<CStkBlock*> m_blocks;
};
