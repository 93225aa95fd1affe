// The block analysis's Calculate of the six default columns and "MA(C,20)" over blocks that hold
// 2,000 securities of 2,500 day bars (20 blocks of 100, each security in one), beside the same
// seven formulas run directly on one runner over the same securities in a plain loop: bars taken
// from the provider when the formula needs them, bound, run and the last value kept. Both read
// through the same synthetic provider. Prints the medians and their ratio (goal: at most 1.3).
// Options: --stocks=N --bars=N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "SyntheticMarket.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "app/GlobalSettings.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "settings/OptionSlots.h"

namespace {

int g_stocks = 2000;
int g_bars = 2500;
constexpr int kBlockSize = 100;

struct tagSetup {
    CInstalledObject<CGlobalSettings> settings;
    bench::CSyntheticMarket market{g_stocks, g_bars, 1};
    std::vector<std::unique_ptr<CStkBlock>> blocks;
    CBlockAnaManage manage;

    tagSetup()
    {
        SetOptionValue(EOption::SkipSuspended, 0);
        CFncRunner::SetDefaultServices(&market, nullptr);
        const auto& stocks = market.Stocks();
        for (size_t i = 0; i < stocks.size(); ++i) {
            if (i % kBlockSize == 0)
                blocks.push_back(std::make_unique<CStkBlock>("B" + std::to_string(blocks.size()), 0));
            blocks.back()->AddStk(stocks[i], false);
        }
        manage.BuildDefaults();
        auto* ma = new CBlockAnaDefine("MA20", BLKANA_MEAN);
        ma->m_strFormula = "MA(C,20)";
        manage.Add(ma);
        manage.CompileAll();
        if (!GetRecordingUiSink().Calls().empty())
            std::fprintf(stderr, "a column does not compile\n");
        std::vector<CStkBlock*> chosen;
        for (const auto& block : blocks) chosen.push_back(block.get());
        manage.BuildTables(chosen);
    }
};

tagSetup& Setup()
{
    static tagSetup setup;
    return setup;
}

void BM_BlockAnalysis(benchmark::State& state)
{
    tagSetup& s = Setup();
    std::vector<std::shared_ptr<const CCompileUnit>> units;
    for (int c = 0; c < s.manage.GetSize(); ++c) units.push_back(MakeRunUnit(*s.manage.GetDefine(c)->m_pIndicator));
    std::vector<float> values(s.market.Stocks().size());
    const auto direct = [&] {
        CFncRunner runner(0);
        for (const auto& unit : units) {
            runner.SetFormula(unit);
            const bool history = runner.HasFuncOfKind(3);
            size_t i = 0;
            for (const auto& stk : s.market.Stocks()) {
                const auto bars = history ? s.market.GetPeriodData(stk, 8, 0, 0, 0) : nullptr;
                runner.SetStock(stk);
                runner.SetHisData(bars.get());
                if (runner.Run() == 0 && runner.GetResultCount() > 0 && runner.GetResult(0).m_pData != nullptr) {
                    const CDataArray& line = *runner.GetResult(0).m_pData;
                    values[i] = line[line.GetSize() - 1];
                }
                runner.SetHisData(nullptr);
                ++i;
            }
        }
        benchmark::DoNotOptimize(values.data());
    };
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(s.manage.Calculate(0, s.manage.GetSize() - 1)); }, direct,
        [] { GetRecordingUiSink().Clear(); });  // the sink keeps every progress step
}

}  // namespace

BENCHMARK(BM_BlockAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv)
{
    const int result = bench::RunMarketBenchmarks(argc, argv, g_stocks, g_bars,
                                                  "(anchor: the same formulas run directly on one runner; goal: at most 1.3)");
    Setup().manage.BuildTables({});
    CFncRunner::SetDefaultServices(nullptr, nullptr);
    return result;
}
