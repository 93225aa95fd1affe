// Stepping a time forward by whole bars of a cycle, on the trading days and inside the trading
// hours of a market. Thread-safe as far as the records passed are.
#pragma once

#include "BaseObject/TradeSession.h"
#include "BaseObject/TradeTime.h"

// The time `count` bars of the cycle after t (t below 86400: the current time). Day bars skip
// Saturdays and Sundays unless keepWeekends. Intraday cycles stay inside the segments of
// `market`'s current day when it is given (moved to the day of t), taking the segments of the
// security's own session instead when it has one (security may be null).
time32_t AddBarPeriods(time32_t t, int cycle, int count, const tagTRADE_TIME* market, int keepWeekends,
                       const CTradeSession* security);
