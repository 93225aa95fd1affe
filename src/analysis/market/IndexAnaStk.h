// tagINDEXANA_STK: one constituent of the index on show, in its block's order, with what the
// index contribution computed for it. A copy shares the security.
#pragma once

#include <vector>

#include "BaseObject/StkArray.h"

struct tagINDEXANA_STK {
    int nPos = 0;                 // position in the block: the rows' block order
    StkHandle pStk;
    float fContribution = 0;      // index points since the previous close
    float fWeight = 0;
    float fShare = 0;             // percent of the basket's current value
    float fPointsPerUnit = 0;     // index points one unit of price moves
    float fUnitsPerPoint = 0;     // price move worth one index point
    float fInvestShares = 0;      // shares the investment amount buys
    float fPrevValue = 0;         // weight x previous close
    float fCurValue = 0;          // weight x price
    float fPrice = 0;             // last price, else the previous close
};

using IndexAnaRows = std::vector<tagINDEXANA_STK>;
