/*
 * Paints each visible bar's volume from the zero line, as a box or a line, and finds the bar under
 * a point. Heights come from the series' values and directions from the price bars, so both have
 * to describe the same indices; SetHisData with bCopy fills the values from the bars. Real-time
 * trend data takes its own path through DrawTrendVolume. Range, title and selection markers come
 * from CChartSeries directly, past the candle class between them.
 */
#include "chart/VolumeSeries.h"

#include <algorithm>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CVolumeSeries, CCandleSeries)

void CVolumeSeries::SetHisData(CStkHisData* pHisData, BOOL bCopy)
{
    // The bars are taken over even without bCopy; the values then stay as they were.
    m_pHisData = pHisData;
    if (!bCopy)
        return;
    const int count = pHisData ? pHisData->GetCount() : 0;
    if (count <= 0) {
        FreeData();
        return;
    }
    std::vector<float> volumes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        volumes[static_cast<size_t>(i)] = (*pHisData)[i].fVolume;
    // First and last index are both inclusive: three bars give 0 to 2.
    SetValues(std::move(volumes), 0, count - 1);
}

BOOL CVolumeSeries::GetMinMax(float& fMin, float& fMax)
{
    if (!CChartSeries::GetMinMax(fMin, fMax))
        return FALSE;
    // The member is lowered along with the result so that the two agree: volumes from 100 to 400
    // give a range of 0 to 400, and bar heights stay proportional to volume.
    if (fMin > 0.0f)
        m_fMin = fMin = 0.0f;
    return TRUE;
}

std::string CVolumeSeries::TitleText(int nIndex)
{
    return CChartSeries::TitleText(nIndex);
}

void CVolumeSeries::DrawMarkers(CDC* pDC)
{
    CChartSeries::DrawMarkers(pDC);
}

void CVolumeSeries::Draw(CDC* pDC)
{
    if (!CanPaint() || BarCount() == 0)
        return;
    // Has to come before m_nHalfWidth is read below, or the boxes would keep the width of an
    // earlier scale.
    CalcBarWidth();
    if (Period() == 1 && m_bTrendLine) {
        DrawTrendVolume(pDC);
        return;
    }
    // Gives up if the visible range leaves the stored values, which the loop reads without a check
    // of its own.
    if (m_nLastVisible >= static_cast<int>(m_values.size()) || m_nFirstVisible < m_nFirst)
        return;
    const int hw = m_nHalfWidth;
    // With a half width of 0 a box has no room, so the bar becomes a vertical line.
    const bool boxes = m_bVolBars && hw > 0;
    const int width = m_bVolBars ? GetOptionInt(EOption::DefaultLineWidth) : m_nPenWidth;
    const bool filled = IsOptionOn(EOption::FilledUpBodies);
    const COLORREF upColor = m_bDirectionColors ? ChartColor(CLR_UP_BAR) : m_crColor;
    const COLORREF downColor = m_bDirectionColors ? ChartColor(CLR_DOWN_BAR) : m_crColor;
    CPen up(PS_SOLID, width, upColor);
    CPen down(PS_SOLID, width, downColor);
    // A rising box looks hollow because it is filled with the background colour. It is solid when
    // the option asks for it or when the bars share one colour.
    CBrush upBrush(filled || !m_bDirectionColors ? upColor : ChartColor(CLR_CHART_BACK));
    CBrush downBrush(downColor);
    CPen* pOldPen = pDC->GetCurrentPen();
    CBrush* pOldBrush = pDC->GetCurrentBrush();
    const int y0 = YOfValue(0.0f);
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        const bool rising = IsRising(i);
        pDC->SelectObject(rising ? &up : &down);
        pDC->SelectObject(rising ? &upBrush : &downBrush);
        const int x = XOfIndex(i);
        const int yV = YOfValue(Value(i));
        // A volume too small for one pixel still leaves a flat stroke on the zero line.
        if (yV == y0) {
            pDC->MoveTo(x - hw, y0);
            pDC->LineTo(x + hw, y0);
        } else if (boxes) {
            // Rectangle leaves out its right and bottom edges, hence the + 1: x = 50 and a half
            // width of 3 cover columns 47 to 53.
            pDC->Rectangle(x - hw, yV, x + hw + 1, y0);
        } else {
            pDC->MoveTo(x, yV);
            pDC->LineTo(x, y0);
        }
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    if (m_bSelected)
        DrawMarkers(pDC);
}

// The trend volume: a line per minute, by the direction of its close (mode 2 marks flat minutes
// in the series colour, mode 1 keeps the direction before).
void CVolumeSeries::DrawTrendVolume(CDC* pDC)
{
    if (!m_spStk || m_nLastVisible >= static_cast<int>(m_values.size()))
        return;
    const int option = GetOptionInt(EOption::DefaultLineWidth);
    // The option replaces only a pen width of 1: pen 1 with option 3 draws 3 wide, pen 2 stays at
    // 2.
    const int width = m_nPenWidth == 1 && option > 1 ? option : m_nPenWidth;
    const int mode = GetOptionInt(EOption::IntradayVolumeColors);
    CPen own(PS_SOLID, width, m_crColor);
    CPen up(PS_SOLID, width, ChartColor(CLR_UP_BAR));
    CPen down(PS_SOLID, width, ChartColor(CLR_DOWN_BAR));
    // The starting pen matters in mode 1: a first minute that closes unchanged has no direction
    // before it and is painted as rising.
    CPen* pCurrent = mode > 0 ? &up : &own;
    CPen* pOldPen = pDC->SelectObject(pCurrent);
    const int y0 = YOfValue(0.0f);
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (Bar(i).fVolume < 0.1f)
            continue;
        if (mode > 0) {
            // The first minute is measured against the previous day's close. With that at 100 and
            // closes of 101, 101 and 100.5, mode 1 paints up, up, down; mode 2 paints the second
            // in the series colour.
            const float before = i == 0 ? m_spStk->GetReport().fPrevClose : Bar(i - 1).fClose;
            const float close = Bar(i).fClose;
            if (close > before)
                pCurrent = &up;
            else if (close < before)
                pCurrent = &down;
            else if (mode == 2)
                pCurrent = &own;
            pDC->SelectObject(pCurrent);
        }
        const int x = XOfIndex(i);
        // Keeps the line from running out above the top of the axis.
        const int yV = std::max(YOfValue(Value(i)), m_pYAxis->m_nPixStart);
        pDC->MoveTo(x, yV);
        pDC->LineTo(x, y0);
    }
    pDC->SelectObject(pOldPen);
}

int CVolumeSeries::HitTest(int x, int y)
{
    const int i = m_pXAxis->PixelToIndex(x);
    if (!IsVisible(i) || i >= static_cast<int>(m_values.size()))
        return -1;
    const int w = static_cast<int>(m_pXAxis->GetPixelSpan() / m_pXAxis->GetRangeSize() / 2.0f);
    const int yV = YOfValue(Value(i));
    const int y0 = YOfValue(0.0f);
    // Taking the smaller and larger pixel lets the test work on a reversed axis too, where the bar
    // hangs down from the zero line.
    return std::abs(XOfIndex(i) - x) < w && y >= std::min(yV, y0) && y <= std::max(yV, y0) ? i : -1;
}
