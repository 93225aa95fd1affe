// One alert check pass over 2,000 watched securities whose quotes all changed: price alerts
// beside BM_ReadLastPrices (a loop reading the same securities' last prices, what any price check
// must do), and a day-bar MA formula alert beside BM_RunsOnly (the same formula run on a runner
// over the same securities' bars, what any formula check must do). Prints the medians and their
// ratios (goals: at most 3 for the prices, 1.2 for the formula). Options: --stocks=N --bars=N.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "SyntheticMarket.h"
#include "Wfl/FncRunner.h"
#include "alerts/Alert.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "foundation/ProgramObject.h"
#include "platform/base/Clock.h"

namespace {

int g_stocks = 2000;
int g_bars = 250;

struct tagSetup {
    CStkData store;
    CInstalledObject<CFncRunner, kAlertRunner> runner{1};
    std::vector<StkHandle> stocks;
    std::shared_ptr<const CCompileUnit> ma;

    tagSetup()
    {
        auto market = std::make_unique<CStkMarket>(store);
        market->SetCode("TW");
        CStkMarket& tw = *store.AddMarket(std::move(market));
        const time32_t today = Time32Now();
        for (int i = 0; i < g_stocks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(100000 + i));
            stk->SetMarketIndex(tw.GetMarketIndex());
            store.InsertStk(stk, tw);
            auto bars = std::make_unique<CStkHisData>(g_bars, 8);
            for (int b = 0; b < g_bars; ++b) {
                tagHISDATA& bar = (*bars)[b];
                bar.time = today - (g_bars - 1 - b) * 86400;
                bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 50.0f + static_cast<float>((b * 7 + i) % 13);
                bar.fVolume = 1000;
            }
            stk->SetDayHisData(std::move(bars));
            stk->GetReport().fLast = 50;
            stocks.push_back(stk);
        }
        CFormula formula;
        formula.m_strName = "MA";
        formula.m_nType = 1;
        formula.m_strSource = "X: C > MA(C, 20);";
        CompileFormula(formula, nullptr);
        ma = MakeRunUnit(formula);
    }
    // Every quote changes, so the pass tests every security.
    void ChangeAll()
    {
        const time32_t now = Time32Now();
        for (const StkHandle& stk : stocks)
            stk->SetQuoteStamp(now + 1);
        store.NoteRealtimeChange(now);
    }
    std::unique_ptr<CAlert> MakeAlerts(int kind)
    {
        auto alerts = std::make_unique<CAlert>();
        auto condition = std::make_shared<CAlertCondition>(kind, "bench");
        condition->m_fValues[0] = 1000;  // never reached: every pass tests every security
        condition->m_nValueCount = 2;
        condition->SetFlags(condition->GetFlags() | ALERT_FLAG_REPEAT);
        if (kind == ALERT_SCREENING) condition->m_spUnit = ma;
        for (const StkHandle& stk : stocks)
            condition->AddStock(stk);
        alerts->InsertSorted(std::move(condition));
        return alerts;
    }
};

tagSetup& Setup()
{
    static tagSetup setup;
    return setup;
}

void BM_PriceAlertPass(benchmark::State& state)
{
    tagSetup& s = Setup();
    const std::unique_ptr<CAlert> alerts = s.MakeAlerts(ALERT_PRICE);
    const auto readLastPrices = [&] {
        float sum = 0;
        for (const StkHandle& stk : s.stocks)
            sum += stk->CopyReport().fLast;
        benchmark::DoNotOptimize(sum);
    };
    bench::RunPaired(state, [&] { alerts->Check(); }, readLastPrices, [&] { s.ChangeAll(); });
}

void BM_FormulaAlertPass(benchmark::State& state)
{
    tagSetup& s = Setup();
    const std::unique_ptr<CAlert> alerts = s.MakeAlerts(ALERT_SCREENING);
    CFncRunner runsOnly(1);
    const auto runs = [&] {
        runsOnly.SetFormula(s.ma);
        for (const StkHandle& stk : s.stocks) {
            const std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(8, 0, 0);
            runsOnly.SetStock(stk);
            runsOnly.SetHisData(bars.get());
            benchmark::DoNotOptimize(runsOnly.Run());
        }
        runsOnly.SetHisData(nullptr);
    };
    bench::RunPaired(state, [&] { alerts->Check(); }, runs, [&] { s.ChangeAll(); });
}

}  // namespace

BENCHMARK(BM_PriceAlertPass)->Name("BM_PriceAlertPass/BM_ReadLastPrices")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_FormulaAlertPass)->Name("BM_FormulaAlertPass/BM_RunsOnly")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5);

int main(int argc, char** argv)
{
    return bench::RunMarketBenchmarks(argc, argv, g_stocks, g_bars,
                                      "(anchors: the prices read, the formula run; goals: at most 3 and 1.2)");
}
