/*
 * Gives a sort the three-way order of two statistics records by one list column, texts ascending
 * and numbers with the larger first.
 */
#include "screening/ExplResults.h"

#include "BaseObject/Stk.h"

namespace {

template <class T>
int LargerFirst(T a, T b)
{
    // For 7 against 3 this is -1, so the record with 7 comes first.
    return a > b ? -1 : a < b ? 1 : 0;
}

int CompareText(const std::string& a, const std::string& b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

int CompareExplResults(const tagEXPL_RESULT& a, const tagEXPL_RESULT& b, int column)
{
    switch (column) {
    case 0:
    case 1:
        // A record without a security ties with whatever it is compared to in the two text
        // columns.
        if (!a.spStk || !b.spStk)
            return 0;
        return column == 0 ? CompareText(a.spStk->GetCode(), b.spStk->GetCode())
                           : CompareText(a.spStk->GetName(), b.spStk->GetName());
    case 2: return LargerFirst(a.nSuccesses, b.nSuccesses);
    case 3: return LargerFirst(a.nFailures, b.nFailures);
    case 4: return LargerFirst(a.nIncomplete, b.nIncomplete);
    case 5: return LargerFirst(a.fSuccessRate, b.fSuccessRate);
    case 6: return LargerFirst(a.fMaxProfit1, b.fMaxProfit1);
    case 7: return LargerFirst(a.fAvgProfit1, b.fAvgProfit1);
    case 8: return LargerFirst(a.fAvgProfit2, b.fAvgProfit2);
    default: return 0;
    }
}
