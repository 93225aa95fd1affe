#include "settings/pickers/BlockRef.h"

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"

CBlockRef::CBlockRef(const CStkBlock* block) : m_pBlock(block)
{
    if (block != nullptr) m_strName = block->GetName();
}

CStkBlock* CBlockRef::Get() const
{
    const CStkData* store = GetStkData();
    if (m_pBlock == nullptr || store == nullptr) return nullptr;
    const int typeIndex = store->FindTypeOfBlock(m_pBlock);
    if (typeIndex < 0) return nullptr;
    CStkType* type = store->GetType(typeIndex);
    CStkBlock* block = type->GetBlock(type->IndexOfBlock(m_pBlock));
    // A block made later at the same address is another block.
    return block != nullptr && block->GetName() == m_strName ? block : nullptr;
}
