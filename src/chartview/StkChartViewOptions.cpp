// The chart view's option commands: price adjustment, overlays on the intraday chart, the
// information panel's areas, the displayed-range lock, automatic paging and the intraday days.
#include <algorithm>

#include "BaseObject/StkHisData.h"
#include "BaseObject/dialogs/SplitExtDlg.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/ChartPanelInput.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/replay/TimeRangeDlg.h"
#include "platform/sys/CmdUI.h"
#include "settings/OptionSlots.h"

namespace {

enum : int { PERIOD_DYNA = 1, PERIOD_MIN1 = 3 };
constexpr int kMinuteDataRequest = 10;
constexpr int kCostPage = CStkInfoPanel::PAGE_COST;
constexpr float kFixedPercentMode = 1.0f;      // the intraday axis spans a fixed percentage

// Returns the new state, so a caller can store it in a member or act on it without reading the
// option again.
BOOL ToggleOption(EOption id)
{
    const BOOL bOn = !IsOptionOn(id);
    SetOptionValue(id, bOn ? 1.0f : 0.0f);
    return bOn;
}

}  // namespace

BOOL CStkChartView::IsPercentIntraday()
{
    // Any stored mode other than 1 counts as not being the fixed percentage.
    return GetOptionInt(EOption::IntradayAxisMode) == static_cast<int>(kFixedPercentMode);
}

void CStkChartView::RepaintAll()
{
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

// ---- price adjustment

void CStkChartView::OnAdjust()
{
    m_dwLastRefresh = 0;
    m_bAdjust = !m_bAdjust;
    // The browse object keeps its own copy of the flag, which must change together with the
    // view's.
    m_pBrowse->m_bAdjust = m_bAdjust;
    // Only the intraday chart with past days loaded can do with reloading those days; every other
    // case loads the whole security again.
    if (m_bDyna && m_pDynaChart && m_pDynaChart->m_nPastDays > 0) {
        m_pDynaChart->LoadPastDays();  // they were adjusted as they loaded
        m_pDynaChart->RecalcRange(TRUE);
    }
    else
        ReloadStk();
}

void CStkChartView::OnUpdateAdjust(CCmdUI* pCmdUI)
{
    if (!m_stock)
        return;
    pCmdUI->SetCheck(m_bAdjust);
    pCmdUI->Enable(!m_bBrowse);
}

void CStkChartView::OnAdjustOption(UINT nID)
{
    if (nID == ID_ADV_ADJUST) {
        // Switching on shows the advanced settings first; whatever they become, the flag switches.
        if (!m_bAdvAdjust) {
            CSplitExtDlg settings(this);
            settings.DoModal();
        }
        m_bAdvAdjust = !m_bAdvAdjust;
    } else {
        ToggleOption(nID == ID_BACKWARD_ADJUST ? EOption::SplitBackward : EOption::SplitProportional);
        // Backward adjustment and the advanced one do not stay on together: toggling the backward
        // option clears the advanced flag, whichever way it was switched. The proportional option
        // leaves that flag alone.
        if (nID == ID_BACKWARD_ADJUST)
            m_bAdvAdjust = FALSE;
    }
    ReloadStk();
}

void CStkChartView::OnUpdateAdjustOption(CCmdUI* pCmdUI)
{
    const UINT id = pCmdUI->m_nID;
    pCmdUI->SetCheck(id == ID_ADV_ADJUST ? m_bAdvAdjust
                                         : IsOptionOn(id == ID_BACKWARD_ADJUST ? EOption::SplitBackward
                                                                               : EOption::SplitProportional));
}

// ---- overlays and display options

void CStkChartView::OnSwingPrices()
{
    // m_turns is built only while the option is on, so switching on must fill it before the
    // repaint, and switching off empties it.
    if (ToggleOption(EOption::SwingPoints))
        m_pMainChart->BuildTurns();
    else
        m_pMainChart->m_turns.clear();
    RepaintAll();
}

void CStkChartView::OnPriceVolOverlay()
{
    if (!m_pDynaChart)
        return;
    m_pDynaChart->m_bPriceVolOverlay = ToggleOption(EOption::OverlayPriceVolume);
    // Switching on goes through a full reload, while switching off only repaints what is there.
    if (m_pDynaChart->m_bPriceVolOverlay)
        ReloadStk();
    else if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnBookOverlay()
{
    if (!m_pDynaChart)
        return;
    m_pDynaChart->m_bBookOverlay = ToggleOption(EOption::OverlayBook);
    RepaintAll();
}

void CStkChartView::OnLatestPriceLine()
{
    ToggleOption(EOption::LatestPriceLine);
    RepaintAll();
}

void CStkChartView::OnPercentIntraday()
{
    const BOOL bOn = !IsPercentIntraday();
    // The option is stored before the chart is tested, so the choice is kept even when there is no
    // intraday chart yet.
    SetOptionValue(EOption::IntradayAxisMode, bOn ? kFixedPercentMode : 0.0f);
    if (!m_pDynaChart)
        return;
    if (!bOn && m_pDynaChart->m_nPastDays > 0) {
        m_pDynaChart->RecalcRange(FALSE);
        return;
    }
    m_pDynaChart->RecalcRange(GetSafeHwnd() != nullptr);
    RepaintAll();
}

void CStkChartView::OnUpdatePercentIntraday(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsPercentIntraday());
}

void CStkChartView::OnIndicatorBar()
{
    ToggleOption(EOption::CommonIndicatorBar);
    // The layout has to be recomputed before painting, so that the charts are drawn into their new
    // rectangles.
    RecalcLayout();
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnUpdateIndicatorBar(CCmdUI* pCmdUI)
{
    if (m_stock)
        pCmdUI->SetCheck(IsOptionOn(EOption::CommonIndicatorBar));
}

// ---- the information panel

void CStkChartView::OnInfoPanel()
{
    // m_bInfoPanelWanted records the user's choice; the hit tests and OnCostAnalysis look at
    // m_bInfoPanel instead. The choice is also written to the shared defaults.
    m_bInfoPanelWanted = !m_bInfoPanelWanted;
    CChartViewDefaults::Get().bInfoPanel = m_bInfoPanelWanted;
    // A width below the minimum is replaced when the panel is switched on. The chained assignment
    // sets the shared default as well as this view's width.
    if (m_bInfoPanelWanted && m_nInfoWidth < kMinInfoWidth)
        m_nInfoWidth = CChartViewDefaults::InfoWidth() = CChartViewDefaults::kDefaultInfoWidth;
    RecalcLayout();
    // The security's code shows in the title while the panel does not.
    m_pMainChart->m_bShowStockId = !m_bInfoPanelWanted;
    RepaintAll();
}

void CStkChartView::OnUpdateInfoPanel(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bInfoPanelWanted);
    pCmdUI->Enable(!m_bBrowse);
}

void CStkChartView::OnSideArea()
{
    m_bSideWanted = !m_bSideWanted;
    CChartViewDefaults::Get().bSideArea = m_bSideWanted;
    RecalcLayout();
    RepaintAll();
}

void CStkChartView::OnRelated()
{
    m_bRelated = m_bRelatedWanted = !m_bRelatedWanted;
    CChartViewDefaults::Get().bRelated = m_bRelated;
    RecalcLayout();
    RepaintAll();
}

void CStkChartView::OnBookQueue()
{
    // The queue of orders at a price is not published to us: the command is taken and does nothing.
}

// ---- the displayed range, paging and the intraday days

void CStkChartView::OnLockRange()
{
    if (!m_pHisData || m_pHisData->GetCount() == 0 || !m_pXAxis)
        return;
    // The displayed bars may reach past the data, so both ends are clamped: with 200 bars, a last
    // bar of 205 reads the time of bar 199. The empty case has returned above, which keeps the
    // clamp's bounds in order.
    const int count = m_pHisData->GetCount();
    time32_t tFrom = (*m_pHisData)[std::clamp(m_nFirstBar, 0, count - 1)].time;
    time32_t tTo = (*m_pHisData)[std::clamp(m_nLastBar, 0, count - 1)].time;
    m_bLockRange = !m_bLockRange;
    m_pXAxis->m_bLockRange = m_bLockRange;
    // Locking asks for the range first; unlocking skips the dialog and only clears the flags.
    if (m_bLockRange) {
        CTimeRangeDlg dlg(this);
        dlg.m_tStart = tFrom;
        dlg.m_tEnd = tTo;
        dlg.m_bLock = m_bLockRange;
        if (dlg.DoModal() != IDOK) {
            // The flags were set before the dialog opened, so a cancel must take them back in both
            // the view and its axis.
            m_bLockRange = FALSE;
            m_pXAxis->m_bLockRange = FALSE;
        } else {
            // Times the user left alone cause no zoom, so the displayed range stays exactly as it
            // was.
            if (dlg.m_tStart != tFrom || dlg.m_tEnd != tTo)
                ZoomToTimes(dlg.m_tStart, dlg.m_tEnd);
            tFrom = dlg.m_tStart;
            tTo = dlg.m_tEnd;
            // These are read after the zoom, so that any change it makes to the displayed bars is
            // included in the lock.
            m_pXAxis->m_nLockFrom = m_nFirstBar;
            m_pXAxis->m_nLockTo = m_nLastBar;
            m_tLockFrom = tFrom;
            m_tLockTo = tTo;
        }
    }
    RepaintAll();
}

// The caller must make sure that m_pHisData exists, as OnLockRange does.
void CStkChartView::ZoomToTimes(time32_t tFrom, time32_t tTo)
{
    const int first = m_pHisData->FindTime(tFrom, 0, 0);
    const int last = m_pHisData->FindTime(tTo, 1, 0);
    // A time that is not found, or a range of fewer than 11 bars, is refused and the view stays as
    // it is. From bar 100, a last bar of 109 is too near and 110 is accepted.
    if (first < 0 || last < 0 || last - first <= 9)
        return;
    m_nRangeFirst = first;
    m_nRangeLast = last;
    ZoomToRange(TRUE);
}

void CStkChartView::OnAutoPage()
{
    SetAutoPage(!m_bAutoPage);
}

void CStkChartView::OnUpdateAutoPage(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bAutoPage);
}

void CStkChartView::OnTodayMinutes()
{
    // The setting applies to the one-minute period alone; in any other the command is ignored and
    // nothing is stored.
    if (m_nPeriod != PERIOD_MIN1)
        return;
    m_bTodayMinutes = !m_bTodayMinutes;
    CChartViewDefaults::Get().bTodayMinutes = m_bTodayMinutes;
    ReloadStk();
}

void CStkChartView::OnTodayOnly()
{
    // The period is switched first, and the chart pointer is tested only after that.
    if (m_nPeriod != PERIOD_DYNA)
        SetPeriod(PERIOD_DYNA, TRUE);
    if (!m_pDynaChart)
        return;
    m_pDynaChart->m_nPastDays = 0;
    m_pDynaChart->RecalcRange(GetSafeHwnd() != nullptr);
}

void CStkChartView::OnUpdateTodayOnly(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pDynaChart && m_pDynaChart->m_nPastDays == 0);
}

void CStkChartView::OnStepDay(UINT nID)
{
    if (!m_bDyna || m_bBrowse || !m_pDynaChart)
        return;
    const BOOL bBack = nID == ID_ONE_DAY_MORE;
    // Minute data is requested only on the first step back from today; later steps, and steps
    // forward, post no request.
    if (bBack && m_pDynaChart->m_nPastDays == 0 && GetSafeHwnd())
        PostStkRequest(kMinuteDataRequest);
    m_pDynaChart->StepDay(bBack);
}

// ---- the cost distribution page

int CStkChartView::PanelPageKind() const
{
    // The panel's input object knows the current page when it exists; otherwise the page
    // remembered by the view answers.
    return m_pPanelInput ? m_pPanelInput->GetPageKind() : m_nInfoPage;
}

void CStkChartView::OnCostAnalysis()
{
    if (!m_pInfoPanel || m_bDyna || m_bBrowse)
        return;
    // A second call leaves the cost page for page 0. The page kind alone is not enough, since that
    // page may be current while the panel is hidden.
    if (PanelPageKind() == kCostPage && m_bInfoPanel) {
        m_pInfoPanel->SetPage(0, GetSafeHwnd() != nullptr);
        return;
    }
    // The page is given its bar, the last one displayed, before it is brought up.
    m_pInfoPanel->SetCursorBar(m_nLastBar);
    if (m_bInfoPanelWanted) {
        m_pInfoPanel->SetPage(kCostPage, GetSafeHwnd() != nullptr);
    } else {
        // The panel is switched on and laid out before its page is set, and a single RepaintAll
        // then draws the result. Unlike OnInfoPanel, this does not write the shared defaults.
        m_bInfoPanelWanted = TRUE;
        RecalcLayout();
        m_pInfoPanel->SetPage(kCostPage, FALSE);
        m_pMainChart->m_bShowStockId = FALSE;
        RepaintAll();
    }
    // The test leaves a crosshair that is already on untouched.
    if (!s_bCrossOn)
        OnCrossMode();
}

void CStkChartView::OnUpdateCostAnalysis(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(PanelPageKind() == kCostPage);
    pCmdUI->Enable(!m_bDyna && !m_bBrowse);
}

void CStkChartView::OnLockCost()
{
    if (!m_pInfoPanel)
        return;
    m_pInfoPanel->SetCostSnapshot(!m_pInfoPanel->m_bCostSnapshot);
    // The snapshot switches even while the panel is hidden; only the repaint is skipped then.
    if (m_bInfoPanel)
        RepaintAll();
}
