// CStkChartView: what other windows drive: the security shown with its paging list, visit
// history and stock synchronisation; marked, highlighted and forecast bars; the information-mine
// marks; the picture painted into another context; the fields of a saved layout.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/SessionTime.h"
#include "analysis/stats/PredictItem.h"
#include "app/LayoutItem.h"
#include "app/WindowOpeners.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/InfoMineSeries.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/InfoMineWindows.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/infopanel/StkInfoPanelB.h"
#include "foundation/DrawHelpers.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"

namespace {

// Lets other windows steer the view. A security enters through ShowStock, which brings the paging
// list and visit history up to date before ChangeStock runs. The marking, highlighting and
// forecast entries do nothing without loaded bars; they turn times into bar indexes, store them on
// the main or intraday chart, then repaint or move the visible range. They share the chart's
// m_nHiFrom, so the latest call decides where it points. SaveState and ApplyLayoutFields are the
// two directions of a saved layout, and RenderTo borrows the live layout to draw elsewhere.
constexpr int kPredictKeepsBars = 10;  // history bars a forecast leaves in view
constexpr int kMarkHour = 120000;      // a date's bar is looked up at noon

bool HasBars(const CStkHisData* pBars) { return pBars && pBars->GetCount() > 0; }

}  // namespace

// Refuses while the view is locked, the handle is empty or a drawing is unfinished. bForce reloads
// a security that is already shown; otherwise ChangeStock is skipped for it, though paging and
// history are still updated.
void CStkChartView::ShowStock(const StkHandle& stk, CStkBlock* pSource, BOOL bBroadcast, BOOL bForce)
{
    if (m_bLocked || !stk || IsDrawingUnfinished(FALSE))
        return;
    // The current paging list is kept if it holds the security. Only a miss replaces it, from
    // pSource or from the security's category, and the index is then looked up again in the new
    // list.
    m_nPageIndex = FindInPageList(stk);
    if (m_nPageIndex < 0) {
        if (pSource)
            SetBlock(pSource, nullptr);
        else
            SetCategoryPageList(stk);
        m_nPageIndex = FindInPageList(stk);
    }
    if (!m_bBrowse) {
        // The security left is remembered before the new one unless it already stands there.
        const int size = static_cast<int>(m_history.size());
        // m_nHistoryPos counts from one and names the current entry. With history A, B, position 1
        // and A shown, showing C gives A, C, B and position 2: later entries stay. With an empty
        // history and A shown, both A and C go in and the position becomes 2.
        int p = std::clamp(m_nHistoryPos, 0, size);
        const bool inside = m_nHistoryPos >= 1 && m_nHistoryPos <= size;
        if (m_stock && (size == 0 || (inside && m_history[static_cast<size_t>(p - 1)] != m_stock)))
            m_history.insert(m_history.begin() + p++, m_stock);
        m_history.insert(m_history.begin() + p++, stk);
        m_nHistoryPos = p;
    }
    if (stk != m_stock || bForce)
        ChangeStock(stk, FALSE, TRUE);
    if (bBroadcast) {
        // The flag stands only while the broadcast runs, so code reached from it can tell that
        // this view is the sender.
        m_bSyncSending = TRUE;
        if (CWindowOpeners* pOpeners = CWindowOpeners::Get())
            pOpeners->BroadcastStockSync(stk);
        m_bSyncSending = FALSE;
    }
}

void CStkChartView::MarkBarAt(int date, const std::string& text)
{
    MarkBarAtTime(MakeTime(date, kMarkHour), text);
}

// Applies to the bar chart only. A time for which FindTime gives no bar leaves the earlier mark
// untouched.
void CStkChartView::MarkBarAtTime(time32_t t, const std::string& label)
{
    if (m_bDyna || m_bBrowse || !HasBars(m_pHisData))
        return;
    const int bar = m_pHisData->FindTime(t, 0, 1);
    if (bar < 0)
        return;
    m_pMainChart->m_bMarkBar = TRUE;
    m_pMainChart->m_nHiFrom = bar;
    m_pMainChart->m_strMark = label;
    // A bar out of view is centred, keeping the bar count: bar 500 with 100 bars gives 450 to 549,
    // and bar 20 gives 0 to 99. ZoomToRange takes its window from the two range members, so they
    // are set first.
    if (bar < m_nFirstBar || bar > m_nLastBar) {
        m_nRangeFirst = std::max(0, bar - m_nBarCount / 2);
        m_nRangeLast = m_nRangeFirst + m_nBarCount - 1;
        ZoomToRange(TRUE);
    } else if (GetSafeHwnd()) {
        PaintChart(m_pMainChart, nullptr);
    }
}

// The window widens on the side the bars lie beyond, by the right margin's bars.
void CStkChartView::ZoomToInclude(int nFrom, int nTo)
{
    // Expects nFrom not above nTo. With 100 to 199 visible and a right margin of 5, asking for 80
    // to 150 gives 75 to 199. The ends are held between 0 and m_nLastIndex.
    if (nFrom >= m_nFirstBar && nTo <= m_nLastBar)
        return;
    m_nRangeFirst = m_nFirstBar;
    m_nRangeLast = m_nLastBar;
    if (nFrom < m_nFirstBar)
        m_nRangeFirst = std::max(0, nFrom - m_nRightSpace);
    if (nTo > m_nLastBar)
        m_nRangeLast = std::min(m_nLastIndex, nTo + m_nRightSpace);
    ZoomToRange(TRUE);
}

// Returns 1 when the highlight was switched and 0 when there are no bars or either end has none.
// Switching off ignores both times and leaves the stored bar range as it was.
int CStkChartView::HighlightRange(BOOL bOn, time32_t tFrom, time32_t tTo)
{
    if (!HasBars(m_pHisData))
        return 0;
    const int from = bOn ? m_pHisData->FindTime(tFrom, 0, 0) : 0;
    const int to = bOn ? m_pHisData->FindTime(tTo, 1, 0) : 0;
    if (bOn && (from < 0 || to < 0))
        return 0;
    // The intraday chart takes the range without any zoom; only the bar chart is widened to bring
    // the range into view.
    if (m_bDyna) {
        m_pDynaChart->m_bHighlight = bOn;
        if (bOn) {
            m_pDynaChart->m_nHiFrom = from;
            m_pDynaChart->m_nHiTo = to;
        }
        if (GetSafeHwnd())
            PaintCharts(nullptr);
        return 1;
    }
    m_pMainChart->m_bHighlight = bOn;
    if (bOn) {
        ZoomToInclude(from, to);
        m_pMainChart->m_nHiFrom = from;
        m_pMainChart->m_nHiTo = to;
    }
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
    return 1;
}

// Highlights nCount bars ending at the bar found for tLast. Times below 86400 and counts below one
// are refused.
void CStkChartView::HighlightBars(time32_t tLast, int nCount)
{
    if (m_bDyna || tLast < 86400 || nCount < 1 || !HasBars(m_pHisData))
        return;
    const int bar = m_pHisData->FindTime(tLast, 1, 0);
    if (bar < 0)
        return;
    // Both ends count: bar 50 with nCount 10 gives 41 to 50. A count reaching before the first bar
    // starts at 0.
    const int first = std::max(0, bar - nCount + 1);
    ZoomToInclude(first, bar);
    m_pMainChart->m_bHiPriceBox = TRUE;
    m_pMainChart->m_nHiFrom = first;
    m_pMainChart->m_nHiTo = bar;
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
}

// Takes over the visible window so that it ends m_nDays past the last real bar. Needs the bar
// chart, loaded bars and a forecast with points.
void CStkChartView::ShowPrediction(const CPredictItem* pItem)
{
    if (!pItem || m_bDyna || !HasBars(m_pHisData) || !pItem->HasPoints())
        return;
    m_pMainChart->RemoveAddedCandles();
    // The largest candidate wins, so the window never grows beyond the old bar count. With last
    // index 499, 20 days and 100 bars, last is 519 and first is the larger of 420 and 489, leaving
    // 31 bars. With only 25 bars before, first would be 495.
    const int last = m_nLastIndex + pItem->m_nDays;
    const int first = std::max({last - m_nBarCount + 1, m_nLastIndex - kPredictKeepsBars, 0});
    m_nFirstBar = first;
    m_nLastBar = last;
    m_nBarCount = last - first + 1;
    SetCursorBar(m_nLastIndex);
    m_pXAxis->SetRangeF(static_cast<float>(first), static_cast<float>(last));
    // The forecast's high and low are worked out from the last close, so they belong to the bars
    // loaded now.
    const float close = m_pHisData->Last().fClose;
    m_pMainChart->m_fPredictHigh = pItem->HighOver(close);
    m_pMainChart->m_fPredictLow = pItem->LowOver(close);
    m_pMainChart->m_bPredictShown = TRUE;
    // The chart keeps its own copy, so the caller's item need not outlive the call. OnPredict also
    // reads this copy to start its dialog.
    if (!m_pMainChart->m_pPredict)
        m_pMainChart->m_pPredict = std::make_unique<CPredictItem>();
    *m_pMainChart->m_pPredict = *pItem;
    // The indicator charts share the time axis: they follow the new window too.
    AutoScale(TRUE);
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::LoadInfoMine(const StkHandle& stk, BOOL bLoad, BOOL bRedraw)
{
    m_pMainChart->SetInfoMineStock(stk, bLoad);
    if (bRedraw && GetSafeHwnd())
        Redraw(nullptr, TRUE);
    // The browser is refreshed after SetInfoMineStock, so it receives the m_pMine of the security
    // just set. Clearing or unloading the marks does not call it.
    const tagINFO_MINE_WINDOWS& windows = InfoMineWindows();
    if (stk && bLoad && windows.refreshBrowser)
        windows.refreshBrowser(*this, stk, m_pMainChart->m_pInfoMine->m_pMine);
}

CInfoMine* CStkChartView::ReloadInfoMines()
{
    LoadInfoMine(m_stock, TRUE, TRUE);
    return m_pMainChart->m_pInfoMine->m_pMine;
}

void CStkChartView::RenderTo(CDC* pDC, const CRect& rc)
{
    if (!pDC || rc.IsRectEmpty())
        return;
    // The charts are laid out for the foreign rectangle and put back at the end. A return added
    // between the two LayoutCharts calls would leave the view arranged for the other context.
    const CRect own = m_rcLayout;
    LayoutCharts(rc);
    // y is the baseline for the watermark: the foot of the rectangle in browse mode, above the
    // time axis in intraday mode, and the bottom of the chart area otherwise.
    int y = rc.bottom;
    if (m_bBrowse) {
        m_pBrowse->RedrawAll(pDC, FALSE);
    } else {
        if (m_bDyna) {
            m_pDynaChart->Draw(pDC);
            y = m_pDynaChart->GetRect().bottom - m_nTimeAxisHeight;
        } else {
            for (CStkChart* pChart : m_charts)
                pChart->Draw(pDC);
            y = m_rcCharts.bottom;
        }
    }
    DrawWatermark(pDC, rc.left, y);
    if (!m_bBrowse && m_pInfoPanel && m_pInfoPanel->GetStock()) {
        if (m_bInfoPanel)
            m_pInfoPanel->Paint(pDC, FALSE);
        if (m_bQueue && m_pQueuePanel->GetStock())
            m_pQueuePanel->Draw(pDC);
    }
    LayoutCharts(own);
}

void CStkChartView::SaveState(CLayoutItem& item) const
{
    item.m_pStk = m_stock;
    // A paging list from a block names it; one from a category names nothing.
    auto* pBlock = m_nPageSourceKind >= 0 ? static_cast<CStkBlock*>(const_cast<void*>(m_pPageSource)) : nullptr;
    item.m_pBlock = pBlock;
    item.m_strBlockName = pBlock ? pBlock->GetName() : std::string();
    item.m_nChartCount = m_nChartCount;
    item.m_nPeriod = m_nPeriod;
    item.m_strPaneList = m_strCharts;
    item.m_bLockStock = m_bLocked;
    item.m_bActiveAxisFollowsBars = m_pYAxis && m_pYAxis->m_bCandlesOnly;
    // Slots beyond the existing charts are zeroed, so a reused item keeps no ratios from an
    // earlier save.
    for (size_t i = 0; i < item.m_fPaneRatio.size(); ++i)
        item.m_fPaneRatio[i] = i < m_charts.size() ? m_charts[i]->m_fHeightRatio : 0.0f;
    item.m_nInfoSplitX = m_nInfoWidth;
    item.m_nInfoExtraWidth = m_nSideWidth;
    item.m_bMinuteVariant = m_bTodayMinutes;
    item.m_nPeriodMultiple = m_pMainChart->m_nPeriodMul;
    item.m_nMainAxisFollowsBars = m_pMainChart->m_pYAxis->m_bCandlesOnly;
    item.m_strSecondFormula = m_pDynaChart && m_pDynaChart->m_pFormula ? m_pDynaChart->m_pFormula->m_strName : std::string();
    item.m_nVisibleBars = m_nBarCount;
    item.m_nInfoPage = PanelPageKind();
    // The panel bits record what is wanted, not what is showing: m_bInfoPanelWanted is stored
    // here, while RenderTo goes by m_bInfoPanel.
    item.m_dwFlags = (m_bInfoPanelWanted ? kLayoutInfoPanel : 0) | (m_bQueueWanted ? kLayoutQueue : 0) |
                     (m_bSideWanted ? kLayoutSideArea : 0) | (m_bBrowse ? kLayoutBrowse : 0);
    item.m_nBrowseKind = m_pBrowse ? m_pBrowse->GetLayout() : 0;
}

void CStkChartView::ApplyLayoutFields(const CLayoutItem& item)
{
    m_bTodayMinutes = item.m_bMinuteVariant;
    // Once a layout restores the lock, ShowStock refuses further securities, so the layout's
    // security has to be shown before this call.
    SetLocked(item.m_bLockStock);
    SetAxisFollowCandles(item.m_bActiveAxisFollowsBars);
    if (item.m_nPeriod != m_nPeriod)
        SetPeriod(item.m_nPeriod, TRUE);
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    // Only the intraday chart takes the second formula. A name the library does not find leaves
    // the present formula in place.
    if (m_bDyna && library && !item.m_strSecondFormula.empty())
        if (CFormula* pFormula = library->FindFormula(item.m_strSecondFormula, FML_INDICATOR))
            ApplyFormula(pFormula, nullptr, FALSE, FALSE, nullptr, TRUE);
    if (m_pInfoPanel)
        m_pInfoPanel->SetPage(item.m_nInfoPage, GetSafeHwnd() != nullptr);
    if ((item.m_dwFlags & kLayoutBrowse) != 0 && !m_bBrowse) {
        // A stored layout number is held within the known ones before it becomes a command id: -3
        // turns into 0. Browse mode is only switched on here; a layout without the flag does not
        // leave it.
        const int layout = std::clamp(item.m_nBrowseKind, 0, static_cast<int>(CStkChartBrowse::LAYOUT_PANORAMA));
        OnBrowseLayout(ID_BROWSE_LAYOUT_FIRST + static_cast<UINT>(layout));
    }
}

void CStkChartView::SetAxisFollowCandles(int nFlag)
{
    if (m_pYAxis)
        m_pYAxis->m_bCandlesOnly = static_cast<BYTE>(nFlag);
}

// The tool is ended before the repaint, so the charts are drawn in their final state.
void CStkChartView::OnDrawingsReloaded(BOOL bKeepTool)
{
    if (!bKeepTool)
        EndDrawingTool(TRUE);
    if (!m_bBrowse && GetSafeHwnd())
        PaintCharts(nullptr);
}

// Browse mode and bSkip both leave the loaded data alone.
void CStkChartView::RefreshAfterTunnel(BOOL bSkip)
{
    if (!m_bBrowse && !bSkip)
        ReloadData(TRUE, FALSE);
}
