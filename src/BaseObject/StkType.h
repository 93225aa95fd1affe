// CStkType: a node of the store's classification tree (a market's categories, the custom index
// market, the system node, the custom node, category and user nodes) holding its blocks in
// display order. This holds the node's identity, its owned blocks and the lookups the store
// uses; adding, renaming and deleting blocks and the block files come with the classification
// trees. Owned by the store; changed on the user-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"

class CStkBlock;

// Kinds of nodes and of their blocks; 0..11 are the built-in system blocks.
enum : int {
    STK_TYPE_MARKET = 30,
    STK_TYPE_CUSTOM_INDEX = 31,
    STK_TYPE_CUSTOM_INDEX_OTHER = 32,  // the custom index market's blocks after its first
    STK_TYPE_SYSTEM = 33,
    STK_TYPE_CUSTOM = 34,
    STK_TYPE_CATEGORY = 35,
};

constexpr int kSystemBlockCount = 12;
constexpr size_t kTypeNameBytes = 39;

class CStkType : public CObject {
    DECLARE_DYNAMIC(CStkType)

public:
    // The name is cut to 39 bytes of its code page 950 form.
    CStkType(std::string_view name, int kind);
    ~CStkType() override;
    CStkType(const CStkType&) = delete;
    CStkType& operator=(const CStkType&) = delete;

    const std::string& GetName() const { return m_strName; }
    int GetKind() const { return m_nKind; }

    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    // Null outside 0..count-1.
    CStkBlock* GetBlock(int index) const;
    // Takes the block; returns it.
    CStkBlock* AppendBlock(std::unique_ptr<CStkBlock> block);
    int IndexOfBlock(const CStkBlock* block) const;
    // The first block of exactly that name; with partial, else the first whose name holds the
    // text after its first character. Null or -1 when none.
    CStkBlock* FindBlock(std::string_view name, bool partial) const;
    int FindBlockIndex(std::string_view name, bool partial) const;

    CStkBlock* GetCurrentBlock() const { return m_pCurrentBlock; }
    void SetCurrentBlock(CStkBlock* block) { m_pCurrentBlock = block; }

private:
    std::vector<std::unique_ptr<CStkBlock>> m_blocks;
    std::string m_strName;
    int m_nKind;
    CStkBlock* m_pCurrentBlock = nullptr;  // one of m_blocks or null
};
