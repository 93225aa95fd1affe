// The quote table's column records and its seven column sets: what every quote-table view puts
// into its list's column manager when it is built, and the order a set shows when it has no
// saved layout.
#pragma once

#include <string>
#include <vector>

class CSpListColumnManager;

// Adds every column record in id order; the custom columns take the names of the indicator
// report's columns that have one.
void AddQuoteColumns(CSpListColumnManager& manager);
// The caption of custom column k (0..29): the report column's title, else "自設指標%d".
std::string GetCustomColumnCaption(int k);

// The default visible order of column set 0..6 (empty outside). Set 5 names finance values
// that have no column record.
std::vector<int> GetDefaultColumnOrder(int set);
// "基本行情" .. "自設指標"; empty outside 0..6.
std::string GetColumnSetName(int set);
