// Indicator templates on the view: their formulas reach the charts through ApplyFormula.
#include <algorithm>

#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"
#include "formulas/FormulaKind.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"
#include "foundation/SimpleLog.h"

namespace {

// An item a damaged or hand-made file can hold but no chart can take.
bool IsItemUsable(const CIndiTmplItem& item, int chartCount)
{
    if (item.m_nPane >= 0 && item.m_nPane < chartCount && item.m_nCount >= 0 && item.m_nCount <= kParamValueSlots)
        return true;
    if (CSimpleLog* log = CProgramObject<CSimpleLog>::Get()) {
        log->Lock();
        log->Error("template item %s skipped: chart %d, %d parameters", item.m_strName.c_str(), item.m_nPane,
                   item.m_nCount);
    }
    return false;
}

// A formula that gained or lost parameters since the template was saved starts from its defaults.
void ResetChangedItem(CIndiTmplItem& item)
{
    const CFormula& formula = *item.m_pFormula;
    if (formula.m_nParamCount == item.m_nCount)
        return;
    item.m_nCount = std::min<int>(formula.m_nParamCount, kParamValueSlots);
    for (int i = 0; i < item.m_nCount; ++i)
        item.m_fValues[i] = formula.m_aParam[i].fDefault;
    item.m_bReset = true;
}

}  // namespace

void CStkChartView::SetChartCount(int nCount)
{
    nCount = std::clamp(nCount, 1, kMaxCharts);
    while (static_cast<int>(m_charts.size()) > nCount) {
        if (m_pCurChart == m_charts.back())
            m_pCurChart = nullptr;
        if (m_pDrawChart == m_charts.back())
            m_pDrawChart = m_pMainChart;
        delete m_charts.back();
        m_charts.pop_back();
    }
    while (static_cast<int>(m_charts.size()) < nCount) {
        CStkChart* pChart = MakeSubChart(std::string());
        if (!pChart)
            break;
        m_charts.push_back(pChart);
    }
    m_nActiveChart = std::min(m_nActiveChart, static_cast<int>(m_charts.size()) - 1);
    ApplyChartRatios();
}

void CStkChartView::ApplyIndiTemplate(CIndiTmpl* pTmpl, BOOL bOnlyIfNew)
{
    if (pTmpl && !(bOnlyIfNew && pTmpl == m_pIndiTmpl) && m_pMainChart) {
        SetChartCount(pTmpl->m_nPaneCount);
        for (CStkChart* pChart : m_charts)
            if (!pChart->m_groups.empty())
                pChart->RemoveGroup(0);
        for (int layer = FML_EXPLORATION; layer <= FML_CANDLESFORM; ++layer)
            m_pMainChart->RemoveLayer(layer);
        const int chartCount = static_cast<int>(m_charts.size());
        for (int i = 0; i < pTmpl->GetSize(); ++i) {
            CIndiTmplItem& item = *pTmpl->GetItem(i);
            if (!item.m_pFormula || !IsItemUsable(item, chartCount))
                continue;
            ResetChangedItem(item);
            ApplyFormula(item.m_pFormula, m_charts[static_cast<size_t>(item.m_nPane)], FALSE, FALSE,
                         item.m_nCount > 0 ? item.m_fValues : nullptr, FALSE);
        }
        m_pIndiTmpl = pTmpl;
    }
    OnStkReload(0, 0);
}
