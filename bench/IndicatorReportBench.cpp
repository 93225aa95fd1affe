// An indicator-report column, MA(C,20), computed over a market of 2,000 securities of 2,500 day
// bars (CalcReportColumn: progress, the row of each security, EvalFormulaForStock), beside the
// same runs made directly on one runner: the security's bars taken from the provider, bound, run,
// and the line's last value kept, in turn. Both take the bars through the same synthetic
// provider. Prints the medians of a column of each and their ratio (goal: at most 1.1).
// Options: --stocks=N --bars=N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "RunStraight.h"
#include "SyntheticMarket.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "app/GlobalSettings.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/FormulaType.h"
#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "quotelist/EvalFormulaForStock.h"
#include "settings/OptionSlots.h"

namespace {

int g_stocks = 2000;
int g_bars = 2500;

// The program's pieces a column needs: options, a library with the formula, the report.
struct tagSetup {
    CInstalledObject<CGlobalSettings> settings;
    bench::CSyntheticMarket market{g_stocks, g_bars, 1};
    CFormulaTree tree;
    CFormulaTreeLookup lookup{&tree};
    CFormula* formula = nullptr;
    CStkIndiReport report;

    tagSetup()
    {
        SetOptionValue(EOption::SkipSuspended, 0);
        formula = CFormulaType::CreateFormula(FML_INDICATOR);
        formula->m_strName = "MA20";
        formula->m_strSource = "M:MA(C,20);";
        if (CompileFormula(*formula, &tree) != 0)
            std::fprintf(stderr, "MA20 does not compile\n");
        formula = tree.AddFormula(formula, FML_INDICATOR, FALSE);
        CFncRunner::SetDefaultServices(&market, &lookup);
        report.LoadFile(&tree);  // no folder, no file: fresh columns
        CCondition& condition = report.GetColumn(0)->m_Condition;
        condition.SetFormula(formula, 8);
        condition.m_CondParam.m_nLine = 0;
    }
};

tagSetup& Setup()
{
    static tagSetup setup;
    return setup;
}

// The report's column and the direct runs in turn.
void BM_ReportColumn(benchmark::State& state)
{
    tagSetup& s = Setup();
    CFncRunner runner(0);
    runner.SetFormula(MakeRunUnit(*s.formula));
    std::vector<float> values(s.market.Stocks().size());
    const auto direct = [&] { bench::RunStraight(s.market, runner, values); };
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(CalcReportColumn(s.report, 0, &s.market.Stocks(), 0)); }, direct,
        [] { GetRecordingUiSink().Clear(); });  // the sink keeps every progress step
}

}  // namespace

BENCHMARK(BM_ReportColumn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv)
{
    const int result = bench::RunMarketBenchmarks(argc, argv, g_stocks, g_bars,
                                                  "(anchor: the same runs made directly on one runner; goal: at most 1.1)");
    Setup().report.ClearRows();
    CFncRunner::SetDefaultServices(nullptr, nullptr);
    return result;
}
