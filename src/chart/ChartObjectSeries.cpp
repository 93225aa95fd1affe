/*
 * Empties the four arrays but leaves the item pointer and count unchanged.
 */
#include "chart/ChartObjectSeries.h"

IMPLEMENT_DYNAMIC(CChartObjectSeries, CChartSeries)

void CChartObjectSeries::FreeItemArrays()
{
    m_pItemTimes.clear();
    m_pBarItemCount.clear();
    m_pItemBar.clear();
    m_pItemOrder.clear();
}
