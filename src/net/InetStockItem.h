// tagInetStockItem: one security as the internet quote server names it in requests and in its
// security list: a flags byte (market bit and kind) and the six-character code, no terminator.
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

enum : BYTE {
    INET_MARKET_SH = 0x10,
    INET_MARKET_SZ = 0x20,
    INET_KIND_MASK = 0x0F,  // 0 an index, 1 to 3 other securities
};

#pragma pack(push, 1)
struct tagInetStockItem {
    BYTE bFlags;
    char szCode[6];
};
#pragma pack(pop)

static_assert(sizeof(tagInetStockItem) == 7 && offsetof(tagInetStockItem, szCode) == 1);
