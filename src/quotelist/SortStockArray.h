// The orderings of securities that quote lists, rankings and the analysis tools sort by. Every
// kind is a strict weak ordering, so a sort never runs outside the array; securities that lack
// the value go last and ties go by code, so a ranking stays put from one refresh to the next.
// The securities' values are read without their locks: sort on the user-interface thread.
#pragma once

#include "BaseObject/StkArray.h"

enum : int {
    SORT_BY_CODE = 0,
    SORT_BY_NAME = 1,
    SORT_BY_QUOTE = 2,        // index: the quote field; 55 the total of trades (fields 22 + 23)
    SORT_BY_FINANCE = 3,      // index: the finance value
    SORT_BY_MARK = 4,
    SORT_BY_SORT_VALUE = 5,   // index: the indicator-sort slot 0..7
    SORT_BY_CUSTOM = 6,       // index: the custom indicator 0..29
    SORT_BY_DISPLAY_CODE = 7,
};

// ascending non-zero for ascending order; useSecondQuote makes SORT_BY_QUOTE read the history-
// period quote. Another kind, or fewer than two entries, changes nothing.
void SortStockArray(StkArray& stks, int kind, int ascending, int index, int useSecondQuote);

// Three-way comparison of two ints for qsort: negative, 0 or positive as *a is below, equal to
// or above *b.
int CompareInt(const void* a, const void* b);
