#include "chart/BarSeries.h"

#include <cstdlib>

#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "foundation/HitTests.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

IMPLEMENT_DYNAMIC(CBarSeries, CChartSeries)

void CBarSeries::Draw(CDC* pDC)
{
    if (!HasValues() || m_nFirstVisible < 0 || m_nPenWidth < 0)
        return;
    CPen up(PS_SOLID, m_nPenWidth, UpInRisingColour() ? ChartColor(CLR_UP_BAR) : m_crColor);
    CPen down(PS_SOLID, m_nPenWidth, ChartColor(CLR_DOWN_BAR));
    const int y0 = YOfValue(0.0f);
    CPen* pOldPen = pDC->SelectObject(&StickPen(m_nFirstVisible, up, down));
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        pDC->SelectObject(&StickPen(i, up, down));
        const POINT top = PointOf(i);
        pDC->MoveTo(top.x, y0);
        pDC->LineTo(top);
        AfterStick(pDC, i, top);
    }
    pDC->SelectObject(pOldPen);
    if (m_bSelected)
        DrawMarkers(pDC);
}

CPen& CBarSeries::StickPen(int, CPen& up, CPen&) const
{
    return up;
}

int CBarSeries::HitTest(int x, int y)
{
    const int i = m_pXAxis->PixelToIndex(x);
    if (!HasValues() || !IsVisible(i))
        return -1;
    const POINT p = PointOf(i);
    if (std::abs(x - p.x) < 3 && std::abs(y - p.y) < 3)
        return i;
    return PointNearSegment(x, y, p.x, YOfValue(0.0f), p.x, p.y, 2) ? i : -1;
}
