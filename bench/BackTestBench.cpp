// A whole back-test of 200 securities × 2,500 day bars ("MA(C,5) crosses above MA(C,20)", loss and
// trailing stops, a share of the funds per entry) beside BM_ConditionOnly: the same formula run
// and EvalLineCondition on the same histories, what any test of the condition must do. Prints the
// medians and their ratio (goal: at most 1.3). Options: --stocks=N --bars=N.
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
#include "Wfl/FncRunner.h"
#include "app/GlobalSettings.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "screening/ConditionEval.h"
#include "screening/backtest/BackTestWorker.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"
#include "widgets/WorkerGate.h"

namespace {

// Times two passes in turn over one shared setup: the whole back-test through BackTestWorker, and
// the bare formula run with its condition marked. The setup is built once and holds the
// random-walk market, the compiled formula and the model. Both passes take the securities, the run
// unit and the condition's parameters from it, so they work on the same input. The model also
// receives the back-test's trades, which become counters once the timing is over.
int g_stocks = 200;
int g_bars = 2500;

// The order of the members matters: formula stands before model, so it outlives the model, whose
// condition holds a plain pointer to it.
struct tagSetup {
    CInstalledObject<CGlobalSettings> settings;  // the fee and target options
    CStkData store;
    CInstalledObject<CFncRunner, kToolRunner> runner{1};
    CIndicator formula;
    std::shared_ptr<const CCompileUnit> unit;
    CTradeTestModel model;

    tagSetup()
    {
        for (const std::shared_ptr<CStk>& stk : bench::AddRandomWalkMarket(store, g_stocks, g_bars))
            model.m_aStks.push_back(stk);
        formula.m_strName = "MA2";
        formula.m_strSource = "MA5: MA(C, 5);\nMA20: MA(C, 20);";
        CompileFormula(formula, nullptr);
        unit = MakeRunUnit(formula);
        CCondition& c = model.m_Condition;
        c.m_nKind = COND_INDICATOR;
        c.m_nPeriod = PERIOD_DAY;
        c.m_pFormula = &formula;
        // Output 0, MA5, is the line under test. With m_bFirstIsLine set, m_fFirst is the index of
        // another output instead of a fixed value, so 1 selects MA20.
        c.m_CondParam.m_nLine = 0;
        c.m_CondParam.m_nCompare = CMP_CROSS_UP;
        c.m_CondParam.m_bFirstIsLine = 1;
        c.m_CondParam.m_fFirst = 1;
        // From 0 to the largest signed 32-bit time, so the range cuts no bars off the histories.
        model.m_tStartTime = 0;
        model.m_tEndTime = 0x7FFFFFFF;
        model.m_nMoneyMode = 1;
        model.m_fMoneyValue = 30;
        model.m_nRepeatMode = 1;
        model.m_Stops.m_bStopLoss = 1;
        model.m_Stops.m_fStopLoss = 0.08f;
        model.m_Stops.m_bRetreat = 1;
        model.m_Stops.m_nRetreatBars = 4;
        model.m_Stops.m_fRetreat = 0.05f;
    }
};

tagSetup& Setup()
{
    // Built on the first call, which comes from a running benchmark, so the counts must have their
    // final values by then; later changes would not reach the market.
    static tagSetup setup;
    return setup;
}

void BM_BackTest(benchmark::State& state)
{
    tagSetup& s = Setup();
    const auto backTest = [&] {
        CWorkerGate gate;
        benchmark::DoNotOptimize(BackTestWorker({&s.model, s.unit, 0, nullptr, nullptr}, gate));
    };
    CFncRunner conditionOnly(1);
    // One mark per bar. The condition is evaluated from bar 0 to GetCount() - 1, so no history may
    // be longer than g_bars.
    std::vector<int> marks(static_cast<size_t>(g_bars));
    const auto condition = [&] {
        conditionOnly.SetFormula(s.unit);
        for (const StkHandle& stk : s.model.m_aStks) {
            const std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0);
            conditionOnly.SetStock(stk);
            conditionOnly.SetHisData(bars.get());
            if (conditionOnly.Run() != 0) continue;
            const CDataArray* outputs[2] = {conditionOnly.GetResult(0).m_pData, conditionOnly.GetResult(1).m_pData};
            EvalLineCondition(s.model.m_Condition.m_CondParam, marks.data(), outputs[0], 0, bars->GetCount() - 1, 2,
                              outputs, 0, 0);
            benchmark::DoNotOptimize(marks.data());
        }
        // The last bars were freed at the end of their loop step, so the runner must not keep
        // their address.
        conditionOnly.SetHisData(nullptr);
    };
    bench::RunPaired(state, backTest, condition);
    // Read after the timing, from what the back-test passes left in the model; without an overall
    // result the signals counter is left out.
    state.counters["trades"] = static_cast<double>(s.model.m_aTrades.size());
    if (const CTradeTestEvl* all = s.model.GetOverallResult()) state.counters["signals"] = all->GetInt(EVL_SIGNALS);
}

}  // namespace

BENCHMARK(BM_BackTest)->Name("BM_BackTest/BM_ConditionOnly")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5);

int main(int argc, char** argv)
{
    return bench::RunMarketBenchmarks(argc, argv, g_stocks, g_bars,
                                      "(anchor: the formula run and its condition marked; goal: at most 1.3)");
}
