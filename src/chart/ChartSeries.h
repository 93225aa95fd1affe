// CChartSeries: one line of values over the bars of a chart (a formula output, and the base of
// the candles, volume, marks and formula drawings). It owns its values, keeps the window of bar
// indexes visible on its x axis, and paints, scales, hit-tests and describes itself. Its two axes
// are its chart's and must outlive it. User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "chart/ChartObject.h"
#include "chart/SeriesPointer.h"

class CDataArray;
class CStkHisData;

class CChartSeries : public CChartObject {
    DECLARE_DYNAMIC(CChartSeries)
public:
    CChartSeries();

    // A line through the visible values (a dot for one value); markers when selected.
    void Draw(CDC* pDC) override;
    // One XOR square about every 50 pixels.
    virtual void DrawMarkers(CDC* pDC);
    // The bar index hit, or -1.
    virtual int HitTest(int x, int y);
    // The visible extremes; FALSE when nothing is visible or the pen width keeps it out.
    virtual BOOL GetMinMax(float& fMin, float& fMax);
    virtual void CalcVisibleRange();
    // The name, a colon, the value and an arrow from the value before.
    virtual std::string TitleText(int nIndex);
    virtual std::string ValueText(int nIndex);
    virtual void SetHisData(CStkHisData*) {}

    void SetXAxis(CChartAxis* pAxis) { m_pXAxis = pAxis; }
    void SetYAxis(CChartAxis* pAxis) { m_pYAxis = pAxis; }
    void SetName(const std::string& name) { m_strName = name; }
    void SetVisibleRange(int first, int last);
    int VisibleCount() const { return m_nLastVisible - m_nFirstVisible + 1; }
    // Adopts the values: valid from first to last.
    void SetValues(std::vector<float> values, int first, int last);
    // A copy of a formula series, moved m_nShift bars to the right; an array without a valid
    // item leaves the series empty (m_nFirst -1).
    void SetData(const CDataArray* pData);
    void FreeData();
    bool HasValues() const { return !m_values.empty(); }
    float Value(int i) const { return m_values[static_cast<size_t>(i)]; }
    int XOfIndex(int i) const;
    int YOfValue(float v) const;
    BOOL InMarker(int px, int py, int x, int y) const;
    // Kinds 0..3 are taller than wide.
    void SetPointerStyle(int nKind);

    std::string m_strName;      // shown in the title as name and colon
    int m_nOutputIndex = 0;     // the formula output line it came from
    int m_nDecimals = -1;       // of ValueText; -1 automatic
    int m_nFirst = -1;          // first valid index
    int m_nLast = -1;
    int m_nCount = 0;           // indexes the values (or the bars) cover
    int m_nFirstVisible = -1;
    int m_nLastVisible = -1;    // -2 with m_nFirstVisible -1: nothing visible
    float m_fMax = 10.0f;       // of the last GetMinMax
    float m_fMin = 0.0f;
    BOOL m_bJoin = TRUE;        // joined by lines: hit on the joining segments
    BOOL m_bAutoColor = FALSE;  // the colour is an automatic series colour
    BOOL m_bOwnScale = FALSE;   // out of the group's range; painted on its own extremes
    CSeriesPointer m_pointer;
    int m_nShift = 0;           // bars a formula series moves right
    // A formula drawing series: owned by its chart's drawing-series list, never by a group.
    BOOL m_bDrawSeries = FALSE;
    BOOL m_bExplain = FALSE;    // a drawing series whose items carry explanation texts
    BOOL m_bTrimTail = FALSE;   // the visible window stops 5 values before the last one

protected:
    // The point of value i.
    POINT PointOf(int i) const { return {XOfIndex(i), YOfValue(Value(i))}; }
    bool IsVisible(int i) const { return i >= m_nFirstVisible && i <= m_nLastVisible; }
    // Near the segment from value a's point to value b's, within 3 pixels.
    bool NearJoin(int x, int y, int a, int b) const;

    std::vector<float> m_values;  // by bar index; meaningful from m_nFirst to m_nLast
};
