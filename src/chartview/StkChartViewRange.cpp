// The range state of the chart window ("區間狀態"): a condition shown as boxes over the bars where
// it holds and as a bar in the time-axis strip.
#include <memory>

#include "BaseObject/Stk.h"
#include "analysis/stats/range/RangeFml.h"
#include "analysis/stats/range/RangeFmlDlg.h"
#include "chart/ChartDataLink.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"
#include "platform/base/Clock.h"
#include "platform/sys/CmdUI.h"

// Switches the range display off if it is on; otherwise asks for a condition, computes it over the
// chart's bars and repaints. The formula object stays with the main chart, so the next dialog
// opens on the same object.
void CStkChartView::OnRangeState()
{
    CStkMainChart& main = *m_pMainChart;
    if (main.m_bShowRange) {
        main.m_bShowRange = FALSE;
        RepaintAll();
        return;
    }
    auto* pRange = dynamic_cast<CRangeFml*>(main.m_pRangeFml.get());
    if (!pRange) {
        main.m_pRangeFml = std::make_unique<CRangeFml>();
        pRange = static_cast<CRangeFml*>(main.m_pRangeFml.get());
    }
    CRangeFml& range = *pRange;
    // Set before the dialog, which thus works on the chart's period.
    range.m_condition.m_nPeriod = m_nPeriod;
    CRangeFmlDlg dlg(range, this);
    if (dlg.DoModal() != IDOK)
        return;
    // Cancelling returns above, so the display stays off.
    main.m_bShowRange = TRUE;
    range.m_spStk = range.FindSourceStk(m_stock);
    if (range.m_spStk && range.HasCondition()) {
        range.m_spStk->GetRequestTimes()[CRangeFml::kQuoteRequestKey] = Time32Now();
        CChartDataLink::Get().RequestQuote(range.m_spStk, m_stock);
    }
    // The third argument tells whether the condition's source is the charted security itself.
    range.Calc(range.m_spStk, m_pHisData, range.m_spStk == m_stock, GetChartOwner());
    RepaintAll();
}

void CStkChartView::OnUpdateRangeState(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMainChart->m_bShowRange);
    pCmdUI->Enable(!m_bDyna && !m_bBrowse);
}
