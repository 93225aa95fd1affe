// The bar window: the stretch of bars every K-line chart of the view shows, its placement after
// new bars, scrolling, zooming and the cursor bar.
#include <algorithm>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/CandleSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/QuoteRange.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"

namespace {

// Keeps the visible stretch of bars (first bar, last bar and width) in step with the time axis the
// charts share. Loading, scrolling, dragging and zooming change these fields first, then give the
// axis its new range, and then rescale, retitle and repaint. The width counts slots, not bars:
// empty space on the right lets the axis run past the newest bar, while m_nLastBar is capped at
// m_nLastIndex. Range selection turns pixels into bar indices through the same axis, so it depends
// on the axis range being current.
constexpr int kMinZoomBars = 10;

int BarCount(const CStkHisData* pBars) { return pBars ? pBars->GetCount() : 0; }

// The bar of a time in the bars, or the last before it; 0 before the first.
int FindBarAt(const CStkHisData& bars, time32_t t)
{
    // The scan runs to the end, so the last of several equal times wins: times 10, 20, 20, 30 give
    // index 2 for 20.
    int found = 0;
    for (int i = 0; i < bars.GetCount(); ++i)
        if (bars[i].time <= t)
            found = i;
    return found;
}

}  // namespace

void CStkChartView::PlaceBarWindow(BOOL bReset)
{
    const int n = BarCount(m_pHisData);
    if (n == 0 || !m_pXAxis)
        return;
    // m_nLastIndex still holds the value of the previous call here, so growth can be detected; it
    // must not be updated before this test. Added bars turn a plain refresh into a full placement.
    if (!bReset) {
        if (n - 1 > m_nLastIndex)
            bReset = TRUE;
        else
            m_nLastBar = std::min(m_nFirstBar + m_nBarCount - 1, m_nLastIndex);
    }
    m_nLastIndex = n - 1;
    if (bReset) {
        // A live bar leaves a window scrolled back into the history where it is.
        const CCandleSeries& candles = *m_pMainChart->m_pCandles;
        // Candles that fill the window up to the axis's last slot mean that the space on the right
        // holds bars, as happens after scrolling back. At the newest bar that space would be
        // empty. With no right space the two cases look alike, hence the last condition.
        const bool stays = m_pXAxis->m_bLiveUpdate && candles.m_nLastVisible == static_cast<int>(m_pXAxis->GetMax()) &&
                           candles.VisibleCount() == m_nBarCount && m_nRightSpace > 0;
        if (stays) {
            m_nLastBar = std::min(m_nFirstBar + m_nBarCount - 1, m_nLastIndex);
        } else {
            m_nFirstFloor = 0;
            m_nLastBar = m_nCursorBar = m_nLastIndex;
            m_nBarCount = m_nPrefBarCount;
            bool zoomed = false;
            if (m_bLockRange) {
                m_nRangeFirst = FindBarAt(*m_pHisData, m_tLockFrom);
                m_nRangeLast = FindBarAt(*m_pHisData, m_tLockTo);
                // A difference of 9 is 10 bars, since both ends count. ZoomToRange(FALSE) sets
                // only the fields; the axis gets its range further down. A shorter locked range
                // falls through to the usual placement.
                if (m_nRangeLast - m_nRangeFirst >= kMinZoomBars - 1) {
                    ZoomToRange(FALSE);
                    zoomed = true;
                }
                m_pXAxis->m_nLockFrom = m_nFirstBar;
                m_pXAxis->m_nLockTo = m_nLastBar;
            }
            if (!zoomed) {
                m_nCursorBar = m_nLastBar;
                // With 500 bars, a width of 100 and a right space of 5, the first bar is 499 + 1 -
                // 95 = 405 and the axis covers 405..504, leaving five empty slots. With few bars
                // the minimum width can push the first bar below 0, which is corrected to 0
                // afterwards.
                m_nBarCount = std::min(m_nBarCount, n + m_nRightSpace);
                if (n + m_nRightSpace < m_nMinBars || m_nBarCount < m_nMinBars)
                    m_nBarCount = m_nMinBars;
                m_nFirstBar = m_nLastBar + 1 - (m_nBarCount - m_nRightSpace);
            }
            if (m_nFirstBar < 0 || m_nFirstBar > m_nLastBar)
                m_nFirstBar = 0;
            m_pXAxis->SetRangeF(static_cast<float>(m_nFirstBar), static_cast<float>(m_nFirstBar + m_nBarCount - 1));
            // The pixel can be converted only after SetRangeF, because the index under the cross
            // depends on the new range.
            if (s_bCrossOn)
                m_nCursorBar = std::clamp(m_pXAxis->PixelToIndex(m_ptCross.x), m_nFirstBar, m_nLastBar);
        }
    }
    SetCursorBar(m_nLastBar);
}

void CStkChartView::ScrollBars(int nBars, BOOL bAutoScale, BOOL bRepaint)
{
    if (m_bDyna || !m_pXAxis)
        return;
    // Scrolling may go on until the newest bar stands alone at the left edge: with last index 499
    // and width 100, moving from 450 by 80 stops at 499 and the axis shows 499..598.
    m_nFirstBar = std::clamp(m_nFirstBar + nBars, 0, std::max(0, m_nLastIndex));
    m_nLastBar = std::min(m_nFirstBar + m_nBarCount - 1, m_nLastIndex);
    m_pXAxis->SetRangeF(static_cast<float>(m_nFirstBar), static_cast<float>(m_nFirstBar + m_nBarCount - 1));
    m_nInfoBar = -1;
    // The cursor bar moves by the same number of bars, so the cross stays near its place on the
    // screen while the bars pass under it.
    m_nCursorBar = s_bCrossOn ? std::clamp(m_nCursorBar + nBars, m_nFirstBar, std::max(m_nFirstBar, m_nLastBar))
                              : m_nLastBar;
    if (!bRepaint)
        return;
    AutoScale(bAutoScale);
    SetCursorBar(m_nLastBar);
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::DragWindow(int x, int y, BOOL bScroll, BOOL bValueOnly)
{
    if (!bValueOnly && m_pXAxis) {
        if (bScroll) {
            const int dx = x - m_ptScroll.x;
            if ((dx > 3 && m_nFirstBar > 0) || (dx < -3 && m_nFirstBar < m_nLastIndex)) {
                const float span = static_cast<float>(m_pXAxis->GetPixelSpan());
                const float range = m_pXAxis->GetRangeSize();
                // Pixels become whole bars, and a drag to the right goes back in time: 800 pixels
                // for a range of 100 make 8 per bar, so dx = 20 gives -2. While the result is 0,
                // m_ptScroll stays put, so small moves add up until they reach a bar.
                const int k = span > 0 && range > 0 ? static_cast<int>(-dx / (span / range)) : 0;
                if (k != 0) {
                    m_ptScroll = CPoint(x, y);
                    // Dragging sideways keeps the price scale.
                    const double lo = m_pMainChart->m_pYAxis->GetMin();
                    // Both bounds must be read before ScrollBars, which rescales the charts, and
                    // are put back after the last AutoScale.
                    const double hi = m_pMainChart->m_pYAxis->GetMax();
                    ScrollBars(k, !m_bPanMode, TRUE);
                    AutoScale(TRUE);
                    m_pMainChart->m_pYAxis->SetMinMax(lo, hi, TRUE);
                }
            }
        } else {
            const int dx = x - m_ptDragStart.x;
            // A move to the right widens the window and is refused once bar 0 is shown; a move to
            // the left narrows it and is refused at the minimum width.
            if (std::abs(dx) > 1 && (m_nFirstBar != 0 || dx <= 0) && (m_nBarCount > m_nMinBars || dx >= 0)) {
                m_bDragZoomed = TRUE;
                const int p = m_ptPress.x;
                int d = m_nDragBarCount;
                // The width is worked out from the press point and the width at the press, not
                // from the last move, so returning to the press point restores it. The change
                // grows by doubling: 400 pixels to the edge and 399 bars to gain make 9 halvings
                // and steps of 44 pixels. At 200 pixels that is 4 steps, r = 16, plus f = 8 * 24 /
                // 44 = 4, so 100 bars become 120.
                if (x != p) {
                    const CRect axis = m_pXAxis->GetRect();
                    const bool right = x > p;
                    const int h = right ? axis.right - p : p - axis.left;
                    const int g = right ? m_nLastBar - m_nDragBarCount : m_nDragBarCount - m_nMinBars;
                    if (g < 1)
                        return;
                    int b = 0;
                    for (int v = g; v > 0; v /= 2)
                        ++b;
                    // Fewer pixels than halvings give a step of 0, which the division and
                    // remainder below could not take.
                    const int s = h / b;
                    if (s == 0)
                        return;
                    const int m = std::abs(x - p);
                    // The cap of 30 keeps the shifted value inside a 32-bit int; the product on
                    // the next line is widened for the same reason.
                    const int r = 1 << std::min(m / s, 30);
                    const int f = r > 4 && s > 3 ? static_cast<int>(static_cast<long long>(r - r / 2) * (m % s) / s) : 0;
                    d = right ? m_nDragBarCount + (r + f) : m_nDragBarCount - (r + f);
                }
                if (d == m_nBarCount)
                    return;
                m_nBarCount = std::max(d, m_nMinBars);
                const int last = static_cast<int>(m_pXAxis->GetMax());
                // The right edge of the axis stays fixed and the first bar moves: an edge at 504
                // and 120 bars give 385. The limits can move that first bar, so the width is
                // counted again afterwards; an edge at 99 and 150 wanted bars end as 0..99, 100
                // bars.
                m_nFirstBar = std::max(0, last - m_nBarCount + 1);
                m_nFirstBar = std::min({m_nFirstBar, last - m_nMinBars, m_nLastIndex});
                m_nBarCount = last - m_nFirstBar + 1;
                m_pXAxis->SetRangeF(static_cast<float>(m_nFirstBar), static_cast<float>(last));
                m_nLastBar = std::min(last, m_nLastIndex);
                // Stored as the preferred width too, so the next full placement keeps what the
                // user dragged to.
                m_nPrefBarCount = m_nBarCount;
                AutoScale(!m_bPanMode);
                if (!m_bPanMode && GetSafeHwnd())
                    PaintCharts(nullptr);
            }
        }
    }
    if (m_bPanMode || bValueOnly) {
        const int i = bValueOnly ? 0 : ChartIndexFromPoint(CPoint(x, y), 0);
        if (i >= 0 && i < static_cast<int>(m_charts.size())) {
            CStkChart* pChart = m_charts[static_cast<size_t>(i)];
            // A reversed axis runs the other way, so the sign is swapped to make the picture
            // follow the mouse.
            const int dy = pChart->m_pYAxis->m_bReversed ? m_ptDragStart.y - y : y - m_ptDragStart.y;
            if (dy != 0) {
                if (pChart == m_pMainChart)
                    m_pMainChart->ScrollAxes(dy, bScroll, FALSE);
                else
                    pChart->m_pYAxis->ScrollPixels(dy, bScroll, FALSE);
            }
            if ((m_bPanMode || dy != 0) && GetSafeHwnd())
                PaintCharts(nullptr);
        }
    }
    // dx and dy are measured from the previous call, while m_ptPress stays where the button went
    // down and anchors the zoom.
    m_ptDragStart = CPoint(x, y);
}

void CStkChartView::ZoomToRange(BOOL bRepaint)
{
    if (m_nRangeLast - m_nRangeFirst < kMinZoomBars - 1)
        return;
    // Only the first zoom saves the window. Zooming again inside a zoomed window keeps the saved
    // ends, so they still describe the view before any zoom.
    if (!m_bZoomed) {
        m_bZoomed = TRUE;
        m_nSavedFirst = m_nFirstBar;
        m_nSavedLast = m_nLastBar;
    }
    m_nFirstBar = m_nRangeFirst;
    m_nLastBar = m_nRangeLast;
    m_nBarCount = m_nPrefBarCount = m_nRangeLast - m_nRangeFirst + 1;
    m_nInfoBar = -1;
    m_nCursorBar = m_nRangeLast;
    // Without repainting, the axis still has its old range on return; PlaceBarWindow sets it
    // itself after such a call.
    if (!bRepaint)
        return;
    SetCursorBar(m_nRangeLast);
    m_pXAxis->SetRangeF(static_cast<float>(m_nFirstBar), static_cast<float>(m_nLastBar));
    AutoScale(TRUE);
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::RangeFromPoints()
{
    // Accepts a drag in either direction: a press on bar 40 released on bar 25 gives 25..40.
    // Outside the dynamic view a press left of the window counts as its first bar. Both ends are
    // then cut to the existing bars, which is skipped when there are none.
    int a = std::max(0, m_pXAxis->PixelToIndex(m_ptPress.x));
    if (!m_bDyna)
        a = std::max(a, m_nFirstBar);
    const int b = m_pXAxis->PixelToIndex(m_ptDragNow.x);
    m_nRangeFirst = std::min(a, b);
    m_nRangeLast = std::max(a, b);
    if (const int n = BarCount(m_pHisData)) {
        m_nRangeFirst = std::max(0, m_nRangeFirst);
        m_nRangeLast = std::min(n - 1, m_nRangeLast);
    }
}

void CStkChartView::SetCursorBar(int nBar)
{
    // Just stores the bar for the titles; painting is left to the caller. The dynamic view has its
    // own chart for this and accepts the bar even when no history is loaded.
    if (m_bDyna) {
        m_pDynaChart->m_nTitleBar = nBar;
        return;
    }
    if (BarCount(m_pHisData) == 0)
        return;
    for (CStkChart* pChart : m_charts)
        pChart->m_nTitleBar = nBar;
}

void CStkChartView::AutoScale(BOOL bAll)
{
    // Without history there are no bars to scale by, so the main chart's price axis is set from
    // the security's current report and the other charts keep their scale.
    if (m_bHasHistory) {
        for (CStkChart* pChart : m_charts)
            pChart->AutoScale(bAll);
        return;
    }
    if (!m_stock || !m_pMainChart)
        return;
    float lo = -10.0f;
    float hi = 10.0f;
    QuoteRange(m_stock->GetReport(), m_stock->GetPriceDecimals(), lo, hi);
    m_pMainChart->m_pYAxis->SetMinMax(lo, hi, TRUE);
}
