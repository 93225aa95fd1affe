#include "app/MarketInfos.h"

std::vector<tagMARKET_INFO> MarketInfos;
std::map<std::string, tagMARKET_INFO> BuiltinMarkets;
