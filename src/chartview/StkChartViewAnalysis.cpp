// CStkChartView: the analysis windows opened on the view's bars or security: the point-and-figure
// and market-profile windows, the trade-system profit of the selected range, the best-parameter
// and best-trade-system windows, and the correlation window.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkTickets.h"
#include "analysis/stats/SpecialChartDlg.h"
#include "app/WindowRegistry.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/AnalysisWindows.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/WinApp.h"
#include "screening/BatchCalc.h"

namespace {

// Hands the view's bars, selected range and security to analysis windows that live outside the
// view, after testing that what a command needs is there. Trade profit, the test window's range
// and correlation go through the entries of AnalysisWindows(), which may be empty; the
// best-parameter commands go through the command registry. The range passes through ClampRange
// before its ends index the bars. The update handlers grey commands out, but the handlers repeat
// the tests that guard their own pointers and bars.
int SpecialChartKind(UINT nID)
{
    return nID == ID_POINT_FIGURE ? CSpecialChartDlg::kPointFigure : CSpecialChartDlg::kMarketProfile;
}

bool HasBars(const CStkHisData* pBars)
{
    return pBars != nullptr && pBars->GetCount() > 0;
}

}  // namespace

void CStkChartView::OnSpecialChart(UINT nID)
{
    CWnd* pMain = AfxGetMainWnd();
    if (!HasBars(m_pHisData) || !pMain)
        return;
    CSpecialChartDlg& dlg = CSpecialChartDlg::Obtain(SpecialChartKind(nID), pMain);
    dlg.SetStockList(m_pPageSource, m_pageList);
    dlg.SetStock(m_stock);
    // The dynamic view ignores m_nLastBar and ends at the newest bar, so 240 bars give index 239.
    dlg.SetBars(m_pHisData, m_bDyna ? m_pHisData->GetCount() - 1 : m_nLastBar);
    dlg.ShowChart();
}

// Posts the opening command again for the kinds whose window is open, so that it is refilled from
// the view's current security and bars. A closed window stays closed, and because the message is
// posted the refill happens after the caller has returned.
void CStkChartView::RepostSpecialCharts()
{
    for (const UINT id : {ID_POINT_FIGURE, ID_MARKET_PROFILE})
        if (CSpecialChartDlg::IsOpen(SpecialChartKind(id)))
            PostMessage(WM_COMMAND, id, 0);
}

// Limits the range to existing bars: with 100 bars, 80..150 becomes 80..99 and 120..130 becomes
// 99..99. The first end must be done first, as it is the lower bound for the last; a reversed
// 50..20 therefore becomes 50..50. Without bars both ends are 0, which is no valid index, so
// callers test HasBars themselves.
void CStkChartView::ClampRange()
{
    const int last = HasBars(m_pHisData) ? m_pHisData->GetCount() - 1 : 0;
    m_nRangeFirst = std::clamp(m_nRangeFirst, 0, last);
    m_nRangeLast = std::clamp(m_nRangeLast, m_nRangeFirst, last);
}

void CStkChartView::OnTradeProfit()
{
    const tagANALYSIS_WINDOWS& windows = AnalysisWindows();
    CSeriesGroup* layer = m_pMainChart ? m_pMainChart->m_pTradeGroup.get() : nullptr;
    if (!windows.tradeProfit || !layer || !layer->m_pFormula || !HasBars(m_pHisData) || !m_stock)
        return;
    ClampRange();
    windows.tradeProfit(*this, m_stock, *m_pHisData, m_nRangeFirst, m_nRangeLast, *layer);
}

void CStkChartView::OnUpdateTradeProfit(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(AnalysisWindows().tradeProfit && GetLayerFormula(LAYER_TRADE) && HasBars(m_pHisData));
}

void CStkChartView::OnBestParams(UINT nID)
{
    const tagREGISTERED_COMMAND* service = CWindowRegistry::FindRunnableCommand(nID);
    CWnd* pMain = AfxGetMainWnd();
    if (!service || !pMain)
        return;
    // The command runs before the range is handed over, so the window it opens is there to receive
    // the dates. Without bars it still opens, just without a range.
    service->run(*pMain);
    const tagANALYSIS_WINDOWS& windows = AnalysisWindows();
    if (!windows.testWindowRange || !HasBars(m_pHisData))
        return;
    ClampRange();
    // The best-trade-system window took the security when it opened; the test window takes it now.
    windows.testWindowRange((*m_pHisData)[m_nRangeFirst].time, (*m_pHisData)[m_nRangeLast].time,
                            nID == ID_BEST_PARAMS ? m_stock : StkHandle());
}

void CStkChartView::OnUpdateBestParams(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CWindowRegistry::FindRunnableCommand(pCmdUI->m_nID) != nullptr);
}

void CStkChartView::OnBestTradeSystem()
{
    if (CWnd* pMain = AfxGetMainWnd(); pMain && pMain->GetSafeHwnd() && m_stock)
        PostStkMessage(pMain->GetSafeHwnd(), WM_BEST_TRADE_SYSTEM, 0, m_stock);
}

void CStkChartView::OnUpdateBestTradeSystem(CCmdUI* pCmdUI)
{
    // The flag is atomic and is read again at each update, so the command comes back once the
    // batch calculation has cleared it.
    pCmdUI->Enable(!BatchCalcRunning().load());
}

void CStkChartView::OnCorrelation()
{
    if (AnalysisWindows().correlation && !m_bBrowse && m_CorrTbl.GetCount() > 0)
        AnalysisWindows().correlation(*this, m_CorrTbl);
}

void CStkChartView::OnUpdateCorrelation(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(AnalysisWindows().correlation && !m_bBrowse && m_CorrTbl.GetCount() > 0);
}
