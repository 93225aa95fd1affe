// The chart view's bar dialog (simulated day bars, editing the bar under the cursor) and its
// main-chart Y-axis dialog.
#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"
#include "chartview/dialogs/VirtualKLineDlg.h"
#include "chartview/dialogs/YAxisPropDlg.h"
#include "foundation/TimeHelpers.h"
#include "platform/sys/CmdUI.h"

namespace {

// The bar of t's period among bars; null when none.
const tagHISDATA* FindBarOfPeriod(const tagHISDATA* bars, int count, time32_t t, int kind)
{
    // The search runs from the end, so with several matches the last one wins. With count 0
    // nothing is read, and bars may then be null.
    for (int i = count - 1; i >= 0; --i)
        if (CompareTimeInCycle(bars[i].time, t, kind, 0) == 0)
            return &bars[i];
    return nullptr;
}

}  // namespace

// Tries the chart's own day bars, then GetDayHisData, then the day data of GetPeriodData. The
// caller must have checked m_stock and that m_pHisData is not empty, since the first branch takes
// Last without asking. On FALSE, bar is left as it was.
BOOL CStkChartView::LastDayBar(tagHISDATA& bar) const
{
    if (m_nPeriod == PERIOD_DAY && m_bHasHistory && m_pHisData) {
        bar = m_pHisData->Last();
        return TRUE;
    }
    std::shared_ptr<CStkHisData> days = m_stock->GetDayHisData();
    if (!days)
        days = m_stock->GetPeriodData(PERIOD_DAY);
    if (!days || days->IsEmpty())
        return FALSE;
    bar = days->Last();
    return TRUE;
}

void CStkChartView::OnAddSimulatedKLines()
{
    // Simulated bars follow a real last bar; without one there is no date to start from.
    tagHISDATA last{};
    // LastDayBar stands last because the tests before it provide what it relies on.
    if (!m_stock || m_bBrowse || !m_pHisData || m_pHisData->IsEmpty() || !LastDayBar(last))
        return;
    CVirtualKLineDlg dlg(this);
    dlg.m_nMode = CVirtualKLineDlg::MODE_ADD;
    dlg.m_nPeriod = PERIOD_DAY;
    dlg.SetKLine(m_stock, last);
    dlg.DoModal();
}

void CStkChartView::OnUpdateAddSimulatedKLines(CCmdUI* pCmdUI)
{
    // The K-line periods from the minute bars up; not the trend or the ticks.
    pCmdUI->Enable(m_stock && !m_bBrowse && !m_bDyna && m_nPeriod >= PERIOD_MIN1 && m_nPeriod <= PERIOD_MULTI_MIN);
}

// Decides both the command and its menu state. CursorBarToEdit indexes the bars without a check of
// its own and relies on this test.
BOOL CStkChartView::CanEditCursorBar() const
{
    return m_stock && !m_bBrowse && !m_bDyna && m_bHasHistory && m_pHisData && IsStoredPeriodKind(m_nPeriod)
           && m_nCursorBar >= 0 && m_nCursorBar < m_pHisData->GetCount();
}

tagHISDATA CStkChartView::CursorBarToEdit() const
{
    // The chart's bars may be adjusted for ex-rights or scaled: the dialog edits the bar as kept.
    const tagHISDATA& shown = (*m_pHisData)[m_nCursorBar];
    // The shown bar serves as the key: its time finds the kept one. For day bars the simulated
    // ones are searched first, then the stored bars of the period; without a match the shown bar
    // itself is returned.
    const std::vector<tagHISDATA>& simulated = m_stock->GetSimulatedBars();
    if (m_nPeriod == PERIOD_DAY)
        if (const tagHISDATA* own = FindBarOfPeriod(simulated.data(), static_cast<int>(simulated.size()), shown.time,
                                                    PERIOD_DAY))
            return *own;
    // stored owns the loaded bars and frees them on leaving this block, so the bar has to be
    // returned by value.
    if (const std::unique_ptr<CStkHisData> stored = m_stock->LoadHisData(m_nPeriod, 0))
        if (const tagHISDATA* own = FindBarOfPeriod(stored->GetData(), stored->GetCount(), shown.time, m_nPeriod))
            return *own;
    return shown;
}

void CStkChartView::OnEditKLine()
{
    if (!CanEditCursorBar())
        return;
    CVirtualKLineDlg dlg(this);
    dlg.m_nMode = CVirtualKLineDlg::MODE_MODIFY;
    dlg.m_nPeriod = m_nPeriod;
    dlg.SetKLine(m_stock, CursorBarToEdit());
    if (dlg.DoModal() == IDOK)
        ReloadData(FALSE, FALSE);
}

void CStkChartView::OnUpdateEditKLine(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanEditCursorBar());
}

void CStkChartView::OnYAxisProperties()
{
    if (!m_pMainChart || !m_pMainChart->m_pYAxis)
        return;
    CChartAxis& axis = *m_pMainChart->m_pYAxis;
    CYAxisPropDlg dlg(this);
    dlg.m_bFixedMax = axis.m_bFixedMax;
    dlg.m_bFixedMin = axis.m_bFixedMin;
    dlg.m_bMajorUnit = axis.m_bFixedStep;
    dlg.m_bMinorUnit = axis.m_bFixedMinorStep;
    // The dialog starts from the limits now in force, even when they are not fixed; accepted
    // values go to m_dFixedMax and m_dFixedMin instead.
    dlg.m_fMax = axis.GetMax();
    dlg.m_fMin = axis.GetMin();
    dlg.m_fMajorUnit = static_cast<float>(axis.m_dStep);
    dlg.m_fMinorUnit = static_cast<float>(axis.m_dMinorStep);
    dlg.m_bFollowBars = axis.m_bCandlesOnly;
    if (dlg.DoModal() != IDOK)
        return;
    axis.m_bFixedMax = dlg.m_bFixedMax;
    axis.m_bFixedMin = dlg.m_bFixedMin;
    axis.m_bFixedStep = dlg.m_bMajorUnit;
    axis.m_bFixedMinorStep = dlg.m_bMinorUnit;
    axis.m_dFixedMax = dlg.m_fMax;
    axis.m_dFixedMin = dlg.m_fMin;
    axis.m_dStep = dlg.m_fMajorUnit;
    axis.m_dMinorStep = dlg.m_fMinorUnit;
    axis.m_bCandlesOnly = dlg.m_bFollowBars;
    // The new limits and steps have to go through scaling before the redraw can show them.
    AutoScale(TRUE);
    Redraw(nullptr, TRUE);
}
