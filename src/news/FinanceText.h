// The company text's financial analysis page ("財務分析"): 37 ratios and figures of the
// security's latest financial report in five groups, each written out as its definition, the
// numbers put into it and the result. Built anew on every call, so the price-earnings row
// follows the current price; nothing is stored. Any thread that may read the security.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"

// Empty for an empty handle.
std::string BuildFinanceText(const StkHandle& stk);
