// The chart view's display commands: sub-periods, the number of charts, axes and scales, day
// and calendar kinds, candle styles, volume by price, marks, the intraday sub area and overlay.
#include <algorithm>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "app/GlobalSettings.h"
#include "chart/AddedCandlesItem.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/ProgramObject.h"
#include "foundation/TextHelpers.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/ClientDC.h"
#include "quotedriver/STKDRV.h"

namespace {

// Turns menu commands into changes of period, layout, axes and marks. Many handlers subtract the
// first command id of their range to get a plain number, store it in an axis, a chart or a
// setting, and then rescale and repaint as needed; the matching update handlers do the same
// subtraction to set the check mark. The layout commands meet in SetLayoutCharts. Painting is
// often guarded by GetSafeHwnd, so the state can be changed while there is no window.
enum : int { PERIOD_DYNA = 1, PERIOD_DAY = 8, PERIOD_MULTIDAY = 12, PERIOD_MULTIMIN = 13 };
constexpr int kLunarSolarTerms = 4;
constexpr int kHourUnit = 1;

// Points into the global settings object, which keeps ownership; null while that object does not
// exist.
tagMULTIDAY_OPTION* MultiPeriodSettings()
{
    CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    return settings ? &settings->MultiDayOption : nullptr;
}

}  // namespace

// Numbers 0 and 1 choose a solar kind, 2 the lunar setting, 3 two hours and anything above four
// hours. ID_SUB_PERIOD_FIRST + 3 thus stores 2 with the hour unit and asks for period 13. The
// options are global and are written before SetPeriod is called.
void CStkChartView::OnSubPeriod(UINT nID)
{
    const int sub = static_cast<int>(nID - ID_SUB_PERIOD_FIRST);
    tagMULTIDAY_OPTION* multi = MultiPeriodSettings();
    if (!multi)
        return;
    if (sub <= 1) {
        multi->nCalendar = 0;
        multi->nSolarKind = sub;
    } else if (sub == 2) {
        multi->nCalendar = 1;
        multi->nLunarKind = kLunarSolarTerms;
    } else {
        multi->nMinuteUnit = kHourUnit;
        multi->nMultiMinutes = sub == 3 ? 2 : 4;
    }
    const int period = sub <= 2 ? PERIOD_MULTIDAY : PERIOD_MULTIMIN;
    SetPeriod(period, TRUE);
    // The sub-period is marked only when the switch took place; if SetPeriod left another period
    // in force, the old mark stays.
    if (m_nPeriod == period)
        m_nSubPeriod = sub;
}

void CStkChartView::OnUpdateSubPeriod(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nSubPeriod >= 0 && static_cast<int>(pCmdUI->m_nID - ID_SUB_PERIOD_FIRST) == m_nSubPeriod);
}

void CStkChartView::OnUpdatePeriodCommand(CCmdUI* pCmdUI)
{
    // Period commands count from 1: ID_PERIOD_FIRST + 7 stands for 8, the day period.
    pCmdUI->SetCheck(static_cast<int>(pCmdUI->m_nID - ID_PERIOD_FIRST) + 1 == m_nPeriod);
}

void CStkChartView::OnDayIntradaySwitch()
{
    SetPeriod(m_nPeriod == PERIOD_DYNA ? PERIOD_DAY : PERIOD_DYNA, TRUE);
}

// ---- the number of charts

void CStkChartView::OnChartLayout(UINT nID)
{
    SetLayoutCharts(static_cast<int>(nID - ID_ONE_CHART) + 1);
}

void CStkChartView::OnUpdateChartLayout(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(static_cast<int>(pCmdUI->m_nID - ID_ONE_CHART) + 1 == static_cast<int>(m_charts.size()));
    pCmdUI->Enable(!m_bDyna && !m_bBrowse);
}

void CStkChartView::OnAddSubChart()
{
    SetLayoutCharts(static_cast<int>(m_charts.size()) + 1);
}

void CStkChartView::OnUpdateAddSubChart(CCmdUI* pCmdUI)
{
    // The height table has no row beyond kMaxCharts.
    pCmdUI->Enable(static_cast<int>(m_charts.size()) < kMaxCharts);
}

// Grows the layout by making charts or shrinks it through SetChartCount, then selects the last
// sub-chart. Counts outside 1 to kMaxCharts are refused, so OnAddSubChart can pass the current
// count plus one unchecked.
void CStkChartView::SetLayoutCharts(int nCount)
{
    if (!m_pMainChart || nCount < 1 || nCount > kMaxCharts)
        return;
    m_bMaxChart = FALSE;  // the new layout shows every chart
    const int old = static_cast<int>(m_charts.size());
    // The old selection is cleared while its index still fits the list; shrinking may drop that
    // chart.
    if (m_nActiveChart > 0 && m_nActiveChart < old)
        m_charts[static_cast<size_t>(m_nActiveChart)]->m_bSelected = FALSE;
    if (nCount > old) {
        // Stored entries are matched by position. Growing from 2 charts to 4 with three entries
        // gives the third chart the third entry and the fourth an empty text.
        std::vector<std::string> entries;
        SplitString(m_strCharts, entries, ";");
        for (int i = old; i < nCount; ++i)
            if (CStkChart* pChart = MakeSubChart(i < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(i)] : std::string()))
                m_charts.push_back(pChart);
        for (int i = static_cast<int>(m_charts.size()) - 1; i >= old; --i) {
            m_charts[static_cast<size_t>(i)]->RecalcAll();
            m_charts[static_cast<size_t>(i)]->AutoScale(TRUE);
        }
    } else {
        SetChartCount(nCount);
    }
    // Counted again instead of taking nCount, since a chart that MakeSubChart did not return is
    // left out.
    m_nChartCount = static_cast<int>(m_charts.size());
    m_nActiveChart = m_nChartCount >= 2 ? m_nChartCount - 1 : 0;
    if (m_nChartCount >= 2)
        m_charts.back()->m_bSelected = TRUE;
    ApplyChartRatios();
    StoreLayoutSettings();
    SetCursorBar(m_pMainChart->m_nTitleBar);
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

// ---- axes

void CStkChartView::OnMainScale(UINT nID)
{
    const int scale = static_cast<int>(nID - ID_MAIN_SCALE_FIRST);
    if (scale == 1 && !AllowsLogScale())
        return;
    if (m_pMainChart && m_pMainChart->m_pYAxis->m_nScale != scale)
        SetMainAxisType(m_pMainChart->m_pYAxis->m_nCoordType, scale);
}

void CStkChartView::OnUpdateMainScale(CCmdUI* pCmdUI)
{
    const int scale = static_cast<int>(pCmdUI->m_nID - ID_MAIN_SCALE_FIRST);
    pCmdUI->SetCheck(m_pMainChart && m_pMainChart->m_pYAxis->m_nScale == scale);
    pCmdUI->Enable(!(scale == 1 && !AllowsLogScale()) && !m_bDyna && !m_bBrowse);
}

void CStkChartView::OnMainAxisType(UINT nID)
{
    const int type = static_cast<int>(nID - ID_MAIN_AXIS_FIRST);
    // Browse mode has a coordinate type of its own, so the main chart is left alone.
    if (m_bBrowse) {
        if (type != m_pBrowse->GetCoordType())
            m_pBrowse->SetCoordType(type);
        return;
    }
    if (m_pMainChart && m_pMainChart->m_pYAxis->m_nCoordType != type)
        SetMainAxisType(type, m_pMainChart->m_pYAxis->m_nScale);
}

void CStkChartView::OnUpdateMainAxisType(CCmdUI* pCmdUI)
{
    const int type = static_cast<int>(pCmdUI->m_nID - ID_MAIN_AXIS_FIRST);
    pCmdUI->SetCheck(m_bBrowse ? type == m_pBrowse->GetCoordType() : m_pMainChart && type == m_pMainChart->m_pYAxis->m_nCoordType);
    pCmdUI->Enable(!m_bDyna);
}

void CStkChartView::OnDayAxisKind(UINT nID)
{
    const int kind = static_cast<int>(nID - ID_DAY_AXIS_FIRST);
    // Choosing the current kind stops here and avoids loading the history again.
    if (!m_pXAxis || m_pXAxis->m_nScale == kind)
        return;
    CChartViewDefaults::Get().nDayAxis = kind;
    m_pXAxis->m_nScale = kind;
    // Below the day period the kind is just stored, and no bars are loaded again.
    if (!m_bBrowse && m_nPeriod >= PERIOD_DAY) {
        m_pMainChart->RemoveAddedCandles();
        LoadHistory(nullptr, TRUE, TRUE, FALSE);
    }
}

void CStkChartView::OnUpdateDayAxisKind(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pXAxis && static_cast<int>(pCmdUI->m_nID - ID_DAY_AXIS_FIRST) == m_pXAxis->m_nScale);
    pCmdUI->Enable(!m_bBrowse && m_nPeriod >= PERIOD_DAY);
}

void CStkChartView::OnCalendarKind(UINT nID)
{
    const int calendar = static_cast<int>(nID - ID_SOLAR_DATES);
    if (!m_pXAxis || m_pXAxis->m_nCoordType == calendar)
        return;
    CChartViewDefaults::Get().nCalendar = calendar;
    m_pXAxis->m_nCoordType = calendar;
    // The bar times have to be loaded after the new kind is stored and before the paint that shows
    // them.
    m_pXAxis->LoadBarTimes();
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
}

void CStkChartView::OnUpdateCalendarKind(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pXAxis && static_cast<int>(pCmdUI->m_nID - ID_SOLAR_DATES) == m_pXAxis->m_nCoordType);
    pCmdUI->Enable(!m_bDyna && !m_bBrowse);
}

void CStkChartView::OnTermLines()
{
    if (!m_pXAxis)
        return;
    m_pXAxis->m_bTermLines = !m_pXAxis->m_bTermLines;
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
}

void CStkChartView::OnUpdateTermLines(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pXAxis && m_pXAxis->m_bTermLines);
    pCmdUI->Enable(m_pXAxis && m_pXAxis->m_nCoordType == 1);
}

void CStkChartView::OnCandlesOnly()
{
    CChartAxis& axis = *m_pMainChart->m_pYAxis;
    axis.m_bCandlesOnly = !axis.m_bCandlesOnly;
    m_pMainChart->AutoScale(TRUE);
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
}

void CStkChartView::OnReverseAxis()
{
    CStkChart* pDyna = m_pDynaChart.get();
    // Picks the chart to reverse: the intraday one in its own mode, otherwise the current drawing
    // chart, with the main chart standing in when that is unset or the intraday one.
    if (m_bDyna && pDyna)
        m_pDrawChart = pDyna;
    else if (!m_pDrawChart || m_pDrawChart == pDyna)
        m_pDrawChart = m_pMainChart;
    // The new state is worked out once and copied to the others, not toggled in each, so axes that
    // differed before agree afterwards.
    const BOOL bReversed = !m_pDrawChart->m_pYAxis->m_bReversed;
    m_pDrawChart->m_pYAxis->m_bReversed = bReversed;
    // The price charts of the two modes read alike: the other one follows.
    if (m_pDrawChart == m_pMainChart && pDyna && pDyna->m_pYAxis)
        pDyna->m_pYAxis->m_bReversed = bReversed;
    if (m_pDrawChart == pDyna)
        m_pMainChart->m_pYAxis->m_bReversed = bReversed;
    // Added candles with an axis of their own have to turn with the main chart, or the two would
    // run in opposite directions.
    if (m_pDrawChart == m_pMainChart)
        for (const auto& item : m_pMainChart->m_added)
            if (item->m_pAxis)
                item->m_pAxis->m_bReversed = bReversed;
    m_pDrawChart->AutoScale(TRUE);
    if (GetSafeHwnd())
        PaintChart(m_pDrawChart, nullptr);
    if (m_pDrawChart == m_pMainChart)
        RepaintAxisPages(TRUE);
}

// bSpecial widens the test to the special page; with a page that does not match, nothing is
// painted.
void CStkChartView::RepaintAxisPages(BOOL bSpecial)
{
    const int page = PanelPageKind();
    if (GetSafeHwnd() && (page == CStkInfoPanel::PAGE_COST || (bSpecial && page == CStkInfoPanel::PAGE_SPECIAL)))
        PaintPanels();
}

// ---- main chart display

void CStkChartView::OnCandleStyle(UINT nID)
{
    const int style = static_cast<int>(nID - ID_CANDLE_STYLE_FIRST);
    CChartViewDefaults::Get().nCandleStyle = style;
    m_pMainChart->SetCandleStyle(style);
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
}

void CStkChartView::OnAccumMode(UINT nID)
{
    const int mode = static_cast<int>(nID - ID_ACCUM_BASE);
    // Choosing the active mode again switches it off: with mode 2 set, ID_ACCUM_BASE + 2 gives 0.
    m_pMainChart->m_nAccumMode = m_pMainChart->m_nAccumMode == mode ? 0 : mode;
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
}

void CStkChartView::OnUpdateAccumMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMainChart && static_cast<int>(pCmdUI->m_nID - ID_ACCUM_BASE) == m_pMainChart->m_nAccumMode);
}

void CStkChartView::OnMarkCommand(UINT nID)
{
    if (!m_stock)
        return;
    m_stock->SetMark(static_cast<int>(nID - ID_MARK_NONE));
    // Without a market the mark is still set, but nothing is flagged as modified.
    if (CStkMarketBase* pMarket = m_stock->GetMarket())
        pMarket->SetModified();
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

void CStkChartView::OnZoomRange()
{
    ZoomToRange(TRUE);
    // Runs after the zoom, which may have changed m_nLastBar. With the crosshair off, the cursor
    // moves to the last visible bar and its values are worked out there.
    if (!s_bCrossOn) {
        m_nCursorBar = m_nLastBar;
        if (GetSafeHwnd()) {
            CClientDC dc(this);
            UpdateCursorValues(&dc);
        }
    }
}

// ---- intraday display

void CStkChartView::OnIntradaySubMode()
{
    if (!m_bDyna || m_bBrowse || !m_pDynaChart)
        return;
    // 2 has no sub area of its own.
    const int next[] = {1, 3, 3, 0};
    // Steps from 0 to 1 to 3 and back to 0; the clamp keeps a number outside 0 to 3 from reading
    // past the table.
    m_pDynaChart->m_nSubKind = next[std::clamp(m_pDynaChart->m_nSubKind, 0, 3)];
    RecalcLayout();
    m_pDynaChart->Recalc();
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

void CStkChartView::OnExtStats()
{
    if (!m_stock || !m_pDynaChart)
        return;
    CStkDynaChart& dyna = *m_pDynaChart;
    dyna.m_bExtStats = !dyna.m_bExtStats;
    // Switching the statistics also sets the sub area to 1 or 0, whatever OnIntradaySubMode had
    // chosen before.
    dyna.m_nSubKind = dyna.m_bExtStats ? 1 : 0;
    if (dyna.m_bExtStats)
        OnSecurityRequest();  // the statistics come with the security's own feed
    dyna.Recalc();
    RecalcLayout();
    if (m_pInfoPanel)
        m_pInfoPanel->SetPage(dyna.m_bExtStats ? CStkInfoPanel::PAGE_FLOW : CStkInfoPanel::PAGE_DETAIL,
                              GetSafeHwnd() != nullptr);
    RepaintAll();
}

void CStkChartView::OnUpdateExtStats(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bDyna && !m_bBrowse && HasExtStats());
    pCmdUI->SetCheck(m_pDynaChart && m_pDynaChart->m_bExtStats);
}

BOOL CStkChartView::HasExtStats() const
{
    const CStkMarketBase* pMarket = m_stock ? m_stock->GetMarket() : nullptr;
    if (!pMarket || !m_pDynaChart)
        return FALSE;
    const std::string code = pMarket->GetMarketCode();
    const std::shared_ptr<CStk> index = pMarket->GetIndexStk();
    // Besides the two market codes, a security qualifies when it is its own market's index, tested
    // by object identity.
    return code == "TF" || code == "OP" || (index && index.get() == m_stock.get());
}

void CStkChartView::OnIndexOverlay()
{
    if (!m_bDyna || m_bBrowse || !m_pDynaChart)
        return;
    CStkDynaChart& dyna = *m_pDynaChart;
    dyna.m_bOverlay = !dyna.m_bOverlay;
    // The index is looked up at each switching on, so it belongs to the market of the current
    // security; without a market it is null. Switching off leaves the last one stored.
    if (dyna.m_bOverlay) {
        CStkMarketBase* pMarket = m_stock ? m_stock->GetMarket() : nullptr;
        dyna.m_spOverlayStk = pMarket ? pMarket->GetIndexStk() : nullptr;
    }
    dyna.Recalc();
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnSecurityRequest()
{
    CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get();
    if (pDriver && m_stock)
        pDriver->SendStkRequest(m_stock);
}

void CStkChartView::OnUpdateIntradayOnly(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bDyna && !m_bBrowse);
}
