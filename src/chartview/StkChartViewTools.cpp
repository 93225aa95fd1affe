// The formula tools a chart view opens: the indicator template manager and the distribution of
// the selected indicator over the securities of the quote list's block.
#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "chart/SeriesGroup.h"
#include "chart/StkChart.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"
#include "formulas/editor/FmlHxtjDlg.h"
#include "formulas/editor/IndiTplManageDlg.h"
#include "platform/base/Clock.h"
#include "platform/ui/WinApp.h"
#include "screening/Condition.h"

void CStkChartView::OnTemplateManager()
{
    CIndiTplManageDlg manager(this);
    manager.DoModal();
}

// Describes the first group of the drawing chart as a condition with the view's period and that
// group's live parameters. With no chart, no group or no formula, the condition is returned as
// constructed.
CCondition CStkChartView::SelectedIndicator() const
{
    CCondition condition;
    if (m_pDrawChart == nullptr || m_pDrawChart->m_groups.empty())
        return condition;
    const CSeriesGroup& group = *m_pDrawChart->m_groups.front();
    if (group.m_pFormula == nullptr)
        return condition;
    condition.SetFormula(group.m_pFormula, m_nPeriod);
    condition.SetParams(group.m_nParams, group.m_params);
    const auto& series = group.m_arrSeries;
    const auto at = std::find(series.begin(), series.end(), m_pSelSeries);
    // The line is the selected series' position in this group: the third series gives 2. No
    // selection, or one outside the group, gives 0.
    condition.m_CondParam.m_nLine = at != series.end() ? static_cast<int>(at - series.begin()) : 0;
    return condition;
}

void CStkChartView::OnIndicatorDistribution()
{
    const CStkData* store = GetStkData();
    // The cursor may be off the bars or the history not loaded; the current time then stands in
    // for the bar's time.
    const bool onBar = m_pHisData != nullptr && m_nCursorBar >= 0 && m_nCursorBar < m_pHisData->GetCount();
    CFmlHxtjDlg::Open(AfxGetMainWnd(), store != nullptr ? store->GetListBlock() : nullptr, SelectedIndicator(),
                      onBar ? (*m_pHisData)[m_nCursorBar].time : Time32Now());
}
