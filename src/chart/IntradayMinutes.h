// Minute indexes of a security's trading day for the intraday chart: index 0 is the first open,
// each trading minute counts one, and an index on a session boundary is the earlier close.
// Thin forms over the trading-hours record's minute conversions (TradeHours.h), which hold the
// arithmetic. Thread-safe as far as the record is.
#pragma once

#include <memory>

#include "platform/base/Clock.h"

class CStk;
class CStkMarketBase;

// The time of the minute index; 0 without trading hours.
time32_t MinuteIndexToTime(const CStk& stk, int index, bool secondSet);
void MinuteIndexToHourMinute(const CStk& stk, int index, int* pHour, int* pMinute, bool secondSet);
// 1 .. the day's minutes, on the market's own trading hours; 1 without a market.
int TimeToMinuteIndex(CStkMarketBase* pMarket, time32_t t, bool secondSet);
