// CStkType: a node of the store's classification tree (a market's categories, the custom index
// market, the system node, the custom node, category and user nodes) holding its blocks in
// display order. This node keeps its blocks in memory only: it adds and renames them per node and
// refuses deletions (CStkType_V6 keeps the user's blocks in a block file). Owned by the store;
// changed on the user-interface thread only.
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
// Built-in system blocks by kind; the first two are the screening results.
constexpr const char* kSystemBlockNames[kSystemBlockCount] = {
    "條件選股", "上次選股", "系統預警", "鍵盤精靈", "投資帳戶", "指數成份股",
    "指數板塊", "股票板塊", "基金板塊", "其他股票", "選權板塊", "期貨板塊"};
constexpr int kWizardSystemBlock = 3;  // the keyboard wizard's last list
constexpr int kIndexSystemBlock = 6;
constexpr const char* kSameBlockNameText = "已存在同名板塊";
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
    void SetName(std::string_view name);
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

    // Null (after "已存在同名板塊") when this node has a block of that name.
    virtual CStkBlock* AddBlock(std::string_view name);
    // False when refused (a block of this node has the new name).
    virtual bool RenameBlock(CStkBlock* block, std::string_view name);
    // This node refuses every deletion. On success the block leaves the node and the caller
    // deletes it.
    virtual bool DeleteBlock(CStkBlock* block);

    CStkBlock* GetCurrentBlock() const { return m_pCurrentBlock; }
    void SetCurrentBlock(CStkBlock* block) { m_pCurrentBlock = block; }

protected:
    // Releases the block from the node; null when it is not one of its blocks.
    CStkBlock* ReleaseBlock(CStkBlock* block);
    // The store's hot-block items of the old name renamed (saved when any was).
    static void RenameHotBlockItems(std::string_view oldName, std::string_view newName);
    // The files kept under the block's name follow a new name, or go with the block.
    static void RenameBlockFiles(CStkBlock& block, std::string_view newName);
    static void DeleteBlockFiles(CStkBlock& block);

private:
    std::vector<std::unique_ptr<CStkBlock>> m_blocks;
    std::string m_strName;
    int m_nKind;
    CStkBlock* m_pCurrentBlock = nullptr;  // one of m_blocks or null
};
