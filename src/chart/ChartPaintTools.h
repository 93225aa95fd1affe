// CChartPaintTools: what a chart paints with for one paint: a 1-pixel pen of the axis-line colour,
// a brush of the background, the chart font and transparent text. The previous pen, brush, font
// and background mode come back at its end.
#pragma once

#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

class CDC;
class CFont;

class CChartPaintTools {
public:
    explicit CChartPaintTools(CDC* pDC);
    ~CChartPaintTools();
    CChartPaintTools(const CChartPaintTools&) = delete;
    CChartPaintTools& operator=(const CChartPaintTools&) = delete;

    // Back to the axis-line pen (after painters that select their own).
    void SelectLinePen();

private:
    CDC* m_pDC;
    CPen m_pen;
    CBrush m_brush;
    CPen* m_pOldPen;
    CBrush* m_pOldBrush;
    CFont* m_pOldFont;
    int m_nOldBkMode;
};
