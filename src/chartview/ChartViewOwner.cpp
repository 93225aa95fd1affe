/*
 * Answers its owner's questions from the chart view's members and from the recall state of the
 * security data. The view's values are read on each call, so nothing here can go stale. Refreshes
 * go to the main window as a message, repaints straight to the view.
 */
#include "chartview/ChartViewOwner.h"

#include "BaseObject/StkData.h"
#include "BaseObject/StkMessages.h"
#include "chartview/StkChartView.h"
#include "platform/ui/WinApp.h"

namespace {

tagRECALL_STATE RecallState()
{
    const CStkData* data = GetStkData();
    // Without security data a default state stands in, so callers need no null check.
    return data ? data->GetRecallState().Get() : tagRECALL_STATE{};
}

}  // namespace

BOOL CChartViewOwner::IsBrowseMode() const { return m_view.m_bBrowse; }
BOOL CChartViewOwner::IsTodayMinutes() const { return m_view.m_bTodayMinutes; }
int CChartViewOwner::GetPeriod() const { return m_view.m_nPeriod; }
BOOL CChartViewOwner::IsPrinting() const { return CStkChartView::s_bPrinting; }

BOOL CChartViewOwner::IsReplayOrRecall() const
{
    const tagRECALL_STATE state = RecallState();
    return state.bReplay || state.ShowsRecalledDay();
}

BOOL CChartViewOwner::IsHistoryRecalled() const { return RecallState().ShowsRecalledDay(); }

BOOL CChartViewOwner::HidesDates() const { return RecallState().bTraining; }
BOOL CChartViewOwner::IsTimeTunnelOn() const { return RecallState().bReplay; }

BOOL CChartViewOwner::HidesIdentity() const
{
    const tagRECALL_STATE state = RecallState();
    // Training alone hides the dates; the identity is hidden only when a replay runs as well.
    return state.bReplay && state.bTraining;
}

void CChartViewOwner::RequestDataRefresh()
{
    // Posted, not sent: the call returns before the message is handled. Without a main window
    // nothing happens.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_STK_DATA_CHANGED, 0, 0);
}

// The cursor counts only while m_bDyna is set; otherwise the answer is -1.
int CChartViewOwner::GetIntradayCursor() const { return m_view.m_bDyna ? m_view.m_nDynaCursor : -1; }
BOOL CChartViewOwner::IsRightsAdjusted() const { return m_view.m_bAdjust; }
void CChartViewOwner::RepaintCharts() { m_view.RepaintCharts(); }
