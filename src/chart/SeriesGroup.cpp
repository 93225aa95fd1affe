/*
 * Keeps the series of one formula and gives the chart's y axis a range that fits them. CalcMinMax
 * collects the range of the visible values, ApplyRange puts that or the level lines' range on the
 * axis, and DrawSeries paints against the axis as it then stands, so they depend on running in
 * that order. Both ApplyRange and DrawSeries need the axis to be set first.
 */
#include "chart/SeriesGroup.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "chart/BarTimeText.h"
#include "chart/ChartAxis.h"
#include "chart/ChartSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/FormulaDisplay.h"
#include "formulas/FormulaKind.h"

IMPLEMENT_DYNAMIC(CSeriesGroup, CObject)

void CSeriesGroup::SetParams(const float* p)
{
    if (!p) {
        SetDefaultParams();
        return;
    }
    // The count is capped at the size of m_params; without a formula it is 0 and nothing is
    // copied. The caller's array must hold at least this many values.
    const int n = m_pFormula ? std::min<int>(m_pFormula->m_nParamCount, kMaxFormulaParams) : 0;
    std::copy(p, p + n, m_params);
}

void CSeriesGroup::SetDefaultParams()
{
    const int n = m_pFormula ? std::min<int>(m_pFormula->m_nParamCount, kMaxFormulaParams) : 0;
    for (int i = 0; i < n; ++i)
        m_params[i] = m_pFormula->m_aParam[i].fDefault;
}

std::string CSeriesGroup::GetName() const
{
    return m_pFormula ? m_pFormula->m_strName : std::string();
}

void CSeriesGroup::SetLevels(const std::vector<float>& levels)
{
    m_arrLevels = levels;
    // An empty list leaves the old extremes in place; ApplyRange does not read them then, because
    // it tests m_arrLevels first.
    if (!levels.empty()) {
        const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
        m_fLevelMin = *lo;
        m_fLevelMax = *hi;
    }
    if (m_pYAxis)
        m_pYAxis->SetTicks(levels);
}

BOOL CSeriesGroup::HasSeries(const CChartSeries* pSeries) const
{
    return std::find(m_arrSeries.begin(), m_arrSeries.end(), pSeries) != m_arrSeries.end();
}

BOOL CSeriesGroup::CalcMinMax()
{
    // The range starts inverted so that the first series taking part replaces both ends; it stays
    // inverted when the result is FALSE.
    m_fMin = FLT_MAX;
    m_fMax = -FLT_MAX;
    BOOL any = FALSE;
    for (CChartSeries* pSeries : m_arrSeries) {
        // Runs for own-scale series too, although their values are then kept out of the union.
        pSeries->CalcVisibleRange();
        // The range so far: the drawings that merge into the range given widen the union.
        float lo = m_fMin;
        float hi = m_fMax;
        if (!pSeries->GetMinMax(lo, hi) || pSeries->m_bOwnScale)
            continue;
        m_fMin = std::min(m_fMin, lo);
        m_fMax = std::max(m_fMax, hi);
        any = TRUE;
    }
    // Brings infinite ends back to finite floats before they reach the axis.
    m_fMin = std::clamp(m_fMin, -FLT_MAX, FLT_MAX);
    m_fMax = std::clamp(m_fMax, -FLT_MAX, FLT_MAX);
    return any;
}

void CSeriesGroup::ApplyRange()
{
    const bool levels = !m_arrLevels.empty() && m_pFormula && ScalesToLevels(*m_pFormula);
    float min = levels ? m_fLevelMin : m_fMin;
    float max = levels ? m_fLevelMax : m_fMax;
    // A flat range would leave the axis no height to scale by: 5 to 5 becomes 4.999 to 5.001.
    if (max - min <= FLT_MIN) {
        if (std::fabs(max) >= FLT_MAX) {
            if (max > 0.0f)
                min -= 0.001f;
            if (max < 0.0f)
                max += 0.001f;
        } else {
            min -= 0.001f;
            max += 0.001f;
        }
    }
    m_pYAxis->SetMinMax(min, max, TRUE);
}

void CSeriesGroup::DrawSeries(CDC* pDC)
{
    for (CChartSeries* pSeries : m_arrSeries) {
        if (pSeries->VisibleCount() <= 0)
            continue;
        if (!pSeries->m_bOwnScale) {
            pSeries->Draw(pDC);
            continue;
        }
        // The axis is shared, so its range is saved and put back after each own-scale series;
        // otherwise the next series would be placed on the wrong scale.
        const double min = m_pYAxis->m_dMin;
        const double max = m_pYAxis->m_dMax;
        m_pYAxis->SetMinMax(pSeries->m_fMin, pSeries->m_fMax, FALSE);
        pSeries->Draw(pDC);
        m_pYAxis->SetMinMax(min, max, FALSE);
    }
}

void CSeriesGroup::ClearSeries()
{
    for (CChartSeries* pSeries : m_arrSeries)
        if (!pSeries->m_bDrawSeries)
            delete pSeries;
    // Drops the deleted pointers together with those of the drawing series, which were not deleted
    // here.
    m_arrSeries.clear();
}

std::string CSeriesGroup::ExportText(int nFrom, int nTo) const
{
    if (m_arrSeries.empty())
        return "沒有有效數據";
    std::string text = "日期";
    // A group without a formula is exported as an indicator; types other than the two tested below
    // give only the heading and blank lines.
    const int type = m_pFormula ? m_pFormula->m_nType : FML_INDICATOR;
    if (type == FML_INDICATOR || type == FML_TRADESYSTEM) {
        std::vector<CChartSeries*> columns;
        for (CChartSeries* pSeries : m_arrSeries)
            if (!pSeries->m_bDrawSeries && !pSeries->m_bExplain)
                columns.push_back(pSeries);
        for (const CChartSeries* pSeries : columns)
            text += "\t" + pSeries->m_strName;
        text += "\r\n";
        // Bar times come from the first series' x axis. If that is not a date axis, the time
        // column stays empty but the rows are still written.
        auto* pTimes = dynamic_cast<CDateTimeAxis*>(m_arrSeries.front()->m_pXAxis);
        for (int i = nFrom; i <= nTo; ++i) {
            text += pTimes ? FormatBarTime(pTimes->GetBarTime(i), "%Y/%m/%d %H:%M:%S") : std::string();
            for (CChartSeries* pSeries : columns) {
                // A bar without a value gets three spaces, so each row has the same number of
                // columns as the heading.
                const std::string value = pSeries->ValueText(i);
                text += "\t" + (value.empty() ? std::string("   ") : value);
            }
            text += "\r\n";
        }
    } else {
        text += "\r\n";
    }
    return text + "\r\n";
}
