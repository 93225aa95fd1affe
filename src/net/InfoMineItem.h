// tagINFO_MINE_ITEM: one information-mine item as the stores and the user notes keep it:
// 129 bytes, a category byte, the creation time, the text length, the item's (bar) time at byte
// 13, then its texts in the order the hover tip shows them (code page 950 fields).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/WinTypes.h"

// Category bits of an item (and of the category mask that chooses the items shown).
enum : BYTE {
    MINE_USER_NOTE = 0x1,  // "用戶備註"
    MINE_INFO = 0x2,       // "訊息地雷"
};

#pragma pack(push, 1)
struct tagINFO_MINE_ITEM {
    BYTE nCategory;
    std::int32_t tCreated;
    std::int32_t nReserved;     // 0
    std::int32_t nTextLength;
    std::int32_t tTime;         // the time the item belongs to
    char szSource[32];
    char szSource2[32];
    char szTitle[32];
    char szLabel[16];           // the security's label
};
#pragma pack(pop)

static_assert(sizeof(tagINFO_MINE_ITEM) == 129);
static_assert(offsetof(tagINFO_MINE_ITEM, tTime) == 13 && offsetof(tagINFO_MINE_ITEM, szSource) == 17 &&
              offsetof(tagINFO_MINE_ITEM, szTitle) == 81 && offsetof(tagINFO_MINE_ITEM, szLabel) == 113);
