#include "BaseObject/StkType.h"

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "foundation/TextHelpers.h"
#include "platform/sys/UiService.h"
#include "platform/base/CodePage.h"

IMPLEMENT_DYNAMIC(CStkType, CObject)

CStkType::CStkType(std::string_view name, int kind) : m_strName(CutToCp950Length(name, kTypeNameBytes)), m_nKind(kind)
{
}

CStkType::~CStkType() = default;

void CStkType::SetName(std::string_view name)
{
    m_strName = CutToCp950Length(name, kTypeNameBytes);
}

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

CStkBlock* CStkType::AddBlock(std::string_view name)
{
    if (FindBlockIndex(name, false) >= 0) {
        AfxMessageBox(kSameBlockNameText);
        return nullptr;
    }
    auto block = std::make_unique<CStkBlock>(name, m_nKind);
    block->DeriveShortCode();
    if (CStkData* store = GetStkData()) block->SetSerial(store->NextBlockSerial());
    // Saved once it is in the node: a user node's record names the node's blocks.
    CStkBlock* added = AppendBlock(std::move(block));
    added->Save(true);
    return added;
}

bool CStkType::RenameBlock(CStkBlock* block, std::string_view name)
{
    if (FindBlockIndex(name, false) >= 0) return false;
    RenameBlockFiles(*block, name);
    RenameHotBlockItems(block->GetName(), name);
    block->SetName(name);
    block->DeriveShortCode();
    block->Save(false);
    return true;
}

bool CStkType::DeleteBlock(CStkBlock*)
{
    return false;
}

CStkBlock* CStkType::ReleaseBlock(CStkBlock* block)
{
    const int index = IndexOfBlock(block);
    if (index < 0) return nullptr;
    CStkBlock* released = m_blocks[index].release();
    m_blocks.erase(m_blocks.begin() + index);
    if (m_pCurrentBlock == released) m_pCurrentBlock = nullptr;
    return released;
}

void CStkType::RenameBlockFiles(CStkBlock& block, std::string_view newName)
{
    if (CStkData* store = GetStkData()) store->Steps().renameBlockFiles.Each(block, std::string(newName));
}

void CStkType::DeleteBlockFiles(CStkBlock& block)
{
    if (CStkData* store = GetStkData()) store->Steps().deleteBlockFiles.Each(block);
}

void CStkType::RenameHotBlockItems(std::string_view oldName, std::string_view newName)
{
    CStkData* store = GetStkData();
    if (!store) return;
    // Whole "kind,name;" items only: a name that merely ends with the old one stays.
    std::vector<std::string> items;
    SplitString(store->GetHotBlockText(), items, ";");
    std::string text;
    bool renamed = false;
    for (const std::string& item : items) {
        if (item.empty()) continue;
        const size_t comma = item.find(',');
        if (comma != std::string::npos && std::string_view(item).substr(comma + 1) == oldName) {
            text += item.substr(0, comma + 1) + std::string(newName) + ";";
            renamed = true;
        } else {
            text += item + ";";
        }
    }
    if (!renamed) return;
    store->SetHotBlockText(text);
    store->SaveHotBlocks();
}
