// CChartSeries: one line of values over the bars of a chart.
#pragma once

#include <string>

#include "chart/ChartObject.h"

class CChartSeries : public CChartObject {
    DECLARE_DYNAMIC(CChartSeries)
public:
    std::string m_strName;      // shown in the title as name and colon
    // A formula drawing series: owned by its chart's drawing-series list, never by a group.
    BOOL m_bDrawSeries = FALSE;
};
