/*
 * Folds a quote into a bar whose high can only rise and low only fall.
 */
#include "BaseObject/QuoteIntoBar.h"

#include <algorithm>

bool MergeQuoteIntoBar(tagHISDATA& bar, const tagSTK_REPORT& quote)
{
    if (quote.fLast <= 0.0f)
        return false;
    bar.fClose = quote.fLast;
    bar.fHigh = std::max({bar.fHigh, quote.fHigh, quote.fLast});
    // A quote low of zero would otherwise become the bar's low.
    bar.fLow = std::min({bar.fLow, quote.fLow > 0.0f ? quote.fLow : quote.fLast, quote.fLast});
    if (quote.fVolume > 0.0f)
        bar.fVolume = quote.fVolume;
    return true;
}
