// CStkType_V6: the node whose blocks are the user's: the system node (its built-in blocks and the
// user's system-side blocks, "System.BLK") and the custom node ("自選股" first, "Custom.BLK"). It
// keeps the block file open for the run; every change of its list rewrites the "(LIST)" stream
// and commits the file. Owned by the store; changed on the user-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "BaseObject/BlockListItem.h"
#include "BaseObject/StkType.h"
#include "platform/base/WinTypes.h"

namespace stg {
class CStorage;
}

constexpr const char* kBlockListKey = "(LIST)";
constexpr const char* kCustomBlockName = "自選股";
constexpr const char* kSystemTypeName = "系統板塊";

class CStkType_V6 : public CStkType {
    DECLARE_DYNAMIC(CStkType_V6)

public:
    CStkType_V6(std::string_view name, int kind);
    ~CStkType_V6() override;

    // Opens the block file in the store's block folder (created when missing) and builds the
    // blocks from its list; false when the file cannot be opened (the fixed blocks still exist).
    bool Load();
    bool SaveList();
    // False when refused or unchanged, or when the block has no list record.
    bool SetBlockCode(CStkBlock* block, std::string_view code);
    // "%06d": one above the highest in use, or the lowest gap once 999999 is in use.
    std::string NextFreeKey() const;
    // Imports a legacy list file into target, or into a new block named after the file.
    bool ImportSbkFile(const std::string& path, CStkBlock* target);

    CStkBlock* AddBlock(std::string_view name) override;
    bool RenameBlock(CStkBlock* block, std::string_view name) override;
    bool DeleteBlock(CStkBlock* block) override;

    const tagBLOCK_LIST_ITEM* FindItem(std::string_view blockName) const;
    // Null while the file is not open.
    stg::CStorage* GetBlockFile() const;

private:
    using ItemHandle = std::shared_ptr<tagBLOCK_LIST_ITEM>;

    bool IsFixedBlock(const CStkBlock* block) const;
    ItemHandle AddItem(std::string_view key, std::string_view name, std::string_view code, std::string memo = {});
    void EraseItem(const ItemHandle& item);
    void ParseList(const std::string& bytes);
    std::string BuildList() const;
    void BuildSystemBlocks();
    void BuildCustomBlocks();
    bool ImportLegacyFiles();
    bool ReadSbk(const std::string& path, CStkBlock*& target, bool& created);

    std::shared_ptr<stg::CStorage> m_pFile;
    std::map<std::string, ItemHandle> m_byName;  // by the code page 950 name (its byte order)
    std::map<int, ItemHandle> m_byNumber;
};
