#include "chart/AddedCandlesItem.h"

#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"

CAddedCandlesItem::CAddedCandlesItem(std::shared_ptr<CStk> spStk) : m_spStk(std::move(spStk))
{
}

CAddedCandlesItem::~CAddedCandlesItem() = default;

CChartAxis& CAddedCandlesItem::MakeAxis()
{
    m_pAxis = std::make_unique<CChartAxis>();
    m_pAxis->SetKind(AXIS_RIGHT);
    return *m_pAxis;
}

void CAddedCandlesItem::LoadHistory(const CStkHisData* pMain, int nAdjust, BOOL bWeekend)
{
    if (!m_pSeries) {
        m_pSeries = std::make_unique<CCandleSeries>();
        m_pSeries->m_bOverlay = TRUE;
        m_pSeries->m_bBarColors = TRUE;
    }
    m_pSeries->SetStock(m_spStk);
    m_pSeries->SetName(m_spStk->GetName());
    m_pSeries->SetHisData(nullptr);
    m_pSeries->m_nFirst = -1;
    m_pHisData.reset();
    if (!pMain)
        return;
    std::unique_ptr<CStkHisData> bars = m_spStk->GetPeriodData(pMain->GetKind(), 0, nAdjust, 0, 0, false, bWeekend != 0);
    if (!bars)
        return;
    m_bLoaded = TRUE;
    CStkHisData* pAligned = nullptr;
    const int first = MergeHisDataArrays(pMain, bars.get(), &pAligned);
    m_pHisData.reset(pAligned);
    m_pSeries->SetHisData(m_pHisData.get());
    m_pSeries->m_nFirst = m_pHisData ? first : -1;
    if (m_pHisData && first >= 0) {
        m_pSeries->m_nLast = m_pHisData->GetCount() - 1;
        m_pSeries->m_nCount = m_pHisData->GetCount();
    }
    SetColor(m_pSeries->m_crColor);
}

void CAddedCandlesItem::SetColor(COLORREF cr)
{
    m_pSeries->m_crColor = cr;
    if (m_pHisData && !m_pHisData->IsEmpty())
        m_pSeries->SetValues(std::vector<float>(static_cast<size_t>(m_pHisData->GetCount()), static_cast<float>(cr)),
                             m_pSeries->m_nFirst, m_pSeries->m_nLast);
}
