/*
 * Stores a screening set's scope and blocks: blocks are written by name and come back as pointers
 * borrowed from the market data store.
 */
#include "screening/ExplCondition.h"

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CExplCondition, CBaseArray, 1)

void CExplCondition::CopyBlocks(const CExplCondition& other)
{
    m_blocks = other.m_blocks;
}

void CExplCondition::Serialize(CArchive& ar)
{
    CBaseArray::Serialize(ar);
    if (ar.IsStoring()) {
        int count = 0;
        // Null entries are not written, so they must not be counted: a block, a null and a block
        // give 2.
        for (const CStkBlock* block : m_blocks)
            count += block != nullptr ? 1 : 0;
        ar << kVersion << m_nScope << count;
        for (const CStkBlock* block : m_blocks)
            if (block != nullptr)
                ar << block->GetName();
        return;
    }
    UINT version = 0;
    int count = 0;
    ar >> version >> m_nScope >> count;
    m_blocks.clear();
    const CStkData* store = GetStkData();
    // A damaged count ends at the end of the data: every name takes at least its length byte.
    for (int i = 0; i < count; ++i) {
        std::string name;
        // The name is read even when no store can resolve it, which keeps the archive in step for
        // whatever follows.
        ar >> name;
        if (CStkBlock* block = store != nullptr ? store->FindBlockByName(name) : nullptr)
            m_blocks.push_back(block);
    }
}
