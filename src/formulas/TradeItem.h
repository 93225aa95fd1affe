// tagTRADE_ITEM: one trade of a trading-system run, as the trade list builds it for the charts and
// the back-tester. Times are seconds since 1970.
#pragma once

#include <cstddef>
#include <cstdint>

// Signal bits of a bar's value (CTradeSystem::CollectSignals, ApplyStopRules, BuildTradeList).
enum : int {
    SIGNAL_ENTER_LONG = 0x2,
    SIGNAL_EXIT_LONG = 0x4,
    SIGNAL_ENTER_SHORT = 0x8,
    SIGNAL_EXIT_SHORT = 0x10,
    SIGNAL_LONG_STOP_LOSS = 0x40,
    SIGNAL_LONG_TAKE_PROFIT = 0x80,
    SIGNAL_LONG_RETREAT = 0x100,
    SIGNAL_LONG_SIDEWAYS = 0x200,
    SIGNAL_SHORT_STOP_LOSS = 0x800,
    SIGNAL_SHORT_TAKE_PROFIT = 0x1000,
    SIGNAL_SHORT_RETREAT = 0x2000,
    SIGNAL_SHORT_SIDEWAYS = 0x4000,
    SIGNAL_TEST_END = 0x8000,  // closed at the last bar because the test ended
    SIGNAL_LONG_STOPS = 0x3C0,
    SIGNAL_SHORT_STOPS = 0x7800,
};

enum : std::int32_t { TRADE_LONG = 2, TRADE_SHORT = 8 };

struct tagTRADE_ITEM {
    std::int32_t nKind;        // TRADE_LONG or TRADE_SHORT
    std::int32_t nEntryIndex;  // bar of the entry
    std::int32_t tEntry;       // time of that bar
    float fEntryPrice;
    std::int32_t nExitIndex;
    std::int32_t tExit;
    float fExitPrice;          // -1 while the trade is open
    float fProfit;             // per cent, net of fees; written by the measures of the list
    std::int32_t nExitFlags;   // the signal bits that closed the trade
};
static_assert(sizeof(tagTRADE_ITEM) == 36);
static_assert(offsetof(tagTRADE_ITEM, fExitPrice) == 24 && offsetof(tagTRADE_ITEM, nExitFlags) == 32);
