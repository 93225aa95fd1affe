// The similarity search over a market: a 60-bar template against 2,000 securities of 2,500
// cached day bars each (their latest bars read, closes and volumes compared, the rows sorted),
// beside a plain loop that gathers the same 60 closes and volumes from a copy of each security's
// bars and runs CalcCorrelation on them (the anchor). The passes alternate; the medians and their
// ratio print.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "Wfl/SeriesKernels.h"
#include "analysis/market/CloneSimilarity.h"

namespace {

// Each run starts in main, which builds one tagBENCH_SETUP on its stack and publishes it through
// g_setup before the benchmarks run. SearchPass hands the securities and the 60-bar pattern to
// CCloneSimilarity, while PlainPass correlates the setup's private copies of the same bars. Both
// passes only read the setup, so they can alternate in any order and repeat without rebuilding it.
constexpr int kStks = 2000;
constexpr int kBars = 2500;
constexpr int kPattern = 60;
constexpr time32_t kFirstDay = 946684800;  // 2000-01-01

CStkHisData DayBars(int count, float phase)
{
    CStkHisData bars(count, PERIOD_DAY);
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = bars[i];
        // The day offset is computed in int: the largest, 2499 * 86400 = 215,913,600, fits, and so
        // does its sum with kFirstDay in 32 bits.
        bar.time = kFirstDay + i * 86400;
        // Closes swing between 40 and 60 over about 107 bars. Volumes swing between 700 and 1300
        // over about 31 bars, so the two series do not move together.
        bar.fClose = 50.0f + 10.0f * std::sin(static_cast<float>(i) / 17.0f + phase);
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose;
        bar.fVolume = 1000.0f + 300.0f * std::cos(static_cast<float>(i) / 5.0f + phase);
    }
    return bars;
}

struct tagBENCH_SETUP {
    CStkData store;
    std::vector<tagCLONE_VALUE> rows;
    std::vector<std::unique_ptr<CStkHisData>> copies;  // the anchor's bars, per security
    CStkHisData pattern = DayBars(kPattern, 0.3f);
    std::vector<float> patternCloses, patternVolumes;

    tagBENCH_SETUP()
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        // AddMarket takes over the object, so the returned pointer is what the loop below must
        // use; owned is empty after the move.
        CStkMarket* market = store.AddMarket(std::move(owned));
        for (int i = 0; i < kStks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(1000 + i));
            stk->SetMarketIndex(market->GetMarketIndex());
            store.InsertStk(stk, *market);
            auto bars = std::make_unique<CStkHisData>(DayBars(kBars, static_cast<float>(i) * 0.01f));
            // The copy has to be taken before bars is moved into the security, because bars is
            // null afterwards.
            copies.push_back(std::make_unique<CStkHisData>(*bars));
            stk->SetDayHisData(std::move(bars));
            rows.push_back({stk});
        }
        for (int b = 0; b < kPattern; ++b) {
            patternCloses.push_back(pattern[b].fClose);
            patternVolumes.push_back(pattern[b].fVolume);
        }
    }
};

tagBENCH_SETUP* g_setup = nullptr;

void SearchPass()
{
    // The engine works on a fresh copy of the rows, so a pass that reorders or fills them leaves
    // the next one the same input. The price of the copy is part of the measured search.
    std::vector<tagCLONE_VALUE> rows = g_setup->rows;
    CCloneSimilarity engine(g_setup->pattern);
    engine.CompareAll(rows);
    benchmark::DoNotOptimize(rows.front().fPriceSim);
}

void PlainPass()
{
    float sum = 0;
    float closes[kPattern], volumes[kPattern];
    for (const std::unique_ptr<CStkHisData>& bars : g_setup->copies) {
        // Points at the first of the latest 60 bars: with 2,500 bars these are indices 2440 to
        // 2499. A security with fewer than kPattern bars would put the pointer before its data.
        const tagHISDATA* last = bars->GetData() + bars->GetCount() - kPattern;
        for (int b = 0; b < kPattern; ++b) {
            closes[b] = last[b].fClose;
            volumes[b] = last[b].fVolume;
        }
        sum += CalcCorrelation(g_setup->patternCloses.data(), closes, kPattern);
        sum += CalcCorrelation(g_setup->patternVolumes.data(), volumes, kPattern);
    }
    benchmark::DoNotOptimize(sum);
}

void SearchAgainstPlainCorrelation(benchmark::State& state)
{
    bench::RunPaired(state, SearchPass, PlainPass);
}

}  // namespace

BENCHMARK(SearchAgainstPlainCorrelation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2)->Repetitions(5);

int main(int argc, char** argv)
{
    tagBENCH_SETUP setup;
    // The passes dereference g_setup without a check, so it must be set before the run starts, and
    // setup must live until the run returns.
    g_setup = &setup;
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchor: the same closes and volumes gathered from the bars, CalcCorrelation; goal: at most 1.5)");
}
