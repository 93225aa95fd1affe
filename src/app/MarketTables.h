// The fixed parts of the market definitions: the default row, the built-in definitions of known
// market codes, the main-market candidates and the category-mask lookup. Filled on the
// user-interface thread at start-up, before any reader.
#pragma once

#include <string>
#include <string_view>

#include "app/MarketInfo.h"

// The machine's hours east of UTC; 8 until start-up reads the system time zone.
extern int g_nTimeZoneHours;

constexpr const char* kInitialMainMarketCodes = "TW;TO;TF;OP;SF;WH;ID";
// Codes that become main markets when their System\cfg\mkt_<code>.xml exists, in list order.
constexpr const char* kMainMarketCandidates = "TW;TO;TF;OP;WH;ID";
constexpr const char* kCustomIndexCode = "UI";
constexpr const char* kCustomIndexTypeMask = "I@##,1;@@##,0";
constexpr const char* kCustomIndexSubTypes = "板塊指數,100,0,2,13;投資指數,100,0,2,12";

class CMarketInfos;

// The row a new market starts from: the machine's time zone, 09:30-11:30 and 13:00-15:00.
void SetDefaultMarketInfo(tagMARKET_INFO& info);
// The rows become kMaxMarkets default rows; the built-in rows take the built-in definitions.
void InitMarketTables(CMarketInfos& markets);
// The main markets' codes take the initial list.
void InitMarketCodeList(CMarketInfos& markets);
// Sessions the loader takes from a built-in definition when the store lacks them.
int GetBuiltinSessionLimit(const std::string& code, int builtinSessionCount);
// The sub-type of a security code by a category mask ("pattern,index;..."): the index of the
// first matching pattern, 0 when that index is outside 0..subTypeCount-1; -1 when none matches.
int GetTypeMaskSubType(const std::string& typeMask, std::string_view code, int subTypeCount);
