#include "datamanager/EstDataDistribute.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "datamanager/ExtDataRun.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisDataBuf.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

// Wider than this a range is; equal values get this much room on each side.
constexpr double kWidening = 0.0001;
constexpr UINT IDS_RUN = 64817;  // "計算-%s..."

// A day time (the local date written as a UTC midnight) as yyyymmdd.
int YmdOfDayTime(time32_t t)
{
    std::tm tm{};
    return GmTime32(t, &tm) ? (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday : 0;
}

}  // namespace

void CEstDataDistribute::SetStocks(StkArray stocks)
{
    m_aStocks = std::move(stocks);
    m_aSeries.assign(m_aStocks.size(), {});
    Clear();
}

void CEstDataDistribute::SetValues(const StkHandle& stk, std::vector<tagDATED_VALUE> values)
{
    auto at = std::find(m_aStocks.begin(), m_aStocks.end(), stk);
    if (at == m_aStocks.end()) {
        m_aStocks.push_back(stk);
        m_aSeries.emplace_back();
        at = m_aStocks.end() - 1;
    }
    m_aSeries[static_cast<size_t>(at - m_aStocks.begin())] = std::move(values);
}

int CEstDataDistribute::RunAll(const SeriesEvaluator& evaluate)
{
    if (m_aBlocks.empty())
        return 0;
    CExtDataRun run(*this, nullptr);
    if (!run.IsActive())
        return 0;
    SetStocks(CollectRange());
    // The list is copied: the messages let through may hand the object another one.
    const StkArray stocks = m_aStocks;
    std::vector<std::vector<tagDATED_VALUE>> series(stocks.size());
    BeginProgress(FormatStdString(LoadResString(IDS_RUN).c_str(), GetDescription().c_str()), 0,
                  static_cast<int>(stocks.size()));
    bool cancelled = false;
    for (size_t i = 0; i < stocks.size() && !cancelled; ++i) {
        SetProgressText(stocks[i]->GetName());
        PumpWaitingMessages();
        cancelled = IsProgressCancelled();
        if (!cancelled && evaluate)
            evaluate(run.Runner(), stocks[i], m_nLine, series[i]);
        else if (!cancelled)
            ReadSeries(stocks[i], run.Shared(), series[i]);
        StepProgress(1);
    }
    EndProgress();
    if (cancelled || stocks != m_aStocks)
        return 0;
    m_aSeries = std::move(series);
    return 1;
}

void CEstDataDistribute::ReadSeries(const StkHandle& stk, CHisDataBuf& buffer, std::vector<tagDATED_VALUE>& values)
{
    const int n = RunStockFormula(stk, buffer, false);
    const auto* records = reinterpret_cast<const tagESTDATA*>(buffer.GetData());
    values.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (records[i].value != FLT_MIN)
            values.push_back({YmdOfDayTime(records[i].time), records[i].value});
}

void CEstDataDistribute::Clear()
{
    m_fMax = m_fMin = m_fMean = m_fMedian = m_fStdDev = m_fSum = FLT_MIN;
    m_nValidCount = m_nMaxBinCount = 0;
    std::fill(std::begin(m_nBins), std::end(m_nBins), 0);
    m_fBinWidth = 0;
    m_dBinMin = m_dBinWidth = 0;
    m_pMaxStk.reset();
    m_pMinStk.reset();
    m_aValueStks.clear();
    m_aValues.clear();
}

void CEstDataDistribute::CalcDay(int yyyymmdd)
{
    Clear();
    for (size_t i = 0; i < m_aSeries.size() && i < m_aStocks.size(); ++i) {
        const auto& values = m_aSeries[i];
        const auto after = std::upper_bound(values.begin(), values.end(), yyyymmdd,
                                            [](int day, const tagDATED_VALUE& v) { return day < v.nDate; });
        if (after == values.begin())
            continue;
        const tagDATED_VALUE& last = *(after - 1);
        if (m_nGapMode == kLeaveOut && last.nDate != yyyymmdd)
            continue;
        m_aValueStks.push_back(m_aStocks[i]);
        m_aValues.push_back(last.fValue);
    }
    m_nValidCount = static_cast<int>(m_aValues.size());
    if (m_nValidCount == 0)
        return;
    double sum = 0;
    size_t maxAt = 0, minAt = 0;
    for (size_t i = 0; i < m_aValues.size(); ++i) {
        sum += m_aValues[i];
        if (m_aValues[i] > m_aValues[maxAt])
            maxAt = i;
        if (m_aValues[i] < m_aValues[minAt])
            minAt = i;
    }
    m_pMaxStk = m_aValueStks[maxAt];
    m_pMinStk = m_aValueStks[minAt];
    const double mean = sum / m_nValidCount;
    double squares = 0;
    for (float v : m_aValues)
        squares += (v - mean) * (v - mean);
    m_fSum = static_cast<float>(sum);
    m_fMean = static_cast<float>(mean);
    m_fStdDev = static_cast<float>(std::sqrt(squares / m_nValidCount));
    std::vector<float> sorted = m_aValues;
    std::sort(sorted.begin(), sorted.end());
    const size_t mid = (sorted.size() - 1) / 2;
    m_fMedian = sorted.size() % 2 != 0 ? sorted[mid] : static_cast<float>((double(sorted[mid]) + sorted[mid + 1]) / 2);
    m_fMax = m_aValues[maxAt];
    m_fMin = m_aValues[minAt];
    CalcBins();
}

// The range and width are kept in double: widening a large float by 0.0001 would change nothing.
void CEstDataDistribute::CalcBins()
{
    double high = m_fMax, low = m_fMin;
    if ((high - low) / kBins <= FLT_MIN) {
        high += kWidening;
        low -= kWidening;
        m_fMax = static_cast<float>(high);
        m_fMin = static_cast<float>(low);
    }
    m_dBinMin = low;
    m_dBinWidth = (high - low) / kBins;
    m_fBinWidth = static_cast<float>(m_dBinWidth);
    for (float v : m_aValues)
        ++m_nBins[BinOf(v)];
    m_nMaxBinCount = *std::max_element(std::begin(m_nBins), std::end(m_nBins));
}

int CEstDataDistribute::BinOf(float value) const
{
    if (m_dBinWidth <= 0)
        return 0;
    const double bin = std::trunc((value - m_dBinMin) / m_dBinWidth);
    return static_cast<int>(std::clamp(bin, 0.0, double(kBins - 1)));
}

bool CEstDataDistribute::IsValid() const
{
    return m_fMax != FLT_MIN && m_nMaxBinCount > 0;
}

bool CEstDataDistribute::IsRunning() const
{
    return CExtDataRun::IsRunning();
}
