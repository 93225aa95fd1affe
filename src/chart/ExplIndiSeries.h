// CExplIndiSeries: the bars where the main chart's screening condition fires, as arrows under
// (long) or over (short) the candles, with a tip that measures what the signal gained within the
// screening's target period. The engine, its condition and the candles belong to the chart's
// screening layer. User-interface thread.
#pragma once

#include <memory>

#include "chart/PointSeries.h"

class CCandleSeries;
class CCondition;
class CExplSeries;
class CStk;

class CExplIndiSeries : public CPointSeries {
    DECLARE_DYNAMIC(CExplIndiSeries)
public:
    void Draw(CDC* pDC) override;
    void DrawMarkers(CDC* pDC) override;
    int HitTest(int x, int y) override;
    // Signals never take part in scaling.
    BOOL GetMinMax(float&, float&) override { return FALSE; }
    std::string TitleText(int nIndex) override;

    // Target period, profit, direction and kind of the engine, and its first condition unless
    // the condition is a combined one.
    void SetCondition(CExplSeries* pExpl);
    // The results array the engine fills: one int per bar, zeroed.
    int* ResetResults(int nCount);

    CCandleSeries* m_pCandles = nullptr;
    std::shared_ptr<CStk> m_spStk;
    int m_nDays = 0;
    float m_fTarget = 0.0f;
    int m_nDirection = 0;
    CExplSeries* m_pExpl = nullptr;
    int m_nCondKind = 0;
    const CCondition* m_pCondition = nullptr;

private:
    int SignalAt(int i) const;
    int SignalY(int i) const;
    std::vector<int> m_results;
};
