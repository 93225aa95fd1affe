// CKPatternSeries: the K-line patterns that the pattern finder recognises, each circled over the
// bars it spans with its name beside the circle. The value of a bar is the number of the pattern
// ending there, 0 none. Not hit-tested. The candles belong to the chart. User-interface thread.
#pragma once

#include <memory>

#include "chart/ChartSeries.h"

class CCandleSeries;
class CStk;

class CKPatternSeries : public CChartSeries {
    DECLARE_DYNAMIC(CKPatternSeries)
public:
    void Draw(CDC* pDC) override;
    int HitTest(int, int) override { return -1; }
    std::string TitleText(int) override { return {}; }

    // The patterns of the candles' bars; without bars the values are freed.
    void FindPatterns();

    std::shared_ptr<CStk> m_spStk;
    CCandleSeries* m_pCandles = nullptr;
};
