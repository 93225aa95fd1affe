/*
 * Hands one security to a browse chart and paints it in two stages: ShowStk reloads the data and
 * invalidates, and OnPaint later draws at the client area's current size.
 */
#include "options/dialogs/OptionUnderlyingChart.h"

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "settings/ColorEntries.h"

IMPLEMENT_DYNAMIC(COptionUnderlyingChart, CWnd)

BEGIN_MESSAGE_MAP(COptionUnderlyingChart, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COptionUnderlyingChart::COptionUnderlyingChart() : m_chart(this, TRUE)
{
    m_chart.m_bHighLowTitle = TRUE;
    m_chart.m_nIndex = -1;  // a title without a cell number
    m_chart.m_nPeriodKind = PERIOD_TREND;
}

void COptionUnderlyingChart::ShowStk(const StkHandle& stk)
{
    const time32_t quote = stk ? stk->CopyReport().time : 0;
    // A new quote time on the same security still reloads.
    if (stk == m_stk && quote == m_tQuote) return;
    m_stk = stk;
    m_tQuote = quote;
    m_chart.SetStock(stk);
    m_chart.ReloadData();
    // Erasing is not needed, since OnPaint fills the whole client area before anything else.
    if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void COptionUnderlyingChart::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ChartColor(CLR_CHART_BACK));
    if (!m_stk) return;
    m_chart.SetChartRect(client);
    dc.SetTextColor(ChartColor(CLR_CHART_TEXT));
    m_chart.DrawChart(&dc, TRUE);
}
