// A security's marker icon and its tip text, for quote lists, charts and the tick list.
// User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"

class CDC;

// Image 80 + mark of the shared small-image list, drawn transparently at (x, y) when the security
// has a mark; the mark (0 for none or an empty handle).
int DrawStockMark(CDC* pDC, const StkHandle& stk, int x, int y);

// The multi-line tip: name and code, last price, change, volume, turnover, volume ratio, shares,
// market value and the per-share values. Read from the range-statistics record while history
// recall is on, else from the quote record. Empty for an empty handle.
std::string FormatStockTip(const StkHandle& stk, bool recall);
