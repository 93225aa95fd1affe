// tagRADAR_TICK: one tick as the movement radar's rules take it. The security's quote record
// already holds the tick; the previous values are those of the record before it.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

struct tagRADAR_TICK {
    StkHandle stk;
    time32_t time = 0;
    float prevLast = 0;
    float prevBid1 = 0;
    float prevAsk1 = 0;
    float prevHigh = 0;
    float prevLow = 0;
    int buy = 0;  // non-zero: the trade is classed as a buy
};
