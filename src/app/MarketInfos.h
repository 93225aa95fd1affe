// The market definition table: one row per market, the last row the custom index market (so
// the store has size - 1 markets), and the built-in rows by market code. Built empty; the
// market settings fill both at start-up on the user-interface thread, before any reader.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/MarketInfo.h"

extern std::vector<tagMARKET_INFO> MarketInfos;
extern std::map<std::string, tagMARKET_INFO> BuiltinMarkets;

// Rows the table may hold, the custom index market included.
constexpr int kMaxMarkets = 60;
// The markets are rows 0 .. MarketCount - 1; row MarketCount is the custom index market, the
// last row (so MarketInfos.size() == MarketCount + 1 once the settings have loaded).
extern int MarketCount;
// Markets counted from the end of the list (the custom index market not counted) that the quote
// list shows under one tab; below MarketCount.
extern int NumOtherMarkets;
// The main markets' codes joined by ";", and split.
extern std::string MainMarketCodes;
extern std::vector<std::string> MainMarketCodeArray;
