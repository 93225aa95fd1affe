// The messages that drive the view from outside, its timers and the recalculation throttle.
#include <algorithm>

#include "BaseObject/BarPeriods.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "Wfl/FncDataKinds.h"
#include "chart/AddedCandlesItem.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "formulas/FormulaTree.h"
#include "drawing/ChartDrawList.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ProgramObject.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StorePeriodKind.h"
#include "settings/OptionSlots.h"

namespace {

// Turns window messages and timer ticks into reloads, recalculations and data requests for the
// view. Messages about a security carry a ticket in lParam, which the handlers exchange for the
// security and compare with the one shown; most then end in ReloadData. Browse mode is handled
// apart, by m_pBrowse or by doing nothing. CanRecalcNow and the refresh timer share
// m_dwLastRefresh and m_bRefreshPending: a refused recalculation is marked there and made up for
// by a later tick.
constexpr int kDataKindTicks = 23;
constexpr int kDataKindPastDays = 10;
constexpr int kDataKindNewTicks = 26;

}  // namespace

BOOL CStkChartView::s_bCrossOn = FALSE;

// Tells whether the set interval has passed since the last refresh. With bMark the answer is also
// recorded, as a new time stamp or as a pending refresh; without it nothing changes, which lets
// the timer ask freely.
BOOL CStkChartView::CanRecalcNow(BOOL bMark)
{
    const float interval = GetOptionValue(EOption::IndicatorInterval);
    if (interval < 1.0f)
        return TRUE;
    const DWORD now = m_pClock();
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFFB to 5 gives 10.
    const DWORD elapsed = now - m_dwLastRefresh;
    // Reaching the interval exactly is still too early: with 500, an elapsed 500 is refused and
    // 501 passes.
    if (interval >= static_cast<float>(elapsed)) {
        if (bMark)
            m_bRefreshPending = TRUE;
        return FALSE;
    }
    if (bMark)
        m_dwLastRefresh = now;
    return TRUE;
}

UINT CStkChartView::AutoPageInterval()
{
    // Fractions of a second are cut before scaling, so 2.9 gives 2000 ms, and a negative setting
    // gives 0.
    return static_cast<UINT>(std::max(0, static_cast<int>(GetOptionValue(EOption::AutoPageSeconds)))) * 1000;
}

void CStkChartView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRefreshTimer) {
        if (m_bRefreshPending && CanRecalcNow(FALSE)) {
            // Clearing the stamp keeps the last refresh from holding back a throttle check made
            // during this update.
            m_dwLastRefresh = 0;
            HandleQuoteUpdate(m_stock);
            // Cleared after the update, so a mark set while it ran is dropped as well. The stamp
            // below is taken last, so the next interval counts from the end of the work.
            m_bRefreshPending = FALSE;
            m_dwLastRefresh = m_pClock();
        }
    } else if (nIDEvent == kAutoPageTimer) {
        // The timer is stopped while a page loads and started anew afterwards, so slow pages
        // cannot pile up. Restarting also reads the interval option again, and does not happen if
        // paging was switched off meanwhile.
        KillTimer(kAutoPageTimer);
        if (m_bBrowse)
            m_pBrowse->NextPage();  // as Page Down does in browse mode
        else
            PageStock(1);
        if (m_bAutoPage)
            SetTimer(kAutoPageTimer, AutoPageInterval(), nullptr);
    }
}

void CStkChartView::SetAutoPage(BOOL bOn)
{
    m_bAutoPage = bOn;
    if (bOn)
        SetTimer(kAutoPageTimer, AutoPageInterval(), nullptr);
    else
        KillTimer(kAutoPageTimer);
}

void CStkChartView::PageStock(int nStep)
{
    const int n = static_cast<int>(m_pageList.size());
    if (n == 0)
        return;
    // With no current page, either direction starts at entry 0. Otherwise the index wraps both
    // ways; the added n is needed because % keeps the sign: for 5 entries, one step back from 0
    // gives (-1 + 5) % 5 = 4.
    const int next = ((m_nPageIndex < 0 ? 0 : m_nPageIndex + nStep) % n + n) % n;
    ShowStock(m_pageList[static_cast<size_t>(next)], nullptr, TRUE, FALSE);
    // Stored after ShowStock, so the paged index stands whatever that call does to it.
    m_nPageIndex = next;
}

void CStkChartView::HandleQuoteUpdate(const StkHandle& stk)
{
    // A quote that arrives while the user draws, measures or selects a range is dropped, not
    // queued.
    if (!m_bStockSet || !stk || m_bBrowse || stk != m_stock || m_bDrawArmed || m_bMeasuring || m_bRangeSelect)
        return;
    // The flag marks the reload as a live update for the axis and has to be cleared again right
    // after it.
    if (m_pXAxis)
        m_pXAxis->m_bLiveUpdate = TRUE;
    ReloadData(FALSE, TRUE);
    if (m_pXAxis)
        m_pXAxis->m_bLiveUpdate = FALSE;
}

LRESULT CStkChartView::OnQuoteUpdate(WPARAM, LPARAM lParam)
{
    HandleQuoteUpdate(CStkTickets::Take(lParam));
    return 0;
}

LRESULT CStkChartView::OnStkChanged(WPARAM, LPARAM lParam)
{
    if (CStkTickets::Take(lParam) == m_stock && m_stock && !m_bBrowse)
        RepaintInfoPanel(CInfoPanelHost::PART_ALL);
    // Counts each message received, including those that repaint nothing.
    ++m_nQuoteRepaints;
    return 0;
}

LRESULT CStkChartView::OnStkDataChanged(WPARAM wParam, LPARAM lParam)
{
    // The ticket is taken ahead of the tests, so an ignored message has its ticket taken too.
    const StkHandle stk = CStkTickets::Take(lParam);
    if (wParam == kDataKindTicks || !m_bStockSet || !stk)
        return 0;
    if (m_bBrowse) {
        m_pBrowse->UpdateStock(stk, FALSE, FALSE);
        return 0;
    }
    if (stk != m_stock)
        return 0;
    // Comes before the drawing test: new ticks reload the chart even while a drawing tool is
    // armed, other kinds do not.
    if (wParam == kDataKindNewTicks) {
        ReloadStk();
        return 0;
    }
    if (m_bDrawArmed)
        return 0;
    // The past days must be loaded and their range recalculated before the general reload below.
    if (m_bDyna && wParam == kDataKindPastDays) {
        m_pDynaChart->LoadPastDays();
        m_pDynaChart->RecalcRange(TRUE);
    }
    ReloadStk();
    return 0;
}

LRESULT CStkChartView::OnStkReload(WPARAM, LPARAM lParam)
{
    // An lParam of 0 addresses whatever security is shown. The result is 1 when the message was
    // accepted and 0 when it was meant for another security.
    if (lParam != 0 && CStkTickets::Take(lParam) != m_stock)
        return 0;
    ReloadStk();
    return 1;
}

void CStkChartView::ReloadStk()
{
    if (!m_bBrowse)
        ReloadData(FALSE, FALSE);
}

LRESULT CStkChartView::OnSyncStock(WPARAM, LPARAM lParam)
{
    const StkHandle stk = CStkTickets::Take(lParam);
    // The view that sent the synchronisation gets its own message back; the flag swallows that one
    // and is then reset, so the next is obeyed.
    if (m_bSyncSending) {
        m_bSyncSending = FALSE;
        return 0;
    }
    if (stk && stk != m_stock)
        ShowStock(stk, nullptr, FALSE, FALSE);
    return 0;
}

LRESULT CStkChartView::OnRequestStkData(WPARAM wParam, LPARAM lParam)
{
    if (const StkHandle stk = CStkTickets::Take(lParam))
        RequestStkData(stk, static_cast<int>(wParam));
    return 0;
}

void CStkChartView::RequestStkData(const StkHandle& stk, int nKind)
{
    // An installed callback replaces the quote driver entirely; with neither, the request is
    // dropped.
    if (m_requestData) {
        m_requestData(stk, nKind);
        return;
    }
    if (CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get())
        pDriver->RequestStkData(stk, nKind, 0);
}

void CStkChartView::PostStkRequest(int nKind)
{
    // Posted rather than called, so the request runs later through OnRequestStkData, once the
    // current work is done.
    if (GetSafeHwnd() && m_stock)
        PostStkMessage(GetSafeHwnd(), WM_REQUEST_STK_DATA, static_cast<WPARAM>(nKind), m_stock);
}

std::vector<int> CStkChartView::MissingDataKinds() const
{
    // A missing document, or one of another type, counts as not synchronised.
    const auto* pDoc = dynamic_cast<const CStkDoc*>(GetDocument());
    const bool sync = pDoc && pDoc->IsStkSync();
    const int dayKind = sync ? 30 : 4;
    const int min5Kind = sync ? 29 : 3;
    const int min1Kind = sync ? 28 : 10;
    // The request follows from the stored period: for stored kind 8 it is 30 when synchronised and
    // 4 otherwise. Kinds without a case ask for nothing.
    switch (GetStorePeriodKind(m_nPeriod)) {
    case 8: return {dayKind};
    case 4: return {min5Kind};
    case 3: return {min1Kind};
    case 2:
        // An intraday chart that shows past days needs their minute bars as well as kind 1.
        if (m_bDyna && m_pDynaChart->GetPastDay(0))
            return {min1Kind, 1};
        return {1};
    default: return {};
    }
}

BOOL CStkChartView::NeedsExtraQuoteRequest() const
{
    if (m_pInfoPanel && m_pInfoPanel->m_nPage == CStkInfoPanel::PAGE_FLOW)
        return TRUE;
    return m_bDyna && m_pDynaChart && m_pDynaChart->m_bExtStats;
}

BOOL CStkChartView::AnyChartUsesData(int nKind) const
{
    // Each kind is one bit of m_nRunFlags, and a shift outside 0 to 31 would be undefined.
    if (nKind < 0 || nKind > 31)
        return FALSE;
    return std::any_of(m_charts.begin(), m_charts.end(),
                       [nKind](const CStkChart* pChart) { return (pChart->m_nRunFlags >> nKind) & 1; });
}

void CStkChartView::CollectShownHistory(bool bAfterClose, tagSHOWN_HISTORY& needs) const
{
    if (m_bBrowse || !m_stock)
        return;
    const int stored = GetStorePeriodKind(m_nPeriod);
    // Tick periods add no history entry. After the close the history is all that is collected; the
    // live needs below are skipped.
    if (stored != PERIOD_TICK)
        needs.history.emplace_back(m_stock, stored);
    if (bAfterClose)
        return;
    needs.shown.push_back(m_stock);
    if (NeedsExtraQuoteRequest() || AnyChartUsesData(FNC_DATA_ORDER_STATS))
        needs.entrust.push_back(m_stock);
    for (const auto& item : m_pMainChart->m_added)
        needs.companions.push_back(item->m_spStk);
}

void CStkChartView::RequestMissingData()
{
    for (int kind : MissingDataKinds())
        PostStkRequest(kind);
}

// The new bars replace simulated bars of their dates; each goes one trading day after the last.
LRESULT CStkChartView::OnSimulatedKLines(WPARAM wParam, LPARAM lParam)
{
    if (!m_stock || lParam == 0)
        return 0;
    // A reference to the security's own list, so the move at the end replaces it in place.
    std::vector<tagHISDATA>& existing = m_stock->GetSimulatedBars();
    // lParam points to a single bar and wParam says how many to lay down. The copy is needed
    // because layDown advances its date.
    tagHISDATA bar = *reinterpret_cast<const tagHISDATA*>(lParam);
    int n = static_cast<int>(wParam);
    std::vector<tagHISDATA> merged;
    size_t e = 0;
    auto layDown = [&] {
        merged.push_back(bar);
        bar.time = AddBarPeriods(bar.time, 8, 1, nullptr, 0, nullptr);
        --n;
    };
    // A merge that relies on existing bars being in date order. With bars on trading days 1 and 3
    // and two new ones from day 2, it keeps 1, lays down 2, skips the old 3 and lays down the new
    // 3.
    while (e < existing.size() || n > 0) {
        if (e == existing.size()) {
            layDown();
        } else if (n <= 0 || existing[e].time < bar.time) {
            merged.push_back(existing[e++]);
        } else {
            if (existing[e].time == bar.time)
                ++e;
            layDown();
        }
    }
    existing = std::move(merged);
    ReloadData(TRUE, FALSE);
    return 0;
}

LRESULT CStkChartView::OnApplyOptions(WPARAM, LPARAM)
{
    m_pMainChart->m_bOneLineTitle = IsOptionOn(EOption::CrosshairQuoteWindow);
    // Text sizes must be measured again before RecalcLayout uses them.
    CalcTextMetrics();
    if (m_pInfoPanel)
        m_pInfoPanel->ApplyColors();
    RecalcLayout();
    if (!m_bBrowse)
        for (CStkChart* pChart : m_charts)
            pChart->AssignSeriesColors();
    Redraw(nullptr, TRUE);
    return 0;
}

LRESULT CStkChartView::OnSetGroupParams(WPARAM wParam, LPARAM lParam)
{
    auto* pGroup = reinterpret_cast<CSeriesGroup*>(wParam);
    CStkChart* pChart = m_pDrawChart ? m_pDrawChart : m_pMainChart;
    int index = m_nParamGroup;
    int kind = m_nSelKind;
    // With a group in wParam, its chart, index and kind are searched for; without one, the current
    // selection stands. Kinds are numbered as for the titles: 0 a formula group, 2 trade signals,
    // 3 colour K-line.
    if (pGroup) {
        // Stays -1 if the pointer matches no group, and the message is then refused before any
        // parameter is set.
        kind = -1;
        for (CStkChart* p : m_charts)
            for (size_t i = 0; i < p->m_groups.size(); ++i)
                if (p->m_groups[i].get() == pGroup) {
                    pChart = p;
                    index = static_cast<int>(i);
                    kind = 0;
                }
        if (m_pMainChart && pGroup == m_pMainChart->m_pTradeGroup.get())
            kind = 2;
        if (m_pMainChart && pGroup == m_pMainChart->m_pColorKGroup.get())
            kind = 3;
    }
    if (!pChart || lParam == 0)
        return 0;
    const auto* pValues = reinterpret_cast<const float*>(lParam);
    if (kind == 0) {
        if (index < 0 || index >= static_cast<int>(pChart->m_groups.size()))
            return 0;
        // The order counts: the new parameters feed the recalculation, and scaling needs the
        // recalculated values.
        pChart->m_groups[static_cast<size_t>(index)]->SetParams(pValues);
        pChart->RecalcGroup(index);
        pChart->AssignSeriesColors();
        pChart->AutoScale(TRUE);
    } else if (kind == 2 && m_pMainChart && m_pMainChart->m_pTradeGroup) {
        m_pMainChart->m_pTradeGroup->SetParams(pValues);
        m_pMainChart->BuildTradeLayer();
    } else if (kind == 3 && m_pMainChart && m_pMainChart->m_pColorKGroup) {
        m_pMainChart->m_pColorKGroup->SetParams(pValues);
        m_pMainChart->BuildColorKLayer();
    } else {
        return 0;
    }
    if (GetSafeHwnd())
        PaintChart(pChart, nullptr);
    RepaintCommentaryPage();
    // Every display run takes the runner's busy flag, this one too.
    if (m_pHisData)
        for (CStkChart* p : m_charts)
            p->RecalcAll();
    return 0;
}

LRESULT CStkChartView::OnFormulasChanged(WPARAM, LPARAM lParam)
{
    if (lParam != 0 && CStkTickets::Take(lParam) != m_stock)
        return 0;  // another security's formulas
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    for (CStkChart* pChart : m_charts) {
        // The formulas worth keeping are noted before the groups go. Contains tests the pointer
        // against the library, so a deleted formula is dropped; without a library no group
        // survives.
        std::vector<CFormula*> kept;
        for (const auto& group : pChart->m_groups)
            if (group->m_pFormula && library && library->Contains(group->m_pFormula))
                kept.push_back(group->m_pFormula);
        // Removing from the back keeps the index valid on every pass.
        while (!pChart->m_groups.empty())
            pChart->RemoveGroup(static_cast<int>(pChart->m_groups.size()) - 1);
        for (CFormula* pFormula : kept)
            pChart->AddSeriesGroup(pFormula, nullptr);
        pChart->RecalcAll();
    }
    AutoScale(TRUE);
    Redraw(nullptr, TRUE);
    return 0;
}

LRESULT CStkChartView::OnRecallTime(WPARAM, LPARAM)
{
    if (m_bBrowse) {
        m_pBrowse->SetPeriod();
        return 0;
    }
    // The overlays' bars are not those of the recalled day.
    if (!m_bDyna && m_owner.IsHistoryRecalled())
        m_pMainChart->RemoveAddedCandles();
    // Raised just for the length of this reload, to mark it as a recall.
    m_bRecalling = TRUE;
    ReloadData(FALSE, FALSE);
    m_bRecalling = FALSE;
    // The replay's next simulated trade takes the close the chart reached.
    if (m_pHisData && !m_pHisData->IsEmpty())
        CTimeTunnelDlg::ReportQuote(m_pHisData->Last().fClose, m_stock);
    return 0;
}

LRESULT CStkChartView::OnDrawingsChanged(WPARAM, LPARAM)
{
    // The store's lists were replaced: what the charts held is gone.
    for (CStkChart* pChart : m_charts)
        DrawList(*pChart).Forget();
    if (m_pDynaChart)
        DrawList(*m_pDynaChart).Forget();
    // These pointers may refer to drawings of the replaced lists, so they are reset before
    // ReloadDrawings. m_pDrawing goes back to the new drawing, which the view itself holds.
    m_pSelDraw = m_pLastDraw = nullptr;
    m_pDrawing = m_pNewDrawing.get();
    ReloadDrawings(TRUE);
    if (GetSafeHwnd() && m_stock)
        PaintCharts(nullptr);
    return 0;
}

void CStkChartView::OnSetFocus(CWnd* pOldWnd)
{
    CMyView::OnSetFocus(pOldWnd);
    s_pLastFocused = this;
    // The document follows the focus: its current security becomes the one this view shows.
    if (auto* pDoc = dynamic_cast<CStkDoc*>(GetDocument()))
        pDoc->SetCurStk(m_stock);
}

void CStkChartView::OnDestroy()
{
    // Changed drawings are kept once their view closes.
    if (CStkDrawObjects* store = CProgramObject<CStkDrawObjects>::Get(); store && store->m_bModified)
        store->Save();
    s_pCurrent = nullptr;
    CMyView::OnDestroy();
}

// Skips the background fill, which would flicker ahead of each repaint; painting must therefore
// cover the whole area itself.
BOOL CStkChartView::OnEraseBkgnd(CDC*) { return FALSE; }
