#include "datamanager/EstDataDistribute.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncRunner.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "platform/base/Clock.h"
#include "platform/sys/UiService.h"

namespace {

// Wider than this a range is; equal values get this much room on each side.
constexpr double kWidening = 0.0001;

int YmdOfTime(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday : 0;
}

// The day bars of the security through the runner's provider, the formula run on them.
bool EvaluateDayBars(CFncRunner& runner, const StkHandle& stk, int line, std::vector<tagDATED_VALUE>& values)
{
    CFncDataProvider* data = runner.GetDataProvider();
    std::unique_ptr<CStkHisData> bars = data != nullptr ? data->GetPeriodData(stk, PERIOD_DAY, 0, 0, 0) : nullptr;
    if (bars == nullptr || bars->IsEmpty())
        return false;
    runner.SetStock(stk);
    runner.SetHisData(bars.get());
    if (runner.Run() == 0 && line >= 0 && line < runner.GetResultCount()) {
        const CFncResultItem& result = runner.GetResult(line);
        const CDataArray* series = result.m_bDrawOutput ? nullptr : result.m_pData;
        const int end = series != nullptr ? std::min(series->GetSize(), bars->GetCount()) : 0;
        for (int i = series != nullptr ? std::max(series->GetFirstValid(), 0) : 0; i < end; ++i)
            if ((*series)[i] != FLT_MIN)
                values.push_back({YmdOfTime((*bars)[i].time), (*series)[i]});
    }
    runner.SetHisData(nullptr);  // the bars end here
    return !values.empty();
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
    if (m_bRunning || m_aStocks.empty() || m_pFormula == nullptr)
        return 0;
    m_bRunning = true;
    m_aSeries.assign(m_aStocks.size(), {});
    Clear();
    CFncRunner runner(0);
    runner.SetFormula(MakeRunUnit(*m_pFormula));
    runner.SetParamValues(m_nParamCount, m_fParams);
    const SeriesEvaluator& run = evaluate ? evaluate : SeriesEvaluator(EvaluateDayBars);
    // The list is copied: the messages let through may hand the object another one.
    const StkArray stocks = m_aStocks;
    const int line = m_nLine;
    std::vector<std::vector<tagDATED_VALUE>> series(stocks.size());
    BeginProgress("計算-" + GetTitle() + "...", 0, static_cast<int>(stocks.size()));
    bool cancelled = false;
    for (size_t i = 0; i < stocks.size() && !cancelled; ++i) {
        if (stocks[i] != nullptr)
            run(runner, stocks[i], line, series[i]);
        StepProgress(1);
        PumpWaitingMessages();
        cancelled = IsProgressCancelled();
    }
    EndProgress();
    m_bRunning = false;
    if (cancelled || stocks != m_aStocks)
        return 0;
    m_aSeries = std::move(series);
    return 1;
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
