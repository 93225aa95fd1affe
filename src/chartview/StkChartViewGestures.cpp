// What the mouse buttons do in a chart window: drag the splitters of the panel, the queue strip
// and the charts; scroll and zoom on the time axis; shift and stretch the price scale; pan;
// select a stretch of bars with a box and zoom into it; pick the active chart and give one
// sub-chart the spare height; and the double clicks. The cursor stays clipped to a drag's
// rectangle until any button comes up.
#include <algorithm>
#include <numeric>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkTickets.h"
#include "app/WindowOpeners.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartPanelInput.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "drawing/ChartDrawList.h"
#include "drawing/DrawObject.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/editor/EditFormula.h"
#include "foundation/ProgramObject.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "settings/OptionSlots.h"

namespace {

// Each gesture is a flag: a button press sets it and usually clips the cursor, MoveDuringGesture
// serves whichever flag is set, and the release handlers finish the work and clear it. A press is
// offered to the panels, the title buttons, the charts' borders, the axes and the plot in that
// order, and the first to take it ends the search. Split lines and selection boxes are wiped by
// drawing them again, so m_nSplitX, m_nSplitY and m_ptDragNow must hold the position last drawn.
// Sizes set by dragging are also written to CChartViewDefaults, while double clicks mostly send
// commands or switch axis types.
constexpr UINT kNoMaxWhileMaximised = 64316;  // "請先取消副圖放大模式"
constexpr int kSplitKeepOff = 30;              // a row splitter stays this far from the charts' ends
constexpr int kColumnKeepOff = 50;             // a column splitter stays this far from its ends
constexpr int kAxisEdgeScroll = 2;             // a time-axis drag this close to an end scrolls a third
constexpr int kAxisTypes = 5;
constexpr int kIntradayAxisModes = 3;
constexpr int kPanelPageRefresh = 4;           // the panel page that follows a double click on the plot
constexpr WPARAM kReloadPanelData = 3;

constexpr int kErrorNeedsOverlay = 113;      // a formula that reads a second security's data

}  // namespace

// A handler set in m_openMenu takes the place of the view's own menu.
void CStkChartView::OpenContextMenu(int nMenu, CPoint pt)
{
    if (m_openMenu)
        m_openMenu(nMenu, pt);
    else
        ShowContextMenu(nMenu, pt);
}

void CStkChartView::ClipCursorTo(CRect rc)
{
    // Kept in client coordinates, before the conversion for ::ClipCursor, because
    // MoveDuringGesture clamps client points against it.
    m_rcDragClip = rc;
    if (GetSafeHwnd())
        ClientToScreen(&rc);
    ::ClipCursor(&rc);
}

// Uses m_pCurChart outside intraday mode, so a press must set it before it starts a box; with none
// set the cursor stays free.
void CStkChartView::ClipCursorToChart()
{
    if (m_bDyna)
        ClipCursorTo(m_pDynaChart->m_rcPlot);
    else if (m_pCurChart)
        ClipCursorTo(m_pCurChart->m_rcPlot);
}

void CStkChartView::StartBoxSelection(CPoint pt)
{
    // Both corners start equal, so a release at m_ptPress can be told from a drag. In pan mode the
    // same flag carries the panning instead of a box.
    m_ptPress = m_ptDragNow = pt;
    m_bRangeSelect = TRUE;
    ClipCursorToChart();
}

// Walks round the sub-charts only: with four charts, 4 wraps to 1 and 0 wraps to 3. The main chart
// at index 0 cannot become active here, and with no sub-chart nothing happens.
void CStkChartView::SelectChart(int i)
{
    const int last = static_cast<int>(m_charts.size()) - 1;
    if (last < 1)
        return;
    if (i > last)
        i = 1;
    if (i <= 0)
        i = last;
    if (i == m_nActiveChart)
        return;
    CClientDC dc(this);
    // The old index is checked because the list may have changed since it was set.
    if (m_nActiveChart >= 0 && m_nActiveChart <= last)
        m_charts[static_cast<size_t>(m_nActiveChart)]->SetSelected(&dc, FALSE);
    m_charts[static_cast<size_t>(i)]->SetSelected(&dc, TRUE);
    m_nActiveChart = i;
}

// Naming the enlarged chart again restores the normal layout; naming another one moves the
// enlargement to it. The flags are set before RecalcLayout so that the new layout can follow them.
void CStkChartView::ToggleMaxChart(int i)
{
    if (!m_bMaxChart) {
        m_bMaxChart = TRUE;
        m_nMaxChart = i;
    } else if (i == m_nMaxChart) {
        m_bMaxChart = FALSE;
        m_nMaxChart = -1;
    } else {
        m_nMaxChart = i;
    }
    if (m_bMaxChart)
        SelectChart(i);
    RecalcLayout();
    Redraw(nullptr, TRUE);
}

void CStkChartView::ClearSelection()
{
    // A drawing carries its own selected flag, which must go off along with the pointer.
    if (m_pSelDraw)
        m_pSelDraw->m_bSelected = FALSE;
    m_pSelDraw = nullptr;
    m_pSelSeries = nullptr;
}

// Drawings win over series. The left button asks for drawings only, the right button for both. A
// hit on a drawing leaves m_pSelSeries alone, so the press handlers call ClearSelection first.
BOOL CStkChartView::SelectAtPoint(CPoint pt, BOOL bSeries, BOOL bAllowed)
{
    if (bAllowed && !CChartDrawList::DrawingsHidden()) {
        if (CDrawObject* pDraw = HitTestDrawing(pt)) {
            m_pSelDraw = pDraw;
            pDraw->m_bSelected = TRUE;
            return TRUE;
        }
    }
    if (!bSeries)
        return FALSE;
    m_pSelSeries = HitTestSeries(pt);
    return m_pSelSeries != nullptr;
}

void CStkChartView::SetMainAxisType(int nType, int nScale)
{
    CChartViewDefaults& defaults = CChartViewDefaults::Get();
    defaults.nCoordType = nType;
    defaults.nScale = nScale;
    // The type is set before AutoScale so that the range is worked out for the new type and not
    // the old one.
    m_pMainChart->m_pYAxis->SetCoordType(nType, nScale);
    m_pMainChart->AutoScale(TRUE);
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
    RepaintAxisPages(FALSE);
}

void CStkChartView::OnCancelZoom()
{
    m_nRangeFirst = m_nSavedFirst;
    m_nRangeLast = m_nSavedLast;
    ZoomToRange(TRUE);
    // Reset last, because ZoomToRange also serves zooming in; whatever it does with the flag, the
    // view ends up not zoomed.
    m_bZoomed = FALSE;
}

// ---- the left button

void CStkChartView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CMyView::OnLButtonDown(nFlags, point);
    SetFocus();
    if (m_bBrowse) {
        if (const int cell = m_pBrowse->HitTest(point); cell >= 0)
            m_pBrowse->Select(cell);
        return;
    }
    m_tip.HideTip();
    if (PressOnPanels(nFlags, point))
        return;
    const int button = HitTestTitleButton(point);
    if (button == 0)
        SendCommand(ID_BROWSE_MODE);
    // Any title button ends the press here, although only button 0 acts on a single press; button
    // 2 waits for the double click.
    if (button >= 0) {
        m_nCursor = CURSOR_NONE;
        return;
    }
    // Comes after the panels and title buttons, so a click on those keeps the selected drawing or
    // series.
    ClearSelection();
    if (m_bDyna) {
        m_pCurChart = m_pDrawChart = nullptr;
        if (ChartIndexFromPoint(point, 0) < 0 || !m_pDynaChart->GetHisData())
            return;
        if (m_nDrawTool > 0) {
            m_pCurChart = m_pDrawChart = m_pDynaChart.get();
            CPoint p = point;
            // With Ctrl held, SnapToBar supplies the value and works on a copy of the point;
            // otherwise kNoDrawPrice is passed in its place.
            const float value = (nFlags & MK_CONTROL) != 0 ? SnapToBar(p) : kNoDrawPrice;
            BeginDrawing(p.x, p.y, value, FALSE);
        } else {
            StartBoxSelection(point);
        }
        return;
    }
    if (!m_bMaxChart && RowSplitterFromPoint(point, FALSE)) {
        const CRect upper = m_charts[static_cast<size_t>(m_nSplitRow)]->GetRect();
        const CRect lower = m_charts[static_cast<size_t>(m_nSplitRow) + 1]->GetRect();
        // Keeps both charts from being squeezed away: with an upper chart from 0 to 300 and a
        // lower one from 300 to 400, the border may travel between 30 and 370.
        ClipCursorTo(CRect(upper.left, upper.top + kSplitKeepOff, lower.right, lower.bottom - kSplitKeepOff));
        // m_bSplitterDrag makes the moves draw the line; m_bDragRowSplit tells EndSplitterDrag to
        // leave the end of the drag to EndRowSplit.
        m_bDragRowSplit = m_bSplitterDrag = TRUE;
        DrawSplitLine(point.y, TRUE);
        m_nSplitY = point.y;
        return;
    }
    // Set before the axes are tried, since the price-axis drag measures its first step from this
    // point.
    m_ptDragStart = m_ptScroll = point;
    if (PressOnAxes(point))
        return;
    const int chart = ChartIndexFromPoint(point, 0);
    if (chart >= 0)
        PressInPlot(nFlags, point, chart);
}

// TRUE means the press has been used up. The splitters are tested before the panel areas, so a
// press that hits both starts a drag.
BOOL CStkChartView::PressOnPanels(UINT nFlags, CPoint pt)
{
    if (m_bInfoPanel) {
        const BOOL info = ColumnSplitterHit(pt, FALSE);
        if (info || (m_bSide && ColumnSplitterHit(pt, TRUE))) {
            const int inner = m_bSide ? m_rcSide.left : m_rcClient.right;
            // The info column's border stays between the left edge and the side column; the side
            // column's border stays between the info column and the right edge. With the side
            // column starting at 800, the first may move from 50 to 750.
            ClipCursorTo(info ? CRect(kColumnKeepOff, 0, inner - kColumnKeepOff, m_nClientHeight)
                              : CRect(m_rcInfo.left + kColumnKeepOff, 0, m_rcClient.right - kColumnKeepOff,
                                      m_nClientHeight));
            m_bInfoSplitDrag = m_bSplitterDrag = TRUE;
            m_bDragSideSplit = !info;
            // The broker page's controls are windows: they would stand in the drag's way.
            if (info && m_pInfoPanel->m_nPage == CStkInfoPanel::PAGE_BROKER)
                m_pInfoPanel->HideInOutControls(1);
            DrawSplitLine(pt.x, FALSE);
            m_nSplitX = pt.x;
            return TRUE;
        }
        // The comma discards PanelMouse's result: a press inside the panel is taken whatever the
        // panel does with it.
        if (m_rcInfo.PtInRect(pt))
            return PanelMouse(WM_LBUTTONDOWN, nFlags, pt), TRUE;
    }
    if (m_bQueue) {
        if (RowSplitterFromPoint(pt, TRUE)) {
            CRect rc = m_rcClient;
            rc.DeflateRect(0, kSplitKeepOff);
            ClipCursorTo(rc);
            m_bDragQueueSplit = m_bSplitterDrag = TRUE;
            DrawSplitLine(pt.y, TRUE);
            m_nSplitY = pt.y;
            return TRUE;
        }
        if (m_rcQueue.PtInRect(pt))
            return PanelMouse(WM_LBUTTONDOWN, nFlags, pt), TRUE;
    }
    return FALSE;
}

// A sub-chart's price axis picks the active chart; the time axis and the main price axis start
// their drags. Without bars only the choice of the chart is left.
BOOL CStkChartView::PressOnAxes(CPoint pt)
{
    const int axis = YAxisFromPoint(pt);
    if (axis > 0) {
        SelectChart(axis);
        return TRUE;
    }
    // TRUE ends the press, so nothing in the plot is started without bars.
    if (!m_pHisData)
        return TRUE;
    if (m_pXAxis->GetRect().PtInRect(pt)) {
        ClipCursorTo(m_pXAxis->GetRect());
        m_bDragXLeft = TRUE;
        return TRUE;
    }
    if (axis == 0) {
        ClipCursorTo(m_pMainChart->m_rcYAxis);
        m_bDragY = TRUE;
        return TRUE;
    }
    if (ChartIndexFromPoint(pt, 0) < 0 && m_rcIndiBar.PtInRect(pt) && m_nIndiTabWidth > 0) {
        // The tabs as the bar paints them: the list's entries in order, empty ones left out.
        int tab = (pt.x - m_rcIndiBar.left) / m_nIndiTabWidth;
        const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
        for (CFormula* pFormula : library ? library->m_aHot : std::vector<CFormula*>()) {
            // The order of the test matters: an empty entry is skipped without lowering the count.
            // With tabs 80 wide, a press 170 from the left gives tab 2, the third entry that is
            // not empty.
            if (!pFormula || tab-- > 0)
                continue;
            // The second chart has to exist before ApplyFormula runs, as that refuses a sub-chart
            // indicator when there is only one chart.
            if (m_charts.size() < 2 && pFormula->m_nType == FML_INDICATOR)
                SendCommand(ID_TWO_CHARTS);
            ApplyFormula(pFormula, nullptr, FALSE, FALSE, nullptr, TRUE);
            break;
        }
        return TRUE;
    }
    return FALSE;
}

void CStkChartView::PressInPlot(UINT nFlags, CPoint pt, int nChart)
{
    m_nCurChart = nChart;
    // Set before anything below, because snapping, measuring and the cursor clip concern the chart
    // that was hit.
    m_pCurChart = m_pDrawChart = m_charts[static_cast<size_t>(nChart)];
    if (m_pCurChart == m_pMainChart && m_pMainChart->m_bMarkBar && m_pMainChart->m_rcMark.PtInRect(pt)) {
        m_pMainChart->m_bMarkBar = FALSE;
        PaintChart(m_pMainChart, nullptr);
        return;
    }
    if (!m_pDrawChart->m_groups.empty() && m_pDrawChart->m_groups[0]->m_nError == kErrorNeedsOverlay) {
        // Its title asks for the overlay: the overlay dialog opens and overlays outlast the security.
        if (!IsOptionOn(EOption::KeepOverlays))
            SetOptionValue(EOption::KeepOverlays, 1.0f);
        // Posted, not sent, so the dialog opens after this press has been handled.
        PostMessage(WM_COMMAND, ID_OVERLAY_DIALOG, 0);
        return;
    }
    if (m_nDrawTool > 0) {
        CPoint p = pt;
        const float value = (nFlags & MK_CONTROL) != 0 ? SnapToBar(p) : kNoDrawPrice;
        BeginDrawing(p.x, p.y, value, FALSE);
        return;
    }
    if (m_bMeasureMode && m_pHisData) {
        // The measurement keeps the axis of the chart where it began.
        m_pMeasureAxis = m_pCurChart->m_pYAxis;
        CPoint p = pt;
        const float value = (nFlags & MK_CONTROL) != 0 ? SnapToBar(p) : kNoDrawPrice;
        BeginMeasure(p.x, p.y, value);
        return;
    }
    // Locked drawings are passed over, and the press goes on to pan or box selection.
    if (!CChartDrawList::s_bLocked && SelectAtPoint(pt, FALSE, TRUE)) {
        m_bDrawMoving = TRUE;
        m_ptDrawLast = pt;
        return;
    }
    m_ptMouse = pt;
    if ((nFlags & MK_RBUTTON) != 0) {
        // The left button pressed while the right is held switches pan mode; the flag stops the
        // coming right release from opening a menu.
        m_bNoMenu = TRUE;
        SendCommand(ID_PAN_MODE);
        return;
    }
    if (!m_bRangeSelect)
        StartBoxSelection(pt);
}

// The period box right of the time axis and the box at the end of the main chart's title.
int CStkChartView::MenuBoxAt(CPoint pt) const
{
    CRect period;
    if (m_bDyna) {
        period.SetRect(m_rcCharts.right - m_nAxisWidth, m_rcCharts.bottom - m_nTimeAxisHeight, m_rcCharts.right,
                       m_rcCharts.bottom);
    } else if (m_pXAxis) {
        const CRect axis = m_pXAxis->GetRect();
        period.SetRect(axis.right, axis.top, m_rcCharts.right, axis.bottom);
    }
    if (period.PtInRect(pt))
        return MENU_PERIOD;
    if (!m_bDyna && m_pMainChart && m_pMainChart->m_rcBox.PtInRect(pt))
        return MENU_INFO_COLUMN;
    return 0;
}

void CStkChartView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CMyView::OnLButtonUp(nFlags, point);
    ::ClipCursor(nullptr);
    if (m_bBrowse || EndSplitterDrag(point))
        return;
    // Unfinished drawings, moves and measurements come before the panel test, so they end properly
    // even when the button is let go over a panel.
    if (m_bDrawArmed && m_nDrawTool > 0) {
        CPoint p = point;
        const float value = (nFlags & MK_CONTROL) != 0 ? SnapToBar(p) : kNoDrawPrice;
        EndDrawing(p.x, p.y, value);
        return;
    }
    if (m_bDrawMoving) {
        EndMoveDrawing();
        return;
    }
    if (m_bMeasuring) {
        m_bMeasuring = FALSE;
        if (GetSafeHwnd())
            Redraw(nullptr, TRUE);
        return;
    }
    if ((m_bInfoPanel && m_rcInfo.PtInRect(point)) || (m_bQueue && m_rcQueue.PtInRect(point))) {
        PanelMouse(WM_LBUTTONUP, nFlags, point);
        return;
    }
    // Read before EndRowSplit clears the flag; afterwards a border drag would pass for an ordinary
    // gesture and run on into EndLeftGesture.
    const BOOL bEnded = m_bDyna || m_bDragRowSplit;
    if (m_bDyna && m_bRangeSelect) {
        m_bRangeSelect = FALSE;
        if (point != m_ptPress) {
            // Wipes the box at its last position before the release point replaces it.
            DrawRangeRect(m_ptDragNow);
            m_ptDragNow = point;
            RangeFromPoints();
            // Bars 10 to 11 are too short a stretch for the menu; 10 to 12 will do.
            if (m_nRangeLast - m_nRangeFirst > 1)
                OpenContextMenu(MENU_RANGE, point);
        }
    } else if (m_bDragRowSplit) {
        EndRowSplit();
    }
    if (const int menu = MenuBoxAt(point)) {
        OpenContextMenu(menu, point);
        return;
    }
    if (!bEnded)
        EndLeftGesture(point);
}

// FALSE lets OnLButtonUp carry on, either because no splitter was dragged or because the charts'
// border is finished by EndRowSplit.
BOOL CStkChartView::EndSplitterDrag(CPoint)
{
    if (!m_bSplitterDrag)
        return FALSE;
    if (m_bDragRowSplit)
        return FALSE;  // the charts' own border, below
    if (m_bInfoSplitDrag) {
        DrawSplitLine(m_nSplitX, FALSE);
        const int width = m_rcClient.Width() - m_nSplitX;
        if (m_bDragSideSplit) {
            m_nSideWidth = CChartViewDefaults::SideWidth() = width;
        } else {
            // The distance to the right edge includes the side column when shown: in a client
            // width of 1000 with the line at 600 and a side column of 150, the info column gets
            // 250.
            m_nInfoWidth = CChartViewDefaults::InfoWidth() = width - (m_bSide ? m_nSideWidth : 0);
        }
    } else {
        DrawSplitLine(m_nSplitY, TRUE);
        m_nQueueHeight = CChartViewDefaults::QueueHeight() = m_nClientHeight - m_nSplitY;
    }
    // Counterpart of the call with 1 made when the drag of the info column began.
    if (m_bInfoSplitDrag)
        m_pInfoPanel->HideInOutControls(0);
    // All flags go together; a leftover one would make the next drag resize the wrong part.
    m_bSplitterDrag = m_bInfoSplitDrag = m_bDragSideSplit = m_bDragQueueSplit = FALSE;
    RecalcLayout();
    Redraw(nullptr, TRUE);
    return TRUE;
}

// The two charts at the border share its move; the height table keeps their new weights.
void CStkChartView::EndRowSplit()
{
    // Cleared before the message box, whose own message loop could otherwise deliver moves that
    // continue the drag.
    m_bDragRowSplit = m_bSplitterDrag = FALSE;
    DrawSplitLine(m_nSplitY, TRUE);
    if (m_bMaxChart) {
        AfxMessageBox(LoadResString(kNoMaxWhileMaximised), MB_OK);
        return;
    }
    const int n = static_cast<int>(m_charts.size());
    const int k = m_nSplitRow;
    if (n < 2 || k < 0 || k + 1 >= n || m_rcCharts.Height() <= 0)
        return;
    float* row = CChartViewDefaults::HeightRow(n);
    // Shares of the pixel height are scaled back to the table's sum so the new weights fit beside
    // the others. With a sum of 4 and a height of 400, an upper chart of 200 gets share 0.5 and
    // weight 2.
    const float total = std::accumulate(row, row + n, 0.0f);
    const float height = static_cast<float>(m_rcCharts.Height());
    CStkChart& upper = *m_charts[static_cast<size_t>(k)];
    CStkChart& lower = *m_charts[static_cast<size_t>(k) + 1];
    const CRect a = upper.GetRect();
    const CRect b = lower.GetRect();
    // Leaves each chart at least one pixel, even if the rectangles have changed since the drag
    // began.
    const int y = std::clamp(m_nSplitY, a.top + 1, b.bottom - 1);
    const float upperShare = static_cast<float>(y - a.top) / height;
    const float lowerShare = static_cast<float>(b.bottom - y) / height;
    row[k] = upperShare * total;
    row[k + 1] = lowerShare * total;
    upper.m_fHeightRatio = upperShare;
    lower.m_fHeightRatio = lowerShare;
    upper.SetRect(a.left, a.top, a.right, y);
    // Starts one pixel higher, so the two charts share the border line.
    lower.SetRect(b.left, y - 1, b.right, b.bottom);
    for (CStkChart* pChart : {&upper, &lower}) {
        // The axis has a new height, so its ticks are worked out again before painting.
        pChart->m_pYAxis->CalcTicks(TRUE);
        PaintChart(pChart, nullptr);
    }
}

void CStkChartView::PanelFollowsLastBar()
{
    if (m_bInfoPanel && m_pPanelInput)
        m_pPanelInput->SetCursorBar(m_nLastBar);
}

void CStkChartView::EndLeftGesture(CPoint pt)
{
    if (!m_pHisData)
        return;
    if (m_bRangeSelect) {
        m_bRangeSelect = FALSE;
        if (m_bPanMode)
            PanelFollowsLastBar();
        // In pan mode the drag has already moved the bars, so only a box drawn outside it zooms. A
        // release at the press point is a plain click and changes nothing.
        if (pt != m_ptPress && !m_bPanMode) {
            DrawRangeRect(m_ptDragNow);
            m_ptDragNow = pt;
            RangeFromPoints();
            if (m_nRangeLast - m_nRangeFirst > 1)
                ZoomToRange(TRUE);
        }
    }
    if (m_bDragXLeft || m_bDragY) {
        if (m_bDragXLeft)
            UpdateCursorValues(nullptr);
        PanelFollowsLastBar();
        m_bDragXLeft = m_bDragY = FALSE;
    }
}

// ---- the right button

void CStkChartView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CMyView::OnRButtonDown(nFlags, point);
    if (m_bBrowse)
        return;
    m_tip.HideTip();
    if (m_bInfoPanel && m_rcInfo.PtInRect(point))
        return;
    m_ptDragStart = point;
    ClearSelection();
    if (m_bDyna) {
        m_pCurChart = m_pDrawChart = nullptr;
        return;
    }
    const int axis = YAxisFromPoint(point);
    if (axis == 0) {
        ClipCursorTo(m_pMainChart->m_rcYAxis);
        m_bDragY = TRUE;
        // Lets the release tell a drag from a click, which still opens the menu.
        m_ptPress = point;
        return;
    }
    m_nDragBarCount = m_nBarCount;
    if (m_pXAxis && m_pXAxis->GetRect().PtInRect(point)) {
        ClipCursorTo(m_pXAxis->GetRect());
        m_bDragXZoom = TRUE;
        m_ptPress = point;
        return;
    }
    const int chart = ChartIndexFromPoint(point, 0);
    // With a drawing tool in hand the right button selects nothing, and its release goes on to the
    // object menu.
    if (m_nDrawTool > 0 || chart < 0)
        return;
    m_nCurChart = chart;
    // The selection kind is used for the main chart's layers and overlays, so an old one must not
    // survive a press on a sub-chart.
    if (chart > 0)
        m_nSelKind = 0;
    m_pCurChart = m_pDrawChart = m_charts[static_cast<size_t>(chart)];
    m_ptMouse = point;
    // A hit starts no box, and without a box the release opens the object menu for what was
    // selected.
    if (!SelectAtPoint(point, TRUE, TRUE) && !m_bRangeSelect)
        StartBoxSelection(point);
}

void CStkChartView::OnRButtonUp(UINT nFlags, CPoint point)
{
    CMyView::OnRButtonUp(nFlags, point);
    ::ClipCursor(nullptr);
    m_nCursor = CURSOR_NONE;
    if (m_bNoMenu) {
        m_bNoMenu = FALSE;
        return;
    }
    if (!m_bBrowse && m_bInfoPanel && m_rcInfo.PtInRect(point))
        return;  // the panel's own menu
    // These menus open wherever the drag stood; 0 means the release still has to be judged by the
    // gesture in progress.
    const int menu = m_bBrowse ? MENU_BROWSE : MenuBoxAt(point) == MENU_PERIOD ? MENU_PERIOD : m_bDyna ? MENU_OBJECT : 0;
    if (menu != 0) {
        OpenContextMenu(menu, point);
        return;
    }
    if (m_bDragY && m_pHisData) {
        m_bDragY = FALSE;
        // Without vertical movement the release falls through to the menu; the zoom on the time
        // axis below works the same way with x.
        if (point.y != m_ptPress.y) {
            PanelFollowsLastBar();
            return;
        }
    }
    if (m_bDragZoomed) {
        m_bDragZoomed = FALSE;
        PanelFollowsLastBar();
    }
    if (m_bDragXZoom) {
        m_bDragXZoom = FALSE;
        if (point.x != m_ptPress.x)
            return;
    }
    if (m_bPanMode && m_bRangeSelect && m_pHisData)
        PanelFollowsLastBar();
    if (m_bPanMode || !m_bRangeSelect) {
        m_bRangeSelect = FALSE;
        OpenContextMenu(MENU_OBJECT, point);
        return;
    }
    m_bRangeSelect = FALSE;
    m_ptDragNow = point;
    RangeFromPoints();
    // An empty stretch, or one running past the last bar, is treated as a plain right click.
    if (m_nRangeLast - m_nRangeFirst <= 0 || m_nRangeLast > m_nLastIndex) {
        DrawRangeRect(m_ptDragNow);
        OpenContextMenu(MENU_OBJECT, point);
        return;
    }
    OpenContextMenu(MENU_RANGE, point);
    // Wiped only once the menu call has returned, while the branch above wipes the box before its
    // menu.
    DrawRangeRect(m_ptDragNow);
}

// ---- moves while a button is held

BOOL CStkChartView::MoveDuringGesture(UINT nFlags, CPoint pt)
{
    if (m_bSplitterDrag) {
        // Moves sent to the view directly are held to the clip as the pointer's own are.
        const CRect& clip = m_rcDragClip;
        if (m_bInfoSplitDrag) {
            DrawSplitLine(m_nSplitX, FALSE);
            // The right edge of a rectangle lies outside it, hence the 1: a clip from 50 to 750
            // allows 50 to 749. The max keeps the bounds in order when the clip is narrower than a
            // pixel.
            m_nSplitX = std::clamp<int>(pt.x, clip.left, std::max(clip.left, clip.right - 1));
            DrawSplitLine(m_nSplitX, FALSE);
        } else {
            DrawSplitLine(m_nSplitY, TRUE);
            m_nSplitY = std::clamp<int>(pt.y, clip.top, std::max(clip.top, clip.bottom - 1));
            DrawSplitLine(m_nSplitY, TRUE);
        }
        return TRUE;
    }
    if (m_bRangeSelect) {
        if (!m_bPanMode) {
            DrawRangeRect(m_ptDragNow);
            m_ptDragNow = pt;
            DrawRangeRect(m_ptDragNow);
        } else if (!m_bDyna && (nFlags & (MK_LBUTTON | MK_RBUTTON)) != 0) {
            // The left button passes TRUE and the right FALSE, the same distinction the axis drags
            // below make.
            DragWindow(pt.x, pt.y, (nFlags & MK_LBUTTON) != 0, FALSE);
        }
        return TRUE;
    }
    if (m_bDyna || !m_pHisData)
        return FALSE;
    if (m_bDragXLeft && (nFlags & MK_LBUTTON) != 0) {
        const CRect axis = m_pXAxis->GetRect();
        // The clip holds the pointer inside the axis, so its last pixels stand for going further:
        // with 90 bars in the window, each move there scrolls 30.
        if (pt.x < axis.left + kAxisEdgeScroll)
            ScrollBars(m_nBarCount / 3, TRUE, TRUE);
        else if (pt.x > axis.right - kAxisEdgeScroll)
            ScrollBars(-(m_nBarCount / 3), TRUE, TRUE);
        else
            DragWindow(pt.x, pt.y, TRUE, FALSE);
        return TRUE;
    }
    if (m_bDragXZoom) {
        DragWindow(pt.x, pt.y, FALSE, FALSE);
        return TRUE;
    }
    if (!m_bDragY)
        return FALSE;
    if ((nFlags & MK_LBUTTON) != 0) {
        const int type = m_pMainChart->m_pYAxis->m_nCoordType;
        if (type == AXIS_PERCENT || type == AXIS_GEOMETRIC) {
            // These types move their base price: the bars keep their window.
            if (pt.y != m_ptDragStart.y) {
                m_pMainChart->ScrollAxes(pt.y - m_ptDragStart.y, TRUE, TRUE);
                if (GetSafeHwnd())
                    PaintChart(m_pMainChart, nullptr);
                // Moved along with each step, so the next one scrolls by the distance since this
                // move and not since the press.
                m_ptDragStart = pt;
            }
        } else {
            DragWindow(pt.x, pt.y, TRUE, TRUE);
        }
    } else if ((nFlags & MK_RBUTTON) != 0) {
        DragWindow(pt.x, pt.y, FALSE, TRUE);
    }
    return TRUE;
}

// ---- double clicks

void CStkChartView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows delivers an ordinary press and release before this message, so the first click has
    // already had its effect.
    CMyView::OnLButtonDblClk(nFlags, point);
    if (m_bBrowse) {
        if (const int cell = m_pBrowse->HitTest(point); cell >= 0)
            OpenBrowseCell(cell);
        return;
    }
    if ((m_bInfoPanel && m_rcInfo.PtInRect(point)) || (m_bQueue && m_rcQueue.PtInRect(point))) {
        PanelMouse(WM_LBUTTONDBLCLK, nFlags, point);
        return;
    }
    if (HitTestTitleButton(point) == 2) {
        SendCommand(ID_INFO_MINE);
        return;
    }
    if (HitInfoMine(point, TRUE))
        return;
    const CRect& plot = m_bDyna ? m_pDynaChart->m_rcPlot : m_pMainChart->m_rcPlot;
    if (plot.PtInRect(point)) {
        DoubleClickPlot(point);
        return;
    }
    if (m_bDyna) {
        if (m_pDynaChart->m_rcYAxis.PtInRect(point)) {
            // Steps through the modes 0, 1, 2 and back to 0, then reloads so that the new one
            // takes effect.
            SetOptionValue(EOption::IntradayAxisMode,
                           static_cast<float>((GetOptionInt(EOption::IntradayAxisMode) + 1) % kIntradayAxisModes));
            ReloadStk();
        }
        return;
    }
    if (m_pXAxis && m_pXAxis->GetRect().PtInRect(point)) {
        if (m_pHisData && m_nPeriod >= PERIOD_DAY && m_nPeriod <= PERIOD_MULTI_DAY)
            SendCommand(ID_SOLAR_DATES + (m_pXAxis->m_nCoordType == 1 ? 0 : 1));
        return;
    }
    if (m_pMainChart->m_rcYAxis.PtInRect(point)) {
        const CChartAxis& axis = *m_pMainChart->m_pYAxis;
        // Goes through the types 0 to 4 and round again, keeping the scale.
        SetMainAxisType((axis.m_nCoordType + 1) % kAxisTypes, axis.m_nScale);
        return;
    }
    DoubleClickElsewhere(point);
}

void CStkChartView::DoubleClickPlot(CPoint pt)
{
    if (m_bInfoPanel && m_pPanelInput && m_pPanelInput->GetPageKind() == kPanelPageRefresh && m_stock && GetSafeHwnd())
        PostStkMessage(GetSafeHwnd(), WM_REQUEST_STK_DATA, kReloadPanelData, m_stock);
    if (m_bPanMode) {
        AutoScale(TRUE);
        Redraw(nullptr, TRUE);
    }
    if (!m_bDyna && m_nPeriod >= PERIOD_DAY && m_nPeriod <= PERIOD_YEAR && m_bInfoPanel) {
        m_pCurChart = m_pMainChart;
        // The hit test has to stand first in the condition, as the selection kind and point
        // checked after it describe the series just hit.
        if (HitTestSeries(pt) && m_nSelKind == 3 && m_nSelPoint >= 0) {
            // The newest daily bar has nothing later to leave out, so a double click there only
            // ends a recall that is on. On other bars it starts the synchronised recall, or sends
            // the history recall if that is already on.
            if (m_nSelPoint == m_nLastIndex && m_nPeriod == PERIOD_DAY) {
                if (m_bSyncRecall)
                    SendCommand(ID_SYNC_RECALL);
            } else {
                SendCommand(m_bSyncRecall ? ID_HISTORY_RECALL : ID_SYNC_RECALL);
            }
            return;
        }
    }
    // Any other double click ends the synchronised recall before the crosshair command is sent.
    if (m_bSyncRecall)
        SendCommand(ID_SYNC_RECALL);
    SendCommand(ID_CROSS_MODE);
    // Tested after the command, which may have just switched the crosshair on or off; if it is on,
    // it is drawn at once without waiting for a move.
    if (s_bCrossOn && GetSafeHwnd()) {
        m_nInfoBar = -1;
        CClientDC dc(this);
        EraseCross(&dc);
        TrackCrosshair(pt.x, pt.y, &dc);
    }
}

void CStkChartView::DoubleClickElsewhere(CPoint pt)
{
    const int i = ChartIndexFromPoint(pt, 1);
    if (i < 0)
        return;
    m_pCurChart = m_pDrawChart = m_charts[static_cast<size_t>(i)];
    if (CSeriesGroup* pGroup = HitTestFormulaTitle(pt)) {
        // The parameter part is tested before the rest of the title, which opens the formula
        // editor instead.
        if (pGroup->m_rcParams.PtInRect(pt)) {
            m_pSelSeries = nullptr;
            m_nSelKind = 0;
            m_nCurChart = i;
            SendCommand(ID_GROUP_PARAMS);
        } else if (pGroup->m_pFormula && EditFormula(pGroup->m_pFormula, FALSE, TRUE, this)) {
            if (CWindowOpeners* pOpeners = CWindowOpeners::Get())
                pOpeners->BroadcastReload(true, StkHandle());
        }
        return;
    }
    const int threshold = static_cast<int>(GetOptionValue(EOption::DoubleClickThreshold));
    // A threshold of 0 asks for at least three charts, the main one and two sub-charts; 1 asks for
    // four. The main chart itself is never enlarged this way.
    if (i >= 1 && static_cast<int>(m_charts.size()) >= threshold + 3)
        ToggleMaxChart(i);
}
