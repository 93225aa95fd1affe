/*
 * Builds the series of a parameter sweep, keeps their settings in step, runs them and picks the
 * best. The stock, formula, fees and options belong in place before BuildSeries, since AddSeries
 * copies them into each new series. A history and then the period follow, because the period is
 * turned into bar indexes, and after that come RunAll and FindBest. With a shared history the
 * series only borrow its bars, so every change of that history has to detach or rebind them.
 */
#include "screening/tradesys/TradeSysTest.h"

#include <algorithm>
#include <iterator>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "formulas/FormulaCompile.h"
#include "formulas/TradeSystem.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "screening/tradesys/TradeCriteria.h"

namespace {

constexpr UINT IDS_TOO_MANY_COMBINATIONS = 64496;  // "間隔太小，測試次數太多..."
constexpr float kStepFractionLeft = 0.01f;

// The values a parameter takes: its range in steps, a last step cut short counting as one.
int ValueCount(const tagFML_PARAM& p)
{
    // A range of 1 to 10 by 4 gives x = 3.25 and so 4 values: 1, 5, 9 and 10, the last one capped
    // at the maximum by BuildSeries. A remainder up to the tolerance is taken for float rounding
    // and adds no value.
    const float x = (p.fMax - p.fMin) / p.fStep + 1.0f;
    int n = static_cast<int>(x);
    if (x - static_cast<float>(n) > kStepFractionLeft)
        ++n;
    return std::max(n, 1);
}

}  // namespace

CTradeSysTest::CTradeSysTest() = default;
CTradeSysTest::~CTradeSysTest() = default;  // the series go before the history they borrow

void CTradeSysTest::SetFormula(CTradeSystem* pFormula)
{
    m_pFormula = pFormula;
    // One run unit is made here and shared by all series, present and future, instead of one for
    // each combination.
    m_spUnit = pFormula ? MakeRunUnit(*pFormula) : nullptr;
    for (auto& series : m_aSeries)
        series->SetFormula(pFormula, m_spUnit);
}

void CTradeSysTest::SetChargeFees(int bChargeFees)
{
    m_bChargeFees = bChargeFees;
    for (auto& series : m_aSeries)
        series->SetChargeFees(bChargeFees);
}

void CTradeSysTest::SetOptions(const tagTRADE_OPTIONS& options)
{
    m_options = options;
    for (auto& series : m_aSeries)
        series->SetOptions(options);
}

void CTradeSysTest::SetParams(int nCount, const float* pValues)
{
    for (auto& series : m_aSeries)
        series->SetParams(nCount, pValues);
}

void CTradeSysTest::SetPeriodKind(int nPeriodKind)
{
    m_nPeriodKind = nPeriodKind;
    for (auto& series : m_aSeries)
        series->LoadHistory(nPeriodKind);
    // The shared history is let go only after the series have been told to load their own.
    m_pSharedHisData.reset();
}

bool CTradeSysTest::LoadSharedHistory(int nPeriodKind)
{
    if (!m_pSharedHisData || m_pSharedHisData->GetKind() != nPeriodKind) {
        for (auto& series : m_aSeries)
            series->BorrowHisData(nullptr);  // nothing points at the history that goes
        m_pSharedHisData = m_spStk ? m_spStk->GetPeriodData(nPeriodKind, 0, m_options.nSplitMode) : nullptr;
        // An empty history is treated like a missing one, so the caller gets false and the series
        // stay unbound.
        if (m_pSharedHisData && m_pSharedHisData->IsEmpty())
            m_pSharedHisData.reset();
    }
    if (!m_pSharedHisData)
        return false;
    m_nPeriodKind = nPeriodKind;
    // Binding is repeated even when the history was kept, so that series added since the last call
    // get it too.
    for (auto& series : m_aSeries)
        series->BorrowHisData(m_pSharedHisData.get());
    return true;
}

void CTradeSysTest::SetPeriod(time32_t tStart, time32_t tEnd)
{
    m_tStart = tStart;
    m_tEnd = tEnd;
    if (!m_pSharedHisData || m_aSeries.empty()) {
        for (auto& series : m_aSeries)
            series->SetPeriod(tStart, tEnd);
        return;
    }
    // On a shared history the dates lead to the same bar indexes for every series, so only the
    // first looks them up and the rest copy its result. The test itself keeps the dates as they
    // were asked for.
    const CTradeSeries& first = *m_aSeries.front();
    m_aSeries.front()->SetPeriod(tStart, tEnd);
    for (auto& series : m_aSeries) {
        series->m_tStart = first.m_tStart;
        series->m_tEnd = first.m_tEnd;
        series->m_nStartIndex = first.m_nStartIndex;
        series->m_nEndIndex = first.m_nEndIndex;
    }
}

int CTradeSysTest::BuildSeries()
{
    RemoveAllSeries();
    const int n = m_pFormula ? m_pFormula->GetParamComboCount() : 0;
    if (n >= kMaxSweepCombinations) {
        AfxMessageBox(LoadResString(IDS_TOO_MANY_COMBINATIONS));
        return n;
    }
    const int params = m_pFormula ? std::min<int>(m_pFormula->m_nParamCount, kMaxFormulaParams) : 0;
    if (params == 0) {
        // Without parameters there is still one series to run.
        AddSeries(0, nullptr);
        return n;
    }
    int counts[kMaxFormulaParams] = {};
    for (int p = 0; p < params; ++p)
        counts[p] = ValueCount(m_pFormula->m_aParam[p]);
    float values[kMaxFormulaParams] = {};
    for (int i = 0; i < n; ++i) {
        // The index is read as a number with one digit per parameter: with 3 and 2 values, index 4
        // gives digits 1 and 1, the second value of each. Every combination comes up once as long
        // as n equals the product of the counts.
        int k = i;
        for (int p = 0; p < params; ++p) {
            const tagFML_PARAM& range = m_pFormula->m_aParam[p];
            values[p] = k == 0 ? range.fMin : std::min(static_cast<float>(k % counts[p]) * range.fStep + range.fMin, range.fMax);
            k /= counts[p];
        }
        AddSeries(params, values);
    }
    return n;
}

// The new series gets neither history nor period, so LoadSharedHistory and SetPeriod have to be
// called after adding it.
CTradeSeries* CTradeSysTest::AddSeries(int nCount, const float* pValues)
{
    auto series = std::make_unique<CTradeSeries>();
    series->SetStock(m_spStk);
    series->SetFormula(m_pFormula, m_spUnit);
    series->SetChargeFees(m_bChargeFees);
    series->SetOptions(m_options);
    series->SetParams(nCount, pValues);
    return AppendSeries(std::move(series));
}

CTradeSeries* CTradeSysTest::AppendSeries(std::unique_ptr<CTradeSeries> pSeries)
{
    // The vector holds pointers, so the address returned stays valid while more series are added,
    // until this one is removed.
    m_aSeries.push_back(std::move(pSeries));
    return m_aSeries.back().get();
}

// Destroys the series, so the caller's pointer is dead afterwards; a pointer that is not in the
// list is ignored.
void CTradeSysTest::RemoveSeries(CTradeSeries* pSeries)
{
    const auto it = std::find_if(m_aSeries.begin(), m_aSeries.end(), [&](const auto& s) { return s.get() == pSeries; });
    if (it != m_aSeries.end())
        m_aSeries.erase(it);
}

void CTradeSysTest::RunAll(CFncRunner& runner)
{
    for (auto& series : m_aSeries)
        series->Run(runner);
    // Set once every series has had its turn, whatever the single runs produced;
    // CompareTestsByBest relies on it.
    m_bResultsReady = 1;
}

void CTradeSysTest::ReleaseSeriesHistories()
{
    // Only histories that belong to a series are dropped; one borrowed from the test stays bound.
    for (auto& series : m_aSeries)
        if (series->m_pHisData != m_pSharedHisData.get())
            series->OwnHisData(nullptr);
}

void CTradeSysTest::ClearBest()
{
    m_fBestValue = m_fBestAnnualProfit = 0;
    m_nBestWinningTrades = m_nBestLosingTrades = 0;
    m_strBestParams.clear();
}

// The average loss is the one criterion where the smaller value wins. Both comparisons are strict,
// so of equal series FindBest keeps the earlier one.
bool CTradeSysTest::Beats(float value, float best) const
{
    return m_nBestCriterion == BEST_AVERAGE_LOSS ? value < best : value > best;
}

CTradeSeries* CTradeSysTest::FindBest()
{
    ClearBest();
    if (m_aSeries.empty())
        return nullptr;
    // If no series has a history, all of them compete; otherwise at least one passes the filter.
    // Either way best is set before it is read after the loop.
    const bool anyHistory = std::any_of(m_aSeries.begin(), m_aSeries.end(), [](const auto& s) { return s->m_pHisData; });
    CTradeSeries* best = nullptr;
    for (const auto& series : m_aSeries) {
        if (anyHistory && !series->m_pHisData)
            continue;
        // The best starts at the first series' own value, not at 0: a sweep that only loses
        // still names its least bad combination, with its real figure.
        if (!best || Beats(series->GetCriterionValue(m_nBestCriterion), best->GetCriterionValue(m_nBestCriterion)))
            best = series.get();
    }
    m_fBestValue = best->GetCriterionValue(m_nBestCriterion);
    m_fBestAnnualProfit = best->m_fAnnualProfit;
    m_nBestWinningTrades = best->m_nWinningTrades;
    m_nBestLosingTrades = best->m_nLosingTrades;
    m_strBestParams = best->GetParamText();
    std::copy(std::begin(best->m_fParams), std::end(best->m_fParams), m_fBestParams);
    return best;
}
