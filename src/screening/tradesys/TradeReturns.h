// The arithmetic the summary and the report share: a trade's return at a price and the running
// total of returns, compounded or simply added.
#pragma once

#include "formulas/TradeItem.h"
#include "platform/base/Clock.h"

constexpr int kSecondsPerDay = 86400;
constexpr int kDaysPerYear = 365;

// The fraction gained at price by a trade entered at its entry price: a short gains on a fall.
inline double TradeReturn(const tagTRADE_ITEM& trade, float price)
{
    const double r = (static_cast<double>(price) - trade.fEntryPrice) / trade.fEntryPrice;
    return trade.nKind == TRADE_SHORT ? -r : r;
}

// Totals start at 1.
inline void AddReturn(double& total, double r, bool compound)
{
    total = compound ? total * (1 + r) : total + r;
}

inline int WholeDays(time32_t start, time32_t end)
{
    return static_cast<int>((static_cast<long long>(end) - start) / kSecondsPerDay);
}

// a / b, and 0 where b is too small to divide by.
inline double SafeRatio(double a, double b)
{
    constexpr double kSmallest = 1.1754944e-38;
    return b > kSmallest || b < -kSmallest ? a / b : 0.0;
}
