// tagHISDATA: one bar (32 bytes), as the history files, the driver and the formula engine
// exchange it; tagHISDATA_EXT: the order-book extension (84 bytes) of a bar built from ticks.
// Little-endian, packed; times are 32-bit UTC seconds.
#pragma once

#include <cstddef>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

// A bar time at or below this is a bar without a date.
constexpr time32_t kLastUndatedBarTime = 86399;

#pragma pack(push, 1)
struct tagHISDATA {
    time32_t time;  // day bars: a time on the trading date; intraday bars: the interval's end
    float fOpen;
    float fHigh;
    float fLow;
    float fClose;
    float fVolume;
    float fAmount;  // open interest for futures-like securities
    union {
        struct {
            WORD wAdvance;  // an index: rising members
            WORD wDecline;  // and falling members
        } index;
        LONG nTrades;  // futures and options: trades of the bar; otherwise 0
    } counts;
};

struct tagHISDATA_EXT {
    float fBuyPrice[5];
    float fBuyVolume[5];
    float fSellPrice[5];
    float fSellVolume[5];
    LONG nSide;  // the tick's side: non-zero for a trade at the ask (buyer-initiated)
};
#pragma pack(pop)

static_assert(sizeof(tagHISDATA) == 32);
static_assert(offsetof(tagHISDATA, time) == 0 && offsetof(tagHISDATA, fOpen) == 4
              && offsetof(tagHISDATA, fHigh) == 8 && offsetof(tagHISDATA, fLow) == 12
              && offsetof(tagHISDATA, fClose) == 16 && offsetof(tagHISDATA, fVolume) == 20
              && offsetof(tagHISDATA, fAmount) == 24 && offsetof(tagHISDATA, counts) == 28
              && offsetof(tagHISDATA, counts.index.wDecline) == 30);
static_assert(sizeof(tagHISDATA_EXT) == 84);
static_assert(offsetof(tagHISDATA_EXT, fBuyVolume) == 20 && offsetof(tagHISDATA_EXT, fSellPrice) == 40
              && offsetof(tagHISDATA_EXT, fSellVolume) == 60 && offsetof(tagHISDATA_EXT, nSide) == 80);

constexpr bool IsUndatedBarTime(time32_t time) { return time <= kLastUndatedBarTime; }
