// The main chart's formula layers: screening marks, trade signals and colour K-lines, each a
// group of its own outside the chart's group list.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/DataArray.h"
#include "chart/CandleSeries.h"
#include "chart/ChartColors.h"
#include "chart/ChartExplRunner.h"
#include "chart/ChartOwner.h"
#include "chart/ChartRangeLayer.h"
#include "chart/ChartRunner.h"
#include "chart/ExplIndiSeries.h"
#include "chart/StkMainChart.h"
#include "chart/TradePointSeries.h"
#include "formulas/FormulaKind.h"
#include "formulas/TradeSystem.h"
#include "screening/ExplSeries.h"
#include "settings/ColorEntries.h"

namespace {

// This fallback applies to lines whose declared colour is 0 or below, and to lines past the end of
// the formula's result list.
constexpr COLORREF kDefaultBarColor = 255;  // pure red for a line declared without a colour
constexpr int kLastTrendKind = 1;           // trade signals need more than trend data
constexpr int kLastTickKind = 2;            // screening marks need bars of minutes or more

}  // namespace

// Routes a formula by its m_nType. An indicator joins the chart's group list, while the three
// layer kinds each fill a single slot, so applying a second formula of the same kind takes the
// place of the first. The layer setters store the formula without running it; results appear with
// the next RecalcAll or the matching Build call. A null formula or an unlisted type changes
// nothing.
void CStkMainChart::ApplyFormulaLayer(CFormula* pFormula, const float* pParams)
{
    if (!pFormula)
        return;
    switch (pFormula->m_nType) {
    case FML_INDICATOR: AddSeriesGroup(pFormula, pParams); break;
    case FML_EXPLORATION: {
        auto pExpl = std::make_unique<CExplSeries>();
        // The condition is set up for the period of the loaded bars; m_nPeriod stands in while no
        // bars are loaded.
        pExpl->m_condition.SetFormula(pFormula, m_pHisData ? m_pHisData->GetKind() : m_nPeriod);
        pExpl->m_condition.m_strName = pFormula->m_strName;
        pExpl->m_strName = pFormula->m_strName;
        pExpl->m_nMode = pExpl->m_condition.m_nKind;
        SetExplLayer(std::move(pExpl));
        break;
    }
    case FML_TRADESYSTEM: SetTradeLayer(pFormula, pParams); break;
    case FML_CANDLESFORM: SetColorKLayer(pFormula, pParams); break;
    default: break;
    }
}

// Creates the group on first use and reuses it afterwards, so series from the previous formula
// stay in it until the layer is made again. The parameter count is capped at kMaxFormulaParams,
// and a null formula gets a count of 0. RunLayer later passes exactly this count along with
// m_params.
void CStkMainChart::NewLayerGroup(std::unique_ptr<CSeriesGroup>& group, CFormula* pFormula, const float* pParams)
{
    if (!group)
        group = std::make_unique<CSeriesGroup>();
    group->m_pFormula = pFormula;
    group->m_nParams = pFormula ? std::min<int>(pFormula->m_nParamCount, kMaxFormulaParams) : 0;
    group->SetParams(pParams);
}

// Takes ownership of pExpl in every case. Without a first condition it returns FALSE before
// anything is removed, so the current screening layer survives a rejected call.
BOOL CStkMainChart::SetExplLayer(std::unique_ptr<CExplSeries> pExpl)
{
    const CCondition* pCondition = pExpl ? pExpl->m_condition.GetFirstCondition() : nullptr;
    if (!pCondition)
        return FALSE;
    RemoveLayer(1);
    m_pExplGroup = std::make_unique<CSeriesGroup>();
    // A single exploration formula lends its formula and parameters to the group, so the title can
    // show them. A combined condition does not, and DrawTitleHead uses the missing formula to tell
    // that it must show the condition's own name.
    if (pCondition->m_nKind == FML_EXPLORATION && pExpl->m_nMode != CExplSeries::kModeCombined) {
        m_pExplGroup->m_pFormula = pCondition->m_pFormula;
        // The count is clamped on both sides because it decides how much copy_n writes into
        // m_params.
        m_pExplGroup->m_nParams = std::clamp(pCondition->m_nParamCount, 0, kMaxFormulaParams);
        std::copy_n(pCondition->m_fParams, m_pExplGroup->m_nParams, m_pExplGroup->m_params);
    }
    m_pExplGroup->SetAxis(m_pYAxis);
    // Moving the pointer leaves the object where it is, so pCondition was valid for all the reads
    // above.
    m_pExpl = std::move(pExpl);
    return TRUE;
}

void CStkMainChart::SetTradeLayer(CFormula* pFormula, const float* pParams)
{
    NewLayerGroup(m_pTradeGroup, pFormula, pParams);
    m_pTradeGroup->SetAxis(m_pYAxis);
}

// The group serves here as a holder for the formula and its parameters. Its result goes to the
// candles as one colour per bar, so no axis is set and no series is added.
void CStkMainChart::SetColorKLayer(CFormula* pFormula, const float* pParams)
{
    NewLayerGroup(m_pColorKGroup, pFormula, pParams);
    m_pCandles->m_bBarColors = TRUE;
}

// The kind is 1 for the screening marks, 2 for the trade signals and 3 for the colour K-lines;
// other values do nothing. Kind 3 has no series to clear, but the candles' colour flag must go off
// with it, or they would stay in bar-colour mode without a layer.
void CStkMainChart::RemoveLayer(int nKind)
{
    switch (nKind) {
    case 3:
        m_pCandles->m_bBarColors = FALSE;
        m_pCandles->m_bSelected = FALSE;
        m_pColorKGroup.reset();
        break;
    case 2:
        if (m_pTradeGroup)
            m_pTradeGroup->ClearSeries();
        m_pTradeGroup.reset();
        break;
    case 1:
        // The engine and its series refer to each other, through SetCondition one way and
        // m_pChartMarks the other, so they are dropped together.
        m_pExpl.reset();
        if (m_pExplGroup)
            m_pExplGroup->ClearSeries();
        m_pExplGroup.reset();
        break;
    default: break;
    }
}

// The base chart recalculates first and the layers follow under a separate hold on the shared
// runner. If the base call leaves m_bRecalcPending set, the layers wait too.
void CStkMainChart::RecalcAll()
{
    CStkChart::RecalcAll();
    if (m_bRecalcPending || m_pOwner->IsDrawingOnly() || !m_pHisData)
        return;
    CChartRunner& runner = CChartRunner::Get();
    // Another run holds the runner. The flag records that this recalculation is still owed, and
    // the old layer results stay in place.
    if (!runner.Acquire()) {
        m_bRecalcPending = TRUE;
        return;
    }
    BuildLayers(runner);
    runner.Release();
}

// The caller must already hold the runner. Each Make method resets the runner's code when its run
// is over, so the next one starts from a clean runner.
void CStkMainChart::BuildLayers(CChartRunner& runner)
{
    MakeColorKLayer(runner);
    MakeTradeLayer(runner);
    MakeExplLayer(runner);
    // The range state follows the bars it was evaluated on.
    if (m_bShowRange && m_pRangeFml)
        m_pRangeFml->Recalc(runner, m_spStk, m_pHisData.get(), m_pOwner);
}

// The public builds take the runner for their one run; a busy runner builds nothing.
void CStkMainChart::WithRunner(void (CStkMainChart::*make)(CChartRunner&))
{
    CChartRunner& runner = CChartRunner::Get();
    // Unlike RecalcAll, this path leaves m_bRecalcPending alone, so a build refused here is not
    // remembered.
    if (!runner.Acquire())
        return;
    (this->*make)(runner);
    runner.Release();
}

void CStkMainChart::BuildColorKLayer()
{
    WithRunner(&CStkMainChart::MakeColorKLayer);
}

void CStkMainChart::BuildTradeLayer()
{
    WithRunner(&CStkMainChart::MakeTradeLayer);
}

void CStkMainChart::BuildExplLayer()
{
    WithRunner(&CStkMainChart::MakeExplLayer);
}

// Returns -1 for a group without a formula, otherwise the runner's own code, where callers take 0
// as success. The output lines stay in the runner, so a caller must read them before it calls
// ResetCode.
int CStkMainChart::RunLayer(CChartRunner& runner, const CSeriesGroup& group)
{
    if (!group.m_pFormula)
        return -1;
    tagCHART_RUN run;
    run.spStk = m_spStk;
    run.pHisData = m_pHisData.get();
    run.pFormula = group.m_pFormula;
    run.nParams = group.m_nParams;
    run.pParams = group.m_params;
    run.pOwner = m_pOwner;
    return runner.Run(run);
}

void CStkMainChart::MakeColorKLayer(CChartRunner& runner)
{
    if (!m_pHisData || !m_pColorKGroup)
        return;
    const int count = m_pHisData->GetCount();
    // Colours travel as float because the candle series stores float values. A 24-bit RGB colour
    // fits a float exactly, so nothing is lost on the way.
    std::vector<float> colours(static_cast<size_t>(count), static_cast<float>(ChartColor(CLR_OHLC_BAR)));
    // This may be null, but it is read only after RunLayer returned 0, which it cannot do without
    // a formula.
    const CFormula* pFormula = m_pColorKGroup->m_pFormula;
    if (RunLayer(runner, *m_pColorKGroup) == 0) {
        for (int r = 0; r < runner.GetLineCount(); ++r) {
            const CDataArray* pLine = runner.GetLine(r).m_pData;
            if (!pLine || pLine->GetFirstValid() < 0)
                continue;
            const int declared = r < static_cast<int>(pFormula->m_aResults.size())
                                     ? pFormula->m_aResults[static_cast<size_t>(r)]->m_crColor
                                     : 0;
            const COLORREF colour = declared >= 1 ? static_cast<COLORREF>(declared) : kDefaultBarColor;
            // A line can be shorter or longer than the bars. With 100 bars and a line of 90 values
            // the last painted bar is 89.
            const int last = std::min(count, pLine->GetSize()) - 1;
            for (int j = pLine->GetFirstValid(); j <= last; ++j)
                if ((*pLine)[j] > 0)
                    colours[static_cast<size_t>(j)] = static_cast<float>(colour);
        }
    }
    runner.ResetCode();
    m_pCandles->SetValues(std::move(colours), 0, count - 1);
}

// Clears the old signals before any check, so a failed run or unsuitable bars leave an empty layer
// instead of signals that belong to other data.
void CStkMainChart::MakeTradeLayer(CChartRunner& runner)
{
    if (!m_pTradeGroup)
        return;
    m_pTradeGroup->ClearSeries();
    if (!m_pHisData || m_pHisData->IsEmpty() || m_pHisData->GetKind() <= kLastTrendKind)
        return;
    const auto* pSystem = dynamic_cast<const CTradeSystem*>(m_pTradeGroup->m_pFormula);
    const int error = RunLayer(runner, *m_pTradeGroup);
    if (error != 0 || !pSystem) {
        runner.ResetCode();
        return;
    }
    const int count = m_pHisData->GetCount();
    std::vector<const CDataArray*> lines;
    // A drawing output leaves a null in its place instead of being skipped, so each line keeps its
    // index among the formula's outputs.
    for (int r = 0; r < runner.GetLineCount(); ++r)
        lines.push_back(runner.GetLine(r).m_bDrawOutput ? nullptr : runner.GetLine(r).m_pData);
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    pSystem->CollectSignals(values, lines, 0, count - 1);
    // The stop rules work on the array that CollectSignals has just filled, so the two calls
    // cannot change places. Both come before ResetCode because the line pointers lead into the
    // runner.
    pSystem->ApplyStopRules(values, *m_pHisData, 0, count - 1);
    runner.ResetCode();
    auto* pSeries = new CTradePointSeries;
    pSeries->m_pCandles = m_pCandles.get();
    pSeries->m_pSystem = pSystem;
    pSeries->SetName(pSystem->m_strName);
    pSeries->SetXAxis(m_pXAxis);
    pSeries->SetYAxis(m_pYAxis);
    pSeries->SetValues(std::move(values), 0, count - 1);
    pSeries->m_nCount = count;
    std::copy(std::begin(pSystem->m_crSignal), std::end(pSystem->m_crSignal), pSeries->m_crSignal);
    m_pTradeGroup->m_arrSeries.push_back(pSeries);
}

void CStkMainChart::MakeExplLayer(CChartRunner& runner)
{
    if (!m_pExplGroup)
        return;
    m_pExplGroup->ClearSeries();
    // The group was emptied above, so bars that are too fine or missing show no marks, while the
    // condition is kept for a later period.
    if (!m_pHisData || m_pHisData->IsEmpty() || m_pHisData->GetKind() <= kLastTickKind || !m_pExpl)
        return;
    const int count = m_pHisData->GetCount();
    auto* pSeries = new CExplIndiSeries;
    pSeries->m_spStk = m_spStk;
    pSeries->m_pCandles = m_pCandles.get();
    pSeries->SetCondition(m_pExpl.get());
    pSeries->SetXAxis(m_pXAxis);
    pSeries->SetYAxis(m_pYAxis);
    CExplSeries& engine = *m_pExpl;
    // The engine is given the result buffer of the new series, one entry per bar, so the marks end
    // up where the series draws them.
    engine.m_pChartMarks = pSeries->ResetResults(count);
    engine.m_nChartMarks = count;
    const tagTRADE_TIME* pHours = m_spStk ? m_spStk->GetTradeTime().get() : nullptr;
    // The screened span runs from the trade day of the first bar to the end of the trade day of
    // the last one.
    engine.m_tStart = MakeTradeDayTime((*m_pHisData)[0].time, pHours, kNoZoneShift);
    engine.m_tEnd = MakeTradeDayEndTime(m_pHisData->Last().time, kNoZoneShift);
    engine.m_spStk = m_spStk;
    if (engine.m_nMode >= 0 && engine.m_nMode <= 3)
        if (CCondition* pCondition = engine.m_condition.GetFirstCondition())
            pCondition->m_nPeriod = m_pHisData->GetKind();
    // The engine works on the chart's own bars through a plain pointer; m_pHisData remains their
    // owner.
    engine.BorrowHisData(m_pHisData.get());
    engine.m_nQuickMode = 0;
    CChartExplRunner explRunner(runner, m_pOwner);
    // The engine outlives this stack object, so the pointer is set back to null before the method
    // ends.
    engine.m_pRunner = &explRunner;
    engine.RunStock();
    runner.ResetCode();
    engine.MarkChart();
    engine.m_pRunner = nullptr;
    m_pExplGroup->m_arrSeries.push_back(pSeries);
}
