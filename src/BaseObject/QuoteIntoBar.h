// A day bar brought up to the security's live quote: its close is the last price, its high and
// low take the quote's, and its volume the day's when the quote has one.
#pragma once

#include "BaseObject/HisData.h"
#include "BaseObject/StkReport.h"

// False (the bar untouched) while the quote has no last price.
bool MergeQuoteIntoBar(tagHISDATA& bar, const tagSTK_REPORT& quote);
