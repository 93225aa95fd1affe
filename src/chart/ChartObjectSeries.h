// CChartObjectSeries: a series of items (notes, events) that sit on bars: the items (not owned),
// each item's time, bar and place among the items shown on its bar, and each bar's count of
// shown items. The arrays are rebuilt whenever the items are mapped to new bars.
#pragma once

#include <memory>
#include <vector>

#include "chart/ChartSeries.h"

class CStk;
struct tagINFOMINE_ENTRY;

class CChartObjectSeries : public CChartSeries {
    DECLARE_DYNAMIC(CChartObjectSeries)
public:
    void FreeItemArrays();

    int m_nItems = 0;
    const tagINFOMINE_ENTRY* m_pItems = nullptr;
    std::vector<int> m_pItemTimes;
    std::vector<int> m_pBarItemCount;  // per bar
    std::vector<int> m_pItemBar;       // per item
    std::vector<int> m_pItemOrder;     // per item; -1 not shown
    std::shared_ptr<CStk> m_spStk;
};
