// tagINFOMINE_ENTRY: an information-mine item in memory: its kind byte and its index record,
// 129 bytes packed; a store keeps its entries in one contiguous array sorted by time.
#pragma once

#include <cstddef>

#include "net/InfoMineRecord.h"

// Kind bits of an entry (and of the kind filter that chooses the entries shown).
enum : BYTE {
    MINE_USER_NOTE = 0x1,  // "用戶備註", kept in the note folder
    MINE_INFO = 0x2,       // "訊息地雷", kept in the information folder
};

#pragma pack(push, 1)
struct tagINFOMINE_ENTRY {
    BYTE nKind;
    tagINFOMINE_RECORD rec;
};
#pragma pack(pop)

static_assert(sizeof(tagINFOMINE_ENTRY) == 129);
static_assert(offsetof(tagINFOMINE_ENTRY, rec) == 1);
