// The store's block set-up: the system and custom nodes.
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType_V6.h"

void CStkData::CreateSystemTypes()
{
    m_pSystemType = AddType(std::make_unique<CStkType_V6>(kSystemTypeName, STK_TYPE_SYSTEM));
    for (int kind = 0; kind < kSystemBlockCount; ++kind) {
        auto block = std::make_unique<CStkBlock>(kSystemBlockNames[kind], kind);
        block->DeriveShortCode();
        m_pSystemType->AppendBlock(std::move(block));
    }
    m_pCustomType = AddType(std::make_unique<CStkType_V6>(kCustomBlockName, STK_TYPE_CUSTOM));
}

void CStkData::LoadSystemBlocks()
{
    if (auto* system = dynamic_cast<CStkType_V6*>(m_pSystemType)) system->Load();
    if (auto* custom = dynamic_cast<CStkType_V6*>(m_pCustomType)) custom->Load();
}
