// A whole market screened: 2,000 securities of 2,500 day bars, "MA(C,5) crosses above MA(C,20)"
// in range mode (every bar of the history tested) and in quick mode (the last bar; also with the
// formula's calculation length set to 60 bars), on 1, 2, 4 and 8 threads (RunExplWork), beside the anchor BM_RunnerOnly: the same formula run straight
// on one runner over the same bars, security by security, interleaved in the same run. Both
// take the bars through the same synthetic provider. Goals: 1 thread at most 1.2 times the
// anchor; 8 threads under 1 s and at most 0.2 times it. Options: --stocks=N --bars=N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "RunStraight.h"
#include "SyntheticMarket.h"
#include "Wfl/FncRunner.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/FormulaType.h"
#include "screening/ExplFml.h"
#include "screening/explore/ExplWorker.h"
#include "widgets/WorkerGate.h"

namespace {

int g_stocks = 2000;
int g_bars = 2500;

struct tagSetup {
    bench::CSyntheticMarket market{g_stocks, g_bars, 1};
    CFormulaTree tree;
    CFormulaTreeLookup lookup{&tree};
    CFormula* formula = nullptr;
    time32_t tFirst = 0;
    time32_t tLast = 0;

    tagSetup()
    {
        formula = CFormulaType::CreateFormula(FML_EXPLORATION);
        formula->m_strName = "MACROSS";
        formula->m_strSource = "X: CROSS(MA(C,5),MA(C,20));";
        if (CompileFormula(*formula, &tree) != 0)
            std::fprintf(stderr, "MACROSS does not compile\n");
        formula = tree.AddFormula(formula, FML_EXPLORATION, FALSE);
        const auto bars = market.GetPeriodData(market.Stocks().front(), 8, 0, 0, 0);
        tFirst = (*bars)[0].time;
        tLast = bars->Last().time;
    }
};

tagSetup& Setup()
{
    static tagSetup setup;
    return setup;
}

// Args: threads, mode (0 range; 1 quick; 2 quick, the formula computing its last 60 bars).
void BM_Screening(benchmark::State& state)
{
    tagSetup& s = Setup();
    CFncRunner shared(1);
    shared.SetServices(&s.market, &s.lookup);
    CExplFml engine;
    CCombineCondition condition;
    condition.SetFormula(s.formula, 8);
    engine.SetCondition(condition);
    engine.m_nRangeMode = state.range(1) == 0 ? 1 : 0;
    s.formula->m_nCalcBars = state.range(1) == 2 ? 60 : 0;
    engine.m_nQuickMode = 1;
    engine.m_nIncludeIdle = 1;
    engine.m_tStart = s.tFirst;
    engine.m_tEnd = s.tLast;
    engine.m_stocks = s.market.Stocks();
    tagEXPL_WORK work;
    work.pRunner = &shared;
    work.units = CFncExplRunner::MakeUnits(engine.m_condition);
    work.nThreads = static_cast<int>(state.range(0));
    CFncRunner anchor(0);
    anchor.SetServices(&s.market, &s.lookup);
    anchor.SetFormula(MakeRunUnit(*s.formula));
    std::vector<float> values(s.market.Stocks().size());
    size_t selected = 0;
    bench::RunPaired(
        state,
        [&] {
            work.spGate = std::make_shared<CWorkerGate>();
            RunExplWork(engine, work);
            selected = engine.m_results.size();
        },
        [&] { bench::RunStraight(s.market, anchor, values); }, [] {}, [] {});
    state.counters["selected"] = static_cast<double>(selected);
    s.formula->m_nCalcBars = 0;
}

}  // namespace

BENCHMARK(BM_Screening)
    ->ArgNames({"threads", "quick"})
    ->ArgsProduct({{1, 2, 4, 8}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

int main(int argc, char** argv)
{
    return bench::RunMarketBenchmarks(argc, argv, g_stocks, g_bars,
                                      "(anchor BM_RunnerOnly: the formula straight on one runner; goals: 1 thread <= 1.2, 8 threads <= 0.2 and < 1 s)");
}
