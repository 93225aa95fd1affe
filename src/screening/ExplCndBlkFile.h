// CExplCndBlkFile: the files of the automatic blocks: "<block folder><block name>.BKC" keeps a
// block's update flags and its screening condition (a CCombineCondition the block owns). The
// store loads them all once its blocks exist and moves or deletes a block's file with the block
// (the entries screening joins to the store's lists). User-interface thread.
#pragma once

#include <string>

#include "screening/ConditionLookups.h"

class CStkBlock;
class CStkData;

class CExplCndBlkFile {
public:
    static constexpr int kFlagCondition = 1;  // the file holds a screening condition
    static constexpr int kFlagAppend = 4;     // results are added to the members
    static constexpr const char* kIncompatible = "自動板塊設定檔中的條件選股類型不支持!檔案不兼容!";

    explicit CExplCndBlkFile(tagCONDITION_LOOKUPS lookups = {}) : m_lookups(std::move(lookups)) {}

    // "<folder><name>.BKC"; empty for a name that is no bare file name.
    static std::string FilePath(const std::string& folder, const std::string& name);
    // 1, or 0 after the write message (a name that names no file, a failed write, no condition).
    int SaveBlock(CStkBlock& block) const;
    // 1 when the block's file was read: the block takes its flags and condition (bound).
    int LoadBlock(CStkBlock& block) const;
    // Every block of the store that has a file loads it. Returns 1.
    int LoadAll() const;
    // True when the block's file is gone.
    bool DeleteFile(CStkBlock& block) const;
    // The block's file moved to the new name's; false (the old file kept) when the new name
    // names no file, after the write message, or when the move failed.
    bool RenameFile(CStkBlock& block, const std::string& newName) const;

    // The store's lists take this object's loading, renaming and deleting under the name; Leave
    // takes them back.
    void Join(CStkData& store, const std::string& name, int place) const;
    static void Leave(CStkData& store, const std::string& name);

private:
    static std::string Folder();

    tagCONDITION_LOOKUPS m_lookups;
};
