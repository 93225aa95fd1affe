// One run of the model: the result objects, and per security its history, the formula's run,
// the signal bars the condition marks, the simulation and the finished measures.
#include <algorithm>
#include <cstring>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncResultItem.h"
#include "Wfl/FncRunner.h"
#include "formulas/Formula.h"
#include "formulas/FormulaResultItem.h"
#include "foundation/ProgramObject.h"
#include "screening/ConditionEval.h"
#include "screening/SignalMarks.h"
#include "screening/backtest/BackTestOptions.h"
#include "screening/backtest/TradeTestDB.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

// Carries one back-test from empty result objects to finished measures. PrepareRun must come
// first; RunSecurity then takes one result at a time, fetches the security's history, runs the
// formula through m_pRunner, lets MarkSignals turn its outputs into bits per bar and simulate
// them, and finishes the measures. The signal buffer is shared by all securities and indexed by
// bar number in the whole history, and m_pCurrent names the result being worked on only during
// that step.
constexpr size_t kInitialSignalBars = 500000;
constexpr size_t kTradeListGrowth = 10000;
constexpr int kOrderFunctions = 8;   // CFncRunner::HasFuncOfKind: the back-test position functions
constexpr int kWholeMarket = 1;

CTradeTestEvl* NewResult(const StkHandle& stk, time32_t start, time32_t end)
{
    // The caller takes ownership; PrepareRun hands each result straight to the array.
    auto* result = new CTradeTestEvl;
    result->m_pStk = stk;
    result->m_tStartTime = start;
    result->m_tEndTime = end;
    return result;
}

void ResetPosition(CTradeTestEvl& r)
{
    for (int side = 0; side < 2; ++side) {
        r.m_fQuantity[side] = r.m_fCost[side] = r.m_fAvgPrice[side] = r.m_fEntryPrice[side] = 0;
        // -1 means no bar, since 0 is a valid bar index.
        r.m_nEntryBar[side] = -1;
    }
    r.m_bExitHappened = 0;
    r.m_nTradeBar = -1;
    r.m_nIdleRuns = 1;
    r.m_nIdleRun = 0;
}

// The output's series when it is a line with at least one valid value.
const CDataArray* LineSeries(const CFncRunner& runner, int k)
{
    // The line number comes from the condition's settings and may not fit the formula's outputs;
    // such an index gives null.
    if (k < 0 || k >= runner.GetResultCount()) return nullptr;
    const CFncResultItem& item = runner.GetResult(k);
    if (item.m_bDrawOutput || item.m_pData == nullptr || item.m_pData->GetFirstValid() < 0) return nullptr;
    return item.m_pData;
}

int SignalBit(const std::string& name)
{
    if (name == "EXITLONG") return 4;
    if (name == "ENTERSHORT") return 8;
    if (name == "EXITSHORT") return 16;
    // Entering long is the default, so an output with any other name, or none, counts as a long
    // entry. The values are single bits and can be combined on one bar.
    return 2;
}

}  // namespace

int CTradeTestModel::PrepareRun()
{
    m_aTrades.clear();
    m_aTrades.reserve(kTradeListGrowth);
    DeleteAll();
    // The combined result has no security. Three securities give four results, a single one gives
    // just its own.
    if (m_aStks.size() >= 2) Add(NewResult(nullptr, m_tStartTime, m_tEndTime));
    for (const StkHandle& stk : m_aStks)
        Add(NewResult(stk, m_tStartTime, m_tEndTime));
    // Allocated on the first run and kept for later ones; RunSecurity enlarges it for a longer
    // history.
    if (m_aSignals.empty()) m_aSignals.resize(kInitialSignalBars);
    m_nWinStreak = m_nLossStreak = 0;
    return 1;
}

int CTradeTestModel::RunSecurity(CTradeTestEvl* result)
{
    if (result == nullptr || !result->m_pStk || m_pRunner == nullptr) return 0;
    CTradeTestEvl& r = *result;
    ResetPosition(r);
    m_tLastTradeTime = 0;
    m_fLastFillPrice = 0;
    std::unique_ptr<CStkHisData> his = r.m_pStk->GetPeriodData(m_Condition.m_nPeriod, BackTestBarCount());
    if (his == nullptr || his->IsEmpty()) return 0;
    const int first = his->FindTime(m_tStartTime, 0, 0);
    const int last = his->FindTime(m_tEndTime, 1, 0);
    if (first < 0 || last < first) return 0;
    r.m_pHisData = his.get();
    r.m_nStartIndex = first;
    r.m_nEndIndex = last;
    // The period asked for is narrowed to the bars that exist, so the test days and yearly rates
    // rest on real bar times.
    r.m_tStartTime = (*his)[first].time;
    r.m_tEndTime = (*his)[last].time;
    r.SetFloat(EVL_INVESTMENT, static_cast<float>(m_nCapital));
    r.SetInt(EVL_TEST_BARS, last - first + 1);
    const float startClose = (*his)[first].fClose;
    // The return of simply holding: a close of 10 at the start and 12 at the end give 20 %. A
    // start price of zero or less leaves the field alone.
    if (startClose > 0) r.SetFloat(EVL_HOLD_RETURN, ((*his)[last].fClose - startClose) / startClose * 100);
    if (m_aSignals.size() < static_cast<size_t>(his->GetCount())) m_aSignals.resize(static_cast<size_t>(his->GetCount()));
    m_pCurrent = &r;
    // If the formula fails, nothing is marked or simulated, but the measures are still finished
    // and 1 is returned; the failure shows in m_nRunResult.
    if (RunFormula(r, first, last) == 0) MarkSignals(first, last);
    m_pCurrent = nullptr;
    // The history is freed when this method returns, so the result must not keep pointing at it.
    r.m_pHisData = nullptr;
    FinishMeasures(&r);
    return 1;
}

int CTradeTestModel::RunFormula(CTradeTestEvl& r, int first, int last)
{
    CFncRunner& runner = *m_pRunner;
    runner.SetStock(r.m_pStk);
    int code = 0;
    CTradeTestDB* store = CProgramObject<CTradeTestDB>::Get();
    if (store != nullptr && runner.HasFuncOfKind(kOrderFunctions)) {
        // Orders see only the bars up to the one they are placed on.
        CStkHisData working;
        working.SetKind(r.m_pHisData->GetKind());
        // The bars before the test period go in at once as the formula's past; the loop then adds
        // one bar and runs again. With first 100 and last 102 the formula runs on 101, 102 and 103
        // bars.
        working.Append(r.m_pHisData->GetData(), first);
        store->Begin(static_cast<float>(m_nCapital), r.m_pStk, &working);
        for (int j = first; j < r.m_pHisData->GetCount() && j <= last && code == 0; ++j) {
            working.Append(&(*r.m_pHisData)[j], 1);
            runner.SetHisData(&working);
            code = runner.Run();
        }
        store->End();
        // working ends with this block, so the runner must let go of it.
        runner.SetHisData(nullptr);
    } else {
        runner.SetHisData(r.m_pHisData);
        code = runner.Run();
    }
    // Only a failure is stored, so a later security that runs well does not wipe out an earlier
    // code.
    if (code != 0) m_nRunResult = code;
    return code;
}

void CTradeTestModel::MarkSignals(int first, int last)
{
    // Every security starts with the full capital.
    m_fFunds = static_cast<float>(m_nCapital);
    int* signals = m_aSignals.data();
    // The buffer still holds the last security's bits. Only the test period is cleared, so entries
    // outside first..last mean nothing.
    std::fill(signals + first, signals + last + 1, 0);
    const CFncRunner& runner = *m_pRunner;
    bool marked = false;
    switch (m_Condition.m_nKind) {
    case COND_INDICATOR: {
        const CDataArray* line = LineSeries(runner, m_Condition.m_CondParam.m_nLine);
        if (line == nullptr) break;
        // Outputs that are not usable lines stay in the list as null, so each position still
        // matches its output number.
        std::vector<const CDataArray*> outputs(static_cast<size_t>(runner.GetResultCount()));
        for (int k = 0; k < runner.GetResultCount(); ++k)
            outputs[static_cast<size_t>(k)] = LineSeries(runner, k);
        // Bars before the line's first valid value are not evaluated: with first 100 and a line
        // valid from 120 the test starts at 120.
        EvalLineCondition(m_Condition.m_CondParam, signals, line, std::max(line->GetFirstValid(), first), last,
                          runner.GetResultCount(), outputs.data(), 0, 0);
        marked = true;
        break;
    }
    case COND_EXPLORATION:
        if (runner.GetResultCount() < 1) break;
        MarkSignalBars(signals, runner.GetResult(0).m_pData, first, last, 0, 0);
        marked = true;
        break;
    case COND_TRADESYSTEM:
        MarkTradingSystem(first, last);
        marked = true;
        break;
    default: break;
    }
    // In the whole-market model the marks are left in the buffer and no trades are simulated here.
    if (!marked || m_nMarketModel == kWholeMarket) return;
    if (m_Condition.m_nKind != COND_TRADESYSTEM) {
        // These conditions only say that a bar is marked; Simulate needs a side. It is a short
        // entry (8) only in one-way trading without the long test, otherwise a long entry (2).
        const int entry = m_bOneWay != 0 && m_bLongTest == 0 ? 8 : 2;
        for (int i = first; i <= last; ++i)
            if (signals[i] != 0) signals[i] = entry;
    }
    Simulate(signals, first, last, m_Condition.m_nKind == COND_TRADESYSTEM);
}

void CTradeTestModel::MarkTradingSystem(int first, int last)
{
    const CFncRunner& runner = *m_pRunner;
    const CFormula* formula = m_Condition.m_pFormula;
    // Sized up to last so that it can be indexed by the same bar numbers as the signal buffer.
    std::vector<int> scratch(static_cast<size_t>(last + 1));
    // One-way trading keeps the bits of its own side.
    const int dropped = m_bOneWay == 0 ? 0 : m_bLongTest != 0 ? (8 | 16) : (2 | 4);
    for (int k = 0; k < runner.GetResultCount(); ++k) {
        const CDataArray* series = LineSeries(runner, k);
        if (series == nullptr) continue;
        // Outputs and the formula's result items are paired by position; an output without a
        // partner gets an empty name and so the default bit.
        const bool named = formula != nullptr && k < static_cast<int>(formula->m_aResults.size());
        const int bit = SignalBit(named ? formula->m_aResults[static_cast<size_t>(k)]->m_strName : std::string());
        if ((bit & dropped) != 0) continue;
        // The scratch list serves all outputs in turn; without clearing, one output's marks would
        // also get the next one's bit.
        std::fill(scratch.begin() + first, scratch.end(), 0);
        MarkSignalBars(scratch.data(), series, first, last, 0, 0);
        // Bits are added, not overwritten: a bar with both EXITLONG and ENTERSHORT ends up as 4 +
        // 8 = 12.
        for (int i = first; i <= last; ++i)
            if (scratch[static_cast<size_t>(i)] != 0) m_aSignals[static_cast<size_t>(i)] |= bit;
    }
}
