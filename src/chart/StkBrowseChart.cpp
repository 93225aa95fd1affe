/*
 * Shows one formula over a cell's price and volume chart. New bars go to the base class first; the
 * formula then runs over them as the chart's single series group. The formula and its parameters
 * come from the grid when the cell has one, else from the cell itself. With a period kind below 1
 * the cell takes no bars and runs nothing here.
 */
#include "chart/StkBrowseChart.h"

#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "chart/BrowseGridLink.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartSeries.h"
#include "chart/VolumeSeries.h"

IMPLEMENT_DYNAMIC(CStkBrowseChart, CStkPVChart)

CStkBrowseChart::CStkBrowseChart(CChartOwner* pOwner, BOOL bChangeAmount) : CStkPVChart(pOwner)
{
    m_nPeriodKind = PERIOD_DAY;
    m_nIndex = -2;
    m_bChangeAmount = bChangeAmount != 0;
}

void CStkBrowseChart::Reset(CBrowseGridLink* pGrid)
{
    m_spStk.reset();
    if (m_nPeriodKind < 1)
        return;
    ClearSeriesList();
    RemoveGroups();
    m_pYAxis->SetMinMax(0, 10, TRUE);
    m_pVolAxis->SetMinMax(0, 10, TRUE);
    m_nNextColor = 0;
    ApplySeriesColors();
    m_bHistoryMode = FALSE;
    m_bIntraday = FALSE;
    m_nGridValue = 0;
    m_nIndex = -1;
    m_tDay = 0;
    m_pBrowse = pGrid;
}

void CStkBrowseChart::ApplySeriesColors()
{
    m_pPriceSeries->m_crColor = SeriesColor(0);
    m_pVolSeries->m_crColor = SeriesColor(1);
}

void CStkBrowseChart::SetFormula(CFormula* pFormula, const float* pParams)
{
    // Other parameter values for the current formula need two calls: the first switches it off,
    // the second sets it again with the new values.
    if (pFormula == m_pFormula) {
        m_pFormula = nullptr;
        return;
    }
    m_pFormula = pFormula;
    if (pFormula && pParams)
        std::copy_n(pParams, std::min<int>(pFormula->m_nParamCount, kMaxFormulaParams), m_fParams);
}

CFormula* CStkBrowseChart::GetFormula() const
{
    return m_pBrowse ? m_pBrowse->GetFormula() : m_pFormula;
}

const float* CStkBrowseChart::GetParams() const
{
    return m_pBrowse ? m_pBrowse->GetParams() : m_fParams;
}

void CStkBrowseChart::SetHisData(std::unique_ptr<CStkHisData> pHisData)
{
    if (m_nPeriodKind < 1)
        return;
    CStkPVChart::SetHisData(std::move(pHisData));
    if (GetFormula())
        Recalc();
    else if (!m_bHistoryMode && m_bIntraday)
        CStkPVChart::Recalc();
}

// The formula's lines as series over the cell's bars, built as a chart's group builds them.
void CStkBrowseChart::Recalc()
{
    if (m_nPeriodKind < 1)
        return;
    ClearSeriesList();
    RemoveGroups();
    // Intraday bars take the base class's recalculation instead, after the old groups are gone.
    if (m_bIntraday) {
        CStkPVChart::Recalc();
        return;
    }
    CFormula* pFormula = GetFormula();
    if (!pFormula || !m_pHisData)
        return;
    m_nNextColor = 0;
    AddSeriesGroup(pFormula, GetParams());
    // The groups were just removed, so the new one has index 0; AddSeriesGroup itself runs
    // nothing.
    RecalcGroup(0);
    ListGroupSeries(*m_groups.front());
}
