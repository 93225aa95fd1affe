// tagBLOCK_LIST_ITEM: one block's record in a block file's list stream, shared by the node's
// name and number maps. Texts are UTF-8 here, cut to their code page 950 widths when set.
#pragma once

#include <string>

constexpr size_t kBlockKeyBytes = 7;        // six digits
constexpr size_t kBlockListNameBytes = 79;
constexpr size_t kBlockCodeBytes = 7;

struct tagBLOCK_LIST_ITEM {
    std::string strKey;   // "%06d"
    std::string strName;
    std::string strCode;
    std::string strMemo;
};
