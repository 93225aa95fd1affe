// The records of a back-test: one trade, one optimisation combination's (or one security's)
// summary, one parameter's optimisation range, and the packed forms the result, optimisation
// and parameter files hold (docs/formats/backtest.md). Plain values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "BaseObject/StkArray.h"
#include "screening/ParamValues.h"

#pragma pack(push, 1)
// A trade as "TTR" files store it.
struct tagTRADE_RECORD {
    std::int32_t tTime = 0;          // the fill bar's time, unique within the trade list
    std::int16_t nSecurityIndex = 0; // position in the model's security list
    std::int16_t nType = 0;          // side × 8 + reason (ETradeType)
    float fPrice = 0;
    float fQuantity = 0;             // negative for closing trades
    float fProfit = 0;               // closing trades: after both fees
};
// A summary as "TTO" and "OPM" files store it.
struct tagEVL_ABS_RECORD {
    float fParams[kParamValueSlots] = {};
    float fNetProfitRate = 0;   // percent
    float fAnnualReturn = 0;    // percent
    float fWinRate = 0;         // percent
    float fSuccessRate = 0;     // percent
    std::int32_t nTrades = 0;
    float fTradesPerYear = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagTRADE_RECORD) == 20);
static_assert(offsetof(tagTRADE_RECORD, nSecurityIndex) == 4 && offsetof(tagTRADE_RECORD, nType) == 6);
static_assert(offsetof(tagTRADE_RECORD, fPrice) == 8 && offsetof(tagTRADE_RECORD, fProfit) == 16);
static_assert(sizeof(tagEVL_ABS_RECORD) == 88);
static_assert(offsetof(tagEVL_ABS_RECORD, fNetProfitRate) == 64 && offsetof(tagEVL_ABS_RECORD, nTrades) == 80);
static_assert(offsetof(tagEVL_ABS_RECORD, fTradesPerYear) == 84);

// Trade types: side (0 long, 1 short) × 8 + reason.
enum ETradeType : int {
    kTradeOpen = 0,          // entry signal
    kTradeClose = 1,         // exit signal
    kTradeForcedClose = 2,   // end of the test, negative funds
    kTradePeriodStop = 3,
    kTradeLossStop = 4,
    kTradeProfitStop = 5,
    kTradeTrailStop = 6,
    kTradeSidewaysStop = 7,
    kTradeShortSide = 8,
};

// One trade of a run.
struct SYSTRADE_ITEM : tagTRADE_RECORD {
    StkHandle pStk;
};

// One optimisation combination's result or one security's summary; no security for the
// combined result.
struct SYSTRADE_EVL_ABS : tagEVL_ABS_RECORD {
    StkHandle pStk;
};

// One parameter's current value and its optimisation range.
struct tagPARAM_RANGE {
    float fValue = 0;
    float fMin = 0;
    float fMax = 0;
    float fStep = 0;
};

// The trade list's order: by time.
inline int CompareTradeTime(const SYSTRADE_ITEM& a, const SYSTRADE_ITEM& b)
{
    return a.tTime - b.tTime;
}
