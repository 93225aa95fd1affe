// CVolumeSeries: the volume bars under the candles, coloured by the direction of their price
// bars; on real-time trend data the trend volume. The bars are not owned. User-interface thread.
#pragma once

#include "chart/CandleSeries.h"

class CVolumeSeries : public CCandleSeries {
    DECLARE_DYNAMIC(CVolumeSeries)
public:
    void Draw(CDC* pDC) override;
    void DrawMarkers(CDC* pDC) override;
    // Between the volume's top and the zero line of a bar.
    int HitTest(int x, int y) override;
    // A positive minimum scales from 0.
    BOOL GetMinMax(float& fMin, float& fMax) override;
    std::string TitleText(int nIndex) override;
    using CCandleSeries::SetHisData;
    // With bCopy the values become the bars' volumes.
    void SetHisData(CStkHisData* pHisData, BOOL bCopy);

    BOOL m_bVolBars = TRUE;  // boxes in the line width; 0: plain lines of the series' pen width
    BOOL m_bDirectionColors = TRUE;  // 0: every bar in the series colour

private:
    void DrawTrendVolume(CDC* pDC);
};
