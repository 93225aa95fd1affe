// The category block text of a market definition ("name,unit,currency,decimals,kind,up,down;"
// per category) as the market dialogs edit it, and the names of the security kinds and
// currencies its fields number.
#pragma once

#include <string>
#include <vector>

constexpr int kMarketKindCount = 22;
constexpr int kMarketCurrencyCount = 5;

// "" outside the table.
const char* MarketKindName(int kind);
const char* MarketCurrencyName(int currency);

// The non-empty items of the text, in order.
std::vector<std::string> SplitCategories(const std::string& text);
// Every item followed by ";".
std::string JoinCategories(const std::vector<std::string>& items);
// The item's comma-separated fields.
std::vector<std::string> CategoryFields(const std::string& item);
