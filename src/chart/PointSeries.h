// CPointSeries: a marker at every visible value, in the series' colour and width.
#pragma once

#include "chart/ChartSeries.h"

class CPointSeries : public CChartSeries {
    DECLARE_DYNAMIC(CPointSeries)
public:
    explicit CPointSeries(int nKind = PTR_BOX);
    void Draw(CDC* pDC) override;
};
