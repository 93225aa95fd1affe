// CExplChartCtrl: the success-rate test's distribution chart ("分佈圖"): successes (red) and
// failures (green) per time bucket, a comparison security's day closes in grey, the axes, and a
// strip with the counts of the bucket under the mouse. The figures are CExplChartData's; this
// window paints them through a backing image and repaints only the strip on mouse moves. It
// takes over the template's "LINE_CHART_CTRL" control. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/ui/Wnd.h"
#include "screening/successtest/ExplChartData.h"

class CDC;
class CExplSeries;

class CExplChartCtrl : public CWnd {
public:
    CExplChartCtrl();

    // The engine's period and buckets (kept by the engine, which must outlive their use here)
    // and the comparison security, then computed and redrawn.
    void SetSeries(const CExplSeries& engine, const StkHandle& comparison);
    void SetComparison(const StkHandle& stk);
    const CExplChartData& GetData() const { return m_data; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    // The security picker for the comparison; false when nothing was chosen.
    virtual bool PickComparison(StkHandle& stk);

private:
    DECLARE_MESSAGE_MAP()

    void Paint(CDC& dc);
    void PaintAxes(CDC& dc);
    void PaintComparison(CDC& dc);
    void PaintCurve(CDC& dc, int series, COLORREF colour);
    void PaintStrip(CDC& dc);

    CExplChartData m_data;
    RECT m_rcLegend{};
};
