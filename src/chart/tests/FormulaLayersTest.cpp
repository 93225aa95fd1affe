// The main chart's formula layers: dispatch by formula type, colour K-lines, trade signals and
// screening marks built over scripted runs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseObject/Stk.h"
#include "chart/CandleSeries.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/ExplIndiSeries.h"
#include "chart/KMemDC.h"
#include "chart/StkMainChart.h"
#include "chart/TradePointSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/CandlesForm.h"
#include "formulas/Exploration.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "screening/ExplSeries.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kBars = 12;

// Parameter defaults are 10, 20 and so on, well away from the small values the tests pass in, so a
// check can tell which of the two a layer took. The chart's groups point at the returned formula,
// so it must stay alive while they use it.
template <class T>
std::unique_ptr<T> Formula(const char* name, const std::vector<std::pair<const char*, int>>& lines, int params = 1)
{
    auto formula = std::make_unique<T>();
    formula->m_strName = name;
    formula->m_nParamCount = static_cast<WORD>(params);
    for (int i = 0; i < params; ++i)
        formula->m_aParam[i].fDefault = static_cast<float>(10 * (i + 1));
    for (const auto& [lineName, colour] : lines) {
        auto decl = std::make_unique<CFormulaResultItem>();
        decl->m_strName = lineName;
        decl->m_crColor = colour;
        formula->m_aResults.push_back(std::move(decl));
    }
    return formula;
}

// A line that is 1 on the bars given and 0 elsewhere.
std::vector<float> Pulses(std::initializer_list<int> bars)
{
    // An empty list gives a line that never holds, and a repeated bar changes nothing. The index
    // is not checked, so bars must lie within 0 to 11.
    std::vector<float> values(kBars, 0.0f);
    for (int i : bars)
        values[static_cast<size_t>(i)] = 1.0f;
    return values;
}

// The owner is declared before the chart because the chart takes its address when constructed.
// Members are destroyed in reverse order, so the owner also outlives the chart.
class CLayerBed {
public:
    // The kind goes to both the chart's period and the generated bars so that the two agree. The
    // default, 8, means day bars.
    explicit CLayerBed(int kind = 8) : chart(&owner)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode("2330");
        stk->SetOwnDecimals(2);
        chart.SetStock(stk);
        chart.SetMargins(18, 60, 20, 0);
        chart.SetRect(0, 0, 480, 300);
        chart.m_nPeriod = kind;
        chart.SetHisData(MakeBars(kind, LocalTime(2024, 1, 2, 15), kBars));
        chart.GetTimeAxis()->SetRangeF(0, kBars - 1);
    }

    CFakeChartOwner owner;
    CStkMainChart chart;
    CScriptedRunner runner;
};

// Each case names the one place its formula type must fill and, through the zero and false
// entries, the places it must leave alone. A fresh bed per case keeps one type's layer out of the
// next count.
TEST(FormulaLayers, EachFormulaTypeGoesToItsPlace)
{
    const auto indicator = Formula<CIndicator>("MA", {{"MA", -1}});
    const auto screening = Formula<CExploration>("突破", {{"", -1}});
    const auto trading = Formula<CTradeSystem>("均線交易", {{"ENTERLONG", -1}});
    const auto colours = Formula<CCandlesForm>("紅綠K", {{"", -1}});
    const struct {
        CFormula* pFormula;
        int groups;
        bool expl, trade, colourK;
    } cases[] = {
        {indicator.get(), 1, false, false, false},
        {screening.get(), 0, true, false, false},
        {trading.get(), 0, false, true, false},
        {colours.get(), 0, false, false, true},
    };
    for (const auto& c : cases) {
        CLayerBed bed;
        const float params[] = {7.0f};
        bed.chart.ApplyFormulaLayer(c.pFormula, params);
        const std::string name = c.pFormula->m_strName;
        EXPECT_EQ(static_cast<int>(bed.chart.m_groups.size()), c.groups) << name;
        EXPECT_EQ(bed.chart.m_pExplGroup != nullptr, c.expl) << name;
        EXPECT_EQ(bed.chart.m_pExpl != nullptr, c.expl) << name;
        EXPECT_EQ(bed.chart.m_pTradeGroup != nullptr, c.trade) << name;
        EXPECT_EQ(bed.chart.m_pColorKGroup != nullptr, c.colourK) << name;
        EXPECT_EQ(bed.chart.m_pCandles->m_bBarColors != FALSE, c.colourK) << name;
        CSeriesGroup* pGroup = c.groups ? bed.chart.m_groups.front().get()
                               : c.expl ? bed.chart.m_pExplGroup.get()
                               : c.trade ? bed.chart.m_pTradeGroup.get()
                                         : bed.chart.m_pColorKGroup.get();
        EXPECT_EQ(pGroup->m_pFormula, c.pFormula) << name;
        // The screening condition takes the formula's defaults; the others the values given.
        EXPECT_EQ(pGroup->m_params[0], c.expl ? 10.0f : 7.0f) << name;
    }
}

// Line A holds on bars 2 and 3, line B on 3 and 4. Bar 2 takes A's colour, bar 3 takes B's because
// B is declared later, and bar 4 takes B's. Bars where neither holds get the default entry. A is
// declared with colour 0 and comes out pure red.
TEST(FormulaLayers, ColourKLinesTakeTheLaterPositiveLinesColour)
{
    CChartGrab grab;
    CLayerBed bed;
    const COLORREF blue = RGB(0, 0, 255);
    const auto colours = Formula<CCandlesForm>("紅藍K", {{"A", 0}, {"B", static_cast<int>(blue)}});
    bed.chart.SetColorKLayer(colours.get(), nullptr);
    bed.runner.AddLine(Pulses({2, 3}));
    bed.runner.AddLine(Pulses({3, 4}));
    bed.chart.RecalcAll();
    const CCandleSeries& candles = *bed.chart.m_pCandles;
    for (int i = 0; i < kBars; ++i) {
        const COLORREF expected = i == 2 ? RGB(255, 0, 0) : i == 3 || i == 4 ? blue : ChartColor(CLR_OHLC_BAR);
        // The series keeps each bar's colour as its value. An RGB colour stays below 2 to the
        // 24th, so even a float holds it exactly and the cast back compares equal.
        EXPECT_EQ(static_cast<COLORREF>(candles.Value(i)), expected) << "bar " << i;
    }
    CCanvas canvas(480, 300);
    bed.chart.m_nTitleBar = kBars - 1;
    // Paint copies its buffer to the canvas as it returns, so pixels are probed only after the
    // call. AutoScale precedes Draw so the candles use the scale that YOfValue reads below.
    CKMemDC::Paint(&canvas.dc(), [&](CDC* pDC) {
        bed.chart.AutoScale(TRUE);
        bed.chart.Draw(pDC);
    });
    const std::string png = grab.Save(canvas, "colour-k-lines");
    // The wick just under the high (rising bodies are hollow).
    const auto bodyColour = [&](int i) {
        return canvas.At(candles.XOfIndex(i), candles.YOfValue((*bed.chart.GetHisData())[i].fHigh) + 1);
    };
    EXPECT_EQ(bodyColour(2), RGB(255, 0, 0)) << png;
    EXPECT_EQ(bodyColour(4), blue) << png;
    EXPECT_EQ(bodyColour(7), ChartColor(CLR_OHLC_BAR)) << png;
    // A failed run leaves every bar in the default entry.
    bed.runner.m_nError = 3;
    bed.chart.RecalcAll();
    for (int i = 0; i < kBars; ++i)
        EXPECT_EQ(static_cast<COLORREF>(candles.Value(i)), ChartColor(CLR_OHLC_BAR)) << "bar " << i;
    // Layer 3 is the colour K-line layer. The candles stay, so their bar-colour flag has to be
    // cleared along with the group.
    bed.chart.RemoveLayer(3);
    EXPECT_FALSE(candles.m_bBarColors);
    EXPECT_EQ(bed.chart.m_pColorKGroup, nullptr);
}

TEST(FormulaLayers, ASecondTradingSystemReplacesTheFirstWithItsDefaults)
{
    CLayerBed bed;
    const auto first = Formula<CTradeSystem>("一號", {{"ENTERLONG", -1}}, 2);
    const auto second = Formula<CTradeSystem>("二號", {{"ENTERLONG", -1}}, 1);
    second->m_aParam[0].fDefault = 33.0f;
    const float given[] = {4.0f, 6.0f};
    bed.chart.SetTradeLayer(first.get(), given);
    const CSeriesGroup* pLayer = bed.chart.m_pTradeGroup.get();
    EXPECT_EQ(pLayer->m_params[1], 6.0f);
    // Null parameters mean the formula's defaults. The group is refilled in place, so pLayer still
    // points at it, and slot 0 must now hold 33 instead of the 4 given before.
    bed.chart.SetTradeLayer(second.get(), nullptr);
    EXPECT_EQ(bed.chart.m_pTradeGroup.get(), pLayer) << "the same group";
    EXPECT_EQ(pLayer->m_pFormula, second.get());
    EXPECT_EQ(pLayer->m_nParams, 1);
    EXPECT_EQ(pLayer->m_params[0], 33.0f);
    EXPECT_EQ(pLayer->m_pYAxis, bed.chart.m_pYAxis);
}

// The scripted lines answer the declared ones in order, so bar 2 is an entry and bar 6 an exit.
// They come back as 2 and 4, separate bits that let one value carry several signals, and 0 means
// none.
TEST(FormulaLayers, TradeSignalsComeFromTheSignalLinesAndTheStopRules)
{
    CLayerBed bed;
    const auto system = Formula<CTradeSystem>("交易", {{"ENTERLONG", -1}, {"EXITLONG", -1}});
    system->m_crSignal[0] = CTradePointSeries::kPaletteRed;
    bed.chart.SetTradeLayer(system.get(), nullptr);
    bed.runner.AddLine(Pulses({2}));
    bed.runner.AddLine(Pulses({6}));
    bed.chart.RecalcAll();
    ASSERT_EQ(bed.chart.m_pTradeGroup->m_arrSeries.size(), 1u);
    auto* pSeries = dynamic_cast<CTradePointSeries*>(bed.chart.m_pTradeGroup->m_arrSeries.front());
    ASSERT_NE(pSeries, nullptr);
    EXPECT_EQ(pSeries->m_strName, "交易");
    EXPECT_EQ(pSeries->Value(2), 2.0f);
    EXPECT_EQ(pSeries->Value(6), 4.0f);
    EXPECT_EQ(pSeries->Value(4), 0.0f);
    EXPECT_EQ(pSeries->m_crSignal[1], system->m_crSignal[1]);
    // The palette red of the first signal is painted pure red.
    CCanvas canvas(480, 300);
    // The series is drawn by itself and not through the chart's Draw, so the scale and its visible
    // range are worked out first.
    bed.chart.AutoScale(TRUE);
    pSeries->CalcVisibleRange();
    pSeries->Draw(&canvas.dc());
    const int x = pSeries->XOfIndex(2);
    const int y = pSeries->YOfValue((*bed.chart.GetHisData())[2].fLow) + 7;
    EXPECT_EQ(canvas.At(x, y), RGB(255, 0, 0));
}

// The groups exist in each case, but their series depend on the kind: kind 1 gets neither, kind 2
// only the trade series, and kinds 3 and 8 both.
TEST(FormulaLayers, LayersAreNotBuiltOnTooFineData)
{
    const struct { int kind; bool trade, expl; } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}, {8, true, true}};
    for (const auto& c : cases) {
        CLayerBed bed(c.kind);
        const auto system = Formula<CTradeSystem>("交易", {{"ENTERLONG", -1}});
        const auto screening = Formula<CExploration>("選股", {{"", -1}});
        bed.chart.SetTradeLayer(system.get(), nullptr);
        bed.chart.ApplyFormulaLayer(screening.get(), nullptr);
        bed.runner.AddLine(Pulses({5}));
        bed.chart.RecalcAll();
        EXPECT_EQ(!bed.chart.m_pTradeGroup->m_arrSeries.empty(), c.trade) << "kind " << c.kind;
        EXPECT_EQ(!bed.chart.m_pExplGroup->m_arrSeries.empty(), c.expl) << "kind " << c.kind;
    }
}

// A non-empty tip stands for a mark, expected on bars 5 and 9 alone. The 3 passed in for the first
// parameter must not reach the run, which sees 10.
TEST(FormulaLayers, TheScreeningLayerMarksTheBarsWhereItsConditionHolds)
{
    CLayerBed bed;
    const auto screening = Formula<CExploration>("選股", {{"", -1}}, 2);
    const float given[] = {3.0f, 4.0f};
    bed.chart.ApplyFormulaLayer(screening.get(), given);
    bed.runner.AddLine(Pulses({5, 9}));
    bed.chart.RecalcAll();
    ASSERT_EQ(bed.chart.m_pExplGroup->m_arrSeries.size(), 1u);
    auto* pSeries = dynamic_cast<CExplIndiSeries*>(bed.chart.m_pExplGroup->m_arrSeries.front());
    ASSERT_NE(pSeries, nullptr);
    for (int i = 0; i < kBars; ++i)
        EXPECT_EQ(!pSeries->TitleText(i).empty(), i == 5 || i == 9) << "bar " << i;
    const tagCHART_RUN& run = bed.runner.m_runs.back();
    EXPECT_EQ(run.pFormula, screening.get());
    EXPECT_EQ(run.pHisData, bed.chart.GetHisData());
    ASSERT_EQ(run.nParams, 2);
    EXPECT_EQ(run.pParams[0], 10.0f) << "the condition's values: the formula's defaults";
}

// An engine without a condition and a null pointer both return false, and the pointers saved
// beforehand show that nothing was replaced. Removing layer 1 then drops the engine and its group
// together.
TEST(FormulaLayers, AnEmptyScreeningConditionIsRefusedAndTheOldLayerKept)
{
    CLayerBed bed;
    const auto screening = Formula<CExploration>("選股", {{"", -1}});
    bed.chart.ApplyFormulaLayer(screening.get(), nullptr);
    const CExplSeries* pOld = bed.chart.m_pExpl.get();
    const CSeriesGroup* pOldGroup = bed.chart.m_pExplGroup.get();
    EXPECT_FALSE(bed.chart.SetExplLayer(std::make_unique<CExplSeries>()));
    EXPECT_FALSE(bed.chart.SetExplLayer(nullptr));
    EXPECT_EQ(bed.chart.m_pExpl.get(), pOld);
    EXPECT_EQ(bed.chart.m_pExplGroup.get(), pOldGroup);
    bed.chart.RemoveLayer(1);
    EXPECT_EQ(bed.chart.m_pExpl, nullptr);
    EXPECT_EQ(bed.chart.m_pExplGroup, nullptr);
}

// Kind 3 normally gets a trade series, so here it is the owner's state that keeps the layer empty.
// That state is set after the bars are loaded but before the recalculation. No run may be recorded
// either: the formula is skipped, not run and discarded.
TEST(FormulaLayers, DrawingOnlyModeBuildsNoLayer)
{
    CLayerBed bed(3);
    bed.owner.m_bTodayMinutes = TRUE;
    bed.owner.m_nPeriod = 3;
    const auto system = Formula<CTradeSystem>("交易", {{"ENTERLONG", -1}});
    bed.chart.SetTradeLayer(system.get(), nullptr);
    bed.runner.AddLine(Pulses({5}));
    bed.chart.RecalcAll();
    EXPECT_TRUE(bed.chart.m_pTradeGroup->m_arrSeries.empty());
    EXPECT_TRUE(bed.runner.m_runs.empty());
}

}  // namespace
