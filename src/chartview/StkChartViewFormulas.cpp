// Formulas handed to the view: by their kind a series group of a chart or one of the main chart's
// layers; condition sets become the screening layer.
#include <algorithm>
#include <memory>

#include "chart/AddedCandlesItem.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "drawing/ChartDrawList.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/UiService.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionTree.h"
#include "screening/ExplSeries.h"

namespace {

// Puts each formula where it is drawn: in a chart's first series group, in one of the main chart's
// layers, or in the intraday chart's single slot. Menu commands, the cycling of common formulas
// and posted messages all lead to the six-argument ApplyFormula, which settles the chart, hands
// over to ApplyGroupFormula or ApplyLayerFormula, then saves the layout, frees unused temporary
// formulas and redraws. m_tempFormulas owns formulas that are not in the library, and
// IsFormulaShown decides how long they live. Condition sets take their own way through
// SetExplSeries.
constexpr const char* kRemoveChartQuestion = "是否移除此副圖?";

}  // namespace

// FALSE means the formula found no place and nothing was changed on the charts; the one-argument
// overload relies on this to return ownership. Passing a chart also matters for toggling: only a
// null pChart lets a main-chart indicator switch itself off.
BOOL CStkChartView::ApplyFormula(CFormula* pFormula, CStkChart* pChart, BOOL bToggle, BOOL bKeep,
                                 const float* pParams, BOOL bRedraw)
{
    m_dwLastRefresh = 0;
    if (!pFormula)
        return FALSE;
    if (m_bBrowse)
        return ApplyBrowseFormula(pFormula, pParams, bRedraw);
    const BOOL bIndicator = pFormula->m_nType == FML_INDICATOR;
    if (m_bDyna)
        return ApplyIntradayFormula(pFormula, bRedraw);
    if (!pChart) {
        pChart = m_pMainChart;
        if (bIndicator && IsMainChartIndicator(pFormula))
            bToggle = TRUE;
        else if (bIndicator) {
            // With a single chart there is no sub-chart to take the indicator, and the clamp below
            // would get an upper bound of 0 under its lower bound of 1.
            if (m_charts.size() < 2)
                return FALSE;
            // Index 0 is skipped because sub-charts start at 1: with three charts, an active index
            // of 0 gives chart 1 and an index of 5 gives chart 2.
            pChart = m_charts[static_cast<size_t>(std::clamp(m_nActiveChart, 1, static_cast<int>(m_charts.size()) - 1))];
        }
    }
    if (!pChart)
        return FALSE;
    const BOOL bOnMain = pChart == m_pMainChart;
    // Explorations and trade systems become a series group only on a sub-chart; on the main chart
    // they are layers. Other kinds that are not indicators go to the main chart's layers even when
    // pChart names a sub-chart.
    if (bIndicator || (!bOnMain && (pFormula->m_nType == FML_EXPLORATION || pFormula->m_nType == FML_TRADESYSTEM))) {
        if (bIndicator && bOnMain && !IsMainChartIndicator(pFormula))
            return FALSE;
        // Toggling is dropped for sub-charts, so applying the same indicator there again rebuilds
        // it instead of removing it.
        ApplyGroupFormula(*pChart, pFormula, bToggle && bOnMain, bKeep, pParams);
    } else {
        ApplyLayerFormula(pFormula, bToggle, pParams);
    }
    SaveChartLayout();
    // Has to follow the change: a new temporary formula counts as shown only once a group or layer
    // holds it, and the one it replaced is free only now.
    DropUnusedTempFormulas();
    // The panel comes with the redraw, its commentary page saying what the formulas say now.
    if (bRedraw && GetSafeHwnd())
        Redraw(nullptr, TRUE);
    return TRUE;
}

bool CStkChartView::ApplyFormula(CFormula* pFormula)
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    const bool copy = pFormula && !(library && library->Contains(pFormula));
    // Ownership is taken before the call so that the cleanup inside it already covers this
    // formula.
    if (copy)
        m_tempFormulas.emplace_back(pFormula);
    const BOOL applied = ApplyFormula(pFormula, nullptr, FALSE, FALSE, nullptr, TRUE);
    if (copy && !applied) {
        m_tempFormulas.back().release();  // the caller keeps what went nowhere
        m_tempFormulas.pop_back();
    }
    return applied != FALSE;
}

// Compares pointers, not contents. Every place that holds a bare formula pointer must be searched
// here, or DropUnusedTempFormulas deletes a formula that is still in use; the default template
// counts even if none of its formulas is on a chart.
BOOL CStkChartView::IsFormulaShown(const CFormula* pFormula) const
{
    for (const CStkChart* pChart : m_charts)
        for (const auto& group : pChart->m_groups)
            if (group->m_pFormula == pFormula)
                return TRUE;
    for (int layer = 0; layer < LAYER_COUNT; ++layer)
        if (GetLayerFormula(layer) == pFormula)
            return TRUE;
    if (m_pDynaChart && m_pDynaChart->m_pFormula == pFormula)
        return TRUE;
    for (int i = 0; m_pDefaultTmpl && i < m_pDefaultTmpl->GetSize(); ++i)
        if (m_pDefaultTmpl->GetItem(i)->m_pFormula == pFormula)
            return TRUE;
    return FALSE;
}

void CStkChartView::DropUnusedTempFormulas()
{
    std::erase_if(m_tempFormulas, [this](const std::unique_ptr<CFormula>& f) { return !IsFormulaShown(f.get()); });
}

// TRUE also comes back for kinds the intraday chart does not draw, so the caller's formula stays
// in m_tempFormulas until a later cleanup.
BOOL CStkChartView::ApplyIntradayFormula(CFormula* pFormula, BOOL bRedraw)
{
    if (pFormula->m_nType != FML_INDICATOR || !m_pDynaChart)
        return TRUE;
    if (IsMainChartIndicator(pFormula)) {
        // Applying the formula already there clears the slot, whatever toggle flag the caller
        // gave.
        m_pDynaChart->m_pFormula = m_pDynaChart->m_pFormula == pFormula ? nullptr : pFormula;
        m_pDynaChart->Recalc();
        DropUnusedTempFormulas();
        if (bRedraw && GetSafeHwnd())
            Redraw(nullptr, TRUE);
    }
    return TRUE;
}

// bKeep adds a further group beside the existing ones; without it only the first group is
// replaced.
void CStkChartView::ApplyGroupFormula(CStkChart& chart, CFormula* pFormula, BOOL bToggle, BOOL bKeep, const float* pParams)
{
    BOOL bThere = FALSE;
    if (!bKeep && !chart.m_groups.empty()) {
        // Cleared while the group still exists, since its series cannot be asked for afterwards
        // and the selection would point at a removed one.
        if (m_pSelSeries && chart.m_groups[0]->HasSeries(m_pSelSeries))
            m_pSelSeries = nullptr;
        // A repeated toggle of the main chart's own indicator takes it away.
        bThere = bToggle && chart.m_groups[0]->m_pFormula == pFormula;
        // Comes after the comparison above because m_groups[0] is then another group or gone.
        chart.RemoveGroup(0);
    }
    if (!bThere) {
        chart.AddSeriesGroup(pFormula, pParams);
        // An indicator chart's drawings belong to its indicator: the new one shows its own, and
        // drawings added from now on are kept under it.
        if (!bKeep && &chart != m_pMainChart && !m_owner.IsHistoryRecalled())
            DrawList(chart).Load(m_stock, m_nPeriod, chart.GetFirstGroupName(), TRUE);
        chart.RecalcAll();
    }
    // Runs after a removal too, so the scale fits what is left.
    chart.AutoScale(TRUE);
    // Page 5's small chart shows the main chart's indicator.
    if (&chart == m_pMainChart && m_pInfoPanel && m_pInfoPanel->m_nPage == CStkInfoPanel::PAGE_PERIOD)
        m_pInfoPanel->RefreshMiniChart();
}

void CStkChartView::ApplyLayerFormula(CFormula* pFormula, BOOL bToggle, const float* pParams)
{
    const int layer = pFormula->m_nType - 1;
    if (layer < LAYER_EXPLORATION || layer >= LAYER_COUNT)
        return;
    // Indexed by layer number, so the order must follow the LAYER_ constants and a new layer needs
    // its entry here.
    const CSeriesGroup* groups[] = {m_pMainChart->m_pExplGroup.get(), m_pMainChart->m_pTradeGroup.get(),
                                    m_pMainChart->m_pColorKGroup.get()};
    if (m_pSelSeries && groups[layer] && groups[layer]->HasSeries(m_pSelSeries))
        m_pSelSeries = nullptr;
    if (bToggle && GetLayerFormula(layer) == pFormula) {
        m_pMainChart->RemoveLayer(pFormula->m_nType);
        return;
    }
    // The formula is set first; the build for its kind then fills the layer from it.
    m_pMainChart->ApplyFormulaLayer(pFormula, pParams);
    switch (pFormula->m_nType) {
    case FML_EXPLORATION: m_pMainChart->BuildExplLayer(); break;
    case FML_TRADESYSTEM: m_pMainChart->BuildTradeLayer(); break;
    default: m_pMainChart->BuildColorKLayer(); break;
    }
}

BOOL CStkChartView::AddExplSeries(const CCombineCondition& conditions)
{
    return SetExplSeries(std::make_unique<CExplSeries>(conditions));
}

BOOL CStkChartView::AddExplSeries(const CExplSeries& test)
{
    // Builds a separate series from the condition and settings, leaving the caller's test as it
    // was.
    auto pExpl = std::make_unique<CExplSeries>(test.m_condition);
    pExpl->CopySettings(test);
    return SetExplSeries(std::move(pExpl));
}

BOOL CStkChartView::SetExplSeries(std::unique_ptr<CExplSeries> pExpl)
{
    if (!m_pMainChart)
        return FALSE;
    // Outside combined mode the first condition takes the chart's period; combined conditions keep
    // their own. This must be done before the move below, which empties pExpl.
    if (pExpl->m_nMode != CExplSeries::kModeCombined)
        if (CCondition* pFirst = pExpl->m_condition.GetFirstCondition())
            pFirst->m_nPeriod = m_nPeriod;
    if (!m_pMainChart->SetExplLayer(std::move(pExpl)))
        return FALSE;
    m_pMainChart->BuildExplLayer();
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
    return TRUE;
}

void CStkChartView::CycleCommonFormula(BOOL bForward)
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (!library || library->m_aHot.size() < 2)
        return;
    const int n = static_cast<int>(library->m_aHot.size());
    // In C++ the remainder keeps the sign, hence the second step: with 5 formulas, going back from
    // 0 gives -1, then 4.
    m_nCommonFormula = ((m_nCommonFormula + (bForward ? 1 : -1)) % n + n) % n;
    CFormula* pFormula = library->m_aHot[static_cast<size_t>(m_nCommonFormula)];
    // Naming the main chart keeps toggling off, so cycling never removes the indicator it lands
    // on.
    if (IsMainChartIndicator(pFormula))
        ApplyFormula(pFormula, m_pMainChart, FALSE, FALSE, nullptr, TRUE);
    else if (m_nActiveChart > 0 && m_nActiveChart < static_cast<int>(m_charts.size()))
        ApplyFormula(pFormula, m_charts[static_cast<size_t>(m_nActiveChart)], FALSE, FALSE, nullptr, TRUE);
}

// lParam is an index into the condition sets or a formula's menu id, depending on wParam. A null
// lookup ends in ApplyFormula's own null check.
LRESULT CStkChartView::OnApplyFormula(WPARAM wParam, LPARAM lParam)
{
    if (wParam == kApplyConditions) {
        const CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
        if (const auto set = conditions ? conditions->GetAt(static_cast<int>(lParam)) : nullptr)
            AddExplSeries(*set);
        return 0;
    }
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (wParam == kApplyFormula && lParam != 0 && library)
        ApplyFormula(library->FindByMenuId(static_cast<int>(lParam)), nullptr, FALSE, FALSE, nullptr, TRUE);
    return 0;
}

void CStkChartView::OnFormulaCommand(UINT nID)
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    CFormula* pFormula = library ? library->FindByMenuId(static_cast<int>(nID - kFormulaMenuIdBase)) : nullptr;
    if (!pFormula)
        return;
    m_pSelSeries = nullptr;
    // A main-chart indicator goes onto an empty main chart as it is, not as a toggle.
    CStkChart* pChart = nullptr;
    // If the current chart is a sub-chart it takes main-chart indicators as well, unless the main
    // chart is empty. With the main chart current, pChart stays null and ApplyFormula chooses.
    if (pFormula->m_nType == FML_INDICATOR) {
        if (IsMainChartIndicator(pFormula) && m_pMainChart && m_pMainChart->m_groups.empty())
            pChart = m_pMainChart;
        else if (m_pCurChart != m_pMainChart)
            pChart = m_pCurChart;
    }
    ApplyFormula(pFormula, pChart, FALSE, FALSE, nullptr, TRUE);
}

BOOL CStkChartView::IsOverlaySeries(const CChartSeries* pSeries) const
{
    if (!pSeries || !m_pMainChart)
        return FALSE;
    for (const auto& item : m_pMainChart->m_added)
        if (item->m_pSeries.get() == pSeries)
            return TRUE;
    return FALSE;
}

void CStkChartView::OnRemoveFormula()
{
    if (!m_pDrawChart || !m_pMainChart)
        return;
    if (m_pDrawChart == m_pMainChart) {
        // Kind 3 alone does not prove an overlay: unless the series is found among the added ones,
        // the number goes to RemoveLayer like the other kinds.
        if (m_nSelKind == 3 && IsOverlaySeries(m_pSelSeries)) {
            m_pMainChart->RemoveOverlay(m_pSelSeries);
        } else if (m_nSelKind != 0) {
            m_pMainChart->RemoveLayer(m_nSelKind);
        } else if (!m_pMainChart->m_groups.empty()) {
            m_pMainChart->RemoveGroup(0);
            m_pMainChart->m_pYAxis->m_bAutoTicks = TRUE;  // the indicator's levels fixed them
        }
        m_pMainChart->AutoScale(TRUE);
        m_pSelSeries = nullptr;
        if (GetSafeHwnd())
            PaintChart(m_pMainChart, nullptr);
        RepaintCommentaryPage();
    } else {
        // The lookup and the question come before any change, so an unlisted chart or a refusal
        // leaves everything as it was.
        const auto it = std::find(m_charts.begin(), m_charts.end(), m_pDrawChart);
        if (it == m_charts.end() || AfxMessageBox(kRemoveChartQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        // The list holds plain pointers that are deleted here, so the members that may still name
        // this chart are reset along with it.
        if (m_pCurChart == *it)
            m_pCurChart = nullptr;
        delete *it;
        m_charts.erase(it);
        m_pDrawChart = m_pMainChart;
        m_pSelSeries = nullptr;
        // Keeps the index inside the shorter list: with chart 2 active out of three, removing one
        // leaves index 1.
        m_nActiveChart = std::min(m_nActiveChart, static_cast<int>(m_charts.size()) - 1);
        ApplyChartRatios();
        if (GetSafeHwnd())
            Redraw(nullptr, TRUE);
    }
    SaveChartLayout();
    DropUnusedTempFormulas();
}
