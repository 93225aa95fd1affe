/*
 * Builds a chart, lays it out again when its rectangle changes, and at the end deletes the series
 * and axes it owns.
 */
#include "chart/ChartCtrl.h"

#include <algorithm>

#include "chart/ChartAxis.h"
#include "chart/ChartSeries.h"
#include "chart/FncDrawSeries.h"

IMPLEMENT_DYNAMIC(CChartCtrl, CObject)

CChartCtrl::CChartCtrl(CChartOwner* pOwner) : m_pOwner(pOwner)
{
    m_arrSeries.reserve(4);
}

CChartCtrl::~CChartCtrl()
{
    // This pass must come first: it reads m_bDrawSeries through each pointer and looks in
    // m_arrOwnSeries, so the series deleted by the later loops must still exist.
    for (CChartSeries* pSeries : m_arrSeries)
        if (pSeries && !pSeries->m_bDrawSeries && !IsOwnSeries(pSeries))
            delete pSeries;
    m_arrSeries.clear();
    for (CFncDrawSeries* pSeries : m_arrDrawSeries)
        delete pSeries;
    for (CChartAxis* pAxis : m_arrAxes)
        delete pAxis;
    delete m_pYAxis;
    for (CChartSeries* pSeries : m_arrOwnSeries)
        delete pSeries;
    m_arrOwnSeries.clear();
}

void CChartCtrl::SetRect(int left, int top, int right, int bottom)
{
    m_rcChart.SetRect(left, top, right, bottom);
    RecalcLayout();
}

bool CChartCtrl::IsOwnSeries(const CChartSeries* pSeries) const
{
    return std::find(m_arrOwnSeries.begin(), m_arrOwnSeries.end(), pSeries) != m_arrOwnSeries.end();
}
