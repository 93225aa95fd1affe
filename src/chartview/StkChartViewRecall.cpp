// History recall at the chart cursor: the other windows and the information panel show the day
// (or the span) of the bar under the cursor.
#include <algorithm>
#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"
#include "BaseObject/TradeTime.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "analysis/market/GetTimeDlg.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/InputApi.h"

namespace {

// Takes the bar under the cursor, turns it into a time span, and has the document and the
// information panel show that span. Synchronous recall is the switch: turning it on sends the
// recall command, turning it off makes the document leave the recall. The locate command is
// separate: it finds a bar by time, marks it and zooms the chart around it.
constexpr time32_t kDaySeconds = 86400;
constexpr time32_t kLastSecondOfDay = 86399;
constexpr time32_t kMinuteSeconds = 60;
constexpr time32_t kDayLessOneMinute = 86340;

// The close of the last trading segment as seconds after midnight; -1 without trading hours.
time32_t LastCloseSeconds(const CStk& stk)
{
    const std::shared_ptr<tagTRADE_TIME> hours = stk.GetTradeTime();
    const int segments = hours ? TradeSegmentCount(*hours) : 0;
    if (segments == 0)
        return -1;
    // The time is a decimal hhmm: 1345 gives 13 * 3600 + 45 * 60 = 49500 seconds.
    const int hhmm = hours->wHhmm[segments - 1][1];
    return (hhmm / 100) * 3600 + (hhmm % 100) * 60;
}

}  // namespace

void CStkChartView::OnSyncRecall()
{
    if (m_bDyna || m_bBrowse)
        return;
    m_bSyncRecall = !m_bSyncRecall;
    if (m_pInfoPanel)
        m_pInfoPanel->SetSyncRecall(m_bSyncRecall, m_bInfoPanel && GetSafeHwnd() != nullptr);
    if (m_bSyncRecall) {
        // The flag must already be set, because OnHistoryRecall returns at once without it.
        SendCommand(ID_HISTORY_RECALL);
    } else if (auto* pDoc = dynamic_cast<CStkDoc*>(GetDocument())) {
        pDoc->LeaveRecall();  // the other windows stop showing the recalled day too
    }
}

void CStkChartView::OnUpdateSyncRecall(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bSyncRecall);
}

void CStkChartView::OnUpdateHistoryRecall(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSyncRecall);
}

void CStkChartView::OnHistoryRecall()
{
    if (!m_bSyncRecall)
        return;
    if (!s_bCrossOn) {
        OnCrossMode();
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        const int bar = m_pXAxis ? m_pXAxis->PixelToIndex(pt.x) : m_nLastBar;
        // A mouse position outside the visible bars puts the crosshair on the last visible one.
        CrossAtBar(bar >= m_nFirstBar && bar <= m_nLastBar ? bar : m_nLastBar, nullptr);
    }
    const int bar = m_nCursorBar >= m_nFirstBar && m_nCursorBar <= m_nLastBar ? m_nCursorBar : m_nLastBar;
    if (!m_bInfoPanelWanted)
        OnInfoPanel();
    if (!m_pInfoPanel)
        return;
    // The span is set before the page is loaded below, so that the page reads the new times. It is
    // set even if the panel is not showing.
    if (m_pHisData && bar >= 0 && bar < m_pHisData->GetCount())
        SetRecallSpan(bar);
    // A wanted panel may still not be shown, hence a second test on the actual state.
    if (!m_bInfoPanel)
        return;
    if (PanelPageKind() == CStkInfoPanel::PAGE_BROKER)
        m_pInfoPanel->ReloadBrokerAtRecall();
    else
        m_pInfoPanel->SetPage(CStkInfoPanel::PAGE_TREND, GetSafeHwnd() != nullptr);
}

// The caller must have checked the panel, the bars and the bar number; they are used here without
// a test.
void CStkChartView::SetRecallSpan(int bar)
{
    CStkInfoPanel& panel = *m_pInfoPanel;
    const CStkHisData& bars = *m_pHisData;
    const time32_t t = bars[bar].time;
    panel.m_bRecallDay = m_nPeriod == PERIOD_DAY;
    panel.m_tRecallEnd = t;
    // For other periods the span starts a day after the previous bar: with weekly bars on the 5th
    // and 12th it runs from the 6th to the 12th. The first bar starts at 0, having no predecessor,
    // and the broker page takes the bar's own time as both ends.
    if (m_nPeriod != PERIOD_DAY && m_nPeriod != PERIOD_MIN1) {
        if (bar == 0)
            panel.m_tRecallStart = 0;
        else
            panel.m_tRecallStart = PanelPageKind() == CStkInfoPanel::PAGE_BROKER ? t : bars[bar - 1].time + kDaySeconds;
        return;
    }
    auto* pDoc = dynamic_cast<CStkDoc*>(GetDocument());
    // Once the document accepts the date, the panel's start time is not touched here.
    if (pDoc && pDoc->SetRecallDate(t))
        return;
    // No recorded day to recall: the panel spans the bar's trading day itself.
    CStkMarketBase* pMarket = m_stock ? m_stock->GetMarket() : nullptr;
    const std::shared_ptr<CTradeSession> session = pMarket && pMarket->GetConfig() ? m_stock->GetTradeSession() : nullptr;
    // The close matters just for two-segment sessions; -1 selects the plain day below.
    const time32_t close = session && session->IsTwoSegment() ? LastCloseSeconds(*m_stock) : -1;
    if (close < 0) {
        // From the bar's time to 86399 seconds later, which is 23:59:59 for a bar stamped at
        // midnight.
        panel.m_tRecallStart = t;
        panel.m_tRecallEnd = t + kLastSecondOfDay;
        return;
    }
    // A session that starts the evening before: the span runs from the previous bar's close.
    panel.m_tRecallEnd = t + close;
    // With a close at 13:45 the span starts at 13:46 on the previous bar's day. The first bar has
    // no such day, so 23 hours 59 minutes are taken off the end, which gives 13:46 the day before.
    panel.m_tRecallStart = bar <= 0 ? panel.m_tRecallEnd - kDayLessOneMinute : bars[bar - 1].time + close + kMinuteSeconds;
}

void CStkChartView::OnUpdateKLineLocate(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bDyna && m_pHisData && m_pHisData->GetCount() > 0);
}

void CStkChartView::OnKLineLocate()
{
    if (m_bDyna || !m_pHisData || m_pHisData->GetCount() <= 0)
        return;
    CGetTimeDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    // A moment before the first bar finds the first one.
    const int bar = std::max(0, m_pHisData->FindTime(dlg.GetTime(), 1, 0));
    m_pMainChart->m_bMarkBar = TRUE;
    m_pMainChart->m_nHiFrom = bar;
    m_nRangeFirst = CGetTimeDlg::FirstVisibleBar(bar, m_nBarCount);
    // Both ends are included: 100 bars from 40 end at 139. ZoomToRange comes after, as it works
    // from these two members.
    m_nRangeLast = m_nRangeFirst + m_nBarCount - 1;
    ZoomToRange(TRUE);
}
