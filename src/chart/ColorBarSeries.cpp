/*
 * Chooses each stick's pen by mode, zero counting as falling, and in joined mode links each top to
 * the previous visible one.
 */
#include "chart/ColorBarSeries.h"

#include "platform/gdi/DC.h"

IMPLEMENT_DYNAMIC(CColorBarSeries, CBarSeries)

CPen& CColorBarSeries::StickPen(int i, CPen& up, CPen& down) const
{
    return m_nMode != kBySign || Value(i) > 0.0f ? up : down;
}

void CColorBarSeries::AfterStick(CDC* pDC, int i, POINT top)
{
    if (m_nMode != kJoined || i == m_nFirstVisible)
        return;
    const POINT previous = PointOf(i - 1);
    pDC->MoveTo(previous);
    pDC->LineTo(top);
}
