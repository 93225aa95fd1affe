// The screening engine over one security: signal marks of a formula line, the condition made from a
// formula, and a run over the bars of a time range.
#include "screening/ExplSeries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConditionFixtures.h"
#include "BaseObject/BarPeriods.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "formulas/CandlesForm.h"
#include "formulas/Exploration.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "screening/ExplRunner.h"
#include "screening/SignalMarks.h"

namespace {

std::vector<int> Marks(const CDataArray* pSeries, int first, int last, int from = 0, int to = 0)
{
    std::vector<int> marks(8, 0);
    MarkSignalBars(marks.data(), pSeries, first, last, from, to);
    return marks;
}

TEST(MarkSignalBars, MarksThePositiveBarsOfTheRange)
{
    const auto pulses = MakeSeries({0, 1, 0, 0, 0.00002f, 0, 1, 0});
    EXPECT_EQ(Marks(pulses.get(), 0, 7), (std::vector<int>{0, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Marks(pulses.get(), 2, 5), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));
    const auto late = MakeSeries({1, 1, 1, 0, 0, 0, 0, 0}, 2);
    EXPECT_EQ(Marks(late.get(), 0, 7), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0})) << "raised to the first valid bar";
    const auto tiny = MakeSeries({0.00001f, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Marks(tiny.get(), 0, 7), std::vector<int>(8, 0));
    EXPECT_EQ(Marks(nullptr, 0, 7), std::vector<int>(8, 0));
    const auto none = MakeSeries({1, 1}, -1);
    EXPECT_EQ(Marks(none.get(), 0, 7), std::vector<int>(8, 0));
    // A window of 0..3 bars back marks a bar when any of them was positive.
    EXPECT_EQ(Marks(pulses.get(), 0, 7, 0, 3), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Marks(pulses.get(), 0, 7, 1, 1), (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 1}));
    // A window reaching ahead (a negative start, as a damaged file may give) ends at the series' end.
    const auto early = MakeSeries({1, 0, 0});
    EXPECT_EQ(Marks(early.get(), 0, 7, -2, 1), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(CombineCondition, AFormulaBecomesItsOneCondition)
{
    const auto indicator = MakeFormula<CIndicator>("MACD", {"DIF", "DEA"}, {12, 26, 9});
    const auto screening = MakeFormula<CExploration>("突破", {""}, {20});
    const auto trading = MakeFormula<CTradeSystem>("均線", {"ENTERLONG", "EXITLONG"}, {});
    const auto candles = MakeFormula<CCandlesForm>("紅K", {""}, {});
    const struct { CFormula* pFormula; int kind; int line; int compare; } cases[] = {
        {indicator.get(), 0, 0, 0},
        {screening.get(), 1, 0, -1},  // compares nothing
        {trading.get(), 2, 0, -1},    // any signal
        {candles.get(), 3, 0, -1},
    };
    for (const auto& c : cases) {
        CCombineCondition combined;
        for (int group = 0; group < 3; ++group)
            combined.AddCondition(new CCondition, group);
        combined.SetFormula(c.pFormula, 9);
        ASSERT_EQ(combined.GetSize(), 1) << c.pFormula->m_strName;
        ASSERT_EQ(combined.GetFirstGroupSize(), 1) << c.pFormula->m_strName;
        const CCondition* pFirst = combined.GetFirstCondition();
        ASSERT_NE(pFirst, nullptr);
        EXPECT_EQ(combined.m_nKind, c.kind);
        EXPECT_EQ(pFirst->m_nKind, c.kind);
        EXPECT_EQ(pFirst->m_nPeriod, 9);
        EXPECT_EQ(pFirst->m_pFormula, c.pFormula);
        EXPECT_EQ(pFirst->m_nParamCount, c.pFormula->m_nParamCount);
        EXPECT_EQ(pFirst->m_CondParam.m_nLine, c.line) << c.pFormula->m_strName;
        EXPECT_EQ(pFirst->m_CondParam.m_nCompare, c.compare) << c.pFormula->m_strName;
    }
    EXPECT_EQ(CCombineCondition().GetFirstCondition(), nullptr);
}

// Answers every run with the lines given, or with an error.
class CLinesRunner : public CExplRunner {
public:
    int RunFormula(const CFormula& formula, int nParams, const float*, const std::shared_ptr<CStk>&,
                   const CStkHisData* pHisData) override
    {
        ++m_nRuns;
        m_pFormula = &formula;
        m_nParams = nParams;
        m_pHisData = pHisData;
        return m_nError;
    }
    int GetOutputCount() const override { return static_cast<int>(m_lines.size()); }
    const CDataArray* GetOutput(int i) const override { return m_lines[static_cast<size_t>(i)].get(); }

    std::vector<std::unique_ptr<CDataArray>> m_lines;
    int m_nError = 0;
    int m_nRuns = 0;
    const CFormula* m_pFormula = nullptr;
    int m_nParams = 0;
    const CStkHisData* m_pHisData = nullptr;
};

std::unique_ptr<CStkHisData> DayBars(int count)
{
    auto bars = std::make_unique<CStkHisData>(count, 8);
    time32_t t = 1704178800;  // 2 January 2024, 15:00 in Taipei
    for (int i = 0; i < count; ++i) {
        (*bars)[i].time = t;
        t = AddBarPeriods(t, 8, 1, nullptr, 0, nullptr);
    }
    return bars;
}

TEST(ExplSeries, ARunMarksTheBarsOfItsTimeRange)
{
    const auto screening = MakeFormula<CExploration>("突破", {""}, {20});
    CCombineCondition condition;
    condition.SetFormula(screening.get(), 8);
    CExplSeries engine(condition);
    EXPECT_EQ(engine.m_nMode, 1);
    const auto bars = DayBars(8);
    engine.m_pHisData = bars.get();
    engine.m_tStart = (*bars)[2].time - 3600;
    engine.m_tEnd = (*bars)[6].time + 3600;
    CLinesRunner runner;
    runner.m_lines.push_back(MakeSeries({1, 1, 0, 1, 0, 0, 1, 1}));
    std::vector<int> results(8, 7);
    engine.m_pResults = results.data();
    engine.m_nFirst = 0;
    engine.m_nLast = 7;
    ASSERT_EQ(engine.Run(runner), 0);
    engine.Evaluate();
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(runner.m_pFormula, screening.get());
    EXPECT_EQ(runner.m_nParams, 1);
    EXPECT_EQ(runner.m_pHisData, bars.get());
    // A failing run marks nothing.
    runner.m_nError = 5;
    EXPECT_EQ(engine.Run(runner), 5);
    engine.Evaluate();
    EXPECT_EQ(results, std::vector<int>(8, 0));
    // Without bars or a condition nothing runs.
    const int runs = runner.m_nRuns;
    engine.m_pHisData = nullptr;
    EXPECT_EQ(engine.Run(runner), -1);
    CExplSeries empty;
    empty.m_pHisData = bars.get();
    EXPECT_EQ(empty.Run(runner), -1);
    EXPECT_EQ(runner.m_nRuns, runs);
}

TEST(ExplSeries, ATradingSystemConditionMarksItsSelectedSignalOrAny)
{
    const auto trading = MakeFormula<CTradeSystem>("均線", {"ENTERLONG", "EXITLONG"}, {});
    CCombineCondition condition;
    condition.SetFormula(trading.get(), 8);
    const auto bars = DayBars(4);
    CLinesRunner runner;
    runner.m_lines.push_back(MakeSeries({1, 0, 0, 0}));
    runner.m_lines.push_back(MakeSeries({0, 0, 1, 0}));
    for (const auto& [selector, expected] : {std::pair{0, std::vector<int>{1, 0, 1, 0}}, {2, std::vector<int>{0, 0, 1, 0}}}) {
        condition.GetFirstCondition()->m_CondParam.m_nLine = selector;
        CExplSeries engine(condition);
        engine.m_pHisData = bars.get();
        std::vector<int> results(4, 0);
        engine.m_pResults = results.data();
        engine.m_nLast = 3;
        engine.Run(runner);
        engine.Evaluate();
        EXPECT_EQ(results, expected) << "selector " << selector;
    }
}

}  // namespace
