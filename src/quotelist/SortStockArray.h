// The orderings of securities that quote lists, rankings and the analysis tools sort by. Every
// kind is a strict weak ordering, so a sort never runs outside the array; securities that lack
// the value go last and ties go by code, so a ranking stays put from one refresh to the next.
// The securities' values are read without their locks: sort on the user-interface thread.
#pragma once

#include "BaseObject/StkArray.h"

class CStk;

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

// The ranking window's kinds 0..12: 0 and 1 change percent, 2 amplitude, 3 amount, 4 volume,
// 5 turnover, 6 volume ratio, 7 bid/ask ratio, 8 bid/ask difference, 9 outer / inner volume,
// 10 outer - inner volume, 11 and 12 rise speed.
constexpr int kRankingKinds = 13;
// The quote field a ranking kind ranks (kinds 9 and 10: -1, they rank outer against inner).
int RankingField(int kind);
// The value a ranking kind ranks the security by.
float RankingValue(const CStk& stk, int kind);
// Securities without a last price (kinds 9 and 10: without volume; kind 9 also without inner
// volume) go last in both orders. A kind outside 0..12 changes nothing.
void SortRankingArray(StkArray& stks, int kind, bool ascending);

// Three-way comparison of two ints for qsort: negative, 0 or positive as *a is below, equal to
// or above *b.
int CompareInt(const void* a, const void* b);
