// The split of the client area among the charts, the panel and the strips, and the hit tests.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "chart/ChartAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "platform/ui/ClientDC.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

// Rectangles hold their left and top edges, not their right and bottom ones.
bool Holds(const CRect& rc, CPoint pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

}  // namespace

// Call it when the set of charts has changed: it takes the new count, gives each chart its share
// of the height, settles which chart is active and lays everything out again. With no charts at
// all just the layout runs.
void CStkChartView::ApplyChartRatios()
{
    m_nChartCount = static_cast<int>(m_charts.size());
    const int n = m_nChartCount;
    if (n == 1) {
        m_charts[0]->m_fHeightRatio = 1.0f;
        m_nActiveChart = 0;
    } else if (n >= 2) {
        ApplyHeightRow(CChartViewDefaults::HeightRow(n), n);
        // If several charts are marked, the lowest one wins. With none marked the old index stays,
        // and the next line cuts it back when there are now fewer charts.
        for (int i = 0; i < n; ++i)
            if (m_charts[static_cast<size_t>(i)]->m_bSelected)
                m_nActiveChart = i;
        m_nActiveChart = std::min(m_nActiveChart, n - 1);
        // Chart 0 counts as "none selected" here, so it gets no mark.
        if (m_nActiveChart > 0)
            m_charts[static_cast<size_t>(m_nActiveChart)]->m_bSelected = TRUE;
    }
    RecalcLayout();
}

// A row stored with a window layout holds fractions, once; the table keeps weights relative to
// the main chart.
void CStkChartView::ApplyHeightRow(float* row, int n)
{
    CChartViewDefaults& defaults = CChartViewDefaults::Get();
    // The flag is cleared at once, because the row is rewritten below as weights and must not be
    // read as fractions again.
    if (defaults.bFromLayout) {
        defaults.bFromLayout = FALSE;
        for (int i = 0; i < n; ++i)
            m_charts[static_cast<size_t>(i)]->m_fHeightRatio = row[i];
        // Starts at 1 so that row[0] is still the divisor. Fractions 0.6, 0.2, 0.2 become weights
        // 1, 1/3, 1/3, and the normal path below turns those back into the same fractions.
        for (int i = 1; i < n; ++i)
            row[i] /= row[0];
        row[0] = 1.0f;
        // The slots past n get a neutral weight. The row must therefore have room for kMaxCharts
        // entries.
        std::fill(row + n, row + kMaxCharts, 1.0f);
        return;
    }
    // A zero or negative weight would hide its chart and could bring the sum to zero. The
    // correction is written into the row itself, so it lasts.
    for (int i = 0; i < n; ++i)
        if (row[i] <= 0.0f)
            row[i] = kMinHeightWeight;
    const float sum = std::accumulate(row, row + n, 0.0f);
    for (int i = 0; i < n; ++i)
        m_charts[static_cast<size_t>(i)]->m_fHeightRatio = row[i] / sum;
}

// The rectangle is stored even before initialisation, while the layout waits for m_bInited. A
// resize also ends the maximised state of a lower chart.
void CStkChartView::OnSize(UINT nType, int cx, int cy)
{
    CMyView::OnSize(nType, cx, cy);
    m_bPainted = FALSE;
    GetClientRect(&m_rcClient);
    if (!m_bInited)
        return;
    m_bMaxChart = FALSE;
    RecalcLayout();
}

// LayoutCharts notes the rectangle it worked with, so a difference from the client area means a
// layout is still due.
void CStkChartView::RelayoutIfMarked()
{
    if (m_bInited && m_rcLayout != m_rcClient)
        RecalcLayout();
}

void CStkChartView::RecalcLayout()
{
    // A minimised window has an empty client area; the last good layout is kept.
    if (m_rcClient.IsRectEmpty())
        return;
    // FitAxisWidth can call back into this method. The second pass finds the width unchanged and
    // goes no deeper.
    if (m_bDyna && m_stock && m_pDynaChart->m_spStk) {
        const tagSTK_REPORT& quote = m_pDynaChart->Quote();
        FitAxisWidth(quote.fLast != 0.0f ? quote.fPrevClose : 0.0f);
    }
    LayoutCharts(m_rcClient);
}

// Cuts strips off the right and bottom of rc and leaves the rest to the charts. The "Wanted" flags
// hold what was asked for and the plain ones what fits now, so a strip dropped in a small window
// comes back when it grows.
void CStkChartView::LayoutCharts(CRect rc)
{
    ++m_nLayoutPasses;
    m_rcLayout = rc;
    // Printing may widen the axis for this pass; the next screen layout returns to the base width.
    m_nAxisWidth = s_bPrinting ? PrintAxisWidth() : m_nAxisWidthBase;
    if (m_bBrowse) {
        m_pBrowse->SetRect(rc);
        return;
    }
    m_bInfoPanel = m_bInfoPanelWanted;
    // A narrow window shows a narrower panel; the panel's own width stays for when there is room.
    const int infoWidth = std::min(m_nInfoWidth, std::max(0, rc.Width() - kMinChartsWidth));
    m_bQueue = m_bQueueWanted;
    if (m_bQueue && rc.Height() - m_nQueueHeight < kMinChartsHeight)
        m_bQueue = FALSE;
    m_bSide = m_bSideWanted && rc.Width() - infoWidth - m_nSideWidth >= kMinSideRoom;
    const int right = m_bInfoPanel ? infoWidth + (m_bSide ? m_nSideWidth : 0) : 0;
    const int bottom = m_bQueue ? m_nQueueHeight : 0;
    // For a client of 1000 by 600 with 250 for the panel, 100 for the queue and a title height of
    // 20, y becomes 480: the charts fill 750 by 480, the indicator bar rows 480 to 500, and the
    // queue starts at 501.
    int y = rc.bottom - bottom;
    if (IsOptionOn(EOption::CommonIndicatorBar) && !m_bDyna)
        y -= m_nTitleHeight;
    m_rcCharts.SetRect(rc.left, rc.top, rc.right - right, y);
    m_rcIndiBar.SetRect(rc.left, y, rc.right - right - 1, rc.bottom - bottom);
    m_nChartsWidth = m_rcCharts.Width();
    m_rcInfo.SetRectEmpty();
    m_rcSide.SetRectEmpty();
    if (m_bInfoPanel) {
        // The panel's rectangle includes the side strip, which is then marked off at its right
        // end.
        m_rcInfo.SetRect(rc.right - right, rc.top, rc.right, rc.bottom);
        if (m_bSide)
            m_rcSide.SetRect(m_rcInfo.left + infoWidth, rc.top, rc.right, rc.bottom);
    }
    m_rcQueue.SetRectEmpty();
    if (m_bQueue)
        m_rcQueue.SetRect(rc.left, rc.bottom - m_nQueueHeight + 1, rc.right - right - 1, rc.bottom);
    m_nClientHeight = rc.Height();
    if (m_bDyna) {
        m_pDynaChart->SetMargins(m_nTitleHeight, m_nAxisWidth, m_nTimeAxisHeight, 0);
        m_pDynaChart->SetRect(m_rcCharts.left, m_rcCharts.top, m_rcCharts.right, m_rcCharts.bottom);
    }
    // The K-line charts are stacked in intraday mode as well, and they read m_rcCharts, so this
    // comes after it is set.
    StackCharts();
    LayoutPanels();
}

// A printed page shows every tick label whole: the strip widens to the longest of them.
int CStkChartView::PrintAxisWidth()
{
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(&ChartTextFont());
    // Each character is charged the width of a digit plus 4, a generous measure: at 7 pixels a
    // digit, "12345.00" takes 8 * 11 = 88.
    const int unit = dc.GetTextExtent("0").cx + 4;
    dc.SelectObject(pOld);
    char format[16];
    // Builds a format from the decimals: 2 gives "%.2f". Only the main chart's ticks use it; the
    // charts below print whole numbers.
    std::snprintf(format, sizeof format, "%%.%df", m_stock ? std::max(0, m_stock->GetPriceDecimals()) : 0);
    int width = m_nAxisWidth;
    for (auto it = m_charts.rbegin(); it != m_charts.rend(); ++it) {
        const std::vector<double>& ticks = (*it)->m_pYAxis->m_arrTicks;
        for (auto tick = ticks.rbegin(); tick != ticks.rend(); ++tick) {
            char label[64];
            std::snprintf(label, sizeof label, *it == m_pMainChart ? format : "%.0f", *tick);
            width = std::max(width, static_cast<int>(std::strlen(label)) * unit);
        }
    }
    return width;
}

std::vector<int> CStkChartView::NormalHeights() const
{
    std::vector<int> heights;
    // The product is cut to whole pixels, so the heights can add up to less than the area.
    // StackCharts lets chart 0 take up the difference.
    for (const CStkChart* pChart : m_charts)
        heights.push_back(static_cast<int>(static_cast<float>(m_rcCharts.Height()) * pChart->m_fHeightRatio));
    return heights;
}

// From the bottom up; neighbouring charts share one pixel row, chart 0 reaches the top.
void CStkChartView::StackCharts()
{
    std::vector<int> heights = NormalHeights();
    const int n = static_cast<int>(m_charts.size());
    // Chart 0 can't be the maximised one. The k other lower charts shrink to little more than
    // their titles and the chosen one gets the rest: for lower charts of 100 each, n = 4 and title
    // height 20, sum is 298, the others get 21 and the chosen one 298 - 40 + 1 = 259. If that
    // leaves less than a title's height, it is sized from about half the whole area instead.
    if (m_bMaxChart && n >= 2 && m_nMaxChart >= 1 && m_nMaxChart < n) {
        const int k = n - 2;
        const int sum = std::accumulate(heights.begin() + 1, heights.end(), 0) - k;
        const int H = m_rcCharts.Height();
        for (int i = 1; i < n; ++i)
            heights[static_cast<size_t>(i)] = m_nTitleHeight + 1;
        heights[static_cast<size_t>(m_nMaxChart)] = sum - m_nTitleHeight * k >= m_nTitleHeight
                                                        ? sum - m_nTitleHeight * k + 1
                                                        : H - H / 2 - m_nTitleHeight * k + 1;
    }
    int y0 = m_rcCharts.bottom;
    for (int i = n - 1; i >= 0; --i) {
        CStkChart* pChart = m_charts[static_cast<size_t>(i)];
        const int h = heights[static_cast<size_t>(i)];
        const int top = i == 0 ? m_rcCharts.top : y0 - h;
        SetChartMargins(*pChart);
        pChart->SetRect(m_rcCharts.left, top, m_rcCharts.right, y0);
        pChart->m_pYAxis->CalcTicks(TRUE);
        // The minus 1 makes the shared row: a chart of height 100 ending at 480 starts at 380, and
        // the one above it ends at 381.
        y0 -= h - 1;
    }
}

void CStkChartView::FitAxisWidth(float fPrice)
{
    std::string label = m_pDynaChart->m_pYAxis->FormatAxisValue(fPrice, fPrice, 0, FALSE);
    // Seven characters is the least, so short prices don't make the axis jump between securities.
    // With digits 8 pixels wide that is 8 * 7 + 4 = 60.
    const int n = std::max<int>(7, static_cast<int>(label.size()));
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(&ChartTextFont());
    const int width = dc.GetTextExtent("8").cx * n + 4;
    dc.SelectObject(pOld);
    // This return also ends the mutual calls with RecalcLayout. A new width has to reach the base
    // width, the grid and the label bitmaps together before the layout runs.
    if (width == m_nAxisWidth)
        return;
    m_nAxisWidth = m_nAxisWidthBase = width;
    m_pBrowse->SetMetrics(m_nTitleHeight, m_nAxisWidth, m_nTimeAxisHeight, m_nLabelInset);
    MakeLabelBitmaps();
    RecalcLayout();
}

// The row shared by two neighbours lies in both rectangles; the search goes from the top, so the
// upper chart gets it.
CStkChart* CStkChartView::ChartFromPoint(CPoint pt) const
{
    for (int i = 0; i < m_nChartCount && i < static_cast<int>(m_charts.size()); ++i)
        if (Holds(m_charts[static_cast<size_t>(i)]->GetRect(), pt))
            return m_charts[static_cast<size_t>(i)];
    return nullptr;
}

// With nWhole above 0 the title and axis margins count as part of the chart, otherwise just the
// plot does. In intraday mode there is one chart, so the answer is 0 or -1.
int CStkChartView::ChartIndexFromPoint(CPoint pt, int nWhole) const
{
    if (m_bDyna)
        return Holds(m_pDynaChart->m_rcPlot, pt) ? 0 : -1;
    for (size_t i = 0; i < m_charts.size(); ++i)
        if (Holds(nWhole > 0 ? m_charts[i]->GetRect() : m_charts[i]->m_rcPlot, pt))
            return static_cast<int>(i);
    return -1;
}

int CStkChartView::YAxisFromPoint(CPoint pt) const
{
    for (size_t i = 0; i < m_charts.size(); ++i) {
        const CRect& axis = m_charts[i]->m_rcYAxis;
        if (!Holds(axis, pt))
            continue;
        // The ends of the main chart's axis are kept out and answer -1, as if no axis were there.
        if (i == 0 && (pt.y < axis.top + kMainAxisEndGap || pt.y >= axis.bottom - kMainAxisEndGap))
            return -1;
        return static_cast<int>(i);
    }
    return -1;
}

// The grip is five rows, two either side of the edge. For charts a hit also stores the row in
// m_nSplitRow, which is why the method isn't const; the queue's edge leaves it alone. The last
// chart has no edge below it to drag.
BOOL CStkChartView::RowSplitterFromPoint(CPoint pt, BOOL bQueue)
{
    if (bQueue)
        return m_bQueue && pt.x >= m_rcQueue.left && pt.x < m_rcQueue.right && pt.y >= m_rcQueue.top - 2 &&
               pt.y <= m_rcQueue.top + 2;
    for (size_t i = 0; i + 1 < m_charts.size(); ++i) {
        const CRect rc = m_charts[i]->GetRect();
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.bottom - 2 && pt.y <= rc.bottom + 2) {
            m_nSplitRow = static_cast<int>(i);
            return TRUE;
        }
    }
    return FALSE;
}

// The outer splitter reaches from 4 pixels left of the charts' edge to 3 right of it: 746 to 753
// for a width of 750. The inner one, between panel and side strip, exists only while the strip is
// shown and isn't limited in height.
BOOL CStkChartView::ColumnSplitterHit(CPoint pt, BOOL bInner) const
{
    if (!bInner)
        return pt.x >= m_nChartsWidth - 4 && pt.x <= m_nChartsWidth + 3 && pt.y >= 0 && pt.y < m_nClientHeight;
    if (!m_bSide)
        return FALSE;
    const int x = m_rcSide.left;
    return pt.x >= x - 2 && pt.x <= x + 4;
}
