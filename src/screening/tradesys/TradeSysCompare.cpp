/*
 * Supplies three-way comparisons for sorting result lists. Each column case picks one measure or
 * text from both series and passes it to a shared helper, so every result is -1, 0 or 1.
 */
#include "screening/tradesys/TradeSysCompare.h"

#include <strings.h>

#include <string>

#include "BaseObject/Stk.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

// Comparing instead of subtracting avoids integer overflow and keeps fractional differences, which
// a cast to int would lose.
template <class T>
int Order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// strcasecmp promises only a sign, so its result is compared with 0 to bring it to -1, 0 or 1.
int OrderText(const std::string& a, const std::string& b)
{
    return Order(::strcasecmp(a.c_str(), b.c_str()), 0);
}

// A series without a security compares as an empty name and so comes first in ascending order.
std::string NameOf(const CTradeSeries& s)
{
    return s.m_spStk ? s.m_spStk->GetName() : std::string();
}

}  // namespace

int CompareSeriesAscending(const CTradeSeries* a, const CTradeSeries* b, int column)
{
    switch (column) {
    case 0: return OrderText(NameOf(*a), NameOf(*b));
    case 1: return OrderText(a->GetParamText(), b->GetParamText());
    case 2: return Order(a->m_fPeriodChange, b->m_fPeriodChange);
    case 3: return Order(a->m_fTotalProfit, b->m_fTotalProfit);
    case 4: return Order(a->m_fAverageProfit, b->m_fAverageProfit);
    case 5: return Order(a->m_fProfitNoLargestWin, b->m_fProfitNoLargestWin);
    case 6: return Order(a->m_fAverageWin, b->m_fAverageWin);
    case 7: return Order(a->m_fAverageLoss, b->m_fAverageLoss);
    case 8: return Order(a->m_fLargestWin, b->m_fLargestWin);
    case 9: return Order(a->m_fLargestLoss, b->m_fLargestLoss);
    case 10: return Order(a->m_nTradeCount, b->m_nTradeCount);
    case 11: return Order(a->m_nWinningTrades, b->m_nWinningTrades);
    case 12: return Order(a->m_nLosingTrades, b->m_nLosingTrades);
    case 13: return Order(a->m_fCoefficient, b->m_fCoefficient);
    default: return 0;
    }
}

// Swapping the arguments reverses the order and leaves ties at 0.
int CompareSeriesDescending(const CTradeSeries* a, const CTradeSeries* b, int column)
{
    return CompareSeriesAscending(b, a, column);
}

int CompareTestsByBest(const CTradeSysTest* a, const CTradeSysTest* b)
{
    if ((a->m_bResultsReady != 0) != (b->m_bResultsReady != 0))
        return a->m_bResultsReady ? -1 : 1;
    // The arguments are reversed so that the larger value comes first; two tests without results
    // tie.
    return a->m_bResultsReady ? Order(b->m_fBestValue, a->m_fBestValue) : 0;
}
