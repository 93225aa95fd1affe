/*
 * Runs one trading system over one security's bars and turns its signals into a trade list. The
 * formula, security, parameters and options are set first, then LoadHistory and SetPeriod, since a
 * period is ignored without bars. Run borrows the caller's runner, collects signals, applies the
 * stop rules, builds the trades and calls ComputeSummary, whose measures the result row and the
 * criterion value then read.
 */
#include "screening/tradesys/TradeSeries.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RunErrors.h"
#include "formulas/FormulaCompile.h"
#include "formulas/TradeSystem.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "screening/tradesys/TradeCriteria.h"

namespace {

constexpr int kDefaultPriceDecimals = 2;

}  // namespace

CTradeSeries::CTradeSeries() = default;
CTradeSeries::~CTradeSeries() = default;

void CTradeSeries::SetFormula(CTradeSystem* pFormula)
{
    SetFormula(pFormula, pFormula ? MakeRunUnit(*pFormula) : nullptr);
}

void CTradeSeries::SetFormula(CTradeSystem* pFormula, std::shared_ptr<const CCompileUnit> spUnit)
{
    m_pFormula = pFormula;
    m_spUnit = std::move(spUnit);
}

void CTradeSeries::SetParams(int nCount, const float* pValues)
{
    // The count is clamped to the array: 20 values copy the first kMaxFormulaParams, a negative
    // count copies none.
    if (pValues != nullptr)
        std::copy_n(pValues, std::clamp(nCount, 0, kMaxFormulaParams), m_fParams);
}

int CTradeSeries::GetParamCount() const
{
    // Capped at the size of m_fParams, so code that reads that many values stays inside the array.
    return m_pFormula ? std::min<int>(m_pFormula->m_nParamCount, kMaxFormulaParams) : 0;
}

bool CTradeSeries::LoadHistory(int nPeriodKind)
{
    std::unique_ptr<CStkHisData> bars = m_spStk ? m_spStk->GetPeriodData(nPeriodKind, 0, m_options.nSplitMode) : nullptr;
    // An empty history is treated like a missing one, so after this call a non-null m_pHisData
    // means there are bars.
    if (bars && bars->IsEmpty())
        bars.reset();
    OwnHisData(std::move(bars));
    return m_pHisData != nullptr;
}

void CTradeSeries::SetPeriod(time32_t t1, time32_t t2)
{
    if (!m_pHisData)
        return;
    m_tStart = std::min(t1, t2);
    m_tEnd = std::max(t1, t2);
    SetRange();
}

bool CTradeSeries::HasTestBars() const
{
    // The indexes must satisfy 0 <= start <= end < bar count; Run and the report rely on this
    // before they touch a bar.
    return m_pHisData && m_nStartIndex >= 0 && m_nEndIndex >= m_nStartIndex && m_nEndIndex < m_pHisData->GetCount();
}

bool CTradeSeries::Run(CFncRunner& runner)
{
    if (!HasTestBars()) {
        ComputeSummary();
        return false;
    }
    // Stands as the result when there is no run unit or no formula; the trade list then comes out
    // empty.
    m_nRunResult = RUN_ERR_BAD_CODE;
    if (m_spUnit && m_pFormula) {
        // One runner can serve many series, so a unit it already holds is not set again. The
        // parameters are set on each run, because series sharing a unit differ by them.
        if (runner.GetFormula() != m_spUnit.get())
            runner.SetFormula(m_spUnit);
        if (GetParamCount() > 0)
            runner.SetParamValues(GetParamCount(), m_fParams);
        if (runner.GetStock() != m_spStk)
            runner.SetStock(m_spStk);  // the series of one test share it: its texts and splits stay
        runner.SetHisData(m_pHisData);
        m_nRunResult = runner.Run();
    }
    // Made even when the formula fails, so an empty list means a run without trades and null means
    // no list at all.
    auto trades = std::make_unique<std::vector<tagTRADE_ITEM>>();
    if (m_nRunResult == 0) {
        // The signal buffer is the run's own and as long as the history, however long that is.
        std::vector<float> signals;
        // Signals are collected from bar 0, ahead of the test period, while the stop rules and the
        // trade list begin at the start index.
        m_pFormula->CollectSignals(signals, runner, 0, m_nEndIndex);
        m_pFormula->ApplyStopRules(signals, *m_pHisData, m_nStartIndex, m_nEndIndex);
        const int decimals = m_spStk ? m_spStk->GetPriceDecimals() : kDefaultPriceDecimals;
        *trades = m_pFormula->BuildTradeList(signals, *m_pHisData, m_nStartIndex, m_nEndIndex, decimals,
                                             m_options.nOpenTradeMode);
    }
    // Done after a failed run as well: the runner belongs to the caller and must not keep a
    // pointer to bars it does not own.
    runner.SetHisData(nullptr);  // the bars are the series'
    // The new list has to be in place before ComputeSummary, which measures it.
    m_pTrades = std::move(trades);
    m_bHasRun = 1;
    ComputeSummary();
    return true;
}

void CTradeSeries::SetTrades(std::vector<tagTRADE_ITEM> trades)
{
    // The measures still describe the previous list until the caller runs ComputeSummary.
    m_pTrades = std::make_unique<std::vector<tagTRADE_ITEM>>(std::move(trades));
}

std::string CTradeSeries::GetParamText() const
{
    return FormatFloatList(GetParamCount(), m_fParams);
}

std::string CTradeSeries::GetResultRow() const
{
    std::string row = "/" + GetParamText();
    // A total profit of exactly 0 leaves the parameters alone on the line, as in "/(5,10)", even
    // if there were trades.
    if (m_fTotalProfit != 0)
        row += FormatStdString("\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%d\t%d\t%d\t%.1f", m_fTotalProfit,
                               m_fAverageProfit, m_fProfitNoLargestWin, m_fAverageWin, m_fAverageLoss, m_fLargestWin,
                               m_fLargestLoss, m_nTradeCount, m_nWinningTrades, m_nLosingTrades, m_fCoefficient);
    return row + "\r\n";
}

float CTradeSeries::GetCriterionValue(int nCriterion) const
{
    // Takes a criterion code, not a place in the window's list; CriterionOfListPlace converts
    // between them, and place 3 is code 4, for instance.
    switch (nCriterion) {
    case BEST_TOTAL_PROFIT: return m_fTotalProfit;
    case BEST_AVERAGE_PROFIT: return m_fAverageProfit;
    case BEST_NO_LARGEST_WIN: return m_fProfitNoLargestWin;
    case BEST_COEFFICIENT: return m_fCoefficient;
    case BEST_AVERAGE_WIN: return m_fAverageWin;
    case BEST_AVERAGE_LOSS: return m_fAverageLoss;
    default: return 0;
    }
}
