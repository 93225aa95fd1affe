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
