#include "screening/successtest/ExplChartData.h"

#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "screening/tradesys/TradeDate.h"

namespace {

constexpr UINT IDS_SHOWN_PERIOD = 65155;
constexpr UINT IDS_SHOWN_SUCCESSES = 65156;
constexpr UINT IDS_SHOWN_FAILURES = 65157;
constexpr const char* kDateFormat = "%Y/%m/%d";
constexpr int kDay = 86400;

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

void CExplChartData::SetData(int tStart, int tEnd, int nBucketWidth, const int* pSuccesses, const int* pFailures,
                             const int* pBucketStarts)
{
    m_tStart = tStart;
    m_tEnd = tEnd;
    m_nAxisStep = nBucketWidth;
    m_pSeries[0] = pSuccesses;
    m_pSeries[1] = pFailures;
    m_pBucketStarts = pBucketStarts;
}

void CExplChartData::SetComparison(const std::shared_ptr<CStk>& spStk)
{
    m_aCloses.clear();
    m_strComparisonName.clear();
    m_fLowest = m_fHighest = 0;
    m_nDayOffset = 0;
    if (!spStk)
        return;
    m_strComparisonName = spStk->GetName();
    const std::unique_ptr<CStkHisData> bars = spStk->GetPeriodData(PERIOD_DAY, 0, 0, m_tEnd, m_tStart);
    if (!bars || bars->IsEmpty())
        return;
    for (int i = 0; i < bars->GetCount(); ++i)
        m_aCloses.push_back((*bars)[i].fClose);
    const auto [lowest, highest] = std::minmax_element(m_aCloses.begin(), m_aCloses.end());
    m_fLowest = *lowest;
    m_fHighest = *highest;
    m_nDayOffset = std::max(((*bars)[0].time - m_tStart) / kDay, 0);
}

void CExplChartData::Compute()
{
    m_nLargest = 0;
    for (int s = 0; s < 2; ++s) {
        m_nTotals[s] = 0;
        for (int i = 0; m_pSeries[s] && i < kBuckets; ++i) {
            m_nLargest = std::max(m_nLargest, m_pSeries[s][i]);
            m_nTotals[s] += m_pSeries[s][i];
        }
    }
    m_nAxisStep *= kBuckets / 4;
    m_fBucketStep = static_cast<float>(Width(m_rcPlot)) / kBuckets;
    ShowBucket(-1);
}

void CExplChartData::ShowBucket(int index)
{
    if (index < 0 || index >= kBuckets || !m_pBucketStarts || !m_pSeries[0] || !m_pSeries[1]) {
        m_tShownFrom = m_tStart;
        m_tShownTo = m_tEnd;
        m_nShownSuccesses = m_nTotals[0];
        m_nShownFailures = m_nTotals[1];
        return;
    }
    m_tShownFrom = m_pBucketStarts[index];
    m_tShownTo = index + 1 < kBuckets ? m_pBucketStarts[index + 1] : m_tEnd;
    m_nShownSuccesses = m_pSeries[0][index];
    m_nShownFailures = m_pSeries[1][index];
}

void CExplChartData::Layout(const RECT& client)
{
    const int a = (Width(client) - 400) / 2;
    m_rcPlot = RECT{client.left + a, client.top + 20, client.right - a, client.bottom - 20};
    m_rcStrip = RECT{client.left + a + 15, client.top + 3, client.right, client.top + 19};
    m_fBucketStep = static_cast<float>(Width(m_rcPlot)) / kBuckets;
}

int CExplChartData::BucketAt(int x, int y) const
{
    if (x < m_rcPlot.left || x >= m_rcPlot.right || y < m_rcPlot.top || y >= m_rcPlot.bottom || m_fBucketStep <= 0)
        return -1;
    return std::min(static_cast<int>(static_cast<float>(x - m_rcPlot.left) / m_fBucketStep), kBuckets - 1);
}

std::string CExplChartData::PeriodText() const
{
    return FormatStdString(LoadResString(IDS_SHOWN_PERIOD).c_str(), FormatTradeDate(m_tShownFrom, kDateFormat).c_str(),
                           FormatTradeDate(m_tShownTo, kDateFormat).c_str());
}

std::string CExplChartData::SuccessText() const
{
    return FormatStdString(LoadResString(IDS_SHOWN_SUCCESSES).c_str(), m_nShownSuccesses);
}

std::string CExplChartData::FailureText() const
{
    return FormatStdString(LoadResString(IDS_SHOWN_FAILURES).c_str(), m_nShownFailures);
}

std::string CExplChartData::DateLabel(int i) const
{
    return FormatTradeDate(i >= kTicks - 1 ? m_tEnd : m_tStart + m_nAxisStep * i, kDateFormat);
}

std::string CExplChartData::ValueLabel(int i) const
{
    const float valueStep = static_cast<float>(m_nLargest) / kTicks;
    const float value = i >= kTicks - 1 ? static_cast<float>(m_nLargest) : static_cast<float>(i + 1) * valueStep;
    return FormatStdString("%.0f", static_cast<double>(value));
}

std::vector<POINT> CExplChartData::CurvePoints(int series) const
{
    std::vector<POINT> points;
    const int* counts = series == 0 || series == 1 ? m_pSeries[series] : nullptr;
    if (!counts)
        return points;
    const float x0 = static_cast<float>(m_rcPlot.left) + static_cast<float>(static_cast<int>(m_fBucketStep)) / 2;
    const float yScale = static_cast<float>(Height(m_rcPlot) - 1) / static_cast<float>(m_nLargest + 1);
    points.push_back(POINT{static_cast<LONG>(x0), m_rcPlot.bottom - 1});
    for (int i = 0; i < kBuckets; ++i)
        points.push_back(POINT{static_cast<LONG>(x0 + static_cast<float>(i) * m_fBucketStep),
                               static_cast<LONG>(static_cast<float>(m_rcPlot.bottom - 1) -
                                                 static_cast<float>(counts[i]) * yScale)});
    return points;
}

// Closes that are all equal have no range to scale: the line lies flat on the bottom.
std::vector<POINT> CExplChartData::ComparisonPoints() const
{
    std::vector<POINT> points;
    if (m_aCloses.empty())
        return points;
    const float xScale = static_cast<float>(Width(m_rcPlot)) / static_cast<float>(m_aCloses.size() + m_nDayOffset);
    const float range = m_fHighest - m_fLowest;
    const float yScale = range > 0 ? static_cast<float>(Height(m_rcPlot) - 2) / range : 0.0f;
    for (size_t k = 0; k < m_aCloses.size(); ++k)
        points.push_back(POINT{
            static_cast<LONG>(static_cast<float>(m_rcPlot.left) + static_cast<float>(k + m_nDayOffset) * xScale),
            static_cast<LONG>(static_cast<float>(m_rcPlot.bottom - 1) - (m_aCloses[k] - m_fLowest) * yScale)});
    return points;
}
