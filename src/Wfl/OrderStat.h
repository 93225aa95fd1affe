// tagORDER_STAT: one record of the exchange's running order statistics of an index (36 bytes):
// the time and eight values, in the column order of BUYSHARES .. STRADEORDERS. Stored data of
// kind 7 and the live buffers of the driver link hold these. Little-endian, packed.
#pragma once

#include <cstddef>

#include "platform/base/Clock.h"

constexpr int kOrderStatColumns = 8;

#pragma pack(push, 1)
struct tagORDER_STAT {
    time32_t time;                    // seconds since 1970, UTC
    float fValue[kOrderStatColumns];  // buy, sell, traded volume; buy, sell orders; trades,
                                      // buy-side trades, sell-side trades
};
#pragma pack(pop)

static_assert(sizeof(tagORDER_STAT) == 36);
static_assert(offsetof(tagORDER_STAT, fValue) == 4);
