/*
 * Converts between a list of blocks and its stored text; looking names up needs the market data
 * store, and without one the list is empty.
 */
#include "analysis/market/BlockRange.h"

#include <algorithm>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"

std::vector<CStkBlock*> BlocksOfText(const std::string& text)
{
    std::vector<CStkBlock*> blocks;
    const CStkData* store = GetStkData();
    size_t from = 0;
    while (store && from < text.size()) {
        // Clamping find's npos lets a last name without ";" count; in "A;;B" the empty middle
        // piece has end == from and is skipped.
        const size_t end = std::min(text.find(';', from), text.size());
        if (CStkBlock* block = end > from ? store->FindBlockByName(text.substr(from, end - from)) : nullptr)
            blocks.push_back(block);
        from = end + 1;
    }
    return blocks;
}

std::string BlockRangeText(const std::vector<CStkBlock*>& blocks)
{
    std::string text;
    for (const CStkBlock* block : blocks)
        text += block->GetName() + ";";
    return text;
}
