/*
 * Defines the market table's variables, which start empty or at zero.
 */
#include "app/MarketInfos.h"

std::vector<tagMARKET_INFO> MarketInfos;
std::map<std::string, tagMARKET_INFO> BuiltinMarkets;
int MarketCount = 0;
int NumOtherMarkets = 0;
std::string MainMarketCodes;
std::vector<std::string> MainMarketCodeArray;
