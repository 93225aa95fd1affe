// Pages 4 to 6: the small trend, period and index charts, the date line and the panel's title over
// pages 4 and 6, and the recall span the trend page follows while the view recalls history at
// its cursor.
#include <memory>
#include <string>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/RecallState.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"
#include "chart/BarTimeText.h"
#include "chart/ChartColors.h"
#include "chart/SeriesGroup.h"
#include "chart/StkBrowseChart.h"
#include "chart/StkChart.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "formulas/FormulaKind.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

// Sets up one small chart object for the trend, period and index pages and paints it with a date
// and a title over it. RefreshMiniChart gives the chart the main indicator, a period and the
// recall span, reloads it and asks the host for data; the paint methods later read what that left
// behind. The recall members work both ways: the span goes to the chart, and its start then moves
// to the first bar loaded, which the date line prints. The title text is built by the quote area's
// paint, so that must run first.
constexpr int kTrendDataKind = 1;  // the driver's request of a day's trend
constexpr UINT kLineFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
constexpr const char* kDateFormat = "%Y/%m/%d";

// Splits the digits of one integer: the last two are the day, the two before them the month. Zero
// is not caught and comes out as 0000/00/00.
std::string YmdText(int yyyymmdd)
{
    return FormatStdString("%04d/%02d/%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

// The view shows day bars or longer (day to multi-day): then it holds the day bars itself.
bool ShowsDayBars(int period)
{
    return period >= PERIOD_DAY && period <= PERIOD_MULTI_DAY;
}

}  // namespace

// Gives null unless the first group of the first chart has an indicator formula with code. The
// pointer is borrowed from that chart, so use it at once and do not store it.
const CSeriesGroup* CStkInfoPanel::MainIndicator() const
{
    const std::vector<CStkChart*> charts = m_host.GetViewCharts();
    if (charts.empty() || !charts.front() || charts.front()->m_groups.empty())
        return nullptr;
    const CSeriesGroup* group = charts.front()->m_groups.front().get();
    const CFormula* formula = group ? group->m_pFormula : nullptr;
    return formula && formula->m_nType == FML_INDICATOR && formula->HasCode() ? group : nullptr;
}

void CStkInfoPanel::RefreshMiniChart()
{
    CStkBrowseChart& chart = *m_pMiniChart;
    chart.m_pFormula = nullptr;
    if (const CSeriesGroup* group = MainIndicator())
        chart.SetFormula(group->m_pFormula, group->m_params);
    // The old kind and security are saved before the chart is altered, because the day-bar request
    // further down is compared against them.
    const int oldKind = chart.m_nPeriodKind;
    const StkHandle oldStk = chart.m_spStk;
    const bool intraday = m_host.IsIntradayShown() != FALSE;
    if (m_nPage == PAGE_PERIOD) {
        chart.m_bHistoryMode = FALSE;
        chart.m_nPeriodKind = m_nMiniPeriod;
        chart.m_nBarsShown = CStkPVChart::kDefaultBarsShown;
    } else {
        chart.m_bHistoryMode = m_bSyncRecall;
        chart.m_bHistoryIntraday = m_bRecallDay;
        chart.m_tFrom = m_tRecallStart;
        chart.m_tTo = m_tRecallEnd;
        // While the page follows a recall span but the view shows no recalled day, the chart keeps
        // the period kind it had.
        if (InRecall() || !m_bSyncRecall)
            chart.m_nPeriodKind = m_nPage == PAGE_TREND && intraday ? PERIOD_DAY : PERIOD_TREND;
        if (!m_bSyncRecall)
            chart.m_nBarsShown = CStkPVChart::kDefaultBarsShown;  // a recall span sized it
    }
    // Without a market the index page falls back to the panel's own security. A null handle still
    // reaches the chart, but the method then stops before any request.
    const StkHandle stk = m_nPage == PAGE_INDEX && m_pMarket ? m_pMarket->GetIndexStk() : m_spStk;
    chart.SetStock(stk);
    chart.m_pMarket = m_pMarket;
    chart.ReloadData();
    const int kind = chart.m_nPeriodKind;
    if (!stk)
        return;
    // The day bars come once for a security; a reload of the same ones asks nothing again.
    const bool changed = stk != oldStk || kind != oldKind;
    if (m_nPage == PAGE_TREND && kind == PERIOD_DAY && (intraday || !ShowsDayBars(m_host.GetPeriodKind())) && changed)
        m_host.RequestStkData(stk, kMiniChartDataKind, 0);
    else if (m_nPage == PAGE_INDEX && kind == PERIOD_TREND)
        m_host.RequestStkData(stk, kTrendDataKind, 0);
    const CStkHisData* bars = chart.GetHisData();
    // The span's start becomes the time of the first bar loaded, so the printed range matches the
    // bars, and the next refresh passes that start to the chart.
    if (m_bSyncRecall && m_nPage != PAGE_PERIOD && bars && bars->GetCount() > 0)
        m_tRecallStart = (*bars)[0].time;
}

StkHandle CStkInfoPanel::GetRelatedPageStk() const
{
    return m_nPage == PAGE_INDEX ? m_pMiniChart->m_spStk : nullptr;
}

void CStkInfoPanel::RefreshRelatedPage()
{
    if (m_nPage == PAGE_INDEX)
        RefreshMiniChart();
}

// Tests the synced span first, then a single synced day, then the recall day kept in the data
// store, and last the trade session. An empty result means that no date is drawn.
std::string CStkInfoPanel::MiniChartDateText() const
{
    if (m_bSyncRecall && !m_bRecallDay)
        return FormatBarTime(m_tRecallStart, kDateFormat) + FormatBarTime(m_tRecallEnd, "-%Y/%m/%d");
    const bool recall = InRecall();
    // The recalled day itself: the quote area's title names it already.
    if (m_bSyncRecall)
        return recall ? std::string() : FormatBarTime(m_tRecallEnd, kDateFormat);
    if (recall) {
        const CStkData* store = GetStkData();
        return store ? YmdText(store->GetRecallState().Get().nRecallDay) : std::string();
    }
    const std::shared_ptr<CTradeSession> session = m_spStk ? m_spStk->GetTradeSession() : nullptr;
    if (!session)
        return FormatBarTime(m_pMarket ? m_pMarket->GetTradeDate() : 0, kDateFormat);
    const int first = session->m_firstDate;
    const int last = session->m_tradeDate;
    // A session that opens the evening before spans two dates.
    if (first <= 0 || first == last)
        return YmdText(last);
    return YmdText(first) + " - " + YmdText(last);
}

void CStkInfoPanel::DrawMiniChartPage(CDC* pDC)
{
    const CRect& A = m_rcList;
    CStkBrowseChart& chart = *m_pMiniChart;
    // One pixel is the body's right edge line.
    chart.SetChartRect(CRect(A.left, A.top, A.right - 1, A.bottom));
    pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
    chart.DrawChart(pDC, TRUE);
    if (m_nPage == PAGE_PERIOD)
        return;
    CFont* pOldFont = pDC->SelectObject(&QuoteFont());
    pDC->SetBkMode(TRANSPARENT);
    DrawMiniChartLines(pDC);
    pDC->SelectObject(pOldFont);
}

void CStkInfoPanel::DrawMiniChartLines(CDC* pDC)
{
    const CRect& A = m_rcList;
    const COLORREF text = ChartColor(CLR_CHART_TEXT);
    const std::string date = MiniChartDateText();
    const CSize dateSize = pDC->GetTextExtent(date.empty() ? std::string(" ") : date);
    const int dateWidth = date.empty() ? 0 : dateSize.cx;
    if (!date.empty())
        Text(pDC, date, CRect(A.left + 2, A.top, A.left + 2 + dateWidth, A.top + dateSize.cy), kLineFormat, text);
    const CSize title = pDC->GetTextExtent(m_strHeader);
    // The date's width is kept free on both sides of the centred title. In an area 300 wide with a
    // date of 60 the title must be under 120; one of 110 starts at 95, clear of the date's end at
    // 62. Without a date it need only be narrower than the area.
    if (m_strHeader.empty() || title.cx >= A.Width() - 3 * dateWidth)
        return;
    const int x = (A.left + m_rcQuote.right) / 2 - title.cx / 2;
    Text(pDC, m_strHeader, CRect(x, A.top, x + title.cx, A.top + title.cy), kLineFormat, text);
}
