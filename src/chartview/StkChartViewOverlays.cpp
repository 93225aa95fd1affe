// CStkChartView: other securities overlaid on the main chart, or a second line on the intraday
// chart, and the commands that add and remove them (the index line is StkChartViewDisplay.cpp's).
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "chart/ChartDataLink.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "platform/base/Clock.h"
#include "platform/sys/UiService.h"
#include "platform/sys/CmdUI.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

// Puts another security over the chart and takes it off again. On bar charts the main chart
// toggles the security among its added ones, rescales, and the view reloads; intraday, one flag
// and one handle on the intraday chart hold the single second line, and a quote is requested for
// it. The dialog command ends in the same toggle, while the remove command works on whichever of
// the two charts is showing.
constexpr const char* kAskPercentAxis = "是否將主圖坐標設為百分比坐標?";
constexpr int kPercentAxis = 1;
constexpr int kTickPeriod = 2;
constexpr int kQuoteKey = -2;

}  // namespace

void CStkChartView::ToggleOverlayStock(const StkHandle& stk)
{
    if (!stk || m_bBrowse || m_nPeriod == kTickPeriod)
        return;
    if (m_bDyna) {
        ToggleIntradayOverlay(stk);
        return;
    }
    // Prices of different securities compare on the percentage axis: asked once, at the first.
    const CChartAxis& axis = *m_pMainChart->m_pYAxis;
    // No leaves the axis alone, and the overlay still goes on. The current scale is passed back so
    // that Yes changes the coordinate type alone.
    if (m_pMainChart->m_added.empty() && axis.m_nCoordType != kPercentAxis &&
        AfxMessageBox(kAskPercentAxis, MB_YESNO | MB_ICONQUESTION) == IDYES)
        SetMainAxisType(kPercentAxis, axis.m_nScale);
    // The toggle may take away the very series that is selected, so the selection goes first.
    ClearSelection();
    m_pMainChart->ToggleOverlay(stk);
    m_pMainChart->AutoScale(TRUE);
    ReloadStk();
}

void CStkChartView::ToggleIntradayOverlay(const StkHandle& stk)
{
    CStkDynaChart& dyna = *m_pDynaChart;
    // Both tests are needed: OnRemoveOverlays clears the flag but keeps the handle, so choosing
    // the same security afterwards must turn the line on again. A different security replaces the
    // current one.
    if (dyna.m_bOverlay && dyna.m_spOverlayStk == stk) {
        dyna.m_bOverlay = FALSE;
        dyna.m_spOverlayStk.reset();
        dyna.Refresh();
    } else {
        dyna.m_bOverlay = TRUE;
        dyna.m_spOverlayStk = stk;
        RecalcLayout();
        stk->GetRequestTimes()[kQuoteKey] = Time32Now();
        CChartDataLink::Get().RequestQuote(stk, m_stock);
    }
    dyna.Recalc();
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnOverlayDialog()
{
    if (!m_pHisData || m_pHisData->GetCount() == 0 || m_bRecalling)
        return;
    CSeleStkDlg dlg(CSeleStkDlg::kOne, this);
    if (dlg.DoModal() == IDOK)
        if (const StkHandle stk = dlg.GetSelectedStock())
            ToggleOverlayStock(stk);
}

void CStkChartView::OnUpdateOverlayDialog(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bBrowse && !m_bRecalling && m_nPeriod != kTickPeriod);
}

void CStkChartView::OnRemoveOverlays()
{
    if (!m_bDyna) {
        m_pMainChart->RemoveAddedCandles();
        m_pMainChart->AutoScale(TRUE);
        // The selected series may be one of the candles just removed, so the pointer is dropped
        // before painting.
        m_pSelSeries = nullptr;
        if (GetSafeHwnd())
            PaintChart(m_pMainChart, nullptr);
    } else if (m_pDynaChart->m_bOverlay) {
        m_pDynaChart->m_bOverlay = FALSE;
        m_pDynaChart->Refresh();
        m_pDynaChart->Recalc();
        if (GetSafeHwnd())
            PaintCharts(nullptr);
    }
}

void CStkChartView::OnOverlayCandles()
{
    if (!m_pDrawChart)
        return;
    m_pDrawChart->m_bOverlayCandles = !m_pDrawChart->m_bOverlayCandles;
    // The flag is flipped first so that the chart takes its stock again with the new setting in
    // place.
    m_pDrawChart->SetStock(m_stock);
    if (GetSafeHwnd())
        PaintChart(m_pDrawChart, nullptr);
}
