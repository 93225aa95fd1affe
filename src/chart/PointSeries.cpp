/*
 * Draws the series by passing each visible point to its pointer, which the constructor sets up as
 * a small unfilled marker of the requested kind.
 */
#include "chart/PointSeries.h"

IMPLEMENT_DYNAMIC(CPointSeries, CChartSeries)

CPointSeries::CPointSeries(int nKind)
{
    m_pointer.m_bShown = TRUE;
    m_pointer.m_nHalfWidth = 3;
    m_pointer.m_nHalfHeight = 3;
    m_pointer.m_bFilled = FALSE;
    SetPointerStyle(nKind);
}

void CPointSeries::Draw(CDC* pDC)
{
    if (!HasValues() || m_nFirstVisible < 0)
        return;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        const POINT p = PointOf(i);
        m_pointer.DrawPointer(pDC, p.x, p.y, m_crColor, m_nPenWidth);
    }
}
