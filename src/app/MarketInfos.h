// CMarketInfos: the market definition table: one row per market, the last row the custom index
// market (so the store has MarketCount markets and MarketCount + 1 rows), the built-in rows by
// market code and the main markets' codes. The program's one table is made empty by the
// application context; the market settings fill it at start-up on the user-interface thread,
// before any reader. A plain value.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/MarketInfo.h"

// Rows the table may hold, the custom index market included.
constexpr int kMaxMarkets = 60;

class CMarketInfos {
public:
    std::vector<tagMARKET_INFO> Infos;
    std::map<std::string, tagMARKET_INFO> BuiltinMarkets;
    // The markets are rows 0 .. MarketCount - 1; row MarketCount is the custom index market, the
    // last row (so Infos.size() == MarketCount + 1 once the settings have loaded).
    int MarketCount = 0;
    // Markets counted from the end of the list (the custom index market not counted) that the
    // quote list shows under one tab; below MarketCount.
    int NumOtherMarkets = 0;
    // The main markets' codes joined by ";", and split.
    std::string MainMarketCodes;
    std::vector<std::string> MainMarketCodeArray;
};
