// tagPERIOD_REQUEST: what a period build asks of its source bars.
#pragma once

#include "platform/base/Clock.h"

struct tagPERIOD_REQUEST {
    int nKind = 0;             // period kind 1..14
    int nCount = 0;            // day bars: keep only the last count (0: all)
    int nSplitMode = 0;        // ex-rights mode 0, 1 or 2
    time32_t tEnd = 0;         // 0: open
    time32_t tStart = 0;       // 0: open
    bool bScalePrices = false;
    bool bFillGaps = false;    // day-based kinds: one bar per calendar day
    bool bAppendSimulated = false;
    int nLength = 0;           // N of kinds 12, 13 and 14 (0: the option's)
    bool bPrepared = false;    // the source is already adjusted and clipped
    time32_t tReplay = 0;      // a replay's time reached: day bars rebuild its day (0: no replay)
};
