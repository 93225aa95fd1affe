/*
 * Answers the panels' questions from the view's fields at the moment of the call and keeps no
 * state of its own besides the reference to the view. Most answers turn on m_bDyna: when it is set
 * the trend chart supplies them, otherwise the main chart or the view's stored bars do. The
 * getters that fill reference arguments return false without touching them here. Requests and
 * repaints are passed on to the view, the quote driver or the data link.
 */
#include "chartview/ChartViewPanelLink.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "app/FncDataLink.h"
#include "chart/ChartSeries.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageApi.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr int kTickPeriod = 2;

}  // namespace

CChartOwner* CChartViewPanelLink::GetPanelChartOwner() { return m_view.GetChartOwner(); }
int CChartViewPanelLink::GetPeriodKind() const { return m_view.m_nPeriod; }
BOOL CChartViewPanelLink::IsIntradayShown() const { return m_view.m_bDyna; }
int CChartViewPanelLink::GetListPosition() const { return m_view.m_nPageIndex; }
int CChartViewPanelLink::GetRelatedCount() const { return m_view.m_bRelated ? 1 : 0; }

CChartAxis* CChartViewPanelLink::GetMainPriceAxis() const
{
    // The trend chart replaces the main chart on screen: the depth page stands level with its prices.
    if (m_view.m_bDyna)
        return m_view.m_pDynaChart ? m_view.m_pDynaChart->m_pYAxis : nullptr;
    return m_view.m_pMainChart ? m_view.m_pMainChart->m_pYAxis : nullptr;
}

const CStkHisData* CChartViewPanelLink::GetIntradayBars() const
{
    return m_view.m_bDyna ? m_view.m_pDynaChart->GetHisData() : nullptr;
}

const CStkHisData* CChartViewPanelLink::GetTickChartBars() const
{
    return !m_view.m_bDyna && m_view.m_nPeriod == kTickPeriod ? m_view.m_pHisData : nullptr;
}

// At most one of the two bar sources can answer, since one needs m_bDyna set and the other needs
// it clear. With 240 bars, a cursor on bar 238 gives true and one on bar 239 gives false.
BOOL CChartViewPanelLink::IsCrossBeforeLastBar() const
{
    const CStkHisData* bars = GetIntradayBars();
    if (!bars)
        bars = GetTickChartBars();
    return bars && bars->GetCount() > 0 && CStkChartView::s_bCrossOn && m_view.m_bCrossLines &&
           m_view.m_nCursorBar < bars->GetCount() - 1;
}

bool CChartViewPanelLink::GetSubAreaValue(int& kind, float& value) const
{
    const CStkDynaChart* pChart = m_view.m_bDyna ? m_view.m_pDynaChart.get() : nullptr;
    if (!pChart || (pChart->m_nSubKind != 1 && pChart->m_nSubKind != 3))
        return false;
    // The first-series index is checked against the array because it may be negative or lie past
    // its end.
    const int first = pChart->m_nSubFirstSeries;
    if (first < 0 || first >= static_cast<int>(pChart->m_arrSeries.size()))
        return false;
    const CChartSeries& series = *pChart->m_arrSeries[static_cast<size_t>(first)];
    if (series.m_nFirst < 0 || series.m_nLast < series.m_nFirst)
        return false;
    const int cursor = m_view.m_nDynaCursor;
    // A cursor outside the series' filled range falls back to the last filled bar. For a range of
    // 5 to 120, cursor 60 reads bar 60, while cursor 3 reads bar 120.
    const int bar = cursor >= series.m_nFirst && cursor <= series.m_nLast ? cursor : series.m_nLast;
    kind = pChart->m_nSubKind;
    value = series.Value(bar);
    return true;
}

bool CChartViewPanelLink::GetVisibleBars(int& first, int& last) const
{
    if (m_view.m_bDyna || !m_view.m_pHisData || m_view.m_pHisData->GetCount() == 0)
        return false;
    first = m_view.m_nFirstBar;
    last = m_view.m_nLastBar;
    return true;
}

bool CChartViewPanelLink::GetCrossPoint(CPoint& pt) const
{
    if (!CStkChartView::s_bCrossOn || !m_view.m_bCrossLines)
        return false;
    pt = m_view.m_ptCross;
    return true;
}

void CChartViewPanelLink::RequestStkData(const StkHandle& stk, int kind, int number)
{
    // With a security the view makes the request and number is dropped; without one the driver is
    // asked directly with number, and nothing happens when no driver exists.
    if (stk) {
        m_view.RequestStkData(stk, kind);
        return;
    }
    if (CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get())
        pDriver->RequestStkData(nullptr, kind, number);
}

bool CChartViewPanelLink::GetOrderFlowRecords(const StkHandle& stk, std::vector<tagORDER_STAT>& out)
{
    CFncDataLink* link = CFncDataLink::GetInstalled();
    return link && stk && link->GetLiveOrderStats(stk, out);
}

void CChartViewPanelLink::RequestOrderFlowStats() { m_view.OnSecurityRequest(); }

void CChartViewPanelLink::RepaintInfoPanel(EPart part) { m_view.RepaintInfoPanel(part); }
void CChartViewPanelLink::RepaintStrip() { m_view.RepaintQueueStrip(); }
void CChartViewPanelLink::PostViewCommand(UINT id)
{
    // Posting returns at once, so the view handles the command from its message queue after the
    // calling panel code has finished.
    if (m_view.GetSafeHwnd())
        ::PostMessage(m_view.GetSafeHwnd(), WM_COMMAND, id, 0);
}

void CChartViewPanelLink::ShowMemberStk(const StkHandle& stk)
{
    // The security is copied before ShowStock can replace it, and the two return fields are
    // written after that call so that their values stand.
    const StkHandle back = m_view.m_stock;
    m_view.ShowStock(stk, nullptr, FALSE, FALSE);
    m_view.m_prevStock = back;
    m_view.m_bCanReturn = TRUE;
}

void CChartViewPanelLink::InvalidateView() { m_view.Invalidate(FALSE); }

CWnd* CChartViewPanelLink::GetControlParent() { return &m_view; }

std::vector<CStkChart*> CChartViewPanelLink::GetViewCharts() const { return m_view.m_charts; }
