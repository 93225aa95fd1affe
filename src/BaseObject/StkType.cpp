#include "BaseObject/StkType.h"

#include "BaseObject/StkBlock.h"
#include "platform/base/CodePage.h"

IMPLEMENT_DYNAMIC(CStkType, CObject)

CStkType::CStkType(std::string_view name, int kind) : m_strName(CutToCp950Length(name, kTypeNameBytes)), m_nKind(kind)
{
}

CStkType::~CStkType() = default;

CStkBlock* CStkType::GetBlock(int index) const
{
    return index >= 0 && index < GetBlockCount() ? m_blocks[index].get() : nullptr;
}

CStkBlock* CStkType::AppendBlock(std::unique_ptr<CStkBlock> block)
{
    m_blocks.push_back(std::move(block));
    return m_blocks.back().get();
}

int CStkType::IndexOfBlock(const CStkBlock* block) const
{
    for (int i = 0; i < GetBlockCount(); ++i)
        if (m_blocks[i].get() == block) return i;
    return -1;
}

CStkBlock* CStkType::FindBlock(std::string_view name, bool partial) const
{
    return GetBlock(FindBlockIndex(name, partial));
}

int CStkType::FindBlockIndex(std::string_view name, bool partial) const
{
    for (int i = 0; i < GetBlockCount(); ++i)
        if (m_blocks[i]->GetName() == name) return i;
    if (!partial) return -1;
    for (int i = 0; i < GetBlockCount(); ++i) {
        const size_t at = m_blocks[i]->GetName().find(name);
        if (at != std::string::npos && at > 0) return i;
    }
    return -1;
}
