// The pointer over a chart window with no button held: the crosshair (or its labels) follows it,
// the cursor takes the kind of what lies under it, hints show for bars, series and formula
// titles, the wheel pages through the securities and leaving takes the crosshair away.
#include <cfloat>
#include <cstring>

#include "BaseObject/StkHisData.h"
#include "chart/AddedCandlesItem.h"
#include "chart/CandleSeries.h"
#include "chart/BarTimeText.h"
#include "chart/ChartAxis.h"
#include "chart/InfoMineSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/SplitSeries.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartHints.h"
#include "chartview/InfoMineWindows.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "net/InfoMine.h"
#include "platform/base/CodePage.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kTitleButtonHeight = 16;
constexpr int kInnerAxisTop = 18;     // the main price axis's drag part begins this far below its top
constexpr int kInnerAxisBottom = 28;  // and ends this far above its bottom
constexpr int kSplitMarkStrip = 16;   // the ex-rights marks' strip above the time axis
constexpr int kToolText = 14;
constexpr int kToolSymbol = 34;
constexpr int kToolUpArrow = 18;
constexpr int kToolDownArrow = 19;
constexpr int kPeriodDay = 8;

// Left and top edges belong to a rectangle, right and bottom do not.
bool Holds(const CRect& rc, CPoint pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

// OnMouseMove and OnMouseLeave both ask this. While the option is non-zero, neither of them erases
// or redraws the crosshair.
BOOL CrosshairFixed() { return GetOptionValue(EOption::CrosshairFixed) != 0.0f; }

}  // namespace

// The kind is a direct index into the table, so the order of entries must follow the CURSOR_
// constants and the upper bound must not pass 16, the last of the 17 entries. Zero means there is
// no resource, as for kind 9 or any kind outside the range.
UINT CStkChartView::CursorResource(int nKind)
{
    static constexpr UINT kResources[] = {0, 30985, 30987, 266, 354, 185, 186, 355, 356, 0, 159, 318, 30988, 30989, 30990, 476, 477};
    return nKind > 0 && nKind <= CURSOR_KIND_16 ? kResources[nKind] : 0;
}

void CStkChartView::ApplyCursor()
{
    // The text kind takes the system I-beam and must be caught before the table lookup. For any
    // other kind whose resource is 0, nothing is loaded and the present cursor stays.
    if (m_nCursor == CURSOR_TEXT) {
        ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
        return;
    }
    if (const UINT id = CursorResource(m_nCursor))
        ::SetCursor(::LoadCursor(nullptr, id));
}

BOOL CStkChartView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // m_nCursor is what the last mouse move left behind. Returning TRUE ends the handling of
    // WM_SETCURSOR, so the window class's cursor cannot replace the one just set; CURSOR_NONE
    // leaves the choice to the base class.
    if (m_nCursor > CURSOR_NONE) {
        ApplyCursor();
        return TRUE;
    }
    return CMyView::OnSetCursor(pWnd, nHitTest, message);
}

// Returns 0 for the rightmost 14 pixels of the price axis's title row, 1 for the 14 before them, 2
// for the leftmost 16 in the day period, and -1 elsewhere. With an axis from 0 to 60, x 46 to 59
// gives 0, 32 to 45 gives 1 and 0 to 15 gives 2.
int CStkChartView::HitTestTitleButton(CPoint pt) const
{
    if (!m_pMainChart || pt.y < m_rcCharts.top || pt.y >= m_rcCharts.top + kTitleButtonHeight)
        return -1;
    const int left = m_pMainChart->m_rcYAxis.left;
    const int right = m_pMainChart->m_rcYAxis.right;
    // The left button is tested first and answers for its whole strip, so in other periods these
    // 16 pixels give -1 without reaching the tests below.
    if (pt.x >= left && pt.x < left + 16)
        return m_nPeriod == kPeriodDay ? 2 : -1;
    if (pt.x >= right - 14 && pt.x < right)
        return 0;
    if (pt.x >= right - 28 && pt.x < right - 14)
        return 1;
    return -1;
}

// Works on m_pCurChart, which the caller must have set for this point. A hit is reported through
// the return value together with m_nSelPoint, m_nSelKind and m_pDrawChart. A miss resets only
// m_nSelPoint, so the other two may still describe an earlier hit.
CChartSeries* CStkChartView::HitTestSeries(CPoint pt)
{
    m_nSelPoint = -1;
    if (!m_pCurChart)
        return nullptr;
    // The order of this list settles overlaps, because the first series that reports a bar wins.
    // The number beside each series becomes m_nSelKind, from which ShowHoverHints picks the
    // wording: 3 for candles, 2 and 1 for the two special groups of the main chart, 0 for the
    // rest.
    std::vector<std::pair<CChartSeries*, int>> asked;
    if (m_pCurChart == m_pMainChart) {
        asked.emplace_back(m_pMainChart->m_pCandles.get(), 3);
        // Overlaid securities' candles lie under the chart's own and share their kind.
        for (const auto& item : m_pMainChart->m_added)
            asked.emplace_back(item->m_pSeries.get(), 3);
        if (m_pMainChart->m_pTradeGroup && !m_pMainChart->m_pTradeGroup->m_arrSeries.empty())
            asked.emplace_back(m_pMainChart->m_pTradeGroup->m_arrSeries.front(), 2);
        if (m_pMainChart->m_pExplGroup && !m_pMainChart->m_pExplGroup->m_arrSeries.empty())
            asked.emplace_back(m_pMainChart->m_pExplGroup->m_arrSeries.front(), 1);
    }
    for (const auto& group : m_pCurChart->m_groups)
        for (CChartSeries* pSeries : group->m_arrSeries)
            asked.emplace_back(pSeries, 0);
    for (const auto& [pSeries, kind] : asked) {
        // Entries may be null, for example when the main chart has no candles, and count as a
        // miss.
        const int bar = pSeries ? pSeries->HitTest(pt.x, pt.y) : -1;
        if (bar >= 0) {
            m_nSelPoint = bar;
            m_nSelKind = kind;
            m_pDrawChart = m_pCurChart;
            return pSeries;
        }
    }
    return nullptr;
}

CSeriesGroup* CStkChartView::HitTestFormulaTitle(CPoint pt) const
{
    if (!m_pCurChart)
        return nullptr;
    // The main chart's own three groups come before the ordinary ones, so they win where title
    // rectangles overlap. Any of the three may be absent.
    if (m_pCurChart == m_pMainChart)
        for (CSeriesGroup* pGroup : {m_pMainChart->m_pColorKGroup.get(), m_pMainChart->m_pExplGroup.get(),
                                     m_pMainChart->m_pTradeGroup.get()})
            if (pGroup && Holds(pGroup->m_rcName, pt))
                return pGroup;
    for (const auto& group : m_pCurChart->m_groups)
        if (Holds(group->m_rcName, pt))
            return group.get();
    return nullptr;
}

// The first matching test decides, so the order of the tests is the precedence between overlapping
// zones. A result of -1, given for title button 1, tells OnMouseMove to leave m_nCursor as it is.
int CStkChartView::CursorKindAt(CPoint pt)
{
    const int button = HitTestTitleButton(pt);
    if (button == 0)
        return CURSOR_BROWSE_BUTTON;
    if (button == 1)
        return -1;
    // A running column drag keeps the split cursor even when the pointer has slipped off the
    // splitter itself.
    if (m_bInfoSplitDrag || (m_bInfoPanel && (ColumnSplitterHit(pt, FALSE) || ColumnSplitterHit(pt, TRUE))))
        return CURSOR_COLUMN_SPLIT;
    if (m_nDrawTool > 0 && ChartIndexFromPoint(pt, 0) >= 0) {
        switch (m_nDrawTool) {
        case kToolText:
        case kToolSymbol: return CURSOR_TEXT;
        case kToolUpArrow: return CURSOR_UP_ARROW;
        case kToolDownArrow: return CURSOR_DOWN_ARROW;
        default: return CURSOR_DRAW;
        }
    }
    if (m_bQueue && RowSplitterFromPoint(pt, TRUE))
        return CURSOR_ROW_SPLIT;
    if (m_nDrawTool == 0 && !m_bDyna && !m_bMeasureMode) {
        // This also changes state: m_pCurChart becomes the chart under the pointer, or null when
        // there is none.
        m_pCurChart = ChartFromPoint(pt);
        if (m_pCurChart && HitTestDrawing(pt))
            return m_bDrawCopy ? CURSOR_COPY_DRAWING : CURSOR_OVER_DRAWING;
    }
    // With m_bDyna set the answer is final here, so the row splitter, time axis and price axis
    // tests below apply to the other periods only.
    if (m_bDyna)
        return (m_bMeasuring || m_bMeasureMode) && ChartIndexFromPoint(pt, 0) >= 0 ? CURSOR_MEASURE : CURSOR_NONE;
    if (!m_bMaxChart && RowSplitterFromPoint(pt, FALSE))
        return CURSOR_ROW_SPLIT;
    if (m_pXAxis && Holds(m_pXAxis->GetRect(), pt))
        return CURSOR_TIME_AXIS;
    if (m_pMainChart) {
        const CRect& axis = m_pMainChart->m_rcYAxis;
        // With an axis from 40 to 240 this covers rows 58 to 211. The margins at both ends do not
        // show the price axis cursor.
        if (pt.x >= axis.left && pt.x < axis.right && pt.y >= axis.top + kInnerAxisTop &&
            pt.y < axis.bottom - kInnerAxisBottom)
            return CURSOR_PRICE_AXIS;
    }
    if (ChartIndexFromPoint(pt, 1) >= 0)
        return m_bPanMode ? CURSOR_PAN : (m_bMeasuring || m_bMeasureMode) ? CURSOR_MEASURE : CURSOR_NONE;
    return CURSOR_NONE;
}

// Draws at the new position only; the caller must already have erased the old crosshair. With
// s_bCrossOn set CrossAt does the work, otherwise only the labels are drawn, and those wait until
// m_bPainted is set.
void CStkChartView::TrackCrosshair(int x, int y, CDC* pDC)
{
    if (m_bDyna) {
        const CPoint pt(x, y);
        if (s_bCrossOn)
            CrossAt(0, x, y, -1, pDC);
        else if (m_bPainted && (Holds(m_pDynaChart->m_rcPricePlot, pt) || Holds(m_pDynaChart->m_rcVolPlot, pt)))
            DrawCrossLabels(x, y, pDC, FLT_MIN, -1);
        return;
    }
    // A point outside every plot area draws nothing, so after the caller's EraseCross no crosshair
    // is left.
    for (size_t i = 0; i < m_charts.size(); ++i) {
        if (!Holds(m_charts[i]->m_rcPlot, CPoint(x, y)))
            continue;
        if (s_bCrossOn) {
            CrossAt(static_cast<int>(i), x, y, -1, pDC);
            return;
        }
        if (m_bPainted)
            DrawCrossLabels(x, y, pDC, FLT_MIN, -1);
    }
}

void CStkChartView::OnMouseMove(UINT nFlags, CPoint point)
{
    CMyView::OnMouseMove(nFlags, point);
    // Windows can send a move message although the pointer has not moved. Dropping it keeps a
    // visible hint from being hidden again and spares a redraw of the crosshair.
    if (point == m_ptMouse || m_bBrowse)
        return;
    // During a column drag the pointer may pass over the panel. The move must then go on to the
    // gesture code below instead of ending here.
    if (!m_bInfoSplitDrag && m_bInfoPanel && Holds(m_rcInfo, point)) {
        PanelMouse(WM_MOUSEMOVE, nFlags, point);
        m_nCursor = ColumnSplitterHit(point, FALSE) || ColumnSplitterHit(point, TRUE) ? CURSOR_COLUMN_SPLIT : CURSOR_NONE;
        return;
    }
    // The queue area steps aside for a row splitter drag in the same way.
    if (!m_bSplitterDrag && m_bQueue && Holds(m_rcQueue, point)) {
        m_nCursor = RowSplitterFromPoint(point, TRUE) ? CURSOR_ROW_SPLIT
                    : ColumnSplitterHit(point, FALSE)  ? CURSOR_COLUMN_SPLIT
                                                       : CURSOR_NONE;
        return;
    }
    m_ptMouse = point;
    // The old hint goes before anything is tested; ShowHoverHints, at the end, brings one back if
    // something under the pointer has text.
    m_tip.HideTip();
    m_strHint.clear();
    if (!CrosshairFixed() && !m_charts.empty() && m_stock) {  // an empty window shows nothing to follow
        // The client context draws into the window's backing image, which reaches the screen in
        // one piece: no off-screen copy of the whole chart area is needed against flicker.
        CClientDC dc(this);
        // Clipping keeps the crosshair and its labels from spilling into the areas beside the
        // charts.
        dc.IntersectClipRect(&m_rcCharts);
        EraseCross(&dc);
        // During a splitter drag the crosshair is erased but not drawn again.
        if (!m_bSplitterDrag)
            TrackCrosshair(point.x, point.y, &dc);
    }
    if (!m_bMouseIn) {
        // A TME_LEAVE request serves for one WM_MOUSELEAVE only. OnMouseLeave therefore clears
        // m_bMouseIn, and the next move asks again; a failed request leaves the flag false and is
        // retried likewise.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        m_bMouseIn = ::TrackMouseEvent(&track);
    }
    // Returning here skips CursorKindAt, so the cursor does not change as the dragged splitter
    // passes over other zones.
    if (m_bSplitterDrag) {
        MoveDuringGesture(nFlags, point);
        return;
    }
    if (MoveWhileDrawing(nFlags, point))
        return;
    const int kind = CursorKindAt(point);
    if (kind >= 0)
        m_nCursor = kind;
    if (MoveDuringGesture(nFlags, point))
        return;
    if (!m_bDyna && m_nDrawTool == 0 && !m_bDrawArmed)
        ShowHoverHints(point);
}

// Sources are tried in a fixed order: split marks, information marks, formula titles, then series.
// The first one that answers ends the search.
void CStkChartView::ShowHoverHints(CPoint pt)
{
    if (m_pMainChart && Holds(m_pMainChart->GetRect(), pt) && m_pHisData && (m_pHisData->GetSplitFlags() & 1) != 0 &&
        m_pMainChart->m_pSplits) {
        const CRect& axis = m_pXAxis->GetRect();
        // With the time axis starting at row 500, the strip is rows 484 to 499. A mark without
        // text does not end the search.
        if (pt.y >= axis.top - kSplitMarkStrip && pt.y < axis.top) {
            const int bar = m_pMainChart->m_pSplits->HitTest(pt.x, pt.y);
            const std::string text = bar >= 0 ? m_pMainChart->m_pSplits->TitleText(bar) : std::string();
            if (!text.empty()) {
                ShowTip(pt, text);
                return;
            }
        }
    }
    if (m_pMainChart && Holds(m_pMainChart->GetRect(), pt) && HitInfoMine(pt, FALSE))
        return;
    // Both hit tests that follow read m_pCurChart, so it has to be set first.
    m_pCurChart = ChartFromPoint(pt);
    if (!m_pCurChart)
        return;
    if (const CSeriesGroup* pGroup = HitTestFormulaTitle(pt)) {
        ShowTip(pt, CChartHints::FormulaTitleHint(*pGroup));
        return;
    }
    CChartSeries* pSeries = HitTestSeries(pt);
    // m_bCrossLines silences the series hints but not the title hints above. HitTestSeries has
    // already run by then, so the selection members are up to date either way.
    if (!pSeries || m_nSelPoint < 0 || m_bCrossLines)
        return;
    std::string text;
    if (m_nSelKind == 3) {
        const auto* pCandles = dynamic_cast<const CCandleSeries*>(pSeries);
        const CStkHisData* pBars = pCandles ? pCandles->m_pHisData : nullptr;
        BOOL bDisable = FALSE;
        // An overlaid security's candles carry their own security.
        const CStk* pStk = pCandles && pCandles->m_spStk ? pCandles->m_spStk.get() : m_stock.get();
        if (pStk && pBars)
            text = CChartHints::CandleHint(*pStk, *pBars, m_nSelPoint, m_nPeriod, bDisable);
        // The tip stays disabled until the next ShowTip, which enables it again.
        if (bDisable) {
            m_tip.Enable(FALSE);
            return;
        }
    } else if (m_nSelKind == 2) {
        // HitTestSeries gives kind 2 only when m_pTradeGroup exists, so no null test is needed.
        text = m_pMainChart->m_pTradeGroup->GetName() + "交易系統\r\n" + pSeries->TitleText(m_nSelPoint);
    } else if (m_nSelKind == 1) {
        text = pSeries->TitleText(m_nSelPoint);
    } else {
        text = "指標\r\n" + pSeries->TitleText(m_nSelPoint);
    }
    if (!text.empty())
        ShowTip(pt, text);
}

// TRUE means a mark was hit, even if ShowInfoMine then finds nothing to show. bOpen chooses
// between opening the item and showing its hint.
BOOL CStkChartView::HitInfoMine(CPoint pt, BOOL bOpen)
{
    CInfoMineSeries* pSeries = m_pMainChart ? m_pMainChart->m_pInfoMine.get() : nullptr;
    const int item = pSeries ? pSeries->HitTest(pt.x, pt.y) : -1;
    if (item < 0)
        return FALSE;
    ShowInfoMine(*pSeries, item, bOpen, pt);
    return TRUE;
}

void CStkChartView::ShowInfoMine(const CInfoMineSeries& series, int nItem, BOOL bOpen, CPoint pt)
{
    // The series and its list are separate objects, so the index is checked against the list's
    // count. A negative index is ruled out by HitInfoMine.
    if (!series.m_pMine || nItem >= series.m_pMine->GetCount())
        return;
    if (bOpen) {
        // The opener is a hook that may be unset, in which case the command does nothing.
        if (const tagINFO_MINE_WINDOWS& windows = InfoMineWindows(); windows.openBrowser)
            windows.openBrowser(*this, m_stock, series.m_pMine, nItem);
        return;
    }
    const tagINFOMINE_RECORD& rec = series.m_pMine->GetEntry(nItem).rec;
    // The record's text fields hold code page 950 bytes and are converted before joining. Time,
    // category and type form the first line, the title the second.
    const std::string text = FormatBarTime(rec.tInfo, "%Y/%m/%d") + " " + ReadCp950Field(rec.szCategory) + " " +
                             ReadCp950Field(rec.szType) + "\r\n" + ReadCp950Field(rec.szTitle);
    ShowTip(pt, text);
}

void CStkChartView::ShowTip(CPoint pt, const std::string& text)
{
    m_strHint = text;
    m_tip.Enable(TRUE);
    m_tip.TrackPoint(pt, text);
}

BOOL CStkChartView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The panel's lists scroll themselves; the charts page.
    CPoint client = pt;
    // Wheel messages carry screen coordinates, unlike mouse moves. A copy is converted, because
    // the base class is later given the original point.
    ScreenToClient(&client);
    // The arguments are packed back into the WPARAM layout of WM_MOUSEWHEEL, with the key flags in
    // the low word and the delta in the high word.
    if (PanelMouse(WM_MOUSEWHEEL, MAKELONG(static_cast<WORD>(nFlags), static_cast<WORD>(zDelta)), client))
        return TRUE;
    if (m_bBrowse)
        m_pBrowse->OnKey(zDelta <= 0 ? VK_NEXT : VK_PRIOR, FALSE);
    else
        PageStock(zDelta <= 0 ? 1 : -1);
    return CMyView::OnMouseWheel(nFlags, zDelta, pt);
}

void CStkChartView::OnMouseLeave()
{
    if (!CrosshairFixed())
        EraseCross(nullptr);
    m_bMouseIn = FALSE;
}
