// CChartObject: the base of everything drawn inside a chart (data series, user drawings). It
// maps through two axes it does not own; they must outlive it while it paints.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/WinTypes.h"

class CChartAxis;
class CDC;
class CStkChart;

class CChartObject : public CObject {
    DECLARE_DYNAMIC(CChartObject)
public:
    // The pen width starts as the chart line-width option.
    CChartObject();

    virtual void Draw(CDC*) {}
    virtual void DrawSelected(CDC*) {}

    void SetColor(COLORREF cr) { m_crColor = cr; }

    CChartAxis* m_pXAxis = nullptr;
    CChartAxis* m_pYAxis = nullptr;
    CStkChart* m_pChart = nullptr;  // where a user sets it (drawings)
    COLORREF m_crColor = 0;
    int m_nPenStyle = 0;            // PS_SOLID .. PS_DASHDOTDOT
    // 0 or less keeps the object out of automatic scaling; below 0 hides a line series.
    int m_nPenWidth;
    BOOL m_bSelected = FALSE;       // selected series draw their markers
};
