// CChartCtrl: the base of every chart: a plain object, not a window, with a rectangle, axes and
// lists of series, painted into whatever device context its owner hands it (screen, off-screen
// buffer, printer). It owns its y axis, its additional axes and the series of m_arrOwnSeries;
// of m_arrSeries it deletes those no one else owns. The time axis belongs to the chart that made
// it, and it owns its formula drawing series. The owner must outlive the chart. User-interface thread.
#pragma once

#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Rect.h"

class CChartAxis;
class CChartOwner;
class CChartSeries;
class CFncDrawSeries;
class CDC;

class CChartCtrl : public CObject {
    DECLARE_DYNAMIC(CChartCtrl)
public:
    explicit CChartCtrl(CChartOwner* pOwner);
    ~CChartCtrl() override;
    CChartCtrl(const CChartCtrl&) = delete;
    CChartCtrl& operator=(const CChartCtrl&) = delete;

    virtual void Draw(CDC*) {}
    virtual void RecalcLayout() {}

    // Stores the rectangle and lays the chart out again.
    void SetRect(int left, int top, int right, int bottom);
    CRect GetRect() const { return m_rcChart; }

    CChartOwner* m_pOwner;
    int m_nNextColor = 0;                    // next automatic series colour, 0..15
    std::vector<CChartSeries*> m_arrSeries;  // painted and hit-tested with the chart; not all owned
    std::vector<CChartSeries*> m_arrOwnSeries;
    std::vector<CFncDrawSeries*> m_arrDrawSeries;  // owned; reused from run to run
    std::vector<CChartAxis*> m_arrAxes;
    CRect m_rcChart{0, 0, 100, 100};
    CRect m_rcPlot;
    CRect m_rcYAxis;                         // right of the plot
    CRect m_rcXAxis;                         // below the plot
    int m_nTitleHeight = 0;                  // one title line
    int m_nYAxisWidth = 0;
    int m_nXAxisHeight = 0;
    int m_nLabelInset = 0;                   // kept free at the bottom of the y axis
    // Either flag makes the y axis paint its grid pass before the series.
    BOOL m_bGridH = FALSE;
    BOOL m_bGridV = TRUE;
    BOOL m_bHasXAxis = FALSE;
    CChartAxis* m_pXAxis = nullptr;          // the time axis
    CChartAxis* m_pYAxis = nullptr;
    BOOL m_bHasTitle = TRUE;

private:
    bool IsOwnSeries(const CChartSeries* pSeries) const;
};
