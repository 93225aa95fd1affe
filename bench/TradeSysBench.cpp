// A trading-system sweep: 3 × 4 parameter combinations of "MA(C,N1) crosses MA(C,N2)" with a
// stop loss and a retreat stop, over 200 securities × 2,500 day bars: per security a test built,
// its shared history loaded, every series run into trades and measures and the best chosen, then
// the averages over the securities. Beside BM_RunsOnly: the same 2,400 formula runs straight on
// a runner over the same histories. Prints the medians and their ratio (goal: at most 1.25).
// Options: --stocks=N --bars=N.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "RandomWalkMarket.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "formulas/FormulaCompile.h"
#include "formulas/TradeSystem.h"
#include "screening/tradesys/TradeSysAverage.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

int g_stocks = 200;
int g_bars = 2500;

struct tagSetup {
    CStkData store;
    CTradeSystem formula;
    std::vector<std::shared_ptr<CStk>> stks;

    tagSetup()
    {
        stks = bench::AddRandomWalkMarket(store, g_stocks, g_bars);
        formula.m_strName = "MACROSS";
        formula.m_strSource = "ENTERLONG:CROSS(MA(C,N1),MA(C,N2));\nEXITLONG:CROSS(MA(C,N2),MA(C,N1));";
        formula.m_nParamCount = 2;
        formula.m_strParamName[0] = "N1";
        formula.m_strParamName[1] = "N2";
        formula.m_aParam[0] = tagFML_PARAM{5, 3, 9, 3};     // 3, 6, 9
        formula.m_aParam[1] = tagFML_PARAM{20, 10, 40, 10};  // 10, 20, 30, 40
        formula.m_StopSet.m_bStopLoss = 1;
        formula.m_StopSet.m_fStopLoss = 0.08f;
        formula.m_StopSet.m_bRetreat = 1;
        formula.m_StopSet.m_nRetreatBars = 4;
        formula.m_StopSet.m_fRetreat = 0.05f;
        CompileFormula(formula, nullptr);
    }
};

tagSetup& Setup()
{
    static tagSetup setup;
    return setup;
}

void BM_TradeSysSweep(benchmark::State& state)
{
    tagSetup& s = Setup();
    CFncRunner sweepRunner(1);
    int trades = 0;
    const auto sweep = [&] {
        std::vector<std::unique_ptr<CTradeSysTest>> tests;
        std::vector<CTradeSysTest*> all;
        trades = 0;
        for (const auto& stk : s.stks) {
            auto test = std::make_unique<CTradeSysTest>();
            test->SetStock(stk);
            test->SetFormula(&s.formula);
            test->BuildSeries();
            test->LoadSharedHistory(PERIOD_DAY);
            test->SetPeriod(0, 0x7FFFFFFF);
            test->RunAll(sweepRunner);
            test->FindBest();
            for (int i = 0; i < test->GetSeriesCount(); ++i)
                trades += test->GetSeries(i)->m_nTradeCount;
            all.push_back(test.get());
            tests.push_back(std::move(test));
        }
        benchmark::DoNotOptimize(BuildAverageTest(all)->FindBest());
    };
    CFncRunner straightRunner(1);
    const std::shared_ptr<const CCompileUnit> unit = MakeRunUnit(s.formula);
    std::vector<float> lasts;
    const auto runsOnly = [&] {
        straightRunner.SetFormula(unit);
        lasts.clear();
        for (const auto& stk : s.stks) {
            const std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0);
            straightRunner.SetStock(stk);
            straightRunner.SetHisData(bars.get());
            for (float n2 : {10.0f, 20.0f, 30.0f, 40.0f})
                for (float n1 : {3.0f, 6.0f, 9.0f}) {
                    const float values[] = {n1, n2};
                    straightRunner.SetParamValues(2, values);
                    if (straightRunner.Run() == 0) {
                        const CDataArray& line = *straightRunner.GetResult(0).m_pData;
                        lasts.push_back(line[line.GetSize() - 1]);
                    }
                }
            straightRunner.SetHisData(nullptr);
        }
        benchmark::DoNotOptimize(lasts.data());
    };
    bench::RunPaired(state, sweep, runsOnly);
    state.counters["trades"] = trades;
    state.counters["runs"] = static_cast<double>(lasts.size());
}

}  // namespace

BENCHMARK(BM_TradeSysSweep)->Name("BM_TradeSysSweep/BM_RunsOnly")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5);

int main(int argc, char** argv)
{
    return bench::RunMarketBenchmarks(argc, argv, g_stocks, g_bars,
                                      "(anchor: the same formula runs straight on a runner; goal: at most 1.25)");
}
