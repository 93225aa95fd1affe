// The fill, candle and background kinds of CFncDrawSeries.
#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/FillBand.h"
#include "chart/FncDrawSeries.h"
#include "chart/FormulaPictures.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kBands = 256;

void Segment(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

BYTE Between(int a, int b, int k)
{
    // Divides by 255, not 256, so the last step, k = 255, reaches b exactly. From 200 to 100, step
    // 51 gives 180.
    return static_cast<BYTE>(a + k * (b - a) / 255.0);
}

}  // namespace

// ---- FILLRGN

void CFncDrawSeries::DrawFills(const tagPASS& pass)
{
    // Both lines must reach the last bar painted, as column reads them without a check.
    if (!pass.bPrice || !IsValidTo(2, pass.nTo))
        return;
    CBrush brush(m_crColor);
    CFillBand band;
    // Paints the run collected so far and empties the band, so the next run starts a polygon of
    // its own.
    const auto fill = [&] {
        for (const std::vector<POINT>& polygon : band.Polygons()) {
            CRgn region;
            if (region.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), WINDING))
                pass.pDC->FillRgn(&region, &brush);
        }
        band.Clear();
    };
    const auto column = [&](int i) {
        return std::pair<int, std::pair<int, int>>{XOfBar(i + m_nShift), {YOfValue(Arr(1)[i]), YOfValue(Arr(2)[i])}};
    };
    // Half a bar before a run's first bar and after its last one, both lines interpolated there.
    const auto addMiddle = [&](int a, int b) {
        // Gives even a single bar between two others some width: with columns at 100, 108 and 116
        // the band runs from 104 to 112. One of the two bars lies outside the run, yet its values
        // are still read.
        const auto [xa, ya] = column(a);
        const auto [xb, yb] = column(b);
        band.Add((xa + xb) / 2, (ya.first + yb.first) / 2, (ya.second + yb.second) / 2);
    };
    bool inRun = false;
    for (int i = pass.nFrom; i <= pass.nTo; ++i) {
        if (!Holds(0, i)) {
            if (inRun) {
                addMiddle(i - 1, i);
                fill();
            }
            inRun = false;
            continue;
        }
        // At the first bar of the pass there is no earlier one to go halfway to, so the band
        // starts at that bar's own column.
        if (!inRun && i > pass.nFrom)
            addMiddle(i - 1, i);
        inRun = true;
        const auto [x, y] = column(i);
        band.Add(x, y.first, y.second);
    }
    // Closes a run that lasts to the final bar; after a run already closed, the band is empty and
    // nothing is painted.
    fill();
}

// ---- KLINE

void CFncDrawSeries::DrawCandles(CDC* pDC, float fHalfBar)
{
    const int first = std::max(m_nFirstVisible, m_nFirst);
    const int last = std::min(m_nLastVisible, m_nLast);
    if (first < 0 || first > last || !IsValidTo(1, last) || !IsValidTo(2, last) || !IsValidTo(3, last))
        return;
    COLORREF up = m_bAutoColor ? ChartColor(CLR_UP_BAR) : m_crColor;
    COLORREF down = m_bAutoColor ? ChartColor(CLR_DOWN_BAR) : m_crColor;
    // On a reversed axis a rise points down the screen, so the colours change places.
    if (m_pYAxis->m_bReversed)
        std::swap(up, down);
    CPen upPen(PS_SOLID, 1, up);
    CPen downPen(PS_SOLID, 1, down);
    CBrush upBrush(IsOptionOn(EOption::FilledUpBodies) ? up : ChartColor(CLR_CHART_BACK));
    CBrush downBrush(down);
    CPen* pOldPen = pDC->SelectObject(&upPen);
    CBrush* pOldBrush = pDC->SelectObject(&upBrush);
    // Half the body's width. At 10 pixels per bar, 5 * 4 / 5 - 0.5 is cut to 3, a body of 7
    // pixels; at 2 pixels per bar it is 0 and just the high-low line remains.
    const int h = static_cast<int>(fHalfBar * 4.0f / 5.0f - 0.5f);
    // With T = 1 the candles' own range is stretched over the axis: a range of 10 to 20 on an axis
    // starting at 100 with size 200 has scale 20 and puts 15 at 200. Equal limits would divide by
    // zero.
    const bool fit = static_cast<int>(m_item->m_fNumber1) == 1 && m_fDrawMax != m_fDrawMin;
    const float scale = fit ? m_pYAxis->GetRangeSize() / (m_fDrawMax - m_fDrawMin) : 1.0f;
    const auto y = [&](int k, int i) {
        const float v = Arr(k)[i];
        return YOfValue(fit ? (v - m_fDrawMin) * scale + m_pYAxis->GetMin() : v);
    };
    for (int i = first; i <= last; ++i) {
        const int x = XOfBar(i + m_nShift);
        const float o = Arr(0)[i];
        const float c = Arr(3)[i];
        // An open equal to the close within 0.0001 is judged against the previous close. The first
        // bar painted counts as rising without a look back, which also keeps i - 1 from going
        // below 0.
        const bool rising = c > o || (std::fabs(o - c) < 0.0001f && (i == first || c > Arr(3)[i - 1]));
        pDC->SelectObject(rising ? &upPen : &downPen);
        pDC->SelectObject(rising ? &upBrush : &downBrush);
        const int yO = y(0, i);
        const int yC = y(3, i);
        const int yH = y(1, i);
        const int yL = y(2, i);
        // LineTo leaves out its end point, so the extra pixel brings in the low and keeps a bar
        // with equal high and low visible.
        Segment(pDC, x, std::min(yH, yL), x, std::max(yH, yL) + 1);
        if (h <= 0) {
            // Covers prices that differ but fall on the same pixel too; Rectangle excludes its
            // bottom edge and would draw nothing at zero height.
            if (c == o)
                pDC->SetPixel(x, yC, rising ? up : down);
        } else if (c == o || yO == yC) {
            Segment(pDC, x - h, yC, x + h + 1, yC);
        } else {
            pDC->Rectangle(x - h, std::min(yO, yC), x + h + 1, std::max(yO, yC));
        }
    }
    // Restores the DC before the local pens and brushes are destroyed.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

// ---- backgrounds

void CFncDrawSeries::DrawGradient(CDC* pDC) const
{
    const CRect r(m_pXAxis->GetRect().left, Top(), m_pXAxis->GetRect().right, Bottom());
    // The colours arrive as floats, which hold whole numbers up to 24 bits exactly, so no RGB
    // value is lost.
    const auto c1 = static_cast<COLORREF>(static_cast<int>(m_item->m_fNumber1));
    const auto c2 = static_cast<COLORREF>(static_cast<int>(m_item->m_fNumber2));
    const bool down = m_item->m_fNumber3 > 0.0f;
    const double step = (down ? r.Height() : r.Width()) / static_cast<double>(kBands);
    for (int k = 0; k < kBands; ++k) {
        const COLORREF colour = RGB(Between(GetRValue(c1), GetRValue(c2), k), Between(GetGValue(c1), GetGValue(c2), k),
                                    Between(GetBValue(c1), GetBValue(c2), k));
        // Each band ends where the next begins, so rounding leaves no gaps. On a pane 100 pixels
        // high the step is about 0.39, and many bands are empty.
        const int from = static_cast<int>(k * step);
        const int to = static_cast<int>((k + 1) * step);
        if (down)
            pDC->FillSolidRect(r.left, r.top + from, r.Width() + 1, to - from, colour);
        else
            pDC->FillSolidRect(r.left + from, r.top, to - from, r.Height() + 1, colour);
    }
}

void CFncDrawSeries::DrawBackPicture(CDC* pDC) const
{
    CFormulaPictures& pictures = CFormulaPictures::Shared();
    // Draw is given no picture name, so the load must come directly before it; a failed load
    // paints nothing.
    if (pictures.LoadBackground(m_item->m_strText))
        pictures.Draw(pDC, m_pXAxis->GetRect().left, Top());
}
