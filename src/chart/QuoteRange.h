// The value range of a price chart that has no bars yet, from the quote alone: the previous close
// (or the last price) in the middle, widened to the deepest book levels and, once trading has
// begun, to the day's high and low, at least a minimum half-width by the price decimals.
// Stateless.
#pragma once

struct tagSTK_REPORT;

void QuoteRange(const tagSTK_REPORT& quote, int nDecimals, float& fLow, float& fHigh);
